#pragma once
// Tests that run the game on the data folder the build generated.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files.h"
#include "platform/sound.h"

class GeneratedData : public ::testing::Test {
 protected:
  std::filesystem::path saved;
  void SetUp() override {
    saved = files::programfolder();
    files::setprogramfolder(VOIDFRONT_BUILD_DIR);
  }
  void TearDown() override {
    soundclear();
    files::setprogramfolder(saved);
  }
};
