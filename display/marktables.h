#pragma once
// Where the panel marks each weapon mount of the known classes on the ship
// schematic, and how. The data generator places the mounts of its schematics
// from these same tables, so picture and panel cannot drift apart.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

namespace marktables {

enum class Form : uint8_t {
  line,       // a line or polyline through the points
  arc,        // box corners, start point, end point
  doublearc,  // two arcs on one box: corners, start, end, start, end
  ellipse,    // box corners
  box,        // tube or cell 0's box corners; tube t is moved t steps
};

// How a coordinate becomes a surface pixel: added to the panel origin, or
// taken as it is at 800 pixels width and moved by the entry's shift at any
// other (both axes, or x only with y from the panel).
enum class Ref : uint8_t { panel, screen, screenx };

struct Point {
  int16_t x = 0, y = 0;
};

struct Mark {
  uint8_t bank = 0;   // 1..4; 0 in the beam table
  uint8_t index = 0;  // emitter or launcher number
  Form form = Form::line;
  Ref ref = Ref::panel;
  Point shift{};
  Point step{};
  uint8_t count = 0;  // points used
  Point p[6]{};
};

struct Entry {
  std::string_view key;  // class name, or the ship's name for a station entry
  bool byname = false;
  std::span<const Mark> marks;
};

// The three tables in their search order.
std::span<const Entry> beamtable();
std::span<const Entry> torpedotable();
std::span<const Entry> pulsetable();

// The entry's mark for the index, or none.
const Mark* markof(const Entry& e, int bank, int index);

// Builders for the table data.
constexpr Mark line(int emitter, std::initializer_list<Point> pts) {
  Mark m;
  m.index = uint8_t(emitter);
  for (Point q : pts) m.p[m.count++] = q;
  return m;
}
constexpr Mark arc(int emitter, Point a, Point b, Point start, Point end) {
  Mark m = line(emitter, {a, b, start, end});
  m.form = Form::arc;
  return m;
}
constexpr Mark doublearc(int emitter, Point a, Point b, Point s1, Point e1, Point s2, Point e2) {
  Mark m = line(emitter, {a, b, s1, e1, s2, e2});
  m.form = Form::doublearc;
  return m;
}
constexpr Mark ellipse(int emitter, Point a, Point b) {
  Mark m = line(emitter, {a, b});
  m.form = Form::ellipse;
  return m;
}
constexpr Mark box(int bank, int index, Point a, Point b, Point step) {
  Mark m = line(index, {a, b});
  m.bank = uint8_t(bank);
  m.form = Form::box;
  m.step = step;
  return m;
}
constexpr Mark shifted(Mark m, Ref ref, Point shift) {
  m.ref = ref;
  m.shift = shift;
  return m;
}

}  // namespace marktables
