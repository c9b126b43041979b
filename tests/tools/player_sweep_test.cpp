// The player held at each of its calls on files in turn while one of the
// names it was given changes under it: the folder of the picture, of the
// log or of the frames moved away, or replaced by another folder or by a
// link to one; the key file replaced as an editor saves it (the same bytes,
// a new file), removed, or a FIFO in its place; the picture given as a link
// that is pointed at another file; and another program's file put under a
// name the player made: the picture's temporary removed and a new file made
// at its name at once (where the filesystem gives it the number the
// removed one freed), or another file renamed onto it, and a frame removed
// and a new file made at its name as the key file changes. Whatever the
// moment, the run either ends well with the new files where the names lead
// at its end, or fails with every file as it was; a change made once the
// player has looked at the name for the last time comes after the run,
// which then ends well with the new files where the names led before the
// change. Another program's file stays where that program put it, whatever
// the run does, and a run whose temporary another program took before the
// names were taken fails.
//
// strace holds the player: a trace of one run lists its calls, and in each
// later run strace stops the player (SIGSTOP) as the call before the one to
// hold returns, so the change falls between those two calls however slow
// the machine, and the player goes on when the test sends SIGCONT. The
// calls held are those of the run's end, from the last key's frame to the
// exit, and, for the picture's and the log's folders, those that open the
// files at the start; they come from the trace, so the sweep follows the
// player's code as it changes.
//
// The whole table (every change at every call) runs when the environment
// has PLAYER_SWEEP=all. The suite runs the calls of the run's end for one
// change of each kind, and the calls of the start too for one of them. A
// case then takes under a minute in the normal build and a few minutes in
// the checked build on a quiet machine; on a loaded one a case of the
// checked build takes up to about 20 minutes (at fourteen times the cores'
// load, see the README).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "frame_names.h"
#include "held_player.h"
#include "player_command.h"
#include "test_files.h"

namespace fs = std::filesystem;

namespace {

// Calls that touch no name and no file (memory, signals' actions and masks,
// the process's number, random bytes): the player is held at the next call
// that does.
const std::set<std::string> kQuietCalls = {"brk",
                                           "mmap",
                                           "munmap",
                                           "mprotect",
                                           "madvise",
                                           "mremap",
                                           "futex",
                                           "rt_sigaction",
                                           "rt_sigprocmask",
                                           "getpid",
                                           "gettid",
                                           "getrandom",
                                           "sigaltstack",
                                           "prlimit64",
                                           "arch_prctl",
                                           "set_tid_address",
                                           "set_robust_list",
                                           "rseq",
                                           "clock_gettime",
                                           "sched_yield"};

// A call's line as two runs that reached it alike both show it: what the
// system reports in a structure (free blocks, sizes), bytes that are no
// name (the addresses the checked build's memory checks write to a pipe)
// and descriptor numbers left out. (The folders' locks are taken in the
// order of their inode numbers, which differ from one tree made to the
// next: the same call may open and lock the other folder, its descriptor
// numbers swapped.)
std::string Comparable(const std::string& line) {
  static const std::regex innermost("\\{[^{}]*\\}"),
      bytes("\"([^\"\\\\]|\\\\.)*\\\\([^\"\\\\]|\\\\.)*\""), descriptor("^([a-z0-9_]+\\()[0-9]+"),
      result("= [0-9]+$");
  std::string shown = std::regex_replace(line, bytes, "<bytes>");
  shown = std::regex_replace(std::regex_replace(shown, descriptor, "$1<fd>"), result, "= <n>");
  for (std::string last; last != shown;) {
    last = shown;
    shown = std::regex_replace(shown, innermost, "<>");
  }
  return shown;
}

// Whether `line` names the path `path` or a path below it.
bool Names(const std::string& line, const std::string& path) {
  for (size_t at = line.find('"' + path); at != std::string::npos;
       at = line.find('"' + path, at + 1)) {
    const char next = line[at + 1 + path.size()];
    if (next == '"' || next == '/') return true;
  }
  return false;
}

// What a name in a tree holds, as the test compares it: a file's bytes by
// what they are (`known`), a link by where it leads, a folder, a FIFO. A
// temporary's name is shown with its random part masked
// ("a/out.png.player-*"), a second one of the same mask marked so.
using Files = std::map<std::string, std::string>;

Files TreeOf(const std::string& root, const std::map<std::string, std::string>& known) {
  Files masked;
  for (const auto& [name, what] : Tree(root, [&](const std::string& bytes) {
         const auto it = known.find(bytes);
         return it != known.end() ? it->second
                                  : std::to_string(bytes.size()) + " bytes of something else";
       })) {
    std::string shown = Masked(name);
    while (masked.count(shown)) shown += " (again)";
    masked[shown] = what;
  }
  return masked;
}

// How `got` differs from `expected`, one name a line.
std::string Differences(const Files& got, const Files& expected) {
  std::set<std::string> names;
  for (const auto& [name, what] : got) names.insert(name);
  for (const auto& [name, what] : expected) names.insert(name);
  std::string said;
  for (const std::string& name : names) {
    const auto g = got.find(name), e = expected.find(name);
    const std::string has = g == got.end() ? "nothing" : g->second;
    const std::string wanted = e == expected.end() ? "nothing" : e->second;
    if (has != wanted) said += "\n    " + name + ": " + has + " (not " + wanted + ")";
  }
  return said;
}

// Where the name `name` leads in the tree `root`, its links followed: the
// path, relative to the tree, of the file it names (which need not be
// there); nothing when its folder is not there or it leads out of the tree.
std::optional<std::string> Leads(const std::string& root, const std::string& name) {
  std::error_code error;
  const fs::path top = fs::canonical(root, error);
  fs::path at = fs::path(root) / name;
  for (int links = 0; links < 40; ++links) {
    const fs::path folder = fs::canonical(at.parent_path(), error);
    if (error || !fs::is_directory(folder)) return std::nullopt;
    at = folder / at.filename();
    if (!fs::is_symlink(fs::symlink_status(at))) {
      const fs::path inside = at.lexically_relative(top);
      if (inside.empty() || *inside.begin() == "..") return std::nullopt;
      return inside.string();
    }
    at = folder / fs::read_symlink(at);
  }
  return std::nullopt;
}

ino_t InodeOf(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// The path, relative to the tree `root`, of its folder with the inode
// `inode`, wherever a change moved it; nothing when it is gone.
std::optional<std::string> FolderNumbered(const std::string& root, ino_t inode) {
  if (InodeOf(root) == inode) return ".";
  std::error_code error;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, error)) {
    if (entry.is_directory() && !entry.is_symlink() && InodeOf(entry.path()) == inode) {
      return entry.path().lexically_relative(root).string();
    }
  }
  return std::nullopt;
}

