/*
 * Copies the program icon, drawn at the window icon's size, into a new 32-bit SDL surface that the
 * caller frees.
 */
#include "window_icon.h"

#include <cstring>

#include "program_icon.h"

SDL_Surface* MakeWindowIcon(const std::string& title, int tile_colour) {
  const IconPixels drawn = DrawProgramIcon(title, tile_colour, kWindowIconSize);
  if (drawn.size == 0) return nullptr;
  SDL_Surface* icon =
      SDL_CreateRGBSurfaceWithFormat(0, drawn.size, drawn.size, 32, SDL_PIXELFORMAT_RGB888);
  if (!icon) return nullptr;
  SDL_LockSurface(icon);
  for (int row = 0; row < drawn.size; ++row) {
    // Copies row by row, because the surface's pitch can be wider than the size * 4 bytes of one
    // drawn row.
    std::memcpy(static_cast<unsigned char*>(icon->pixels) + row * icon->pitch,
                drawn.pixels.data() + size_t(row) * drawn.size, size_t(drawn.size) * 4);
  }
  SDL_UnlockSurface(icon);
  return icon;
}
