// What the player holds decides, at the moment that decides: a file given
// twice through a folder swapped as the files are opened, a folder or a
// link changed between a look and the act, a key file replaced, a frame
// moved away and another file put under its name. Each case stops the
// player (strace sends it SIGSTOP) just after one call of its own, changes
// the files, and lets it go on.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "held_player.h"
#include "player_command.h"
#include "test_files.h"

namespace fs = std::filesystem;

namespace {

// Where a case stops the player: after the call (of the calls followed)
// that this picks, by its place in the calls of a run that was not stopped;
// calls.size() when there is none.
using StopAt = std::function<size_t(const std::vector<Call>& calls)>;

// The `nth` call whose line holds `text`.
StopAt Nth(const std::string& text, int nth) {
  return [text, nth](const std::vector<Call>& calls) {
    int seen = 0;
    for (size_t i = 0; i < calls.size(); ++i) {
      if (calls[i].line.find(text) != std::string::npos && ++seen == nth) return i;
    }
    return calls.size();
  };
}

// The first call whose line holds `text`.
StopAt First(const std::string& text) {
  return Nth(text, 1);
}

// The call just before the first of the call `call`.
StopAt JustBeforeFirst(const std::string& call) {
  return [call](const std::vector<Call>& calls) {
    for (size_t i = 1; i < calls.size(); ++i) {
      if (calls[i].name == call) return i - 1;
    }
    return calls.size();
  };
}

// The call just before the one `then` picks.
StopAt JustBefore(const StopAt& then) {
  return [then](const std::vector<Call>& calls) {
    const size_t at = then(calls);
    return at > 0 && at < calls.size() ? at - 1 : calls.size();
  };
}

// The first call after the one `after` picks whose line holds `text`.
StopAt FirstAfter(const StopAt& after, const std::string& text) {
  return [after, text](const std::vector<Call>& calls) {
    for (size_t i = after(calls) + 1; i < calls.size(); ++i) {
      if (calls[i].line.find(text) != std::string::npos) return i;
    }
    return calls.size();
  };
}

// The call that gives the picture's temporary the picture's name (an
// exchange, a rename or a link of "out.png.player-*" to "out.png" that
// succeeds).
StopAt TheTemporaryTakesTheName() {
  return [](const std::vector<Call>& calls) {
    static const std::regex taking(
        "^(renameat2?|linkat)\\([0-9]+, \"out\\.png\\.player-\\*\", [0-9]+, \"out\\.png\".* = 0$");
    for (size_t i = 0; i < calls.size(); ++i) {
      if (std::regex_match(calls[i].line, taking)) return i;
    }
    return calls.size();
  };
}

// The call that gives the log's temporary the log's name.
StopAt TheLogsTemporaryTakesTheName() {
  return [](const std::vector<Call>& calls) {
    static const std::regex taking(
        "^(renameat2?|linkat)\\([0-9]+, \"out\\.log\\.player-\\*\", [0-9]+, \"out\\.log\".* = 0$");
    for (size_t i = 0; i < calls.size(); ++i) {
      if (std::regex_match(calls[i].line, taking)) return i;
    }
    return calls.size();
  };
}

// Every file below `dir` (see Tree), a picture as "(picture)" and an
// operation log as "(log)", a mode other than 0644 after it, and the
// random part of a temporary's name masked ("d/out.png.player-*"; see
// NumberedByMask).
std::map<std::string, std::string> Files(const std::string& dir) {
  std::multiset<std::pair<std::string, std::string>> shown;
  for (auto [name, bytes] : Tree(dir)) {
    if (bytes.rfind("\x89PNG", 0) == 0) bytes = "(picture)";
    if (bytes.find("\nprint\t") != std::string::npos) bytes = "(log)";
    struct stat st;
    if (lstat((dir + "/" + name).c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        (st.st_mode & 07777) != 0644) {
      char mode[16];
      std::snprintf(mode, sizeof mode, " (mode %04o)", unsigned(st.st_mode & 07777));
      bytes += mode;
    }
    shown.insert({Masked(name), bytes});
  }
  return NumberedByMask(shown);
}

// Shell commands that remove the file `path` (a shell word) and make
// another at its name holding `bytes`, with the removed file's inode number
// where the filesystem gives it back: files are made beside it until one
// has that number (at most 1000), and the others removed.
std::string MadeAgain(const std::string& path, const std::string& bytes) {
  return "i=$(stat -c %i " + path + ") && rm " + path + " && n=0 && while printf " + bytes + " > " +
         path + ".$n && [ $(stat -c %i " + path + ".$n) != $i ] && [ $n -lt 1000 ]; do " +
         "n=$((n + 1)); done && mv " + path + ".$n " + path + " && rm -f " + path + ".[0-9]*";
}

// An old picture and an old log in one folder d, and the player's
// arguments that write both there.
const char kOneFolder[] = "mkdir d && printf oldpic > d/out.png && printf oldlog > d/out.log";
const std::vector<std::string> kInOneFolder = {"almeno", "1 Enter", "d/out.png", "--log",
                                               "d/out.log"};
// The same, the keys read from a file k, and a change that ends with
// those keys changed, so that the run fails at its end.
const std::string kOneFolderWithKeys = std::string(kOneFolder) + " && printf '1 Enter\\n' > k";
const std::vector<std::string> kInOneFolderWithKeys = {"almeno", "@k", "d/out.png", "--log",
                                                       "d/out.log"};
const char kKeysChanged[] = " && printf 'Enter\\n' >> k";
// A run made to fail at its end, with another program's file under a name
// of the player's own where the old picture stood: what it says, and what
// it leaves.
const std::string kKeysChangedOldLost =
    "the keys \"k\" changed during the run; the new picture stays as \"d/out.png\"; another "
    "file stays as \"d/out.png.player-*\"; the old picture is lost: another program took or "
    "removed a name that held it during the run";
const std::map<std::string, std::string> kNewInTheirsAside = {{"d", "folder"},
                                                              {"d/out.png", "(picture)"},
                                                              {"d/out.log", "oldlog"},
                                                              {"d/out.png.player-*", "theirs"},
                                                              {"k", "1 Enter\nEnter\n"}};
// Another program's file renamed onto the name of the player's own that
// holds the old picture.
const char kTheirsAtOldAside[] =
    "t=$(grep -l oldpic d/out.png.player-*) && printf theirs > y && mv y \"$t\"";

struct Held {
  const char* what;
  std::string setup;  // shell commands, in the case's folder
  std::vector<std::string> args;
  // The files and folders (of the case's folder) whose calls are followed,
  // the calls followed, and after which of them the player stops.
  std::vector<std::string> traced;
  std::string calls;
  StopAt stop;
  std::string change;                        // shell commands while it is stopped
  int signal;                                // then sent to it, 0 for none
  int status;                                // its exit status, or minus the signal that ends it
  std::string says;                          // standard error, after "player: "
  std::map<std::string, std::string> files;  // the case's folder afterwards
  // strace's options for both runs ("-e", "inject=renameat2:error=EINVAL";
  // a call that must be among those followed), and an error the call
  // picked fails with instead of the stop (then nothing is changed; "EIO+":
  // every later call of its name fails too).
  std::vector<std::string> strace = {};
  std::string fails_with = "";
};

class PlayerHeld : public PlayerCommand {
 protected:
  std::string folder() const { return dir_ + "/w"; }

  // A fresh case folder, set up as `c` says.
  void SetUpFolder(const Held& c) {
    Unmount();
    fs::remove_all(folder());
    fs::create_directory(folder());
    ASSERT_EQ(std::system(("cd " + ShellQuoted(folder()) + " && " + c.setup).c_str()), 0);
  }

  // Lets go the filesystems a case mounted in its folder.
  void Unmount() const {
    std::system(("grep -o ' " + folder() + "/[^ ]*' /proc/self/mounts | xargs -r umount").c_str());
  }
  void TearDown() override {
    Unmount();
    PlayerCommand::TearDown();
  }

  // The player on `c` under strace, in the case's folder.
  Traced Run(const Held& c) const {
    Traced run{c.args,        folder(),      dir_ + "/trace",
               dir_ + "/out", dir_ + "/err", {"-e", "trace=" + c.calls}};
    run.strace_options.insert(run.strace_options.end(), c.strace.begin(), c.strace.end());
    for (const std::string& path : c.traced) {
      const std::string where = path == "."               ? folder()
                                : path.rfind('/', 0) == 0 ? path
                                                          : folder() + "/" + path;
      run.strace_options.insert(run.strace_options.end(), {"-P", where});
    }
    return run;
  }

  // The player on `c`, stopped as the case says, the files changed and the
  // player let go on: its wait status, or -1 when it never stopped there.
  int RunHeld(const Held& c) {
    // A run not stopped, with the same files, shows which call it is and
    // how many of that call come before it.
    SetUpFolder(c);
    const Traced run = Run(c);
    HeldPlayer(run).Ended();
    const std::vector<Call> calls = CallsOf(ReadFile(run.trace));
    const size_t at = c.stop(calls);
    EXPECT_LT(at, calls.size()) << "no call to stop after, of " << calls.size();
    if (at >= calls.size()) return -1;

    SetUpFolder(c);
    if (!c.fails_with.empty()) {
      // ("EIO+": that call and every later one of its name fail.)
      const bool later_too = c.fails_with.ends_with('+');
      const std::string error = c.fails_with.substr(0, c.fails_with.size() - later_too);
      Traced failing = run;
      failing.strace_options.insert(
          failing.strace_options.end(),
          {"-e", "inject=" + calls[at].name + ":error=" + error +
                     ":when=" + std::to_string(calls[at].occurrence) + (later_too ? "+" : "")});
      return HeldPlayer(failing).Ended();
    }
    HeldPlayer player(run, calls[at]);
    if (!player.WaitHeld()) {
      ADD_FAILURE() << "the player did not stop after " << calls[at].line;
      return -1;
    }
    EXPECT_EQ(std::system(("cd " + ShellQuoted(folder()) + " && " + c.change).c_str()), 0);
    if (c.signal) {
      const pid_t pid = player.Player();
      EXPECT_GT(pid, 0);
      if (pid > 0) kill(pid, c.signal);
    }
    return player.GoOn();
  }

  // Runs `c` held and checks how it ended, what it said (strace's own notes
  // left out) and the files it left.
  void RunAndCheck(const Held& c) {
    SCOPED_TRACE(c.what);
    const int status = RunHeld(c);
    if (c.status >= 0) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.status) << Describe(status);
    } else {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == -c.status) << Describe(status);
    }
    std::string said;
    std::istringstream err(ReadFile(dir_ + "/err"));
    for (std::string line; std::getline(err, line);) {
      if (line.rfind("strace: ", 0) != 0) said += Masked(line) + "\n";
    }
    EXPECT_EQ(said, c.says.empty() ? "" : "player: " + c.says + "\n");
    EXPECT_EQ(ReadFile(dir_ + "/out"), c.status == 0 ? "script used up\n" : "")
        << "what the run said of how it ended";
    EXPECT_EQ(Files(folder()), c.files);
  }
};