// The tree the test makes, in `root`: an old picture in a/, an old log in
// l/, an empty folder fr/ for the frames, the key file, another folder for
// links to lead to, and the picture given as a link p.png to a/out.png,
// with another picture in b/ for it to be pointed at.
void MakeTree(const std::string& root) {
  fs::remove_all(root);
  for (const char* folder : {"a", "l", "fr", "other", "b"})
    fs::create_directories(root + "/" + folder);
  std::ofstream(root + "/a/out.png") << "an old picture";
  std::ofstream(root + "/l/out.log") << "an old log\n";
  std::ofstream(root + "/keys") << "1 Enter\n";
  std::ofstream(root + "/other/note") << "another folder's file\n";
  std::ofstream(root + "/b/out.png") << "another picture";
  fs::create_symlink("a/out.png", root + "/p.png");
}

// What a change does to the folder `folder` of the tree.
enum class Instead { kNothing, kAnotherFolder, kALink };

std::function<void(const std::string&)> FolderChanged(const std::string& folder, Instead instead) {
  return [folder, instead](const std::string& root) {
    fs::rename(root + "/" + folder, root + "/" + folder + ".moved");
    if (instead == Instead::kAnotherFolder) fs::create_directory(root + "/" + folder);
    if (instead == Instead::kALink) fs::create_directory_symlink("other", root + "/" + folder);
  };
}

// What another program puts under a name of the tree.
const char kAnothersFile[] = "another program's file";

// Removes the file `path` and at once makes another program's file under its
// name, which the filesystem may give the number the removed file freed.
void ReplacedAtOnce(const std::string& path) {
  fs::remove(path);
  std::ofstream(path) << kAnothersFile;
}

// The picture's temporary (a/out.png.player-PID-XXXXXX) in the tree `root`,
// its path; nothing when there is none.
std::optional<std::string> PicturesTemporary(const std::string& root) {
  for (const std::string& name : TemporariesOf(root + "/a/out.png")) {
    if (name.rfind("out.png.player-", 0) == 0) return root + "/a/" + name;
  }
  return std::nullopt;
}

// What of a change's rows the suite runs; the whole table runs them all.
enum class InSuite { kNone, kTheEnd, kEveryCall };

struct Change {
  const char* name;     // the case's
  std::string watched;  // the name given to the player that it changes, in the tree
  // What changes is the bytes of the file `watched` names, in place: the
  // player's last look at it is the last read of them.
  bool bytes_watched;
  bool picture_by_link;  // the picture is given as p.png
  bool at_start;         // also held while the files are opened at the start
  InSuite in_suite;
  std::function<void(const std::string& root)> make;
};

