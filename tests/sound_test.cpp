#include <SDL.h>

#include <cstdlib>

#include "platform/app.h"

#include "platform/fileerror.h"
#include "platform/sound.h"
#include "datafiles.h"
#include "testfolder.h"

// Runs on SDL's dummy audio driver, which plays in real time but silently.
// Each test opens the device afresh, with the driver it sets.
class Sounds : public TempFolder {
 protected:
  app::DummyDrivers drivers;
  void SetUp() override {
    TempFolder::SetUp();
    soundreset();
  }
  void TearDown() override {
    soundreset();
    TempFolder::TearDown();
  }
  void wav(const std::string& name, int ms) { put(name, ::wav(ms)); }
};

TEST_F(Sounds, CopiesUpToTheLimitThenTheOldestRestarts) {
  ASSERT_TRUE(soundavailable());  // the dummy driver is a device
  wav("long.wav", 3000);
  int limited = soundadd("WarpIn", "long.wav", false, 2);
  int free = soundadd("Pulse", "long.wav", false, 0);
  int looped = soundadd("tractor", "long.wav", true, 0);
  for (int k = 0; k < 3; ++k) soundplay(limited);
  EXPECT_EQ(soundplaying(limited), 2);
  for (int k = 0; k < 5; ++k) soundplay(free);
  EXPECT_EQ(soundplaying(free), 5);
  soundplay(looped);
  soundplay(looped);
  EXPECT_EQ(soundplaying(looped), 1);  // restarted, not doubled
  soundstop(free);
  EXPECT_EQ(soundplaying(free), 0);
  EXPECT_EQ(soundplaying(limited), 2);
  soundstop(looped);
  EXPECT_EQ(soundplaying(looped), 0);
  soundvolume(limited, -10000);
  EXPECT_EQ(soundvolumeof(limited), -10000);
  soundvolume(limited, 0);
  EXPECT_EQ(soundplaying(limited), 2);
  EXPECT_EQ(soundvolumeof(limited), 0);
  EXPECT_EQ(soundvolumeof(free), 0);  // never set
  EXPECT_EQ(soundvolumeof(99), 0);    // no such sound
}

TEST_F(Sounds, AFinishedCopyIsIdleAndPlaysAgain) {
  wav("short.wav", 30);
  int s = soundadd("SensorSweep", "short.wav", false, 1);
  soundplay(s);
  EXPECT_EQ(soundplaying(s), 1);
  // Waits in real time but stops at the first idle reading; 300 steps of 10 ms leave a slow
  // machine about 3 s for a 30 ms sound.
  for (int k = 0; k < 300 && soundplaying(s) > 0; ++k) SDL_Delay(10);
  EXPECT_EQ(soundplaying(s), 0);
  soundplay(s);
  EXPECT_EQ(soundplaying(s), 1);
}

TEST_F(Sounds, WhenEveryChannelIsBusyTheOldestSoundGivesWay) {
  wav("long.wav", 3000);
  int first = soundadd("Beep", "long.wav", false, 0);
  int many = soundadd("Pulse", "long.wav", false, 0);
  soundplay(first);
  for (int k = 0; k < 200; ++k) soundplay(many);
  EXPECT_EQ(soundplaying(first), 0);
  // The number of channels is not fixed here, only that it is at least 32 and that 200 plays
  // exceed it.
  int channels = soundplaying(many);
  EXPECT_GE(channels, 32);
  EXPECT_LT(channels, 200);
  soundplay(first);  // takes the channel of the oldest copy of the other sound
  EXPECT_EQ(soundplaying(first), 1);
  EXPECT_EQ(soundplaying(many), channels - 1);
}

// The hum is the oldest sound, which alone would make it the first to give way, as in the test
// before.
TEST_F(Sounds, ALoopedSoundKeepsItsChannelWhenTheOthersCrowdIn) {
  wav("long.wav", 3000);
  int hum = soundadd("tractor", "long.wav", true, 0);
  int many = soundadd("Pulse", "long.wav", false, 0);
  soundplay(hum);
  for (int k = 0; k < 200; ++k) soundplay(many);
  EXPECT_EQ(soundplaying(hum), 1);
}

TEST_F(Sounds, FoundByNameWithoutRegardToCase) {
  wav("a.wav", 10);
  soundadd("Photonsnd", "a.wav", false, 0);
  // The file name differs from the one on disk in case too, and is still found.
  soundadd("Beep", "A.WAV", false, 0);
  EXPECT_EQ(soundcount(), 2);
  EXPECT_EQ(soundfind("beep"), 1);
  EXPECT_EQ(soundfind("PHOTONSND"), 0);
  EXPECT_EQ(soundfind("Confirm"), -1);
  soundplay(-1);  // no such item: nothing happens
  soundplay(7);
  EXPECT_EQ(soundplaying(7), 0);
  try {
    soundadd("X", "sounds\\missing.wav", false, 0);
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_EQ(e.file, "sounds\\missing.wav");
  }
  EXPECT_EQ(soundcount(), 2);
}

