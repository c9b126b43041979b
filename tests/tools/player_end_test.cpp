// The end of a run under a limit on open files lowered while it runs
// (prlimit on the running player, as its user or another program may). The
// player is held (see held_player.h) once the run was written and before
// its end, while the limit comes: so the limit falls between the start and
// the end whatever the machine's speed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "held_player.h"
#include "player_command.h"
#include "test_files.h"

namespace fs = std::filesystem;

namespace {

// The highest descriptor the process `pid` holds open, of those below 100
// (not those a test runner may leave open high up to every process it
// starts).
int HighestDescriptor(pid_t pid) {
  int highest = -1;
  for (const std::string& name : Listing("/proc/" + std::to_string(pid) + "/fd")) {
    if (std::stoi(name) < 100) highest = std::max(highest, std::stoi(name));
  }
  return highest;
}

struct Lowered {
  int status = -1;
  std::string err;
  std::map<std::string, std::string> files;
  int highest = -1;  // the highest descriptor open as the limit came
};

class PlayerLimitLowered : public PlayerCommand {
 protected:
  static std::vector<std::string> Options(const std::vector<std::string>& way) {
    std::vector<std::string> options = {"-e", "trace=fchmod"};
    options.insert(options.end(), way.begin(), way.end());
    return options;
  }

  // The player writing d/out.png and d/out.log over OLDPIC and OLDLOG;
  // once its run is written, its limit on open files is set to the highest
  // descriptor it holds plus `above` (1: no descriptor above those it
  // holds may be made). `way`: strace's options that refuse the calls of a
  // way of taking the names.
  Lowered Run(int above, const std::vector<std::string>& way) {
    const std::string folder = dir_ + "/d";
    fs::remove_all(folder);
    fs::create_directory(folder);
    std::ofstream(folder + "/out.png") << "OLDPIC";
    std::ofstream(folder + "/out.log") << "OLDLOG";
    Lowered lowered;
    // Held as the log, written, is given its mode: the first fchmod.
    HeldPlayer player({{"almeno", "1 Enter", "d/out.png", "--log", "d/out.log"},
                       dir_,
                       dir_ + "/trace",
                       "/dev/null",
                       dir_ + "/err",
                       Options(way)},
                      Call{"fchmod", "", 1});
    if (!player.WaitHeld()) {
      ADD_FAILURE() << "the player was not held: " << ReadFile(dir_ + "/err");
      return lowered;
    }
    lowered.highest = HighestDescriptor(player.Player());
    const rlimit limit{rlim_t(lowered.highest + above), rlim_t(lowered.highest + above)};
    EXPECT_EQ(prlimit(player.Player(), RLIMIT_NOFILE, &limit, nullptr), 0);
    const int status = player.GoOn();
    lowered.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    lowered.err = ReadFile(dir_ + "/err");
    for (auto [name, bytes] : Tree(folder)) {
      if (bytes.rfind("\x89PNG", 0) == 0) bytes = "(picture)";
      if (bytes.find("\nprint\t") != std::string::npos) bytes = "(log)";
      lowered.files[name] = bytes;
    }
    return lowered;
  }
};

// A limit lowered below every descriptor the player holds lets the end look
// at the names and take them, with the descriptors it kept from the start;
// one lowered further fails the run before any name is taken, in one line,
// every file as it was. At no limit does a look that could not be made
// pass for a name that holds nothing: no name stands empty, and no file
// of the player's stays beside the names unsaid.
TEST_F(PlayerLimitLowered, TheEndStillLooksAndTakesTheNamesOrGivesThemBack) {
  if (!StraceRuns()) {
    GTEST_SKIP() << "strace cannot run here";
  }
  const std::map<std::string, std::string> written = {{"out.png", "(picture)"},
                                                      {"out.log", "(log)"}},
                                           as_they_were = {{"out.png", "OLDPIC"},
                                                           {"out.log", "OLDLOG"}};
  const struct {
    const char* what;
    std::vector<std::string> way;
  } ways[] = {
      {"names exchanged", {}},
      // The old files copied aside: two descriptors more than where names
      // are exchanged.
      {"no links", {"-e", "inject=renameat2:error=EINVAL", "-e", "inject=linkat:error=EPERM"}},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.what);
    const Lowered held_only = Run(1, way.way);
    EXPECT_EQ(held_only.status, 0) << held_only.err;
    EXPECT_EQ(held_only.err, "");
    EXPECT_EQ(held_only.files, written);
    for (int above = 0; above >= -held_only.highest + 3; --above) {
      SCOPED_TRACE("the limit " + std::to_string(-above) + " below the highest descriptor held");
      const Lowered run = Run(above, way.way);
      if (run.status == 0) {
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.files, written);
      } else {
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err == "player: cannot write \"d/out.png\": Too many open files\n" ||
                    run.err == "player: cannot write the log \"d/out.log\": Too many open files\n")
            << run.err;
        EXPECT_EQ(run.files, as_they_were);
      }
    }
  }
}

}  // namespace