const Change kChanges[] = {
    {"ThePicturesFolderMovedAway", "a", false, false, true, InSuite::kNone,
     FolderChanged("a", Instead::kNothing)},
    {"ThePicturesFolderReplacedByAnother", "a", false, false, true, InSuite::kNone,
     FolderChanged("a", Instead::kAnotherFolder)},
    {"ThePicturesFolderReplacedByALink", "a", false, false, true, InSuite::kEveryCall,
     FolderChanged("a", Instead::kALink)},
    {"TheLogsFolderMovedAway", "l", false, false, true, InSuite::kTheEnd,
     FolderChanged("l", Instead::kNothing)},
    {"TheLogsFolderReplacedByAnother", "l", false, false, true, InSuite::kNone,
     FolderChanged("l", Instead::kAnotherFolder)},
    {"TheLogsFolderReplacedByALink", "l", false, false, true, InSuite::kNone,
     FolderChanged("l", Instead::kALink)},
    {"TheFramesFolderMovedAway", "fr", false, false, false, InSuite::kNone,
     FolderChanged("fr", Instead::kNothing)},
    {"TheFramesFolderReplacedByAnother", "fr", false, false, false, InSuite::kTheEnd,
     FolderChanged("fr", Instead::kAnotherFolder)},
    {"TheFramesFolderReplacedByALink", "fr", false, false, false, InSuite::kNone,
     FolderChanged("fr", Instead::kALink)},
    {"TheKeyFileSavedAgain", "keys", false, false, false, InSuite::kTheEnd,
     [](const std::string& root) {
       std::ofstream(root + "/keys.saved") << ReadFile(root + "/keys");
       fs::rename(root + "/keys.saved", root + "/keys");
     }},
    {"TheKeyFileRemoved", "keys", false, false, false, InSuite::kNone,
     [](const std::string& root) { fs::remove(root + "/keys"); }},
    {"TheKeyFileReplacedByAFifo", "keys", false, false, false, InSuite::kNone,
     [](const std::string& root) {
       fs::remove(root + "/keys");
       mkfifo((root + "/keys").c_str(), 0644);
     }},
    {"ThePictureLinkPointedElsewhere", "p.png", false, true, false, InSuite::kTheEnd,
     [](const std::string& root) {
       fs::create_symlink("b/out.png", root + "/p.png.new");
       fs::rename(root + "/p.png.new", root + "/p.png");
     }},
    {"ThePicturesTemporaryRemovedAndItsNameTaken", "a", false, false, true, InSuite::kTheEnd,
     [](const std::string& root) {
       if (const auto temporary = PicturesTemporary(root)) ReplacedAtOnce(*temporary);
     }},
    {"ThePicturesTemporaryNameTakenByARename", "a", false, false, true, InSuite::kNone,
     [](const std::string& root) {
       if (const auto temporary = PicturesTemporary(root)) {
         std::ofstream(root + "/a/another") << kAnothersFile;
         fs::rename(root + "/a/another", *temporary);
       }
     }},
    // The key file changed in place: before the player's last read of it
    // the run fails, and must keep the other program's frame as it is.
    {"AFrameRemovedAndItsNameTakenAsTheKeysChange", "keys", true, false, false, InSuite::kTheEnd,
     [](const std::string& root) {
       ReplacedAtOnce(root + "/fr/" + FrameName(1));
       std::ofstream(root + "/keys", std::ios::app) << "Enter\n";
     }},
};

void PrintTo(const Change& change, std::ostream* out) {
  *out << change.name;
}

bool WholeTable() {
  const char* sweep = std::getenv("PLAYER_SWEEP");
  return sweep && std::string(sweep) == "all";
}

// What a change did that no model of the tree can show, as it touched the
// run's own files: the names another program put its file under (a
// temporary's, a frame's), and what no name holds any more of what the
// tree held before the run (an old picture that stood under the
// temporary's name once the names were exchanged).
struct Done {
  Files placed;
  std::set<std::string> gone;
  // A name placed held a temporary of the player's not yet named: the run
  // must fail.
  bool temporary_taken = false;
};

// What a change did to the tree, from how it stood before it (`before`)
// and after it (`after`), and as it was made before the run (`made`).
Done DoneBetween(const Files& made, const Files& before, const Files& after) {
  std::set<std::string> old, left;
  for (const auto& [name, what] : made) old.insert(what);
  Done done;
  for (const auto& [name, what] : after) {
    left.insert(what);
    const auto was = before.find(name);
    if (what != kAnothersFile || (was != before.end() && was->second == what)) continue;
    done.placed[name] = what;
    done.temporary_taken |= was != before.end() && name.find(".player-*") != std::string::npos &&
                            !old.count(was->second);
  }
  for (const auto& [name, what] : before) {
    if (old.count(what) && !left.count(what)) done.gone.insert(what);
  }
  return done;
}

