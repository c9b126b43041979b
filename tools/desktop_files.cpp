// Writes the files that show the programs of the list on a desktop, in a
// software centre and to man, laid out as they are installed under a
// prefix's share/ folder:
//
//   applications/NAME.desktop            the program's menu entry: its
//                                        window's title, what it teaches,
//                                        the command that starts it
//   icons/hicolor/SxS/apps/NAME.png      its icon, S pixels square, at each
//                                        of kDesktopIconSizes
//   metainfo/ID.metainfo.xml             its AppStream component, which a
//                                        software centre shows it by: ID is
//                                        COMPONENT_ID_PREFIX.NAME, launching
//                                        NAME.desktop
//   man/man1/NAME.1                      its manual page, MANUAL_TEMPLATE
//                                        filled in for it (the build then
//                                        compresses it)
//
//   desktop_files SHARE_DIR MANUAL_TEMPLATE
//
// The icons are drawn by the routine that draws each program's window icon
// (program_icon.h), with the same fonts, so that the two never differ. The
// build runs this into an empty folder and installs what it wrote.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "fonts.h"
#include "icon_tiles.h"
#include "png_file.h"
#include "program_icon.h"
#include "programs.h"
#include "string_ops.h"

namespace {

namespace fs = std::filesystem;

// `text` with each character that `escapes` names written as its escape.
std::string Escaped(const std::string& text,
                    std::initializer_list<std::pair<char, const char*>> escapes) {
  std::string escaped;
  for (char c : text) {
    auto escape = std::ranges::find(escapes, c, &std::pair<char, const char*>::first);
    if (escape == escapes.end()) {
      escaped += c;
    } else {
      escaped += escape->second;
    }
  }
  return escaped;
}

// A value of a desktop entry's key: a backslash, a line break, a tab or a
// carriage return written as its escape, so that the value stays one line.
std::string EntryValue(const std::string& text) {
  return Escaped(text, {{'\\', "\\\\"}, {'\n', "\\n"}, {'\t', "\\t"}, {'\r', "\\r"}});
}

// Text for XML character data and attribute values.
std::string XmlText(const std::string& text) {
  return Escaped(text, {{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}});
}

// Text for a manual page's source: a backslash written as its escape, and a
// line that would begin with a control character (. or ') begun with a
// zero-width space, so that no text of a program is read as a request.
std::string RoffText(const std::string& text) {
  std::string roff;
  bool line_start = true;
  for (char c : Escaped(text, {{'\\', "\\e"}})) {
    if (line_start && (c == '.' || c == '\'')) roff += "\\&";
    roff += c;
    line_start = c == '\n';
  }
  return roff;
}

// The AppStream component id of the program `name`: reverse-DNS, under the
// project's own prefix.
std::string ComponentId(const std::string& name) {
  return COMPONENT_ID_PREFIX "." + name;
}

// The categories of a desktop's menus the programs are listed under, in
// their menu entries and their AppStream components alike.
constexpr const char* kCategories[] = {"Education", "Math"};
// The words a desktop's search finds every program by, beside its name and
// comment: the subject and the chapter, in Japanese and in English.
constexpr const char* kKeywords = "数学;正の数;負の数;数直線;mathematics;negative numbers;";

// One topic of a program's main menu: its number and its text (UTF-8).
struct Topic {
  std::string number;
  std::string text;
};

// The topics of the main menu, in its order: every item but the end item,
// and but an empty one (its number and a blank only). An item is its
// number, a full-width blank and its text.
std::vector<Topic> Topics(const ProgramDescription& program) {
  // Compiled, as every literal, to the programs' own encoding, as the items are.
  const std::string blank = "　";
  std::vector<Topic> topics;
  for (size_t k = 0; k + 1 < program.items.size(); ++k) {
    const std::string& item = program.items[k];
    const size_t at = item.find(blank);
    if (at == std::string::npos) {
      topics.push_back({std::to_string(k + 1), ToUtf8(item)});
    } else if (at + blank.size() < item.size()) {
      topics.push_back({item.substr(0, at), ToUtf8(item.substr(at + blank.size()))});
    }
  }
  return topics;
}

std::string Entry(const std::string& name, const ProgramDescription& program) {
  std::ostringstream entry;
  entry << "[Desktop Entry]\n"
        << "Type=Application\n"
        << "Version=1.0\n"
        << "Name=" << EntryValue(ToUtf8(program.title)) << "\n"
        << "Comment=" << EntryValue(ToUtf8(program.teaches)) << "\n"
        << "Exec=" << name << "\n"
        << "Icon=" << name << "\n"
        << "Terminal=false\n"
        << "Keywords=" << ToUtf8(kKeywords) << "\n"
        << "Categories=";
  for (const char* category : kCategories) entry << category << ";";
  entry << "\n";
  return entry.str();
}

std::string Metainfo(const std::string& name, const ProgramDescription& program) {
  std::ostringstream xml;
  xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<component type=\"desktop-application\">\n"
      << "  <id>" << XmlText(ComponentId(name)) << "</id>\n"
      << "  <metadata_license>CC0-1.0</metadata_license>\n"
      << "  <project_license>" << XmlText(PROJECT_LICENSE) << "</project_license>\n"
      << "  <name>" << XmlText(ToUtf8(program.title)) << "</name>\n"
      << "  <summary>" << XmlText(ToUtf8(program.teaches)) << "</summary>\n"
      << "  <description>\n"
      << "    <p>A keyboard-driven lesson program for first-year lower-secondary\n"
      << "    mathematics, chapter \"positive and negative numbers\", for learners of\n"
      << "    that year and their teachers. All its texts are Japanese. Its topics:</p>\n"
      << "    <ul>\n";
  for (const Topic& topic : Topics(program))
    xml << "      <li>" << XmlText(topic.text) << "</li>\n";
  xml << "    </ul>\n"
      << "    <p>Each topic shows its goal, explanations revealed key by key, random examples,\n"
      << "    figures on the number line and the worked answers of its exercises. It is used\n"
      << "    with the keyboard alone, and keeps nothing from one run to the next.</p>\n"
      << "  </description>\n"
      << "  <launchable type=\"desktop-id\">" << XmlText(name) << ".desktop</launchable>\n"
      << "  <categories>\n";
  for (const char* category : kCategories) xml << "    <category>" << category << "</category>\n";
  xml << "  </categories>\n"
      << "  <content_rating type=\"oars-1.1\"/>\n"
      << "</component>\n";
  return xml.str();
}

// The manual page's template, without the comment it opens with (which
// says what its placeholders are, to its reader, not to the page's).
bool ReadTemplate(const fs::path& path, std::string* manual_template) {
  std::ifstream in(path, std::ios::binary);
  std::string line;
  bool opening = true;
  manual_template->clear();
  while (std::getline(in, line)) {
    if (opening && line.starts_with(".\\\"")) continue;
    opening = false;
    *manual_template += line + "\n";
  }
  return in.eof() && !manual_template->empty();
}

// The manual page of the program `name`: `manual_template` with each of its
// @KEY@ placeholders filled in; false when it holds one this does not know.
bool Manual(const std::string& manual_template, const std::string& name,
            const ProgramDescription& program, std::string* page) {
  std::string upper = name, topics, others;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const Topic& topic : Topics(program)) {
    topics += std::string(topics.empty() ? "" : "\n") + ".IP " + topic.number + " 4\n" +
              RoffText(topic.text);
  }
  for (const ProgramEntry& entry : AllPrograms()) {
    if (entry.name == name) continue;
    others += std::string(others.empty() ? "" : ",\n") + ".BR " + entry.name + " (1)";
  }
  const std::pair<std::string, std::string> fields[] = {
      {"NAME", name},
      {"UPPER_NAME", upper},
      {"TITLE", RoffText(ToUtf8(program.title))},
      {"TEACHES", RoffText(ToUtf8(program.teaches))},
      {"TOPICS", topics},
      {"END_ITEM", std::to_string(program.items.size())},
      {"OTHERS", others},
      {"VERSION", PACKAGE_VERSION},
  };
  page->clear();
  size_t from = 0;
  for (size_t at; (at = manual_template.find('@', from)) != std::string::npos;) {
    const size_t end = manual_template.find('@', at + 1);
    if (end == std::string::npos) return false;
    const std::string key = manual_template.substr(at + 1, end - at - 1);
    auto field = std::ranges::find(fields, key, &std::pair<std::string, std::string>::first);
    if (field == std::end(fields)) return false;
    *page += manual_template.substr(from, at - from) + field->second;
    from = end + 1;
  }
  *page += manual_template.substr(from);
  return true;
}