// A change made while the player is stopped at the moment that decides is
// judged by what the player holds: a file given twice once its folder was
// swapped is refused before the run; a path that no longer leads, at the
// end of the run, to the file the player named (its folder moved or
// replaced, before or after the name was taken; a link pointed elsewhere)
// or to the key file it read (replaced by another, removed, a FIFO in its
// place) fails the run, every file as it was. A run that fails, or a
// signal, removes no file that took a frame's name meanwhile: only frames
// whose name still holds them.
TEST_F(PlayerHeld, AChangeAtTheMomentThatDecidesIsJudgedByWhatThePlayerHolds) {
  if (!StraceRuns()) {
    GTEST_SKIP() << "strace cannot run here";
  }
  const std::string old_files =
      "mkdir p l && printf oldpic > p/out.png && printf oldlog > l/out.log";
  const std::vector<std::string> picture_and_log = {"almeno", "1 Enter", "p/out.png", "--log",
                                                    "l/out.log"};
  const std::string key_file = "printf '1 Enter\\n' > k && printf oldpic > out.png";
  const std::string keys_changed = "the keys \"k\" changed during the run";
  const std::map<std::string, std::string> old_picture_and_keys = {{"k", "1 Enter\n"},
                                                                   {"out.png", "oldpic"}};
  const std::string temporary_replaced =
      "cannot write \"d/out.png\": its temporary file was removed or replaced during the run";
  // Where it left another program's file, found at the temporary's name.
  const std::string another_at_temporary = "; another file stays as \"d/out.png.player-*\"";
  const Held cases[] = {
      {"the log's folder swapped for a link to the picture's as the files are opened",
       "mkdir p l && printf oldpic > p/out.png && printf oldlog > l/out.png",
       {"almeno", "1 Enter", "p/out.png", "--log", "l/out.png"},
       {"p"},
       "openat",
       First("O_CREAT"),
       "mv l l2 && ln -s p l",
       0,
       2,
       "the picture \"p/out.png\" and the log \"l/out.png\" are one file",
       {{"p", "folder"},
        {"p/out.png", "oldpic"},
        {"l", "link to p"},
        {"l2", "folder"},
        {"l2/out.png", "oldlog"}}},
      {"the picture's folder swapped for a link to the frames' as the files are opened",
       "mkdir x fr && printf oldpic > x/0001.png",
       {"almeno", "1 Enter 2 Enter", "x/0001.png", "--each", "fr"},
       {"fr"},
       "openat",
       First("O_TMPFILE"),
       "mv x x2 && ln -s fr x",
       0,
       2,
       "a frame of --each \"fr\" would replace the picture \"x/0001.png\"",
       {{"fr", "folder"}, {"x", "link to fr"}, {"x2", "folder"}, {"x2/0001.png", "oldpic"}}},
      {"the log's folder replaced between its last look and its rename",
       old_files,
       picture_and_log,
       {"l"},
       "newfstatat,renameat2",
       JustBeforeFirst("renameat2"),
       "mv l l2 && mkdir l && printf newlog > l/out.log",
       0,
       1,
       "cannot write the log \"l/out.log\": its folder was moved or replaced during the run",
       {{"p", "folder"},
        {"p/out.png", "oldpic"},
        {"l", "folder"},
        {"l/out.log", "newlog"},
        {"l2", "folder"},
        {"l2/out.log", "oldlog"}}},
      {"the picture's folder moved once the picture took its name",
       old_files,
       picture_and_log,
       {"p"},
       "renameat2",
       First("renameat2"),
       "mv p p2",
       0,
       1,
       "cannot write \"p/out.png\": its folder was moved or replaced during the run",
       {{"p2", "folder"}, {"p2/out.png", "oldpic"}, {"l", "folder"}, {"l/out.log", "oldlog"}}},
      {"the picture's link pointed at another file as the folders are locked",
       "mkdir a b && printf A > a/out.png && printf B > b/out.png && ln -s a/out.png out.png",
       {"almeno", "1 Enter", "out.png"},
       {"a"},
       "flock",
       First("flock"),
       "ln -sfn b/out.png out.png",
       0,
       1,
       "cannot write \"out.png\": its path was changed during the run",
       {{"a", "folder"},
        {"a/out.png", "A"},
        {"b", "folder"},
        {"b/out.png", "B"},
        {"out.png", "link to b/out.png"}}},
      {"the key file replaced by another of the same keys, as an editor saves it",
       key_file,
       {"almeno", "@k", "out.png"},
       {"."},
       "flock",
       First("flock"),
       "printf '1 Enter\\n' > k2 && mv k2 k",
       0,
       1,
       keys_changed,
       old_picture_and_keys},
      {"the key file removed",
       key_file,
       {"almeno", "@k", "out.png"},
       {"."},
       "flock",
       First("flock"),
       "rm k",
       0,
       1,
       keys_changed,
       {{"out.png", "oldpic"}}},
      {"a FIFO put in the key file's place",
       key_file,
       {"almeno", "@k", "out.png"},
       {"."},
       "flock",
       First("flock"),
       "rm k && mkfifo k",
       0,
       1,
       keys_changed,
       {{"k", "fifo"}, {"out.png", "oldpic"}}},
      {"a frame moved away and another file put under its name, the run failing",
       "mkdir fr && printf '1 Enter 2 Enter\\n' > k",
       {"almeno", "@k", "-", "--each", "fr"},
       {"fr"},
       "linkat",
       First("linkat"),
       "mv fr/0001.png fr/moved.png && printf mine > fr/0001.png && printf '1 Enter 3 Enter\\n' > "
       "k",
       0,
       1,
       keys_changed,
       {{"fr", "folder"},
        {"fr/0001.png", "mine"},
        {"fr/moved.png", "(picture)"},
        {"k", "1 Enter 3 Enter\n"}}},
      {"a frame moved away and another file put under its name, then SIGTERM",
       "mkdir fr && printf '1 Enter 2 Enter\\n' > k",
       {"almeno", "@k", "-", "--each", "fr"},
       {"fr"},
       "linkat",
       First("linkat"),
       "mv fr/0001.png fr/moved.png && printf mine > fr/0001.png",
       SIGTERM,
       -SIGTERM,
       "",
       {{"fr", "folder"},
        {"fr/0001.png", "mine"},
        {"fr/moved.png", "(picture)"},
        {"k", "1 Enter 2 Enter\n"}}},
      {"the picture's temporary removed and a new file made at its name as the lock is taken",
       kOneFolder,
       kInOneFolder,
       {"d"},
       "flock",
       First("flock"),
       "t=$(ls d/out.png.player-*) && " + MadeAgain("\"$t\"", "notmine"),
       0,
       1,
       temporary_replaced + another_at_temporary,
       {{"d", "folder"},
        {"d/out.png", "oldpic"},
        {"d/out.log", "oldlog"},
        {"d/out.png.player-*", "notmine"}}},
      {"another file renamed onto the picture's temporary as the lock is taken",
       kOneFolder,
       kInOneFolder,
       {"d"},
       "flock",
       First("flock"),
       "printf notmine > t && mv t \"$(ls d/out.png.player-*)\"",
       0,
       1,
       temporary_replaced + another_at_temporary,
       {{"d", "folder"},
        {"d/out.png", "oldpic"},
        {"d/out.log", "oldlog"},
        {"d/out.png.player-*", "notmine"}}},
      {"another file renamed onto the temporary's name, which holds the old picture by then",
       kOneFolder,
       kInOneFolder,
       {"d"},
       "renameat2",
       Nth("renameat2", 2),
       "printf notmine > t && mv t \"$(ls d/out.png.player-*)\"",
       0,
       0,
       "the old picture \"d/out.png\" was replaced during the run by another file, which stays "
       "as \"d/out.png.player-*\"",
       {{"d", "folder"},
        {"d/out.png", "(picture)"},
        {"d/out.log", "(log)"},
        {"d/out.png.player-*", "notmine"}}},
      {"a frame removed and a new file made at its name, the run failing",
       "mkdir fr && printf '1 Enter 2 Enter\\n' > k",
       {"almeno", "@k", "-", "--each", "fr"},
       {},
       "linkat",
       Nth("linkat", 3),
       MadeAgain("fr/0001.png", "theirs") + " && printf 'Enter\\n' >> k",
       0,
       1,
       keys_changed,
       {{"fr", "folder"}, {"fr/0001.png", "theirs"}, {"k", "1 Enter 2 Enter\nEnter\n"}}},
      {"a frame removed and a new file made at its name, no handle given: known by its birth "
       "time",
       "mkdir fr && printf '1 Enter 2 Enter\\n' > k",
       {"almeno", "@k", "-", "--each", "fr"},
       {},
       "linkat,name_to_handle_at",
       Nth("linkat", 3),
       MadeAgain("fr/0001.png", "theirs") + " && printf 'Enter\\n' >> k",
       0,
       1,
       keys_changed,
       {{"fr", "folder"}, {"fr/0001.png", "theirs"}, {"k", "1 Enter 2 Enter\nEnter\n"}},
       {"-e", "inject=name_to_handle_at:error=EOPNOTSUPP"}},
      {"where no two names can be exchanged, a file put at the picture's name once the old "
       "picture took a second name",
       "mkdir d && printf oldpic > d/out.png",
       {"almeno", "1 Enter", "d/out.png"},
       {},
       "linkat,renameat2",
       First("linkat("),
       "printf theirs > y && mv y d/out.png",
       0,
       1,
       "cannot write \"d/out.png\": another file took its name while it was being replaced; the "
       "old picture stays as \"d/out.png.player-*\"",
       {{"d", "folder"}, {"d/out.png", "theirs"}, {"d/out.png.player-*", "oldpic"}},
       {"-e", "inject=renameat2:error=EINVAL"}},
      {"the folder's lock that cannot be taken, no descriptor left",
       kOneFolder,
       kInOneFolder,
       {},
       "openat",
       First("\".\", O_RDONLY|O_CLOEXEC|O_DIRECTORY"),
       "",
       0,
       1,
       "cannot write \"d/out.png\": Too many open files",
       {{"d", "folder"}, {"d/out.png", "oldpic"}, {"d/out.log", "oldlog"}},
       {},
       "EMFILE+"},
      {"the picture's mode changed as the lock is taken",
       kOneFolder,
       kInOneFolder,
       {"d"},
       "flock",
       First("flock"),
       "chmod 600 d/out.png",
       0,
       0,
       "",
       {{"d", "folder"}, {"d/out.png", "(picture) (mode 0600)"}, {"d/out.log", "(log)"}}},
  };
  for (const Held& c : cases) RunAndCheck(c);
}

