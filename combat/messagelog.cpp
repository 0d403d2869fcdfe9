#include "combat/messagelog.h"

std::string message1, message2, message3;
std::string newmessage;
int32_t messagetime1 = 0, messagetime2 = 0, messagetime3 = 0;
uint8_t reporttorpedoes = 0;

void postmessage(const std::string& text, MessageTest test) {
  bool pass = true;
  switch (test) {
    case MessageTest::full: pass = text != message1 && text != message2 && text != message3; break;
    case MessageTest::newest: pass = text != message1; break;
    case MessageTest::oldest: pass = text != message3; break;
    case MessageTest::none: break;
  }
  if (pass) newmessage = text;
}

void clearmessages() {
  newmessage.clear();
  message1.clear();
  message2.clear();
  message3.clear();
}