// `tree` as it must be once `done` was done to it.
Files With(Files tree, const Done& done) {
  std::erase_if(tree, [&](const auto& file) { return done.gone.count(file.second) > 0; });
  for (const auto& [name, what] : done.placed) tree[name] = what;
  return tree;
}

// The call that strace stops the player after, to hold it at call `at` of
// `calls`: the last before it that is not quiet, as the calls between touch
// nothing.
size_t StoppedAfter(const std::vector<Call>& calls, size_t at) {
  size_t before = at - 1;
  while (before > 0 && kQuietCalls.count(calls[before].name)) --before;
  return before;
}

// Where a change held at call `at` of `calls` falls between the player's
// look at a name and its removal of that name: the name (as the folder
// holds it, its random part masked); else "". No process can tell a file
// put there just then from the one it looked at: no call removes a name
// only while it holds a given file.
std::string BetweenLookAndRemoval(const std::vector<Call>& calls, size_t at) {
  static const std::set<std::string> looks = {"statx", "newfstatat", "fstatat64", "lstat"},
                                     removals = {"unlinkat", "unlink"};
  // The folder's descriptor and the name, the call's first arguments.
  static const std::regex named("^[a-z0-9_]+\\(([^\"]*)\"([^\"]*)\".*");
  const Call& look = calls[StoppedAfter(calls, at)];
  std::smatch looked, removed;
  if (!looks.count(look.name) || !removals.count(calls[at].name) ||
      !std::regex_match(look.line, looked, named) ||
      !std::regex_match(calls[at].line, removed, named) || looked[1] != removed[1] ||
      looked[2] != removed[2]) {
    return "";
  }
  return removed[2];
}

// `done`, with another program's file under the name `removed` that `got`
// no longer holds counted as gone by the change itself: removed in the
// moment between the player's look and its removal, which no process can
// tell.
Done WithUnseenRemoval(Done done, const Files& got, const std::string& removed) {
  std::erase_if(done.placed, [&](const auto& file) {
    return !removed.empty() && fs::path(file.first).filename() == removed && !got.count(file.first);
  });
  return done;
}

// Where a change held at call `at` of `calls` falls between the player's
// last look at a temporary's name and the exchange of that name with its
// file's: the temporary's name and the file's, each as the folder holds it
// (the random part masked); else empty. No call exchanges two names only
// while one holds a given file: a file put under the temporary's name just
// then takes the file's name, and the old file the temporary's.
std::pair<std::string, std::string> BetweenLookAndExchange(const std::vector<Call>& calls,
                                                           size_t at) {
  static const std::regex exchange(
      "^renameat2\\(([0-9]+), \"([^\"]*)\", [0-9]+, \"([^\"]*)\", RENAME_EXCHANGE\\).*"),
      look("^statx\\(([0-9]+), \"([^\"]*)\".*");
  const size_t before = StoppedAfter(calls, at);
  for (size_t e = at; e < calls.size(); ++e) {
    std::smatch exchanged;
    if (!std::regex_match(calls[e].line, exchanged, exchange)) continue;
    for (size_t l = e; l-- > 0;) {
      std::smatch looked;
      if (std::regex_match(calls[l].line, looked, look) && looked[1] == exchanged[1] &&
          looked[2] == exchanged[2]) {
        if (l <= before) return {exchanged[2], exchanged[3]};
        break;
      }
    }
    break;
  }
  return {};
}

// `done`, with another program's file put under the temporary's name
// `exchanged.first` found under the file's name `exchanged.second` instead
// (in the same folder), where `got` holds it there: exchanged in the moment
// between the player's look and the exchange, which no process can tell.
Done WithUnseenExchange(Done done, const Files& got,
                        const std::pair<std::string, std::string>& exchanged) {
  if (exchanged.first.empty()) return done;
  for (const auto& [name, what] : Files(done.placed)) {
    const fs::path path(name);
    const auto still = got.find(name);
    if (path.filename() != exchanged.first || (still != got.end() && still->second == what)) {
      continue;
    }
    const std::string there = (path.parent_path() / exchanged.second).string();
    const auto g = got.find(there);
    if (g == got.end() || g->second != what) continue;
    done.placed.erase(name);
    done.placed[there] = what;
  }
  return done;
}

