// A run that ends well on each way the names are taken (see docs/player.md,
// Filesystems): the names exchanged; by links, the exchange refused; by
// renames, links refused too (the old file copied aside); the old file
// renamed aside, links refused for it alone. Each way is made as the
// player's other tests make it, by the preloaded library of refused calls
// (refused_calls.cpp). What each leaves: only the new picture and log under
// their names, nothing of the player's own beside them, nothing said, and
// each new file with the mode it should have.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "player_command.h"
#include "test_files.h"

namespace fs = std::filesystem;

namespace {

// A way of taking the names: the settings of the preloaded library that
// make the filesystem refuse what that way does without.
struct Way {
  const char* what;
  std::string refused;
};

const Way kWays[] = {
    {"names exchanged", ""},
    {"by links, the exchange refused", "REFUSED_EXCHANGE=1"},
    {"by renames, links refused too", "REFUSED_EXCHANGE=1 REFUSED_LINKS_FROM=1"},
    {"the old file renamed aside, links refused for it alone",
     "REFUSED_EXCHANGE=1 REFUSED_LINKS_OF_OLD=1"},
};

// An old file to put under a name before the run: none (mode 0), or one of
// that mode.
struct Old {
  mode_t mode;
};

class PlayerEndWays : public PlayerCommand {
 protected:
  std::string folder() const { return dir_ + "/d"; }

  // A fresh folder d with an old picture and an old log of the modes given
  // (0: none), then the player writing d/out.png and d/out.log under umask
  // 022 on the way `way`.
  Outcome Run(const Way& way, Old picture, Old log) {
    fs::remove_all(folder());
    fs::create_directory(folder());
    const auto put = [this](const std::string& name, const char* bytes, Old old) {
      if (old.mode == 0) return;
      const std::string path = folder() + "/" + name;
      std::ofstream(path) << bytes;
      fs::permissions(path, fs::perms(old.mode));
    };
    put("out.png", "oldpic", picture);
    put("out.log", "oldlog", log);
    std::string before = "umask 022; ";
    if (!way.refused.empty()) {
      before +=
          "LD_PRELOAD=" + ShellQuoted(PreloadFor(REFUSED_CALLS_PATH)) + " " + way.refused + " ";
    }
    return Player({"almeno", "1 Enter", folder() + "/out.png", "--log", folder() + "/out.log"},
                  "/dev/null", before);
  }

  // What the folder holds: each name, its content as "(picture)", "(log)"
  // or its bytes, and its mode.
  std::map<std::string, std::string> Held() const {
    std::map<std::string, std::string> held;
    for (auto [name, bytes] : Tree(folder())) {
      if (bytes.rfind("\x89PNG", 0) == 0) bytes = "(picture)";
      if (bytes.find("\nprint\t") != std::string::npos) bytes = "(log)";
      struct stat st {};
      lstat((folder() + "/" + name).c_str(), &st);
      char mode[16];
      std::snprintf(mode, sizeof mode, " %04o", unsigned(st.st_mode & 07777));
      held[name] = bytes + mode;
    }
    return held;
  }
};

// On each way, a run that ends well over an old picture and an old log
// leaves exactly the new ones under the names, with the old files' modes:
// no old file, nor a copy of it, nor a temporary under a name of the
// player's own (`out.png.player-*`), and nothing said.
TEST_F(PlayerEndWays, ARunThatEndsWellLeavesOnlyItsFilesOnEachWay) {
  for (const Way& way : kWays) {
    SCOPED_TRACE(way.what);
    const Outcome run = Run(way, {0640}, {0604});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "script used up\n");
    EXPECT_EQ(Held(), (std::map<std::string, std::string>{{"out.png", "(picture) 0640"},
                                                          {"out.log", "(log) 0604"}}));
  }
}

// A new picture or log takes the mode of the file it replaces, or where
// none stood, the mode a new file gets under the umask (0644 under 022),
// not the temporary's own (0600): on each way, for the picture and the log.
TEST_F(PlayerEndWays, ANewFileTakesTheOldFilesModeOrTheUmasks) {
  struct Case {
    const char* what;
    Old picture, log;
    std::map<std::string, std::string> held;
  };
  const Case cases[] = {
      {"no old picture, an old log of mode 0644",
       {0},
       {0644},
       {{"out.png", "(picture) 0644"}, {"out.log", "(log) 0644"}}},
      {"an old picture of mode 0644, no old log",
       {0644},
       {0},
       {{"out.png", "(picture) 0644"}, {"out.log", "(log) 0644"}}},
      {"an old picture of mode 0640, an old log of mode 0640",
       {0640},
       {0640},
       {{"out.png", "(picture) 0640"}, {"out.log", "(log) 0640"}}},
      {"no old picture, no old log",
       {0},
       {0},
       {{"out.png", "(picture) 0644"}, {"out.log", "(log) 0644"}}},
  };
  for (const Way& way : kWays) {
    SCOPED_TRACE(way.what);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      const Outcome run = Run(way, c.picture, c.log);
      EXPECT_EQ(run.status, 0) << run.err;
      EXPECT_EQ(run.err, "");
      EXPECT_EQ(Held(), c.held);
    }
  }
}

}  // namespace
