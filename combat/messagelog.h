#pragma once
// The three-line message log above the interface panel. Any routine posts by
// writing the one pending message; the crew-report routine moves it into the
// log once per tick.
#include <cstdint>
#include <string>

extern std::string message1, message2, message3;  // newest first
extern std::string newmessage;                    // pending; the last writer in a tick wins
extern int32_t messagetime1, messagetime2, messagetime3;

enum class MessageTest {
  full,    // the text equals none of the three visible lines
  newest,  // the text differs from message1
  oldest,  // the text differs from message3
  none,    // always
};

// Posts text as the pending message when its test passes.
void postmessage(const std::string& text, MessageTest test);
void clearmessages();  // battle set-up: the pending and the visible lines

// Report latch: the secondary torpedo complement is exhausted. Cleared only
// when the warhead switch selects the primary warheads.
extern uint8_t reporttorpedoes;
