#pragma once
// A file write killed midway, as a crash or a kill leaves it.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files.h"

// Writes the file in a child process that the kernel kills part of the way
// through (its file grows past a size limit). Returns the child's pid.
inline pid_t killedwrite(const std::string& relative) {
  pid_t pid = ::fork();
  if (pid == 0) {
    struct rlimit core = {0, 0};
    ::setrlimit(RLIMIT_CORE, &core);
    struct rlimit size;
    ::getrlimit(RLIMIT_FSIZE, &size);
    size.rlim_cur = 64;
    ::setrlimit(RLIMIT_FSIZE, &size);
    ::signal(SIGXFSZ, SIG_DFL);
    // The child never returns into the test.
    try {
      files::TextWriter w(relative);
      for (int i = 0; i < 100; ++i) w.writeline("a line of a write that never ends");
      w.commit();
    } catch (...) {
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the write was not killed";
  return pid;
}

// Names in a folder, whatever they are.
inline std::vector<std::string> folderentries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The leftover of a killed write renamed as if a writer of that pid still ran.
inline std::string asrunning(const std::filesystem::path& temp, pid_t killed) {
  std::string name = temp.filename().string();
  std::string pid = std::to_string(killed);
  size_t at = name.rfind(".vfwrite-" + pid);
  EXPECT_NE(at, std::string::npos) << "a temporary file names its writer";
  if (at != std::string::npos) at += 9;
  if (at == std::string::npos) return name;
  name.replace(at, pid.size(), std::to_string(::getppid()));
  std::filesystem::copy_file(temp, temp.parent_path() / name);
  return name;
}