// Another program's file put under a name the player takes, or under its
// temporary's name, as the names are taken, is never removed, renamed over
// or moved away: where the player cannot tell whether it came to the
// temporary's name just before the move or to the picture's name just
// after, it leaves every name as it stands and fails, saying where the old
// picture stays; a failed run gives every name back as it stood when it
// took it, whatever file stood there; a run that ends well with such a file
// moved aside says where it is. So on each way of taking the names: by an
// exchange, by links (renameat2 refused), by renames (links refused too),
// and with links refused for the old file alone (another user's, under
// fs.protected_hardlinks). Each case also shows a fault of the past: a
// look dropped, a removal without one, a name given back without one.
TEST_F(PlayerHeld, AnotherProgramsFileStaysWhereItPutIt) {
  if (!StraceRuns()) {
    GTEST_SKIP() << "strace cannot run here";
  }
  const std::string theirs_at_picture = "printf theirs > y && mv y d/out.png";
  // (The picture's temporary is the one of its temporaries that holds a
  // picture: the old one may stand aside under another.)
  const std::string theirs_at_temporary =
      "printf theirs > y && for t in d/out.png.player-*; do if head -c 4 \"$t\" | grep -q PNG; "
      "then mv y \"$t\"; fi; done && [ ! -e y ]";
  const std::string name_taken =
      "cannot write \"d/out.png\": another file took its name while it was being replaced; the "
      "old picture stays as \"d/out.png.player-*\"";
  const std::string temporary_replaced =
      "cannot write \"d/out.png\": its temporary file was removed or replaced during the run";
  const std::map<std::string, std::string> as_it_was = {
      {"d", "folder"}, {"d/out.png", "oldpic"}, {"d/out.log", "oldlog"}};
  const std::map<std::string, std::string> written = {
      {"d", "folder"}, {"d/out.png", "(picture)"}, {"d/out.log", "(log)"}};
  const std::map<std::string, std::string> theirs_and_old_aside = {
      {"d", "folder"},
      {"d/out.png", "theirs"},
      {"d/out.log", "oldlog"},
      {"d/out.png.player-*", "oldpic"}};
  const std::vector<std::string> no_exchange = {"-e", "inject=renameat2:error=EINVAL"};
  const std::vector<std::string> no_links = {"-e", "inject=renameat2:error=EINVAL", "-e",
                                             "inject=linkat:error=EPERM"};
  const std::string trace_names =
      "openat,statx,newfstatat,flock,renameat,renameat2,linkat,unlinkat";
  std::vector<Held> cases = {
      {"the picture's temporary removed as the lock is taken",
       kOneFolder,
       kInOneFolder,
       {"d"},
       "flock",
       First("flock"),
       "rm \"$(ls d/out.png.player-*)\"",
       0,
       1,
       temporary_replaced,
       as_it_was},
      {"the picture's temporary moved away and a link to it put in its place",
       kOneFolder,
       kInOneFolder,
       {"d"},
       "flock",
       First("flock"),
       "t=$(ls d/out.png.player-*) && mv \"$t\" d/moved.png && ln -s moved.png \"$t\"",
       0,
       1,
       temporary_replaced + "; another file stays as \"d/out.png.player-*\"",
       {{"d", "folder"},
        {"d/out.png", "oldpic"},
        {"d/out.log", "oldlog"},
        {"d/moved.png", "(picture)"},
        {"d/out.png.player-*", "link to moved.png"}}},
      {"the folder's lock refused (no locks available)",
       kOneFolder,
       kInOneFolder,
       {"d"},
       "flock",
       First("flock"),
       "",
       0,
       1,
       "cannot write \"d/out.png\": No locks available",
       as_it_was,
       {},
       "ENOLCK"},
      {"a file renamed onto the picture's name as the names are exchanged",
       kOneFolder,
       kInOneFolder,
       {"d"},
       trace_names,
       TheTemporaryTakesTheName(),
       theirs_at_picture,
       0,
       1,
       name_taken,
       theirs_and_old_aside},
      {"a file put at the picture's name after the player looked at it, the run ending well",
       kOneFolder,
       kInOneFolder,
       {"d"},
       trace_names,
       JustBefore(TheTemporaryTakesTheName()),
       theirs_at_picture,
       0,
       0,
       "the old picture \"d/out.png\" was replaced during the run by another file, which stays "
       "as \"d/out.png.player-*\"",
       {{"d", "folder"},
        {"d/out.png", "(picture)"},
        {"d/out.log", "(log)"},
        {"d/out.png.player-*", "theirs"}}},
      {"a file put at the picture's name after the player looked at it, the run failing",
       kOneFolderWithKeys,
       kInOneFolderWithKeys,
       {"d"},
       trace_names,
       JustBefore(TheTemporaryTakesTheName()),
       theirs_at_picture + kKeysChanged,
       0,
       1,
       kKeysChangedOldLost,
       kNewInTheirsAside},
      {"by links, a file renamed onto the old picture's second name just after the link",
       kOneFolder,
       kInOneFolder,
       {"d"},
       trace_names,
       First("linkat("),
       "t=$(ls d/out.png.player-* | while read n; do head -c 4 \"$n\" | grep -q PNG || echo "
       "\"$n\"; done) && printf theirs > y && mv y \"$t\"",
       0,
       0,
       "another file took a name the player made beside the picture \"d/out.png\" during the "
       "run, and stays as \"d/out.png.player-*\"",
       {{"d", "folder"},
        {"d/out.png", "(picture)"},
        {"d/out.log", "(log)"},
        {"d/out.png.player-*", "theirs"}},
       no_exchange},
      // Links refused for the old picture alone: the trial of a link of the
      // player's own file links the file it holds, not what another program
      // renamed onto the temporary's name just before.
      {"links refused for the old picture, a file renamed onto the temporary before the trial "
       "link",
       kOneFolder,
       kInOneFolder,
       {"d"},
       trace_names,
       JustBefore(First("linkat(")),
       theirs_at_temporary,
       0,
       1,
       temporary_replaced + "; another file stays as \"d/out.png.player-*\"",
       {{"d", "folder"},
        {"d/out.png", "oldpic"},
        {"d/out.log", "oldlog"},
        {"d/out.png.player-*", "theirs"}},
       {"-E", "LD_PRELOAD=" + PreloadFor(REFUSED_CALLS_PATH), "-E", "REFUSED_LINKS_OF_OLD=1", "-E",
        "REFUSED_EXCHANGE=1"}},
      {"by links, a file renamed onto the picture's name once the new picture took it",
       kOneFolder,
       kInOneFolder,
       {"d"},
       trace_names,
       TheTemporaryTakesTheName(),
       theirs_at_picture,
       0,
       1,
       name_taken,
       theirs_and_old_aside,
       no_exchange},
      {"by links, a file renamed onto the temporary's name just before it is renamed over the "
       "picture's",
       kOneFolder,
       kInOneFolder,
       {"d"},
       trace_names,
       JustBefore(TheTemporaryTakesTheName()),
       theirs_at_temporary,
       0,
       1,
       name_taken,
       theirs_and_old_aside,
       no_exchange},
      {"by links, a file renamed onto the old picture's second name once the new picture took "
       "the picture's",
       kOneFolder,
       kInOneFolder,
       {"d"},
       trace_names,
       TheTemporaryTakesTheName(),
       kTheirsAtOldAside,
       0,
       0,
       "the old picture \"d/out.png\" was replaced during the run by another file, which stays "
       "as \"d/out.png.player-*\"",
       {{"d", "folder"},
        {"d/out.png", "(picture)"},
        {"d/out.log", "(log)"},
        {"d/out.png.player-*", "theirs"}},
       no_exchange},
      // The old picture's second name taken or removed after the player's
      // look at it, just before the new picture is renamed over the
      // picture's name: no name holds the old picture's bytes any more,
      // and a run that fails says so.
      {"by links, a file renamed onto the old picture's second name just before the new "
       "picture takes its name, the run failing",
       kOneFolderWithKeys,
       kInOneFolderWithKeys,
       {"d"},
       trace_names,
       JustBefore(TheTemporaryTakesTheName()),
       std::string(kTheirsAtOldAside) + kKeysChanged,
       0,
       1,
       kKeysChangedOldLost,
       kNewInTheirsAside,
       no_exchange},
      {"by renames, the old picture's copy removed just before the new picture takes its name, "
       "the run failing",
       kOneFolderWithKeys,
       kInOneFolderWithKeys,
       {"d"},
       trace_names,
       JustBefore(TheTemporaryTakesTheName()),
       "rm \"$(grep -l oldpic d/out.png.player-*)\"" + std::string(kKeysChanged),
       0,
       1,
       "the keys \"k\" changed during the run; the new picture stays as \"d/out.png\"; the old "
       "picture is lost: another program took or removed a name that held it during the run",
       {{"d", "folder"},
        {"d/out.png", "(picture)"},
        {"d/out.log", "oldlog"},
        {"k", "1 Enter\nEnter\n"}},
       no_links},
      {"by renames, another file renamed onto the picture's name once the old picture was "
       "copied",
       kOneFolder,
       kInOneFolder,
       {"d"},
       trace_names,
       FirstAfter(First("renameat2("), "O_EXCL"),
       "printf theirs > y && mv y d/out.png",
       0,
       1,
       name_taken,
       theirs_and_old_aside,
       no_links},
      {"a frame written under its name whose write fails, another file made at its name",
       "mkdir fr",
       {"almeno", "1 Enter 2 Enter", "-", "--each", "fr"},
       {"fr", "fr/0001.png", "/proc/self/fd"},
       "access,openat,write,close,statx,unlinkat",
       FirstAfter(First("write("), "close("),
       "if [ -e fr/0001.png ]; then " + MadeAgain("fr/0001.png", "theirs") +
           "; else printf theirs > fr/0001.png; fi",
       0,
       1,
       "cannot write \"fr/0001.png\": No space left on device",
       {{"fr", "folder"}, {"fr/0001.png", "theirs"}},
       {"-e", "inject=access:error=ENOENT", "-e", "inject=write:error=ENOSPC:when=1"}},
  };
  // The file the first look found is the old file, whatever way the names
  // are taken next: one put there since is left, not taken for it.
  const std::pair<const char*, std::vector<std::string>> refusing_the_exchange[] = {
      {"by links, a file put at the picture's name after the player looked at it", no_exchange},
      {"by renames, a file put at the picture's name after the player looked at it", no_links}};
  for (const auto& [what, refused] : refusing_the_exchange) {
    cases.push_back({what,
                     kOneFolder,
                     kInOneFolder,
                     {"d"},
                     trace_names,
                     First("O_PATH"),
                     theirs_at_picture,
                     0,
                     1,
                     "cannot write \"d/out.png\": another file took its name while it was being "
                     "replaced",
                     {{"d", "folder"}, {"d/out.png", "theirs"}, {"d/out.log", "oldlog"}},
                     refused});
  }
  // Links refused for the old picture alone: another user's file, which
  // this one may write but not read, in a folder of its own (strace runs
  // the player as nobody, which needs root).
  if (geteuid() == 0) {
    cases.push_back(
        {"links refused for the old picture alone, a file put at its name before the new one "
         "takes it",
         "chmod 755 .. . && mkdir d && printf oldpic > d/out.png && chmod 622 d/out.png && chown "
         "nobody d",
         {"almeno", "1 Enter", "d/out.png"},
         {"d"},
         trace_names,
         JustBefore(TheTemporaryTakesTheName()),
         theirs_at_picture,
         0,
         1,
         name_taken,
         {{"d", "folder"}, {"d/out.png", "theirs"}, {"d/out.png.player-*", "oldpic (mode 0622)"}},
         {"-u", "nobody", "-e", "inject=renameat2:error=EINVAL"}});
    // By renames, the old picture another user's that this one may not
    // read: it cannot be copied, and is renamed aside.
    cases.push_back(
        {"by renames, the old picture unreadable, a file put at its name once it went aside",
         "chmod 755 .. . && mkdir d && printf oldpic > d/out.png && chmod 622 d/out.png && chown "
         "nobody d",
         {"almeno", "1 Enter", "d/out.png"},
         {"d"},
         trace_names,
         First("renameat("),
         "printf theirs > d/out.png",
         0,
         1,
         name_taken,
         {{"d", "folder"}, {"d/out.png", "theirs"}, {"d/out.png.player-*", "oldpic (mode 0622)"}},
         {"-u", "nobody", "-e", "inject=renameat2:error=EINVAL", "-e",
          "inject=linkat:error=EPERM"}});
  } else {
    std::printf("not root: links refused for another user's file not tried\n");
  }
  for (const Held& c : cases) RunAndCheck(c);
}

