#pragma once
// A fresh program folder per test, removed afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/files.h"

class TempFolder : public ::testing::Test {
 protected:
  std::filesystem::path root;
  std::filesystem::path saved;

  // Suite, test and process in the name: ctest runs every test in a process
  // of its own, in parallel, and test names repeat across suites. A
  // parameterised name holds slashes, which would make nested folders.
  static std::filesystem::path folderfor(const ::testing::TestInfo& test) {
    std::string name = "voidfront-test-" + std::to_string(::getpid()) + "-" + test.test_suite_name() + "-" + test.name();
    for (char& c : name)
      if (c == '/') c = '_';
    return std::filesystem::temp_directory_path() / name;
  }

  void SetUp() override {
    saved = files::programfolder();
    root = folderfor(*::testing::UnitTest::GetInstance()->current_test_info());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    leftovers().names[root] = ::getpid();
    files::setprogramfolder(root);
  }
  void TearDown() override {
    files::setprogramfolder(saved);
    remove();
  }
  // A fixture whose own TearDown threw never reaches ours.
  ~TempFolder() override { remove(); }

  void put(const std::string& relative, const std::string& content) {
    auto p = root / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
  }
  std::string get(const std::string& relative) {
    std::ifstream in(root / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  // Folders not yet removed; a test that ends its process with exit (a death
  // test's child) leaves its folder to this list's destructor. A forked
  // child inherits the list, but the folders on it are its parent's.
  struct Leftovers {
    std::map<std::filesystem::path, pid_t> names;
    ~Leftovers() {
      std::error_code ignored;
      for (const auto& [p, owner] : names)
        if (owner == ::getpid()) std::filesystem::remove_all(p, ignored);
    }
  };
  static Leftovers& leftovers() {
    static Leftovers list;
    return list;
  }
  void remove() {
    if (root.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
    leftovers().names.erase(root);
  }
};
