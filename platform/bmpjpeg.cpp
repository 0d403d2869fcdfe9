// Picture files: BMP (1, 4, 8, 16, 24 and 32 bits, bottom-up or top-down) and
// JPEG through libjpeg-turbo. The colour key is taken from the file's own
// colours before they are reduced to 16 bits.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <csetjmp>
#include <cstring>
#include <fstream>
#include <string_view>

#include <jpeglib.h>

#include "platform/fileerror.h"
#include "platform/files.h"
#include "platform/imagelist.h"
#include "platform/surface.h"

namespace {

void putpixel(TPicture& p, size_t i, int r, int g, int b) {
  p.pixels[i] = to565(rgbcolor(r, g, b));
  p.black[i] = (r | g | b) == 0;
}

// Far above any picture of the game (the largest is about a megapixel), far
// below what a forged header can ask for.
constexpr int64_t maxside = 8192;
constexpr int64_t maxpixels = 16 * 1024 * 1024;
// A BMP of the largest size at 32 bits, with room for its headers.
constexpr uintmax_t maxfilebytes = maxpixels * 4 + 65536;

bool sizeallowed(int64_t w, int64_t h) { return w > 0 && h > 0 && w <= maxside && h <= maxside && w * h <= maxpixels; }

// Throws FileError, never bad_alloc: memory running out is this file's failure.
void allocate(TPicture& p, int w, int h, const std::string& name) {
  try {
    p.pixels.assign(static_cast<size_t>(w) * h, 0);
    p.black.assign(static_cast<size_t>(w) * h, 0);
  } catch (const std::exception&) {
    throw FileError(name, 0, "not enough memory for the picture");
  }
  p.width = w;
  p.height = h;
}

uint32_t le(std::string_view d, size_t at, int bytes) {
  uint32_t v = 0;
  for (int k = bytes - 1; k >= 0; --k) v = (v << 8) | static_cast<uint8_t>(d[at + k]);
  return v;
}

// Value of a masked channel scaled to 8 bits.
int channel(uint32_t v, uint32_t mask) {
  if (!mask) return 0;
  int shift = 0;
  while (!((mask >> shift) & 1)) ++shift;
  uint64_t m = mask >> shift, c = (v & mask) >> shift;
  return static_cast<int>((c * 255 + m / 2) / m);
}

}  // namespace

TPicture bmpdecode(std::string_view d, const std::string& name) {
  auto bad = [&](const char* why) { return FileError(name, 0, why); };
  if (d.size() < 26 || d[0] != 'B' || d[1] != 'M') throw bad("not a BMP picture");
  uint32_t offset = le(d, 10, 4), hsize = le(d, 14, 4);
  int64_t w, h;
  int bits;
  uint32_t compression = 0, colours = 0;
  size_t palat = 14 + static_cast<size_t>(hsize);
  if (palat > d.size()) throw bad("truncated BMP header");
  int palentry = 4;
  if (hsize == 12) {
    w = static_cast<int16_t>(le(d, 18, 2));
    h = static_cast<int16_t>(le(d, 20, 2));
    bits = static_cast<int>(le(d, 24, 2));
    palentry = 3;
  } else {
    if (hsize < 40 || d.size() < 14 + 40) throw bad("unsupported BMP header");
    w = static_cast<int32_t>(le(d, 18, 4));
    h = static_cast<int32_t>(le(d, 22, 4));
    bits = static_cast<int>(le(d, 28, 2));
    compression = le(d, 30, 4);
    colours = le(d, 46, 4);
  }
  bool topdown = h < 0;
  if (topdown) h = -h;  // 64 bits: the smallest 32-bit height negates safely, then fails the bound
  if (!sizeallowed(w, h)) throw bad("bad BMP size");
  uint32_t rmask = 0x00FF0000, gmask = 0x0000FF00, bmask = 0x000000FF;
  if (bits == 16) rmask = 0x7C00, gmask = 0x03E0, bmask = 0x001F;
  if (compression == 3 && (bits == 16 || bits == 32)) {
    // The masks follow the 40-byte header, or sit inside a longer one.
    size_t at = 14 + 40;
    if (d.size() < at + 12) throw bad("truncated BMP");
    rmask = le(d, at, 4), gmask = le(d, at + 4, 4), bmask = le(d, at + 8, 4);
    if (hsize == 40) palat += 12;
  } else if (compression != 0) {
    throw bad("compressed BMP pictures are not supported");
  }
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) throw bad("unsupported BMP depth");
  std::vector<uint8_t> pal;
  if (bits <= 8) {
    uint32_t n = colours ? colours : (1u << bits);
    if (n > 256) n = 256;
    if (palat + n * palentry > d.size()) throw bad("truncated BMP palette");
    pal.resize(n * 3);
    for (uint32_t k = 0; k < n; ++k)
      for (int c = 0; c < 3; ++c) pal[k * 3 + c] = static_cast<uint8_t>(d[palat + k * palentry + c]);  // b, g, r
  }
  // Within the bound none of these products overflows.
  size_t stride = ((static_cast<size_t>(w) * bits + 31) / 32) * 4;
  if (offset + stride * h > d.size()) throw bad("truncated BMP");
  TPicture p;
  allocate(p, static_cast<int>(w), static_cast<int>(h), name);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const uint8_t*>(d.data() + offset + stride * (topdown ? y : h - 1 - y));
    size_t out = static_cast<size_t>(y) * w;
    for (int x = 0; x < w; ++x, ++out) {
      if (bits <= 8) {
        int per = 8 / bits;
        int idx = (row[x / per] >> ((per - 1 - x % per) * bits)) & ((1 << bits) - 1);
        if (static_cast<size_t>(idx) * 3 >= pal.size()) idx = 0;
        putpixel(p, out, pal[idx * 3 + 2], pal[idx * 3 + 1], pal[idx * 3]);
      } else if (bits == 24) {
        putpixel(p, out, row[x * 3 + 2], row[x * 3 + 1], row[x * 3]);
      } else {
        int bytes = bits / 8;
        uint32_t v = 0;
        for (int k = bytes - 1; k >= 0; --k) v = (v << 8) | row[x * bytes + k];
        putpixel(p, out, channel(v, rmask), channel(v, gmask), channel(v, bmask));
      }
    }
  }
  return p;
}