// `got` without the file that the failing run's line says stays under a
// name of the player's own ("...; the old picture stays as "w/a/out.png.
// player-4242-k3J9xQ""), where it holds an old file: the line names where
// it left it, as it does where another program took the names meanwhile.
Files WithoutOldSaidToStay(Files got, const std::string& said) {
  static const std::regex stays("the old (picture|log) stays as \"w/([^\"]*)\"");
  for (std::sregex_iterator it(said.begin(), said.end(), stays), end; it != end; ++it) {
    const std::string name = Masked((*it)[2]);
    const auto g = got.find(name);
    if (g != got.end() && g->second == "an old " + std::string((*it)[1])) got.erase(g);
  }
  return got;
}

// A run of the player under strace, ended.
struct TracedRun {
  int status = -1;  // the player's wait status
  std::string out, err, trace;
};

class PlayerSweep : public PlayerCommand, public ::testing::WithParamInterface<Change> {
 protected:
  void SetUp() override {
    PlayerCommand::SetUp();
    tree_ = dir_ + "/w";
    model_ = dir_ + "/m";
    trace_ = dir_ + "/trace";
  }

  // The player on the test's tree under strace, every call followed.
  Traced Run() const {
    const std::string picture = GetParam().picture_by_link ? "/p.png" : "/a/out.png";
    return {{"almeno", "@" + tree_ + "/keys", tree_ + picture, "--log", tree_ + "/l/out.log",
             "--each", tree_ + "/fr", "--time", "12:00:00"},
            "",
            trace_,
            dir_ + "/out",
            dir_ + "/err",
            {}};
  }

  // `text` with the test's tree shown as "w".
  std::string Shown(const std::string& text) const {
    std::string line = text;
    for (size_t at = line.find(tree_); at != std::string::npos; at = line.find(tree_, at)) {
      line.replace(at, tree_.size(), "w");
    }
    return line;
  }

  // A run held at call `at` of `calls` (a run's calls, as its trace lists
  // them) while GetParam() changes the tree; what `judged` says of it, given
  // what the change did to the tree (seen through `known`, see TreeOf), or
  // a fault where the player was not held there. strace stops the player as
  // the call before returns: the last that is not quiet, as the calls
  // between touch nothing.
  std::string HeldAt(
      const std::vector<Call>& calls, size_t at, const std::map<std::string, std::string>& known,
      const std::function<std::string(const TracedRun&, const Done&)>& judged) const {
    const size_t before = StoppedAfter(calls, at);
    MakeTree(tree_);
    const Files made = TreeOf(tree_, known);
    HeldPlayer player(Run(), calls[before]);
    if (!player.WaitHeld()) return "FAULT: never held (" + Describe(player.Ended()) + ")";
    const std::vector<Call> so_far = CallsOf(ReadFile(trace_));
    const bool there = !so_far.empty() &&
                       Comparable(so_far.back().line) == Comparable(calls[before].line) &&
                       so_far.back().occurrence == calls[before].occurrence;
    Done done;
    if (there) {
      const Files as_held = TreeOf(tree_, known);
      GetParam().make(tree_);
      done = DoneBetween(made, as_held, TreeOf(tree_, known));
    }
    TracedRun run = Ended(player.GoOn());
    run.err = Shown(run.err);
    if (!there) {
      return "FAULT: held elsewhere, after " +
             (so_far.empty() ? std::string("no call") : Shown(so_far.back().line));
    }
    return judged(run, done);
  }

  // The run that ended with the wait status `status`.
  TracedRun Ended(int status) const {
    return {status, ReadFile(dir_ + "/out"), ReadFile(dir_ + "/err"), ReadFile(trace_)};
  }

  std::string tree_, model_, trace_;
};

// The calls a sweep holds, as indices into a run's calls.
struct Sweep {
  std::vector<size_t> opening;  // those that name the tree or a temporary, from the
                                // first to the making of the last temporary before
                                // the first frame
  std::vector<size_t> ending;   // every call that is neither quiet nor a write of
                                // data, from the last frame's to the exit
  size_t ending_line = 0;       // the write of how the run ended
  size_t names_taken = 0;       // the last rename or link before it
};