// A fault at one call of the end, whatever it is, leaves each name holding
// a whole file, and the line says where each file stands that is not where
// it stood: a look that cannot be made knows nothing (nothing more is moved,
// every name given back); another program's file put under the temporary's
// name just after the exchange is never moved again, even by the exchange
// that would give the names back; an exchange that gives the names back and
// fails leaves the new picture under the name, and says so; a run that ends
// well but cannot remove the old files says where each stays; and a file
// put at the picture's name where no picture stood is never replaced.
TEST_F(PlayerHeld, AFaultAtTheEndSaysWhereEachFileStands) {
  if (!StraceRuns()) {
    GTEST_SKIP() << "strace cannot run here";
  }
  const std::string trace_names =
      "openat,statx,newfstatat,flock,renameat,renameat2,linkat,unlinkat";
  const std::map<std::string, std::string> as_it_was = {
      {"d", "folder"}, {"d/out.png", "oldpic"}, {"d/out.log", "oldlog"}};
  const Held cases[] = {
      {"the look at what the exchange moved aside cannot be made",
       kOneFolder,
       kInOneFolder,
       {"d"},
       trace_names,
       FirstAfter(TheTemporaryTakesTheName(), "statx("),
       "",
       0,
       1,
       "cannot write \"d/out.png\": Input/output error",
       as_it_was,
       {},
       "EIO"},
      {"another file renamed onto the temporary's name just after the exchange, the run failing",
       kOneFolderWithKeys,
       kInOneFolderWithKeys,
       {"d"},
       trace_names,
       TheTemporaryTakesTheName(),
       std::string(kTheirsAtOldAside) + kKeysChanged,
       0,
       1,
       kKeysChangedOldLost,
       kNewInTheirsAside},
      {"the exchange that gives the picture's names back fails",
       kOneFolder,
       kInOneFolder,
       {"d"},
       trace_names,
       FirstAfter(TheTemporaryTakesTheName(), "renameat2("),
       "",
       0,
       1,
       "cannot write the log \"d/out.log\": Input/output error; the new picture stays as "
       "\"d/out.png\"; the old picture stays as \"d/out.png.player-*\"",
       {{"d", "folder"},
        {"d/out.png", "(picture)"},
        {"d/out.log", "oldlog"},
        {"d/out.png.player-*", "oldpic"}},
       {},
       "EIO+"},
      {"the old files cannot be removed once the names are taken",
       kOneFolder,
       kInOneFolder,
       {"d"},
       trace_names,
       FirstAfter(TheLogsTemporaryTakesTheName(), "unlinkat("),
       "",
       0,
       0,
       "the old picture \"d/out.png\" could not be removed (Permission denied): it stays as "
       "\"d/out.png.player-*\"\nplayer: the old log \"d/out.log\" could not be removed "
       "(Permission denied): it stays as \"d/out.log.player-*\"",
       {{"d", "folder"},
        {"d/out.png", "(picture)"},
        {"d/out.log", "(log)"},
        {"d/out.png.player-*", "oldpic"},
        {"d/out.log.player-*", "oldlog"}},
       {},
       "EACCES+"},
      {"by renames, the log's move failing: the old picture's copy goes back with its mode",
       std::string(kOneFolder) + " && chmod 640 d/out.png",
       kInOneFolder,
       {"d"},
       trace_names,
       FirstAfter(First("renameat("), "renameat("),
       "",
       0,
       1,
       "cannot write the log \"d/out.log\": Input/output error",
       {{"d", "folder"}, {"d/out.png", "oldpic (mode 0640)"}, {"d/out.log", "oldlog"}},
       {"-e", "inject=renameat2:error=EINVAL", "-e", "inject=linkat:error=EPERM"},
       "EIO"},
      {"a file put at the picture's name where none stood, the run failing",
       "mkdir d && printf oldlog > d/out.log && printf '1 Enter\\n' > k",
       kInOneFolderWithKeys,
       {"d"},
       trace_names,
       JustBefore(TheTemporaryTakesTheName()),
       "printf theirs > y && mv y d/out.png && printf 'Enter\\n' >> k",
       0,
       1,
       "cannot write \"d/out.png\": another file took its name while it was being replaced",
       {{"d", "folder"},
        {"d/out.png", "theirs"},
        {"d/out.log", "oldlog"},
        {"k", "1 Enter\nEnter\n"}}},
  };
  for (const Held& c : cases) RunAndCheck(c);
}

