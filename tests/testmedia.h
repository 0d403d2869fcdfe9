/*
 * Builds small BMP, JPEG and WAV files in memory and then writes each one out in a single go,
 * making its parent folder first. The BMP and WAV headers are put together field by field through
 * one helper that appends little-endian numbers. The JPEG goes through libjpeg into a memory
 * buffer instead. A file already at the path is replaced.
 */
#pragma once
// Tiny pictures and sounds written by tests into their temp folder: one-colour
// 24-bit BMP and JPEG pictures, and a silent WAV.
#include <jpeglib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gamemath.h"

namespace testmedia {

inline void ensurefolder(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
}

// Takes the low bytes of v, lowest first, whatever the byte order of the host: 22050 is 0x5622, so
// four bytes come out as 22 56 00 00.
inline void le(std::string& out, uint32_t v, int bytes) {
  for (int k = 0; k < bytes; ++k) out += static_cast<char>((v >> (8 * k)) & 255);
}

inline void writebmp(const std::filesystem::path& file, int w, int h, TColor colour) {
  // BMP rows are padded to a multiple of four bytes: w = 3 gives 9 bytes of pixels and (9 + 3) &
  // ~3 = 12.
  const int stride = (w * 3 + 3) & ~3;
  std::string out = "BM";
  // The pixels start after a 14-byte file header and a 40-byte info header, hence 54 here and in
  // the offset field below.
  le(out, 54 + stride * h, 4);
  le(out, 0, 4);
  le(out, 54, 4);
  le(out, 40, 4);
  le(out, w, 4);
  le(out, h, 4);
  le(out, 1, 2);
  le(out, 24, 2);
  // The last 24 bytes of the info header; zero compression means plain pixels, for which the image
  // size may be zero too.
  for (int k = 0; k < 6; ++k) le(out, 0, 4);
  std::string row;
  for (int x = 0; x < w; ++x) {
    // BMP stores blue first, unlike the RGB rows handed to libjpeg.
    row += static_cast<char>(colorblue(colour));
    row += static_cast<char>(colorgreen(colour));
    row += static_cast<char>(colorred(colour));
  }
  row.resize(stride, '\0');
  for (int y = 0; y < h; ++y) out += row;
  ensurefolder(file);
  std::ofstream(file, std::ios::binary) << out;
}

inline void writejpeg(const std::filesystem::path& file, int w, int h, TColor colour) {
  jpeg_compress_struct info;
  jpeg_error_mgr err;
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  unsigned char* data = nullptr;
  unsigned long size = 0;
  // With a null buffer libjpeg allocates one with malloc, so the caller has to free it; data and
  // size are final after jpeg_finish_compress.
  jpeg_mem_dest(&info, &data, &size);
  info.image_width = static_cast<JDIMENSION>(w);
  info.image_height = static_cast<JDIMENSION>(h);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space, so that must be set before this call.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 100, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row;
  for (int x = 0; x < w; ++x)
    row.insert(row.end(), {static_cast<unsigned char>(colorred(colour)), static_cast<unsigned char>(colorgreen(colour)),
                           static_cast<unsigned char>(colorblue(colour))});
  // jpeg_write_scanlines advances next_scanline, which ends the loop; the same row serves for the
  // whole picture.
  while (info.next_scanline < info.image_height) {
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&info, &r, 1);
  }
  jpeg_finish_compress(&info);
  ensurefolder(file);
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  jpeg_destroy_compress(&info);
  free(data);
}

// Silence of the given length, 16-bit mono at 22050 Hz.
inline void writewav(const std::filesystem::path& file, int milliseconds) {
  // Whole samples first, then two bytes for each, so the size stays even: 100 ms gives 2205
  // samples and 4410 bytes.
  const uint32_t bytes = static_cast<uint32_t>(22050 * milliseconds / 1000) * 2;
  std::string out = "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
  // the data chunk's header make 36.
  le(out, 36 + bytes, 4);
  out += "WAVEfmt ";
  le(out, 16, 4);
  le(out, 1, 2);
  le(out, 1, 2);
  le(out, 22050, 4);
  le(out, 44100, 4);
  le(out, 2, 2);
  le(out, 16, 2);
  out += "data";
  le(out, bytes, 4);
  out.append(bytes, '\0');
  ensurefolder(file);
  std::ofstream(file, std::ios::binary) << out;
}

}  // namespace testmedia