Sweep SweepOf(const std::vector<Call>& calls, const std::string& tree, size_t frames) {
  auto first_naming = [&](const std::string& text) {
    for (size_t i = 0; i < calls.size(); ++i) {
      if (calls[i].line.find(text) != std::string::npos) return i;
    }
    return calls.size();
  };
  const size_t first_frame = first_naming('"' + FrameName(1) + '"'),
               last_frame = first_naming('"' + FrameName(frames) + '"');
  Sweep sweep;
  size_t last_temporary = 0;
  for (size_t i = 0; i < first_frame && i < calls.size(); ++i) {
    if (calls[i].line.find(".player-") != std::string::npos) last_temporary = i;
  }
  for (size_t i = 1; i <= last_temporary; ++i) {
    const std::string& line = calls[i].line;
    if (!kQuietCalls.count(calls[i].name) &&
        (Names(line, tree) || line.find(".player-") != std::string::npos)) {
      sweep.opening.push_back(i);
    }
  }
  for (size_t i = last_frame + 1; i < calls.size(); ++i) {
    const bool writes = calls[i].name.find("write") != std::string::npos;
    const bool to_standard = calls[i].line.rfind(calls[i].name + "(1,", 0) == 0 ||
                             calls[i].line.rfind(calls[i].name + "(2,", 0) == 0;
    if (kQuietCalls.count(calls[i].name) || (writes && !to_standard)) continue;
    sweep.ending.push_back(i);
    if (writes && !sweep.ending_line) sweep.ending_line = i;
  }
  const std::set<std::string> naming = {"renameat2", "renameat", "rename", "linkat", "link"};
  for (size_t i = last_frame + 1; i < sweep.ending_line; ++i) {
    if (naming.count(calls[i].name)) sweep.names_taken = i;
  }
  return sweep;
}

// Whether `call` reads through one of the descriptors `fds`.
bool ReadsThrough(const Call& call, const std::set<std::string>& fds) {
  static const std::set<std::string> reads = {"read", "pread64", "readv", "preadv", "preadv2"};
  if (!reads.count(call.name)) return false;
  const size_t open = call.name.size() + 1, comma = call.line.find(',', open);
  return comma != std::string::npos && fds.count(call.line.substr(open, comma - open)) > 0;
}

// The player's last look at the name `path`: the last call that names it
// (with `bytes`, that reads the bytes of the file it names, through a
// descriptor opened on it) after the files took their names and before the
// ending line. A change held at a later call comes after the run. Where no
// call looks then, the ending line's write is the first call after the run.
size_t LastLook(const std::vector<Call>& calls, const Sweep& sweep, const std::string& path,
                bool bytes) {
  static const std::regex opened("^openat\\(.*= ([0-9]+)$"), closed("^close\\(([0-9]+)\\).*");
  std::set<std::string> fds;
  size_t last = sweep.ending_line - 1;
  for (size_t i = 0; i < sweep.ending_line; ++i) {
    std::smatch match;
    if (std::regex_match(calls[i].line, match, opened) && Names(calls[i].line, path)) {
      fds.insert(match[1]);
    } else if (std::regex_match(calls[i].line, match, closed)) {
      fds.erase(match[1]);
    }
    const bool looks = bytes ? ReadsThrough(calls[i], fds) : Names(calls[i].line, path);
    if (i > sweep.names_taken && looks) last = i;
  }
  return last;
}

// What the files must be after a held run.
struct Expected {
  Files as_it_was;                 // every file as it was, the change made
  std::optional<Files> at_end;     // the new files where the names lead at the end
  std::optional<Files> as_before;  // the new files where the names led before the change
};

// What the files must be, from `model`: a tree made as the test's and
// changed as `change` changes it, which no player touches. The picture is
// given as `picture` in it; a run writes `frames` frames, and `known` names
// the bytes of every file.
Expected ExpectedOf(const std::string& model, const Change& change, const std::string& picture,
                    size_t frames, const std::map<std::string, std::string>& known) {
  MakeTree(model);
  // Files by their folder's inode and their name, folders by their inode.
  auto place = [&](const std::string& name) {
    const fs::path path = Leads(model, name).value_or("");
    return std::make_pair(InodeOf(model + "/" + path.parent_path().string()),
                          path.filename().string());
  };
  const auto picture_before = place(picture), log_before = place("l/out.log");
  const ino_t frames_before = InodeOf(model + "/" + Leads(model, "fr").value_or("fr"));
  const ino_t keys_before = InodeOf(model + "/keys");
  const std::string key_bytes = ReadFile(model + "/keys");
  change.make(model);
  Expected expected;
  expected.as_it_was = TreeOf(model, known);
  auto written = [&](const std::optional<std::string>& new_picture,
                     const std::optional<std::string>& new_log,
                     const std::optional<std::string>& folder) -> std::optional<Files> {
    if (!new_picture || !new_log || !folder || !fs::is_directory(model + "/" + *folder)) {
      return std::nullopt;
    }
    Files tree = expected.as_it_was;
    tree[*new_picture] = "the run's picture";
    tree[*new_log] = "the run's log";
    for (unsigned long long n = 1; n <= frames; ++n) {
      tree[(fs::path(*folder) / FrameName(n)).string()] =
          "frame " + std::to_string(n) + " of the run";
    }
    return tree;
  };
  auto moved_to = [&](const std::pair<ino_t, std::string>& file) -> std::optional<std::string> {
    const std::optional<std::string> folder = FolderNumbered(model, file.first);
    if (!folder) return std::nullopt;
    return (fs::path(*folder) / file.second).lexically_normal().string();
  };
  // Where the names lead at the end, for a run that read the key file the
  // name still leads to, and what it still holds.
  struct stat keys;
  if (lstat((model + "/keys").c_str(), &keys) == 0 && S_ISREG(keys.st_mode) &&
      keys.st_ino == keys_before && ReadFile(model + "/keys") == key_bytes) {
    expected.at_end = written(Leads(model, picture), Leads(model, "l/out.log"), Leads(model, "fr"));
  }
  expected.as_before =
      written(moved_to(picture_before), moved_to(log_before), FolderNumbered(model, frames_before));
  return expected;
}

