#pragma once
// The battle timer's frame rate: frames counted over each second.
#include <cstdint>

#include "platform/gamemath.h"

struct FrameRateMeter {
  int32_t rate = 0;  // of the last full second; 0 before the first

  // Counts a frame of the given moment (ms).
  void frame(uint64_t now) {
    if (frames_ == 0 && since_ == 0) since_ = now;
    ++frames_;
    if (now - since_ < 1000) return;
    rate = Round(frames_ * 1000.0 / static_cast<double>(now - since_));
    frames_ = 0;
    since_ = now;
  }

 private:
  uint64_t since_ = 0;
  int32_t frames_ = 0;
};
