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

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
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

// Every file below `dir` (see Tree), a picture as "(picture)" and an
// operation log as "(log)", a mode other than 0644 after it, and the
// random part of a temporary's name masked ("d/out.png.player-*").
std::map<std::string, std::string> Files(const std::string& dir) {
  std::map<std::string, std::string> files;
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
    files[Masked(name)] = bytes;
  }
  return files;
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
  // picked fails with instead of the stop (then nothing is changed).
  std::vector<std::string> strace = {};
  std::string fails_with = "";
};

class PlayerHeld : public PlayerCommand {
 protected:
  std::string folder() const { return dir_ + "/w"; }

  // A fresh case folder, set up as `c` says.
  void SetUpFolder(const Held& c) {
    fs::remove_all(folder());
    fs::create_directory(folder());
    ASSERT_EQ(std::system(("cd " + ShellQuoted(folder()) + " && " + c.setup).c_str()), 0);
  }

  // The player on `c` under strace, in the case's folder.
  Traced Run(const Held& c) const {
    Traced run{c.args,        folder(),      dir_ + "/trace",
               dir_ + "/out", dir_ + "/err", {"-e", "trace=" + c.calls}};
    run.strace_options.insert(run.strace_options.end(), c.strace.begin(), c.strace.end());
    for (const std::string& path : c.traced) {
      run.strace_options.insert(run.strace_options.end(),
                                {"-P", path == "." ? folder() : folder() + "/" + path});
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
      Traced failing = run;
      failing.strace_options.insert(failing.strace_options.end(),
                                    {"-e", "inject=" + calls[at].name + ":error=" + c.fails_with +
                                               ":when=" + std::to_string(calls[at].occurrence)});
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
  if (std::system("strace -o /dev/null true >/dev/null 2>&1") != 0) {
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
  const std::string one_folder =
      "mkdir d && printf oldpic > d/out.png && printf oldlog > d/out.log";
  const std::vector<std::string> in_one_folder = {"almeno", "1 Enter", "d/out.png", "--log",
                                                  "d/out.log"};
  const std::string temporary_replaced =
      "cannot write \"d/out.png\": its temporary file was removed or replaced during the run";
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
       one_folder,
       in_one_folder,
       {"d"},
       "flock",
       First("flock"),
       "t=$(ls d/out.png.player-*) && " + MadeAgain("\"$t\"", "notmine"),
       0,
       1,
       temporary_replaced,
       {{"d", "folder"},
        {"d/out.png", "oldpic"},
        {"d/out.log", "oldlog"},
        {"d/out.png.player-*", "notmine"}}},
      {"another file renamed onto the picture's temporary as the lock is taken",
       one_folder,
       in_one_folder,
       {"d"},
       "flock",
       First("flock"),
       "printf notmine > t && mv t \"$(ls d/out.png.player-*)\"",
       0,
       1,
       temporary_replaced,
       {{"d", "folder"},
        {"d/out.png", "oldpic"},
        {"d/out.log", "oldlog"},
        {"d/out.png.player-*", "notmine"}}},
      {"another file renamed onto the temporary's name, which holds the old picture by then",
       one_folder,
       in_one_folder,
       {"d"},
       "renameat2",
       Nth("renameat2", 2),
       "printf notmine > t && mv t \"$(ls d/out.png.player-*)\"",
       0,
       0,
       "",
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
      {"where no two names can be exchanged, a file put at the picture's name once the old "
       "picture went aside",
       "mkdir d && printf oldpic > d/out.png",
       {"almeno", "1 Enter", "d/out.png"},
       {},
       "unlinkat,renameat2",
       First("\"out.png\", 0)"),
       "printf theirs > d/out.png",
       0,
       1,
       "cannot write \"d/out.png\": File exists",
       {{"d", "folder"}, {"d/out.png", "theirs"}, {"d/out.png.player-*", "oldpic"}},
       {"-e", "inject=renameat2:error=EINVAL"}},
      {"the folder's lock that cannot be taken, no descriptor left",
       one_folder,
       in_one_folder,
       {},
       "openat",
       First("\".\", O_RDONLY|O_CLOEXEC|O_DIRECTORY"),
       "",
       0,
       1,
       "cannot write \"d/out.png\": Too many open files",
       {{"d", "folder"}, {"d/out.png", "oldpic"}, {"d/out.log", "oldlog"}},
       {},
       "EMFILE"},
      {"the picture's mode changed as the lock is taken",
       one_folder,
       in_one_folder,
       {"d"},
       "flock",
       First("flock"),
       "chmod 600 d/out.png",
       0,
       0,
       "",
       {{"d", "folder"}, {"d/out.png", "(picture) (mode 0600)"}, {"d/out.log", "(log)"}}},
  };
  for (const Held& c : cases) {
    SCOPED_TRACE(c.what);
    const int status = RunHeld(c);
    if (c.status >= 0) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.status) << Describe(status);
    } else {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == -c.status) << Describe(status);
    }
    EXPECT_EQ(ReadFile(dir_ + "/err"), c.says.empty() ? "" : "player: " + c.says + "\n");
    EXPECT_EQ(ReadFile(dir_ + "/out"), c.status == 0 ? "script used up\n" : "")
        << "what the run said of how it ended";
    EXPECT_EQ(Files(folder()), c.files);
  }
}

}  // namespace