// What a run held while a name changed did, judged: a line that starts
// with "FAULT" where it broke the rules. Before the player's last look at
// the name, the run either ends well with the new files where the names lead
// at the end, or fails in one line (status 1, or 2 when it refuses at the
// start) with every file as it was; after it, the run ends well with the new
// files where the names led before the change. Every file as it was, and
// the new files, are those of the model with what the change `done` did to
// the run's own files: a file another program put under a name stays there
// whatever the run does, and nowhere else is one; a run whose temporary
// another program took before the names were taken fails.
std::string Judged(const TracedRun& run, const Files& got, const Expected& model, const Done& done,
                   bool after_run, bool at_start) {
  Expected expected{With(model.as_it_was, done), std::nullopt, std::nullopt};
  if (model.at_end) expected.at_end = With(*model.at_end, done);
  if (model.as_before) expected.as_before = With(*model.as_before, done);
  const int code = WIFEXITED(run.status) ? WEXITSTATUS(run.status) : -1;
  std::string said = run.err;
  if (!said.empty() && said.back() == '\n') said.pop_back();
  const bool one_line = said.rfind("player: ", 0) == 0 && said.find('\n') == std::string::npos;
  // A run that ends well says nothing but where it left another program's
  // file that it found in the old file's place, which must be there.
  bool noted_only = true;
  {
    static const std::regex noted(
        "player: the old (picture|log) \"[^\"]*\" was replaced during the run by another "
        "file, which stays as \"w/([^\"]*)\"");
    std::istringstream lines(run.err);
    for (std::string line; std::getline(lines, line);) {
      std::smatch note;
      const auto g = std::regex_match(line, note, noted) ? got.find(Masked(note[2])) : got.end();
      noted_only &= g != got.end() && g->second == kAnothersFile;
    }
  }
  const bool ended_well = code == 0 && run.out == "script used up\n" && noted_only;
  std::string others_moved;
  for (const auto& [name, what] : got) {
    const auto e = expected.as_it_was.find(name);
    const bool put = e != expected.as_it_was.end() && e->second == kAnothersFile;
    if (what == kAnothersFile && !put) others_moved += "\n    " + name + ": " + what;
  }
  for (const auto& [name, what] : expected.as_it_was) {
    const auto g = got.find(name);
    if (what == kAnothersFile && (g == got.end() || g->second != what)) {
      others_moved +=
          "\n    " + name + ": " + (g == got.end() ? "nothing" : g->second) + " (not " + what + ")";
    }
  }
  if (!others_moved.empty()) {
    return "FAULT: " +
           (ended_well ? std::string("ended well")
                       : Describe(run.status) + ", standard error \"" + said + "\"") +
           ", another program's file not where it put it" + others_moved;
  }
  if (ended_well && done.temporary_taken) {
    return "FAULT: ended well, though another program took its temporary's name before the "
           "names were taken";
  }
  if (ended_well) {
    if (!after_run && expected.at_end && got == *expected.at_end) {
      return "written where the names lead";
    }
    if (after_run && got == *expected.as_before) return "written, after the run";
    if (got == *expected.as_before) {
      return "FAULT: ended well, written where the names led before the change";
    }
    return "FAULT: ended well, leaving" +
           Differences(got, expected.at_end.value_or(*expected.as_before));
  }
  if ((code == 1 || (code == 2 && at_start)) && run.out.empty() && one_line) {
    const Files left = WithoutOldSaidToStay(got, said);
    if (left != expected.as_it_was) {
      return "FAULT: failed (" + said + "), leaving" + Differences(left, expected.as_it_was);
    }
    return std::string(after_run ? "FAULT: " : "") + "failed (" + said + "), every file as it was";
  }
  return "FAULT: " + Describe(run.status) + ", standard output \"" + run.out +
         "\", standard error \"" + said + "\", leaving" + Differences(got, expected.as_it_was);
}

