// Writes the files that show the programs of the list in a desktop's menus,
// laid out as they are installed under a prefix's share/ folder:
//
//   applications/NAME.desktop            the program's menu entry: its
//                                        window's title, what it teaches,
//                                        the command that starts it
//   icons/hicolor/SxS/apps/NAME.png      its icon, S pixels square, at each
//                                        of kDesktopIconSizes
//
//   desktop_files SHARE_DIR
//
// The icons are drawn by the routine that draws each program's window icon
// (program_icon.h), with the same fonts, so that the two never differ. The
// build runs this into an empty folder and installs what it wrote.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "fonts.h"
#include "icon_tiles.h"
#include "png_file.h"
#include "program_icon.h"
#include "programs.h"
#include "string_ops.h"

namespace {

namespace fs = std::filesystem;

// A value of a desktop entry's key: a backslash, a line break, a tab or a
// carriage return written as its escape, so that the value stays one line.
std::string EntryValue(const std::string& text) {
  std::string value;
  for (char c : text) {
    switch (c) {
      case '\\':
        value += "\\\\";
        break;
      case '\n':
        value += "\\n";
        break;
      case '\t':
        value += "\\t";
        break;
      case '\r':
        value += "\\r";
        break;
      default:
        value += c;
    }
  }
  return value;
}

bool WriteEntry(const fs::path& path, const std::string& name, const ProgramDescription& program) {
  std::ofstream out(path, std::ios::binary);
  out << "[Desktop Entry]\n"
      << "Type=Application\n"
      << "Version=1.0\n"
      << "Name=" << EntryValue(ToUtf8(program.title)) << "\n"
      << "Comment=" << EntryValue(ToUtf8(program.teaches)) << "\n"
      << "Exec=" << name << "\n"
      << "Icon=" << name << "\n"
      << "Terminal=false\n"
      << "Categories=Education;Math;\n";
  out.close();
  return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: desktop_files SHARE_DIR\n");
    return 2;
  }
  const fs::path share = argv[1];
  // The fonts as the programs load them before they draw their icon.
  if (!FontsPresent("desktop_files")) return 1;
  int place = 0;
  for (const ProgramEntry& entry : AllPrograms()) {
    const ProgramDescription& program = entry.program();
    if (program.teaches.empty()) {
      std::fprintf(stderr, "desktop_files: %s does not say what it teaches (its `teaches`)\n",
                   entry.name);
      return 1;
    }
    std::error_code error;
    const fs::path entry_path = share / "applications" / (std::string(entry.name) + ".desktop");
    fs::create_directories(entry_path.parent_path(), error);
    if (error || !WriteEntry(entry_path, entry.name, program)) {
      std::fprintf(stderr, "desktop_files: cannot write %s\n", entry_path.c_str());
      return 1;
    }
    for (int size : kDesktopIconSizes) {
      const std::string side = std::to_string(size);
      const fs::path icon_path = share / "icons" / "hicolor" / (side + "x" + side) / "apps" /
                                 (std::string(entry.name) + ".png");
      const IconPixels icon = DrawProgramIcon(program.title, IconTileColour(place), size);
      fs::create_directories(icon_path.parent_path(), error);
      if (error || icon.size != size ||
          !WritePng(icon_path, reinterpret_cast<const unsigned char*>(icon.pixels.data()), size * 4,
                    size, size)) {
        std::fprintf(stderr, "desktop_files: cannot write %s\n", icon_path.c_str());
        return 1;
      }
    }
    ++place;
  }
  return 0;
}
