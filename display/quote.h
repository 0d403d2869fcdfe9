#pragma once
// The quote screen a battle opens on.
#include <cstdint>
#include <string>

constexpr int quotationcount = 32;

struct Quotation {
  const char* line1;    // opens with a double quote
  const char* line2;    // the rest of a long quotation, or empty
  const char* author1;  // who said it
  const char* author2;  // the rest of a long attribution, or empty
};

// Quotation 1..32; any other number is the empty quotation.
const Quotation& quotation(int32_t number);

struct QuoteState {
  std::string quoteline1, quoteline2, quoteauthor1, quoteauthor2;
  int32_t quotex = 0;  // left edge of the screen's texts
};