// Writes `text` to `path`, making its folder.
bool WriteText(const fs::path& path, const std::string& text) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  if (error) return false;
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: desktop_files SHARE_DIR MANUAL_TEMPLATE\n");
    return 2;
  }
  const fs::path share = argv[1];
  std::string manual_template;
  if (!ReadTemplate(argv[2], &manual_template)) {
    std::fprintf(stderr, "desktop_files: cannot read %s\n", argv[2]);
    return 1;
  }
  // The fonts as the programs load them before they draw their icon.
  if (!FontsPresent("desktop_files")) return 1;
  int place = 0;
  for (const ProgramEntry& entry : AllPrograms()) {
    const ProgramDescription& program = entry.program();
    const std::string name = entry.name;
    if (program.teaches.empty()) {
      std::fprintf(stderr, "desktop_files: %s does not say what it teaches (its `teaches`)\n",
                   entry.name);
      return 1;
    }
    std::string manual;
    if (!Manual(manual_template, name, program, &manual)) {
      std::fprintf(stderr, "desktop_files: %s holds a placeholder it does not know\n", argv[2]);
      return 1;
    }
    const std::pair<fs::path, std::string> texts[] = {
        {share / "applications" / (name + ".desktop"), Entry(name, program)},
        {share / "metainfo" / (ComponentId(name) + ".metainfo.xml"), Metainfo(name, program)},
        {share / "man" / "man1" / (name + ".1"), manual},
    };
    for (const auto& [path, text] : texts) {
      if (!WriteText(path, text)) {
        std::fprintf(stderr, "desktop_files: cannot write %s\n", path.c_str());
        return 1;
      }
    }
    for (int size : kDesktopIconSizes) {
      const std::string side = std::to_string(size);
      const fs::path icon_path =
          share / "icons" / "hicolor" / (side + "x" + side) / "apps" / (name + ".png");
      const IconPixels icon = DrawProgramIcon(program.title, IconTileColour(place), size);
      std::error_code error;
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
