// Reading a PNG file's pixels, for the tests that compare a picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PngPixels {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // 0xRRGGBB, row by row
};

// The pixels of the PNG file `path`; false (and `why` says why) when it
// cannot be read.
bool ReadPngPixels(const std::string& path, PngPixels* picture, std::string* why);
