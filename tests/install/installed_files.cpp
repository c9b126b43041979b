// What `cmake --install` puts under its prefix for the programs of the list,
// and a check of the icons it installed.
//
//   installed_files list         prints the files the install holds, one a
//                                line, relative to the prefix: each
//                                program's bin/NAME, its menu entry
//                                share/applications/NAME.desktop, its
//                                icon at every size,
//                                share/icons/hicolor/SxS/apps/NAME.png,
//                                its AppStream metadata
//                                share/metainfo/ID.metainfo.xml (ID the
//                                reverse-DNS COMPONENT_ID_PREFIX.NAME) and
//                                its manual page share/man/man1/NAME.1.gz;
//                                and the package's copyright and
//                                changelog.gz in share/doc/PACKAGE_NAME/
//   installed_files icons PREFIX checks each program's icon files under
//                                PREFIX's share/: each is the
//                                picture the window icon's routine draws at
//                                its size, pixel for pixel, and every size
//                                shows the same picture as the window's
//                                size (compared on a 16 x 16 grid of
//                                averages, where a picture drawn at another
//                                scale or place, or another program's,
//                                differs)
//
// Prints a line for each icon file; exit status 0 when all are as they
// should be.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fonts.h"
#include "icon_tiles.h"
#include "png_pixels.h"
#include "program_icon.h"
#include "programs.h"

namespace {

// The icons are compared on this grid: every size is a multiple of it.
constexpr int kGrid = 16;
// The most the cells' averages may differ from the window size's, on
// average over the cells and their colour channels (in levels, 0 to 255):
// the initial's and the number line's edges fall on other pixels at another
// size (up to 7 levels at 48 pixels), where another program's tile or a
// picture drawn at another scale or place differs by 30 levels or more.
constexpr double kMeanTolerance = 12;

std::string IconFile(const std::string& name, int size) {
  const std::string side = std::to_string(size);
  return "share/icons/hicolor/" + side + "x" + side + "/apps/" + name + ".png";
}

// The picture averaged over kGrid x kGrid cells: three channels a cell.
std::vector<int> GridAverages(const PngPixels& picture) {
  const int cell = picture.width / kGrid;
  std::vector<int> averages(kGrid * kGrid * 3, 0);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const uint32_t pixel = picture.pixels[size_t(y) * picture.width + x];
      int* sum = &averages[((y / cell) * kGrid + x / cell) * 3];
      sum[0] += (pixel >> 16) & 0xFF;
      sum[1] += (pixel >> 8) & 0xFF;
      sum[2] += pixel & 0xFF;
    }
  }
  for (int& sum : averages) sum /= cell * cell;
  return averages;
}

int List() {
  for (const ProgramEntry& entry : AllPrograms()) {
    const char* name = entry.name;
    std::printf("bin/%s\nshare/applications/%s.desktop\n", name, name);
    for (int size : kDesktopIconSizes) std::printf("%s\n", IconFile(name, size).c_str());
    std::printf("share/metainfo/" COMPONENT_ID_PREFIX ".%s.metainfo.xml\n", name);
    std::printf("share/man/man1/%s.1.gz\n", name);
  }
  std::printf("share/doc/" PACKAGE_NAME "/copyright\nshare/doc/" PACKAGE_NAME "/changelog.gz\n");
  return 0;
}

int Icons(const std::string& prefix_dir) {
  // The fonts as the programs load them before they draw their icon.
  if (!FontsPresent("installed_files")) return 1;
  const std::string prefix = prefix_dir + "/";
  int failures = 0;
  int place = 0;
  for (const ProgramEntry& entry : AllPrograms()) {
    const std::string title = entry.program().title;
    std::string why;
    PngPixels window_size;
    if (!ReadPngPixels(prefix + IconFile(entry.name, kWindowIconSize), &window_size, &why)) {
      window_size = {};
    }
    for (int size : kDesktopIconSizes) {
      const std::string file = IconFile(entry.name, size);
      PngPixels installed;
      if (!ReadPngPixels(prefix + file, &installed, &why)) {
        std::printf("FAIL %s: %s\n", file.c_str(), why.c_str());
        ++failures;
        continue;
      }
      const IconPixels drawn = DrawProgramIcon(title, IconTileColour(place), size);
      if (installed.width != size || installed.height != size) {
        std::printf("FAIL %s: %dx%d, not %dx%d\n", file.c_str(), installed.width, installed.height,
                    size, size);
        ++failures;
        continue;
      }
      int differ = 0, first = -1;
      for (size_t i = 0; i < installed.pixels.size(); ++i) {
        if (installed.pixels[i] != (drawn.pixels[i] & 0xFFFFFF)) {
          if (first < 0) first = int(i);
          ++differ;
        }
      }
      if (differ > 0) {
        std::printf(
            "FAIL %s: %d pixels differ from the window icon's drawing at %d, the first "
            "at (%d, %d): %06X, not %06X\n",
            file.c_str(), differ, size, first % size, first / size, installed.pixels[first],
            drawn.pixels[first] & 0xFFFFFF);
        ++failures;
        continue;
      }
      // The mean difference of the cells' averages, in colour levels.
      double mean = 256;
      if (window_size.width == kWindowIconSize) {
        const std::vector<int> mine = GridAverages(installed), window = GridAverages(window_size);
        mean = 0;
        for (size_t i = 0; i < mine.size(); ++i) mean += std::abs(mine[i] - window[i]);
        mean /= double(mine.size());
      }
      if (mean > kMeanTolerance) {
        std::printf(
            "FAIL %s: not the picture of the window's size (the cells of a %d x %d grid "
            "differ by %.1f levels on average)\n",
            file.c_str(), kGrid, kGrid, mean);
        ++failures;
        continue;
      }
      std::printf(
          "ok   %s: the window icon's drawing at %d; the window size's picture (its "
          "cells %.1f levels apart on average)\n",
          file.c_str(), size, mean);
    }
    ++place;
  }
  return failures ? 1 : 0;
}

}  // namespace

static_assert(
    [] {
      for (int size : kDesktopIconSizes) {
        if (size % kGrid != 0) return false;
      }
      return true;
    }(),
    "every icon size is a multiple of the grid the sizes are compared on");
static_assert(std::ranges::find(kDesktopIconSizes, kWindowIconSize) != std::end(kDesktopIconSizes),
              "the window's icon size is among the icon files' sizes");

int main(int argc, char** argv) {
  const std::string what = argc > 1 ? argv[1] : "";
  if (what == "list" && argc == 2) return List();
  if (what == "icons" && argc == 3) return Icons(argv[2]);
  std::fprintf(stderr, "usage: installed_files list | icons PREFIX\n");
  return 2;
}
