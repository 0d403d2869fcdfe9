#pragma once
// The shots a torpedo or pulse bank has in flight, over every mount and slot.
template <class Bank>
int shotsinflight(const Bank& b) {
  int n = 0;
  for (int j = 1; j <= 12; ++j)
    for (int r = 1; r <= 5; ++r) n += b.inflight[j][r];
  return n;
}
