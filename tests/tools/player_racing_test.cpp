// Another program racing the player for a name, with no tracer to hold
// either: it watches the folder through inotify and acts the moment the
// name it waits for shows up (tests/tools/name_racer.cpp). Wherever its
// change lands, its file stays where it put it.
//
// Such a race is won or lost within microseconds, between two calls of the
// player. Each test keeps the racer and the player to one processor, where
// the racer, woken by the event it waits for, mostly takes the processor as
// the player's call returns (on processors of their own it comes too late
// in most runs); and repeats its run, since which of the two gets there
// first is still the scheduler's choice: so a player that mistakes the
// other program's file for its own fails in nearly every batch rather than
// now and then.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "bounded_wait.h"
#include "held_player.h"
#include "player_command.h"
#include "test_files.h"

namespace fs = std::filesystem;

namespace {

// Runs of each race. The checked build's players, several times slower,
// race no differently: it runs a third as many, which still catch a player
// that mistakes the other program's file for its own (the racer wins most
// runs).
#if defined(__SANITIZE_ADDRESS__)
constexpr int kRuns = 10;
#else
constexpr int kRuns = 30;
#endif

// Every file below `dir` (see Tree), a picture as "(picture)" and an
// operation log as "(log)", the random part of a temporary's name masked
// ("d/out.png.player-*") and a second name of the same mask marked so.
std::map<std::string, std::string> Files(const std::string& dir) {
  std::map<std::string, std::string> files;
  for (auto [name, bytes] : Tree(dir)) {
    if (bytes.rfind("\x89PNG", 0) == 0) bytes = "(picture)";
    if (bytes.find("\nprint\t") != std::string::npos) bytes = "(log)";
    std::string shown = Masked(name);
    while (files.count(shown)) shown += " (again)";
    files[shown] = bytes;
  }
  return files;
}

// How a run ended: its status, what it printed, and the files it left.
struct Ending {
  int status = -1;
  std::string out, err;
  std::map<std::string, std::string> files;
  bool operator==(const Ending&) const = default;
};

void PrintTo(const Ending& ending, std::ostream* os) {
  *os << "status " << ending.status << ", standard output \"" << ending.out
      << "\", standard error \"" << ending.err << "\", the files:";
  for (const auto& [name, bytes] : ending.files) *os << "\n    " << name << ": " << bytes;
}

// While it lives, this process and those it starts run on one processor
// only, the one it runs on now.
class OneProcessor {
 public:
  OneProcessor() {
    const int cpu = sched_getcpu();
    if (cpu < 0 || sched_getaffinity(0, sizeof all_, &all_) != 0) return;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpu, &one);
    kept_ = sched_setaffinity(0, sizeof one, &one) == 0;
  }
  ~OneProcessor() {
    if (kept_) sched_setaffinity(0, sizeof all_, &all_);
  }
  OneProcessor(const OneProcessor&) = delete;
  OneProcessor& operator=(const OneProcessor&) = delete;

 private:
  cpu_set_t all_;
  bool kept_ = false;
};

