#pragma once
// The three-line message log above the interface panel. Any routine posts by
// writing the one pending message; the crew-report routine moves it into the
// log once per tick.
#include <cstdint>
#include <string>

extern std::string message1, message2, message3;  // newest first
extern std::string newmessage;                    // pending; the last writer in a tick wins
extern int32_t messagetime1, messagetime2, messagetime3;

constexpr int32_t messagelife = 200;  // calls of the report routine a line stays

enum class MessageTest {
  full,    // the text equals none of the three visible lines
  newest,  // the text differs from message1
  oldest,  // the text differs from message3
  none,    // always
};

// Posts text as the pending message when its test passes; true when posted.
bool postmessage(const std::string& text, MessageTest test);
void clearmessages();  // battle set-up: the pending and the visible lines

// One tick of the log: the pending message becomes the newest line (the
// oldest is lost), then every line ages and the expired ones are emptied.
void advancemessages();
// Draws the three lines above the panel whose top edge is panely: at x 10 for
// hudmode 1, 115 for 2, not at all otherwise.
void drawmessages(uint8_t hudmode, int32_t panely);
