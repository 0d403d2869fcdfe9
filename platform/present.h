#pragma once
// Putting the back surface on the window, one of two ways:
// - texture: SDL's renderer scales a streaming texture. With a graphics card
//   this costs the processor next to nothing.
// - surface: the game scales the frame into the window's own surface, with
//   no OpenGL at all. Where OpenGL would draw with the processor (llvmpipe,
//   softpipe) or SDL would fall back to its software renderer, this is far
//   cheaper: no driver threads, no driver libraries in memory, and a frame
//   that did not change is not sent again.
// Both show the same picture: the same filter, the same place in the window.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

union SDL_Event;

namespace present {

enum class Path { texture, surface };
const char* name(Path path);

// VOIDFRONT_PRESENT forces a path: "texture" or "surface"; unset, empty or
// "auto" leaves it to the machine. Another value is reported and ignored.
std::optional<Path> forced();
// Whether an OpenGL renderer of that name draws with the processor.
bool softwaregl(std::string_view renderer);
// The path for a window on this display: the forced one, else the surface
// where SDL's renderer would be software (always so headless). Asked before
// SDL's video starts, since the answer may need a look at OpenGL.
Path choose(bool headless);

// Set once the window is made, by the application's start.
void setpath(Path path);
Path path();

// Presents a frame of the back surface (text boxes over it). A window that
// is minimised or hidden gets nothing.
void frame(const uint16_t* pixels, int width, int height);
// The window was exposed, resized or restored: the next frame goes out even
// if it did not change.
void invalidate();
// Mouse coordinates of a window event into back-surface ones, on the path
// where no renderer does it.
void tobacksurface(SDL_Event& e);

// What the window shows now, 0x00RRGGBB row by row, and its size.
struct WindowPicture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
};
WindowPicture windowpicture();
// Frames presented and frames left out as unchanged, since the start.
struct Counts {
  int64_t presented = 0, unchanged = 0;
};
Counts counts();
// The window and its renderer are going: forget what was made for them.
void release();

}  // namespace present