// The racer started in the background (see name_racer.cpp) in `mode`,
// watching `folder`, with the words `more` after those (the file to rename
// in the mode "picture"); its own files (the one that says it watches,
// what it says on standard error) in the folder `own`. Closing its
// standard input tells it to stop.
class Racer {
 public:
  Racer(const std::string& mode, const std::string& folder, const std::string& own,
        const std::vector<std::string>& more = {})
      : ready_(own + "/ready"), err_(own + "/err") {
    fs::remove(ready_);
    std::vector<std::string> args = {NAME_RACER_PATH, mode, folder, ready_};
    args.insert(args.end(), more.begin(), more.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int stop[2];
    if (pipe2(stop, O_CLOEXEC) != 0) return;
    std::fflush(nullptr);  // nothing buffered is written twice
    pid_ = fork();
    if (pid_ == 0) {
      dup2(stop[0], STDIN_FILENO);
      const int errors = open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      dup2(errors, STDERR_FILENO);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(stop[0]);
    stop_ = stop[1];
  }
  ~Racer() {
    Stop();
    if (pid_ > 0 && !ended_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  Racer(const Racer&) = delete;
  Racer& operator=(const Racer&) = delete;

  // Waits until it watches its folder: false, after what it said, when it
  // ended first or never got there.
  bool Watching() {
    if (pid_ > 0) {
      WaitUntil("the racer to watch its folder", [&] { return Exists(ready_) || Ended(); });
    }
    const bool watching = pid_ > 0 && !ended_ && Exists(ready_);
    if (!watching) ADD_FAILURE() << "the racer does not watch: " << ReadFile(err_);
    return watching;
  }

  // Tells it to stop, and waits until it did: whether it acted. It acts on
  // what it saw before it was told (the events queued first); an error of
  // its own, or a wait that gave up on it, fails the test.
  bool Acted() {
    Stop();
    if (!WaitUntil("the racer to end", [&] { return Ended(); })) {
      ADD_FAILURE() << "the racer did not end";
      return false;
    }
    const int code = WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    if (code != 0 && code != 1) ADD_FAILURE() << "the racer failed: " << ReadFile(err_);
    return code == 0;
  }

 private:
  void Stop() {
    if (stop_ >= 0) close(stop_);
    stop_ = -1;
  }
  bool Ended() {
    ended_ = ended_ || waitpid(pid_, &status_, WNOHANG) == pid_;
    return ended_;
  }

  std::string ready_, err_;
  pid_t pid_ = -1;
  int stop_ = -1;
  bool ended_ = false;
  int status_ = 0;
};

// A way the player takes the names: by exchanging them, or by links where
// the filesystem cannot exchange two names.
struct Way {
  const char* what;
  std::string before;  // shell words before the player
};

std::vector<Way> Ways() {
  return {{"the names exchanged", ""},
          {"no two names exchanged: the names taken by links",
           "REFUSED_EXCHANGE=1 LD_PRELOAD=" + ShellQuoted(PreloadFor(REFUSED_CALLS_PATH)) + " "}};
}

// The folder `folder` made afresh, with an old picture and an old log in
// it.
void FreshFolder(const std::string& folder) {
  fs::remove_all(folder);
  fs::create_directory(folder);
  std::ofstream(folder + "/out.png") << "OLDPIC";
  std::ofstream(folder + "/out.log") << "OLDLOG";
}

// A run that fails before its end (its log beyond a file-size limit)
// removes its temporaries, each only while its name holds it. Another
// program that removed the picture's temporary the moment the player
// closed it and made a new file under that name (which the system may give
// the inode number just freed) keeps its file.
TEST_F(PlayerCommand, AFailedRunLeavesAFileMadeUnderItsTemporarysNameAlone) {
  const std::string folder = dir_ + "/w", own = dir_ + "/r";
  fs::create_directory(own);
  const OneProcessor together;
  for (int run = 1; run <= kRuns; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    FreshFolder(folder);
    Racer racer("temporary", folder, own);
    ASSERT_TRUE(racer.Watching());
    const Outcome run_of =
        Player({"almeno", "Enter Enter", "out.png", "--log", "out.log"}, "/dev/null",
               "cd " + ShellQuoted(folder) + " && prlimit --fsize=1024 ");
    Ending expected = {1,
                       "",
                       "player: cannot write the log \"out.log\": File too large\n",
                       {{"out.png", "OLDPIC"}, {"out.log", "OLDLOG"}}};
    if (racer.Acted()) expected.files["out.png.player-*"] = "NOTMINE";
    EXPECT_EQ((Ending{run_of.status, run_of.out, run_of.err, Files(folder)}), expected);
  }
}

// Another program renames its file onto the picture's name the moment the
// new picture takes it (whether the player exchanges the two names or,
// where the filesystem cannot, takes them by links). Wherever that lands,
// the other program's file ends up under the name it gave it, and nowhere
// else. Either the run's files had taken their names by then, and it ends
// well (the other file replaced the new picture, the old one is gone); or
// it fails, the log as it was and the old picture left beside the other
// file under the name its line gives, in one line whatever the moment
// (before or after the step's last look at the name).
TEST_F(PlayerCommand, AFileRenamedOntoThePictureAsTheNewOneTakesItsNameStaysThere) {
  const std::string folder = dir_ + "/d", own = dir_ + "/r";
  fs::create_directory(own);
  const OneProcessor together;
  for (const Way& way : Ways()) {
    SCOPED_TRACE(way.what);
    for (int run = 1; run <= kRuns; ++run) {
      SCOPED_TRACE("run " + std::to_string(run));
      FreshFolder(folder);
      std::ofstream(own + "/x") << "NOTMINE";
      Racer racer("picture", folder, own, {own + "/x"});
      ASSERT_TRUE(racer.Watching());
      const Outcome run_of = Player({"almeno", "1 Enter", "d/out.png", "--log", "d/out.log"},
                                    "/dev/null", "cd " + ShellQuoted(dir_) + " && " + way.before);
      EXPECT_TRUE(racer.Acted()) << "the racer never saw the new picture";
      const Ending ending = {run_of.status, run_of.out, run_of.err, Files(folder)};
      // The name the old picture took, where the run left it there.
      std::string aside = "(none)";
      for (const std::string& name : Listing(folder)) {
        if (name.rfind("out.png.player-", 0) == 0) aside = "d/" + name;
      }
      const Ending ended_well = {0,
                                 "script used up\n",
                                 "",
                                 {{"out.png", "NOTMINE"}, {"out.log", "(log)"}}},
                   failed = {1,
                             "",
                             "player: cannot write \"d/out.png\": another file took its name "
                             "while it was being replaced; the old picture stays as \"" +
                                 aside + "\"\n",
                             {{"out.png", "NOTMINE"},
                              {"out.png.player-*", "OLDPIC"},
                              {"out.log", "OLDLOG"}}};
      EXPECT_TRUE(ending == ended_well || ending == failed) << ::testing::PrintToString(ending);
    }
  }
}

// SIGKILL, which no program can catch, sent by another program the moment
// the player makes, moves or removes a name in the folder, at each such
// moment of the end in turn, whether the names are exchanged or taken by
// links: the picture's and the log's names each hold a whole file, old or
// new, at every moment, and nothing else is left but the player's
// temporaries (whose names say whose they are).
TEST_F(PlayerCommand, SigkillAtAnyMomentOfTheEndLeavesEachNameAWholeFile) {
  const std::string folder = dir_ + "/d", own = dir_ + "/r";
  fs::create_directory(own);
  const OneProcessor together;
  // The moments: the n-th name made, moved there or removed (the first two
  // made are the temporaries, at the start).
  const std::pair<const char*, int> moments[] = {{"moved", 1},  {"moved", 2},  {"moved", 3},
                                                 {"moved", 4},  {"delete", 1}, {"delete", 2},
                                                 {"create", 3}, {"create", 4}};
  // (The player's own number, written by the shell that becomes it.)
  const std::string pid = own + "/pid";
  const std::string as_itself = "sh -c 'echo $$ > " + ShellQuoted(pid) + " && exec \"$0\" \"$@\"' ";
  for (const Way& way : Ways()) {
    SCOPED_TRACE(way.what);
    for (const auto& [event, nth] : moments) {
      SCOPED_TRACE(std::string(event) + " " + std::to_string(nth));
      for (int run = 1; run <= kRuns / 3; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        FreshFolder(folder);
        fs::remove(pid);
        Racer racer("kill", folder, own, {pid, event, std::to_string(nth)});
        ASSERT_TRUE(racer.Watching());
        Player({"almeno", "1 Enter", "d/out.png", "--log", "d/out.log"}, "/dev/null",
               "cd " + ShellQuoted(dir_) + " && " + way.before + as_itself);
        racer.Acted();
        for (const auto& [name, bytes] : Files(folder)) {
          if (name == "out.png") {
            EXPECT_TRUE(bytes == "OLDPIC" || bytes == "(picture)") << name << ": " << bytes;
          } else if (name == "out.log") {
            EXPECT_TRUE(bytes == "OLDLOG" || bytes == "(log)") << name << ": " << bytes;
          } else {
            EXPECT_TRUE(name.rfind("out.png.player-*", 0) == 0 ||
                        name.rfind("out.log.player-*", 0) == 0)
                << name;
          }
        }
        EXPECT_TRUE(Exists(folder + "/out.png")) << "the picture's name stands empty";
        EXPECT_TRUE(Exists(folder + "/out.log")) << "the log's name stands empty";
      }
    }
  }
}

}  // namespace