// A call that fails as the files are opened refuses the run before it
// starts, every file as it was: a look at the new temporary that cannot be
// made knows nothing of what its name holds, so the line says where that
// file stays; the spare descriptors the end needs, not kept, would leave
// the end short of them under a lowered limit.
TEST_F(PlayerHeld, AFailureAsTheFilesAreOpenedRefusesTheRun) {
  if (!StraceRuns()) {
    GTEST_SKIP() << "strace cannot run here";
  }
  const std::map<std::string, std::string> as_it_was = {
      {"d", "folder"}, {"d/out.png", "oldpic"}, {"d/out.log", "oldlog"}};
  const Held cases[] = {
      {"the look at the picture's new temporary fails",
       kOneFolder,
       kInOneFolder,
       {},
       "openat,newfstatat",
       FirstAfter(First("out.png.player-"), "newfstatat("),
       "",
       0,
       2,
       "cannot write \"d/out.png\": Input/output error; a file the player could not look at "
       "stays as \"d/out.png.player-*\"",
       {{"d", "folder"},
        {"d/out.png", "oldpic"},
        {"d/out.log", "oldlog"},
        {"d/out.png.player-*", " (mode 0600)"}},
       {},
       "EIO"},
      {"a spare descriptor for the picture's end cannot be kept",
       kOneFolder,
       kInOneFolder,
       {},
       "openat,newfstatat",
       FirstAfter(First("out.png.player-"), "\"/\""),
       "",
       0,
       1,
       "cannot write \"d/out.png\": Too many open files",
       as_it_was,
       {},
       "EMFILE"},
  };
  for (const Held& c : cases) RunAndCheck(c);
}