namespace {

// libjpeg reports errors by calling error_exit, which must not return: it
// jumps back to the guard of the running step. The steps below keep no objects
// with destructors alive across the jump, and the decoder is released by
// Jpeg's destructor on every path.
struct Jpeg {
  jpeg_error_mgr mgr{};  // first: libjpeg's pointer to it is a pointer to the whole
  jpeg_decompress_struct info{};  // zeroed: destroying it is safe even if create failed
  jpeg_progress_mgr progress{};
  std::jmp_buf jump{};
  char message[JMSG_LENGTH_MAX] = "";
  Jpeg() = default;
  Jpeg(const Jpeg&) = delete;
  Jpeg& operator=(const Jpeg&) = delete;
  ~Jpeg() { jpeg_destroy_decompress(&info); }
};

Jpeg& jpegof(j_common_ptr info) { return *reinterpret_cast<Jpeg*>(info->err); }

[[noreturn]] void jpegfail(j_common_ptr info) {
  Jpeg& j = jpegof(info);
  (*info->err->format_message)(info, j.message);
  std::longjmp(j.jump, 1);
}

// A warning means damaged data (a cut file, a corrupt stream): the picture
// would be filled with grey, so it is a file error like any other.
void jpegmessage(j_common_ptr info, int level) {
  if (level < 0) jpegfail(info);
}

// A forged progressive file can hold thousands of tiny scans, each a pass over
// the whole picture.
void jpegprogress(j_common_ptr info) {
  auto* d = reinterpret_cast<j_decompress_ptr>(info);
  if (d->input_scan_number > 500) {
    std::snprintf(jpegof(info).message, JMSG_LENGTH_MAX, "too many scans");
    std::longjmp(jpegof(info).jump, 1);
  }
}

// Runs one libjpeg step; false when it failed, with the reason in j.message.
template <class Step>
bool guarded(Jpeg& j, const Step& step) {
  if (setjmp(j.jump)) return false;
  step();
  return true;
}

const char* const jpegbad = "bad JPEG picture: ";

}  // namespace

TPicture jpegdecode(std::string_view d, const std::string& name) {
  Jpeg j;
  j.info.err = jpeg_std_error(&j.mgr);
  j.mgr.error_exit = jpegfail;
  j.mgr.emit_message = jpegmessage;
  j.progress.progress_monitor = jpegprogress;
  auto fail = [&] { return FileError(name, 0, jpegbad + std::string(j.message)); };
  jpeg_decompress_struct& info = j.info;
  if (!guarded(j, [&] {
        jpeg_create_decompress(&info);
        info.progress = &j.progress;
        // Room for the largest allowed picture, progressive and in full colour.
        info.mem->max_memory_to_use = 256L << 20;
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(d.data()), static_cast<unsigned long>(d.size()));
        jpeg_read_header(&info, TRUE);
      }))
    throw fail();
  // The header alone can ask for any size: refuse before anything is allocated.
  if (!sizeallowed(info.image_width, info.image_height))
    throw FileError(name, 0, std::string(jpegbad) + "bad size");
  info.out_color_space = JCS_RGB;
  JSAMPARRAY rows = nullptr;
  if (!guarded(j, [&] {
        jpeg_start_decompress(&info);
        rows = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, info.output_width * 3, 1);
      }))
    throw fail();
  TPicture p;
  allocate(p, static_cast<int>(info.output_width), static_cast<int>(info.output_height), name);
  if (!guarded(j, [&] {
        while (info.output_scanline < info.output_height) {
          size_t out = static_cast<size_t>(info.output_scanline) * info.output_width;
          jpeg_read_scanlines(&info, rows, 1);
          const JSAMPLE* row = rows[0];
          for (size_t x = 0; x < info.output_width; ++x) putpixel(p, out + x, row[x * 3], row[x * 3 + 1], row[x * 3 + 2]);
        }
        jpeg_finish_decompress(&info);
      }))
    throw fail();
  return p;
}

namespace {

std::string lowerext(const std::string& name) {
  auto dot = name.find_last_of('.');
  std::string ext = dot == std::string::npos ? "" : name.substr(dot + 1);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

}  // namespace

TPicture picturedecode(std::string_view data, const std::string& name) {
  std::string ext = lowerext(name);
  if (ext == "bmp") return bmpdecode(data, name);
  if (ext == "jpg" || ext == "jpeg") return jpegdecode(data, name);
  throw FileError(name, 0, "unknown picture type");
}

TPicture pictureload(const std::string& relative) {
  std::ifstream in(files::resolve(relative), std::ios::binary | std::ios::ate);
  if (!in) throw FileError(relative, 0, "cannot open the picture");
  auto size = static_cast<std::streamoff>(in.tellg());
  if (size < 0 || static_cast<uintmax_t>(size) > maxfilebytes) throw FileError(relative, 0, "picture file too large");
  std::string data(static_cast<size_t>(size), '\0');
  in.seekg(0);
  if (!in.read(data.data(), size)) throw FileError(relative, 0, "cannot read the picture");
  return picturedecode(data, relative);
}
