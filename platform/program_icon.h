// The icon of a program: its initial on a tile of the colour the program
// gives (see icon_tiles.h), above a small number line. One drawing for the
// window's icon and for the icon files a desktop shows in its menus.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The side of the window's icon, in pixels: the drawing's own units.
inline constexpr int kWindowIconSize = 64;
// The sides of the icon files installed for a desktop's menus, in pixels.
inline constexpr int kDesktopIconSizes[] = {48, 64, 128, 256};

struct IconPixels {
  int size = 0;                  // width and height
  std::vector<uint32_t> pixels;  // 0x00RRGGBB, row by row
};

// The icon of the program titled `title` (Shift-JIS), its tile of palette
// colour `tile_colour`, drawn `size` pixels square (the drawing scaled from
// its 64 units). Empty (size 0) when it cannot be drawn.
IconPixels DrawProgramIcon(const std::string& title, int tile_colour, int size);