// On a filesystem that keeps no birth time and stamps changes in whole
// seconds (ext4 made with inodes of 128 bytes), a frame is known by its
// handle, which holds its inode's generation: a file made at its name in
// its second, even with its inode number, is not taken for it. Where the
// filesystem gives no handle either, nothing tells the two apart, and the
// frames of a run that fails are left where they are.
TEST_F(PlayerHeld, OnAFilesystemOfWholeSecondsAFrameIsKnownByItsHandle) {
  if (!StraceRuns()) {
    GTEST_SKIP() << "strace cannot run here";
  }
  // The image lies beside the case's folder, which each run makes afresh.
  const std::string mounted =
      "dd if=/dev/zero of=../img bs=1M count=8 2>/dev/null && mkfs.ext4 -q -F -I 128 ../img "
      "2>/dev/null && mkdir m && mount -o loop ../img m";
  fs::create_directories(folder());
  if (geteuid() != 0 || std::system(("cd " + ShellQuoted(folder()) + " && " + mounted +
                                     " && umount m >/dev/null 2>&1")
                                        .c_str()) != 0) {
    GTEST_SKIP() << "no ext4 filesystem of 128-byte inodes can be mounted here";
  }
  const std::string setup = mounted + " && mkdir m/fr && printf '1 Enter 2 Enter\\n' > k";
  const std::vector<std::string> args = {"almeno", "@k", "-", "--each", "m/fr"};
  const std::string made_again =
      MadeAgain("m/fr/0001.png", "theirs") + " && printf 'Enter\\n' >> k";
  const std::string keys_changed = "the keys \"k\" changed during the run";
  const Held cases[] = {
      {"a frame removed and a new file made at its name, the run failing",
       setup,
       args,
       {},
       "linkat",
       Nth("linkat", 3),
       made_again,
       0,
       1,
       keys_changed,
       {{"k", "1 Enter 2 Enter\nEnter\n"},
        {"m", "folder"},
        {"m/lost+found", "folder"},
        {"m/fr", "folder"},
        {"m/fr/0001.png", "theirs"}}},
      {"the same where the filesystem gives no handle: every frame left",
       setup,
       args,
       {},
       "linkat,name_to_handle_at",
       Nth("linkat", 3),
       made_again,
       0,
       1,
       keys_changed,
       {{"k", "1 Enter 2 Enter\nEnter\n"},
        {"m", "folder"},
        {"m/lost+found", "folder"},
        {"m/fr", "folder"},
        {"m/fr/0001.png", "theirs"},
        {"m/fr/0002.png", "(picture)"},
        {"m/fr/0003.png", "(picture)"},
        {"m/fr/0004.png", "(picture)"}},
       {"-e", "inject=name_to_handle_at:error=EOPNOTSUPP"}},
  };
  for (const Held& c : cases) RunAndCheck(c);
}