TEST_P(PlayerSweep, EndsWellOrLeavesEveryFileAsItWas) {
  const Change& change = GetParam();
  if (change.in_suite == InSuite::kNone && !WholeTable()) {
    GTEST_SKIP() << "in the whole table only (PLAYER_SWEEP=all)";
  }
  if (!StraceRuns()) {
    GTEST_SKIP() << "strace cannot run here";
  }
  // A run without a hold: its trace lists the calls, its files are the new
  // ones every run that ends well writes.
  MakeTree(tree_);
  const TracedRun first = Ended(HeldPlayer(Run()).Ended());
  ASSERT_TRUE(WIFEXITED(first.status) && WEXITSTATUS(first.status) == 0)
      << Describe(first.status) << ": " << first.err;
  ASSERT_EQ(first.out, "script used up\n");
  const std::set<std::string> frames = Listing(tree_ + "/fr");
  ASSERT_EQ(frames, (std::set<std::string>{FrameName(1), FrameName(2)}));
  std::map<std::string, std::string> known = {{"an old picture", "an old picture"},
                                              {"an old log\n", "an old log"},
                                              {"1 Enter\n", "the keys"},
                                              {"1 Enter\nEnter\n", "the keys with a key more"},
                                              {kAnothersFile, kAnothersFile},
                                              {"another folder's file\n", "another folder's file"},
                                              {"another picture", "another picture"},
                                              {ReadFile(tree_ + "/a/out.png"), "the run's picture"},
                                              {ReadFile(tree_ + "/l/out.log"), "the run's log"}};
  for (unsigned long long n = 1; n <= frames.size(); ++n) {
    known[ReadFile(tree_ + "/fr/" + FrameName(n))] = "frame " + std::to_string(n) + " of the run";
  }
  const std::vector<Call> calls = CallsOf(first.trace);
  const Sweep sweep = SweepOf(calls, tree_, frames.size());
  ASSERT_FALSE(sweep.ending.empty()) << "no call makes the last frame";
  ASSERT_NE(sweep.ending_line, 0u) << "no call writes how the run ended";
  const size_t last_look =
      LastLook(calls, sweep, tree_ + "/" + change.watched, change.bytes_watched);
  const Expected expected = ExpectedOf(
      model_, change, change.picture_by_link ? "p.png" : "a/out.png", frames.size(), known);
  ASSERT_TRUE(expected.as_before) << "the change lost a folder of the tree";

  std::vector<std::string> table;
  int faults = 0;
  auto hold = [&](size_t at, bool at_start) {
    const bool after_run = !at_start && at > last_look;
    const std::string row = std::string(at_start    ? "start "
                                        : after_run ? "after "
                                                    : "end   ") +
                            std::to_string(at) + " " + Shown(calls[at].line);
    SCOPED_TRACE(row);
    const std::string removed = BetweenLookAndRemoval(calls, at);
    const auto exchanged = BetweenLookAndExchange(calls, at);
    const std::string outcome =
        HeldAt(calls, at, known, [&](const TracedRun& run, const Done& done) {
          const Files got = TreeOf(tree_, known);
          const Done seen =
              WithUnseenExchange(WithUnseenRemoval(done, got, removed), got, exchanged);
          const std::string verdict = Judged(run, got, expected, seen, after_run, at_start);
          const bool unseen = seen.placed.size() < done.placed.size();
          const bool swapped = seen.placed != WithUnseenRemoval(done, got, removed).placed;
          if (verdict.rfind("FAULT", 0) == 0) return verdict;
          return verdict +
                 (unseen ? " (another program's file removed between the player's look and "
                           "its removal, which no process can tell)"
                         : "") +
                 (swapped ? " (another program's file exchanged into the file's name between "
                            "the player's look and the exchange, which no process can tell)"
                          : "");
        });
    const bool fault = outcome.rfind("FAULT", 0) == 0;
    faults += fault;
    EXPECT_FALSE(fault) << outcome;
    table.push_back(row.substr(0, 110) + "\n      -> " + outcome);
  };
  if (change.at_start && (change.in_suite == InSuite::kEveryCall || WholeTable())) {
    for (size_t at : sweep.opening) hold(at, true);
  }
  for (size_t at : sweep.ending) hold(at, false);
  std::cout << change.name << ": " << table.size() << " calls held, " << faults << " faults\n";
  for (const std::string& row : table) std::cout << "  " << row << "\n";
}

INSTANTIATE_TEST_SUITE_P(EachCall, PlayerSweep, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<Change>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
