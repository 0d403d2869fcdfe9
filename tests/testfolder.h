#pragma once
// A fresh program folder per test, removed afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files.h"

class TempFolder : public ::testing::Test {
 protected:
  std::filesystem::path root;
  std::filesystem::path saved;

  void SetUp() override {
    saved = files::programfolder();
    root = std::filesystem::temp_directory_path() /
           ("voidfront-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    files::setprogramfolder(root);
  }
  void TearDown() override {
    files::setprogramfolder(saved);
    std::filesystem::remove_all(root);
  }
  void put(const std::string& relative, const std::string& content) {
    auto p = root / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
  }
  std::string get(const std::string& relative) {
    std::ifstream in(root / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};