// A call the filesystem refuses as the names are taken is not tried again
// for another file of the set in the same folder: where no two names can
// be exchanged, the picture tries one exchange and the log beside it takes
// its name by links at once; where nothing can be linked either, the
// picture finds that out and the log goes straight to renames (its old
// file copied aside, no link tried).
TEST_F(PlayerHeld, ACallRefusedInAFolderIsNotTriedThereAgain) {
  if (!StraceRuns()) {
    GTEST_SKIP() << "strace cannot run here";
  }
  struct Refused {
    const char* what;
    std::vector<std::string> strace;  // the options that refuse the calls
    std::map<std::string, int> made;  // how many of each call the run makes
  };
  const Refused cases[] = {
      {"no two names exchanged",
       {"-e", "inject=renameat2:error=EINVAL"},
       {{"renameat2", 1}, {"linkat", 2}}},
      {"no two names exchanged and no link made",
       {"-e", "inject=renameat2:error=EINVAL", "-e", "inject=linkat:error=EPERM"},
       {{"renameat2", 1}, {"linkat", 2}}},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.what);
    Held held{};
    held.setup = kOneFolder;
    held.args = kInOneFolder;
    held.calls = "renameat2,linkat";
    held.strace = c.strace;
    SetUpFolder(held);
    const Traced run = Run(held);
    const int status = HeldPlayer(run).Ended();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Describe(status);
    std::map<std::string, int> made;
    for (const Call& call : CallsOf(ReadFile(run.trace))) ++made[call.name];
    EXPECT_EQ(made, c.made);
    EXPECT_EQ(Files(folder()),
              (std::map<std::string, std::string>{
                  {"d", "folder"}, {"d/out.png", "(picture)"}, {"d/out.log", "(log)"}}));
  }
}

