// Picture files: BMP (1, 4, 8, 16, 24 and 32 bits, bottom-up or top-down) and
// JPEG through libjpeg-turbo. The colour key is taken from the file's own
// colours before they are reduced to 16 bits.
#include <cctype>
#include <cstdio>
#include <csetjmp>
#include <cstring>
#include <fstream>
#include <iterator>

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

void allocate(TPicture& p, int w, int h) {
  p.width = w;
  p.height = h;
  p.pixels.assign(static_cast<size_t>(w) * h, 0);
  p.black.assign(static_cast<size_t>(w) * h, 0);
}

uint32_t le(const std::string& d, size_t at, int bytes) {
  uint32_t v = 0;
  for (int k = bytes - 1; k >= 0; --k) v = (v << 8) | static_cast<uint8_t>(d[at + k]);
  return v;
}

// Value of a masked channel scaled to 8 bits.
int channel(uint32_t v, uint32_t mask) {
  if (!mask) return 0;
  int shift = 0;
  while (!((mask >> shift) & 1)) ++shift;
  uint32_t m = mask >> shift, c = (v & mask) >> shift;
  return static_cast<int>((c * 255 + m / 2) / m);
}

TPicture decodebmp(const std::string& d, const std::string& name) {
  auto bad = [&](const char* why) { return FileError(name, 0, why); };
  if (d.size() < 26 || d[0] != 'B' || d[1] != 'M') throw bad("not a BMP picture");
  uint32_t offset = le(d, 10, 4), hsize = le(d, 14, 4);
  int w, h, bits;
  uint32_t compression = 0, colours = 0;
  size_t palat = 14 + hsize;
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
  if (topdown) h = -h;
  if (w <= 0 || h <= 0 || w > 32768 || h > 32768) throw bad("bad BMP size");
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
  size_t stride = ((static_cast<size_t>(w) * bits + 31) / 32) * 4;
  if (offset + stride * h > d.size()) throw bad("truncated BMP");
  TPicture p;
  allocate(p, w, h);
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

struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void jpegfail(j_common_ptr info) {
  auto* e = reinterpret_cast<JpegError*>(info->err);
  (*info->err->format_message)(info, e->message);
  std::longjmp(e->jump, 1);
}

// Kept free of objects with destructors: a decoding error jumps out of it.
bool jpegdecode(const std::string& d, TPicture& p, char* message) {
  jpeg_decompress_struct info;
  JpegError err;
  info.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = jpegfail;
  if (setjmp(err.jump)) {
    std::strcpy(message, err.message);
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(d.data()), d.size());
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  allocate(p, static_cast<int>(info.output_width), static_cast<int>(info.output_height));
  JSAMPARRAY rows = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                               info.output_width * 3, 1);
  while (info.output_scanline < info.output_height) {
    size_t y = info.output_scanline;
    jpeg_read_scanlines(&info, rows, 1);
    const JSAMPLE* row = rows[0];
    for (size_t x = 0; x < info.output_width; ++x)
      putpixel(p, y * info.output_width + x, row[x * 3], row[x * 3 + 1], row[x * 3 + 2]);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

std::string lowerext(const std::string& name) {
  auto dot = name.find_last_of('.');
  std::string ext = dot == std::string::npos ? "" : name.substr(dot + 1);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

}  // namespace

TPicture pictureload(const std::string& relative) {
  std::ifstream in(files::resolve(relative), std::ios::binary);
  if (!in) throw FileError(relative, 0, "cannot open the picture");
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string ext = lowerext(relative);
  if (ext == "bmp") return decodebmp(data, relative);
  if (ext == "jpg" || ext == "jpeg") {
    TPicture p;
    char message[JMSG_LENGTH_MAX] = "";
    if (!jpegdecode(data, p, message)) throw FileError(relative, 0, std::string("bad JPEG picture: ") + message);
    return p;
  }
  throw FileError(relative, 0, "unknown picture type");
}