// SDL allocates what a chunk header claims before it reads: a chunk longer
// than the file is refused first, with a device or without.
TEST_F(Sounds, AChunkLongerThanItsFileIsRefusedBeforeLoading) {
  std::string claims = ::wav(10);
  // Offset 40 holds the data chunk's size, low byte first. The explicit length 4 keeps the zero
  // bytes, at which a plain C string would end.
  claims.replace(40, 4, std::string("\x00\x00\x00\xc0", 4));  // the data chunk: 3 GB
  std::string odd = ::wav(10);
  odd.replace(16, 4, std::string("\xff\xff\xff\x7f", 4));  // the format chunk
  for (const std::string& bytes : {claims, odd}) {
    put("big.wav", bytes);
    try {
      soundadd("Beep", "big.wav", false, 0);
      ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
      EXPECT_EQ(e.file, "big.wav");
      EXPECT_NE(e.reason.find("past the end"), std::string::npos) << e.reason;
    }
  }
  // A refused file leaves no entry behind, so the good file below gets index 0.
  EXPECT_EQ(soundcount(), 0);
  put("ok.wav", ::wav(10));
  EXPECT_EQ(soundadd("Beep", "ok.wav", false, 0), 0);
}

// The mixer converts a sound to its own rate as it loads it: a small file of
// a very low rate, or a very long one, is refused before that, with a device
// or without.
TEST_F(Sounds, SoundsOutsideSaneRatesAndLengthsAreRefusedBeforeConversion) {
  struct Case {
    const char* row;
    std::string bytes;
    const char* reason;  // empty: taken
  };
  const Case cases[] = {
      {"PCM at 1 Hz", wavof(1, 1, 1, 16, 20000), "rate of 1 Hz"},
      {"IMA ADPCM at 1 Hz", wavof(0x11, 1, 1, 4, 4096), "rate of 1 Hz"},
      {"just below the lowest rate", wavof(1, 1, 7999, 16, 2000), "rate of 7999 Hz"},
      {"above the highest rate", wavof(1, 2, 192001, 16, 4000), "rate of 192001 Hz"},
      {"no channel", wavof(1, 0, 22050, 16, 2000), "0 channels"},
      {"nine channels", wavof(1, 9, 22050, 16, 18 * 100), "9 channels"},
      {"a minute and a frame", wavof(1, 1, 8000, 8, 8000 * 60 + 1), "longer than 60 seconds"},
      {"ADPCM's four bits count", wavof(0x11, 1, 8000, 4, 4000 * 60 + 256), "longer than 60 seconds"},
      {"no format chunk", std::string("RIFF\x04\0\0\0WAVE", 12), "no sound format"},
      {"a minute exactly", wavof(1, 1, 8000, 8, 8000 * 60), ""},
      {"the lowest rate", wavof(1, 1, 8000, 16, 200), ""},
      {"the highest rate", wavof(1, 2, 192000, 16, 4000), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    put("s.wav", c.bytes);
    if (!*c.reason) {
      EXPECT_NO_THROW(soundadd("Beep", "s.wav", false, 0));
      continue;
    }
    try {
      soundadd("Beep", "s.wav", false, 0);
      ADD_FAILURE() << "taken";
    } catch (const FileError& e) {
      EXPECT_EQ(e.file, "s.wav");
      EXPECT_NE(e.reason.find(c.reason), std::string::npos) << e.reason;
    }
  }
}

TEST_F(Sounds, WithoutADeviceTheCopiesAreTimedSilently) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);  // the fixture puts it back
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  testing::internal::CaptureStderr();
  uint64_t now = 1000;
  app::setclock([&] { return now; });
  wav("w.wav", 500);
  int s = soundadd("WarpOut", "w.wav", false, 1);
  int free = soundadd("Exploze", "w.wav", false, 0);
  EXPECT_FALSE(soundavailable());
  soundplay(s);
  soundplay(s);
  soundplay(free);
  now += 300;
  soundplay(free);
  EXPECT_EQ(soundplaying(s), 1);
  EXPECT_EQ(soundplaying(free), 2);
  now += 201;  // the first copy of each has ended
  EXPECT_EQ(soundplaying(s), 0);
  EXPECT_EQ(soundplaying(free), 1);
  app::setclock({});
  soundclose();
  EXPECT_FALSE(soundavailable());  // tried again: not said again
  soundreset();
  EXPECT_FALSE(soundavailable());  // a new run of the program says it again
  soundclose();
  const std::string told = "no sound device found: the game plays silent\n";
  EXPECT_EQ(testing::internal::GetCapturedStderr(), told + told);
}