// The calls of a run are counted from its start, so a run held for longer
// than half a minute, when fontconfig would look at each of its
// configuration files again, makes after the hold the very calls that a
// run not held makes.
TEST_F(PlayerHeld, AHoldOfOverHalfAMinuteAddsNoCall) {
  if (!StraceRuns()) {
    GTEST_SKIP() << "strace cannot run here";
  }
  // Frames written, so that pages are drawn after the first frame's lock.
  Held held{};
  held.setup = std::string(kOneFolder) + " && mkdir f";
  held.args = kInOneFolder;
  held.args.insert(held.args.end(), {"--each", "f"});
  held.calls = "all";
  SetUpFolder(held);
  const Traced run = Run(held);
  HeldPlayer(run).Ended();
  // The calls that name a file by its whole path: the libraries', the
  // fonts' and their configuration's.
  const auto named = [](const std::vector<Call>& calls) {
    std::vector<std::string> lines;
    for (const Call& call : calls) {
      if (call.line.find("\"/") != std::string::npos) lines.push_back(call.line);
    }
    return lines;
  };
  const std::vector<Call> quick = CallsOf(ReadFile(run.trace));
  // Held as it takes its first lock, the first frame's, with a page to draw
  // after it.
  const auto lock = std::find_if(quick.begin(), quick.end(),
                                 [](const Call& call) { return call.name == "flock"; });
  ASSERT_NE(lock, quick.end()) << "no lock taken";

  SetUpFolder(held);
  HeldPlayer player(run, *lock);
  ASSERT_TRUE(player.WaitHeld());
  // What the hold is for is the time itself: fontconfig's 30 s.
  for (unsigned left = 31; left > 0;) left = sleep(left);
  const int status = player.GoOn();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Describe(status);
  EXPECT_EQ(named(CallsOf(ReadFile(run.trace))), named(quick));
}

}  // namespace
