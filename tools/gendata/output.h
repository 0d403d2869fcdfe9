#pragma once
// Writers shared by every part of the generator: Cairo pictures saved as BMP
// or JPEG, fixed font files, text files and WAV sounds.
#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace gendata {

// A picture being drawn: a Cairo ARGB surface cleared to transparent.
class Picture {
 public:
  Picture(int width, int height);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return w_; }
  int height() const { return h_; }

  // 24-bit BMP. Transparent pictures keep pure black only where nothing was
  // drawn (the game's colour key); drawn dark pixels become a near-black.
  // Opaque pictures are composed over black.
  void savebmp(const std::filesystem::path& file, bool transparent) const;
  // Keyed: pure black stays pure black through the compression.
  void savejpeg(const std::filesystem::path& file, int quality = 90, bool keyed = false) const;

 private:
  int w_, h_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// Fonts loaded from fixed files (never through fontconfig), so the output
// does not depend on the machine's font set-up.
enum class Face { sans, sansbold, condensedbold, serif, serifbold, mono };
cairo_font_face_t* fontface(Face face);
// Sets face and size on a Cairo context.
void usefont(cairo_t* cr, Face face, double size);

// Writes text lines with CR LF, creating folders as needed. Lines are bytes.
void writelines(const std::filesystem::path& file, const std::vector<std::string>& lines);

// 16-bit mono PCM WAV.
void savewav(const std::filesystem::path& file, const std::vector<int16_t>& samples, int rate = 22050);

}  // namespace gendata
