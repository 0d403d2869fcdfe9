#pragma once
// SDL started on its dummy drivers for one test, whatever the environment
// the suite runs in, and shut down again however the test ends.
#include "platform/app.h"

class SdlSession {
 public:
  explicit SdlSession(const char* title) : started_(app::init(title)) {}
  ~SdlSession() { app::shutdown(); }
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
  bool started() const { return started_; }

 private:
  app::DummyDrivers drivers_;  // before the init
  bool started_;
};
