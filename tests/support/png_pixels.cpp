/*
 * Reads a PNG file with libpng's simplified API into one 32-bit word per pixel, row by row, then
 * drops alpha so that pictures compare by colour alone.
 */
#include "png_pixels.h"

#include <png.h>

bool ReadPngPixels(const std::string& path, PngPixels* picture, std::string* why) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    *why = image.message;
    return false;
  }
  // Blue, green, red, alpha bytes: one little-endian 0xAARRGGBB word a pixel.
  image.format = PNG_FORMAT_BGRA;
  picture->width = int(image.width);
  picture->height = int(image.height);
  picture->pixels.assign(size_t(image.width) * image.height, 0);
  // A row stride of 0 asks for rows packed at width words each, which fits the buffer sized above.
  if (!png_image_finish_read(&image, nullptr, picture->pixels.data(), 0, nullptr)) {
    *why = image.message;
    png_image_free(&image);
    return false;
  }
  // Alpha cleared, as in 0xFF102030 becoming 0x102030.
  for (uint32_t& pixel : picture->pixels) pixel &= 0xFFFFFF;
  return true;
}
