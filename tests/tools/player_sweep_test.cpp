// The player held at each of its calls on files in turn while one of the
// names it was given changes under it: the folder of the picture, of the
// log or of the frames moved away, or replaced by another folder or by a
// link to one; the key file replaced as an editor saves it (the same bytes,
// a new file), removed, or a FIFO in its place; the picture given as a link
// that is pointed at another file; and another program's file put under a
// name: the picture's temporary removed and a new file made at its name at
// once (where the filesystem gives it the number the removed one freed), or
// another file renamed onto it; another file renamed onto the picture's or
// the log's name; and a frame removed and a new file made at its name as
// the key file changes. Whatever the moment, the run either ends well with
// the new files where the names lead at its end, or fails with every file
// as it was; a change made once the player has looked at the name for the
// last time comes after the run, which then ends well with the new files
// where the names led before the change. Another program's file stays where
// that program put it, whatever the run does (but one put under the name
// the run's new file takes, which a run that ends well may have taken for
// the old file, where it looked at that name after the file came), and a
// run whose temporary another program took before the names were taken
// fails.
//
// Each change is swept in each mode (Mode): the run as it is, a run that
// fails at its end as the names are taken (so that it gives them back), the
// names taken by links where they cannot be exchanged, by renames where
// links are refused too, and the frames made under their names with the
// last one's write failing. In the two that fail, every run must fail with
// every file as it was.
//
// strace holds the player: a trace of one run lists its calls, and in each
// later run strace stops the player (SIGSTOP) as the call before the one to
// hold returns, so the change falls between those two calls however slow
// the machine, and the player goes on when the test sends SIGCONT. The
// calls held are those of the run's end, from the last key's frame to the
// exit, and, for the picture's and the log's folders, those that open the
// files at the start; they come from the trace of a run in the same mode,
// so the sweep follows the player's code as it changes.
//
// Three more columns sweep the calls of the run's end: each call fails in
// turn with an error it can return (judged as the changes are: the run ends
// well, or fails with every file as it was or where its line says it
// stays; it never says that another program changed a name, since none
// did, and a run that ends well after a look at a name failed says where
// the file it could not look at stays), SIGKILL comes at each call in turn
// (each name then holds a whole file, old or new, and beside them is only
// what SIGKILL may leave: the run's frames, and the picture's and the log's
// old or new bytes under their temporaries' names), and another program
// acts while the player is held at each call in turn: it renames its file
// onto the picture's name, onto the log's and onto each name of the
// player's own that stands then (a temporary, the old file's second name,
// its copy, the name it was moved aside to), removes each of those names of
// the player's own, or puts a symbolic link at the picture's name. Its file
// is then never lost nor moved unsaid: it stays where it put it, or where
// the player's line says it stays, or is gone only where the player took it
// for the old file (its first look at the name came after it) or in a
// moment that no process can tell, which the row names. The calls that
// open the files at the start fail in turn too, in the failing column: the
// run then refuses before it starts (status 2, or 1 for a limit reached),
// every file as it was and no temporary left, or goes on as if nothing had
// failed. Each column runs in the four ways the names are taken (exchanged,
// by links, by renames, the old file renamed aside), in a run that ends
// well and in one that fails at its end.
//
// The whole table (every change in every mode at every call, every column
// in every way, every error at every call, every action of another program
// at every call) runs when the environment has PLAYER_SWEEP=all. The suite
// runs the calls of the run's end for one change of each kind in the run as
// it is, the calls of the start too for one of them, one change in each
// other mode, and one or two cases of each column: each call of the start
// and of the end failing with one of its errors, exchanged, in a run that
// ends well and in one that fails at its end; SIGKILL at each call, by
// links, in a run that ends well; and another program at each call, by
// links, in a run that ends well, renaming its file onto each name and
// putting its link (the removals in the whole table only). The checked
// build's suite meets the player at every third moment of each of these
// cases (see kSuiteEvery); the times are in docs/testing.md.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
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
#include <tuple>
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
// ("a/out.png.player-*"), a second one of the same mask marked so, the
// temporaries of one mask in the order of what they hold.
using Files = std::map<std::string, std::string>;

// A name as a tree shows it, without the marks of a second one of its mask.
std::string Base(std::string name) {
  static const std::string again = " (again)";
  while (name.ends_with(again)) name.resize(name.size() - again.size());
  return name;
}

// `tree` with its names marked afresh, as TreeOf marks them.
Files Canonical(const Files& tree) {
  std::multiset<std::pair<std::string, std::string>> shown;
  for (const auto& [name, what] : tree) shown.insert({Base(name), what});
  return NumberedByMask(shown);
}

// Whether `tree` holds `what` under the name `name` or another of its mask.
bool HoldsUnder(const Files& tree, const std::string& name, const std::string& what) {
  return std::any_of(tree.begin(), tree.end(), [&](const auto& file) {
    return file.second == what && Base(file.first) == Base(name);
  });
}

// With `parts`, a file whose bytes begin one of the run's own files, but
// not all of it, shows as a part of it ("part of the run's picture"), an
// empty one as "an empty file".
Files TreeOf(const std::string& root, const std::map<std::string, std::string>& known,
             bool parts = false) {
  static const std::string runs = "the run's ";
  std::multiset<std::pair<std::string, std::string>> shown;
  for (const auto& [name, what] : Tree(root, [&](const std::string& bytes) {
         const auto it = known.find(bytes);
         if (it != known.end()) return it->second;
         if (parts && bytes.empty()) return std::string("an empty file");
         for (const auto& [whole, called] : known) {
           if (parts && called.rfind(runs, 0) == 0 && whole.rfind(bytes, 0) == 0) {
             return "part of " + called;
           }
         }
         return std::to_string(bytes.size()) + " bytes of something else";
       })) {
    shown.insert({Masked(name), what});
  }
  return NumberedByMask(shown);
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

// Another program's file written beside `path` and renamed onto it, as a
// program that saves a file by rename does.
void TakenByARename(const std::string& path) {
  const std::string beside = (fs::path(path).parent_path() / "another").string();
  std::ofstream(beside) << kAnothersFile;
  fs::rename(beside, path);
}

// The picture's temporary (a/out.png.player-PID-XXXXXX) in the tree `root`,
// its path; nothing when there is none. Where the old picture stands aside
// under a name of the same kind (the names taken by links or renames), it
// is the one that holds a picture.
std::optional<std::string> PicturesTemporary(const std::string& root) {
  std::optional<std::string> found;
  for (const std::string& name : TemporariesOf(root + "/a/out.png")) {
    if (name.rfind("out.png.player-", 0) != 0) continue;
    const std::string path = root + "/a/" + name;
    if (!found || ReadFile(path).rfind("\x89PNG", 0) == 0) found = path;
  }
  return found;
}

// What the files of the tree `root` are, by their bytes, once a run as it
// is wrote its picture, its log and `frames` frames there (see TreeOf).
std::map<std::string, std::string> KnownIn(const std::string& root, size_t frames) {
  std::map<std::string, std::string> known = {{"an old picture", "an old picture"},
                                              {"an old log\n", "an old log"},
                                              {"1 Enter\n", "the keys"},
                                              {"1 Enter\nEnter\n", "the keys with a key more"},
                                              {kAnothersFile, kAnothersFile},
                                              {"another folder's file\n", "another folder's file"},
                                              {"another picture", "another picture"},
                                              {ReadFile(root + "/a/out.png"), "the run's picture"},
                                              {ReadFile(root + "/l/out.log"), "the run's log"}};
  for (unsigned long long n = 1; n <= frames; ++n) {
    known[ReadFile(root + "/fr/" + FrameName(n))] = "frame " + std::to_string(n) + " of the run";
  }
  return known;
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
       if (const auto temporary = PicturesTemporary(root)) TakenByARename(*temporary);
     }},
    // Before the run's end, the run either fails with the other program's
    // file under the name, or ends well with its new file there and the
    // other one where its line says it stays, or gone where the player
    // looked at the name after it came (it then took it for the old file).
    {"ThePicturesNameTakenByARename", "a/out.png", false, false, true, InSuite::kTheEnd,
     [](const std::string& root) { TakenByARename(root + "/a/out.png"); }},
    {"TheLogsNameTakenByARename", "l/out.log", false, false, true, InSuite::kNone,
     [](const std::string& root) { TakenByARename(root + "/l/out.log"); }},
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

// What else the run meets, besides the change: each mode is a column of the
// table.
enum class Fault {
  kNone,             // the run as it is
  kEndFails,         // the key file found changed as the names are taken (its
                     // read there cut short), so that the names go back
  kNoExchange,       // renameat2 refused (EINVAL): the names taken by links
  kNoLinks,          // and links refused too (EPERM) from the first after the
                     // frames': by renames
  kFrameWriteFails,  // no /proc/self/fd, so the frames are made under their
                     // names, and the last frame's first write fails (ENOSPC)
};

struct Mode {
  const char* name;  // the end of the case's name; "" for the run as it is
  Fault fault;
  // The change the suite runs in this mode (in the run as it is, each
  // change says).
  const char* in_suite;
};

const Mode kModes[] = {
    {"", Fault::kNone, nullptr},
    {"FailingAtItsEnd", Fault::kEndFails, "ThePicturesNameTakenByARename"},
    {"NoExchange", Fault::kNoExchange, "ThePicturesNameTakenByARename"},
    {"NoExchangeNoLinks", Fault::kNoLinks, "TheLogsNameTakenByARename"},
    {"AFrameWriteFailing", Fault::kFrameWriteFails, "AFrameRemovedAndItsNameTakenAsTheKeysChange"},
};

void PrintTo(const Mode& mode, std::ostream* out) {
  *out << (*mode.name ? mode.name : "the run as it is");
}

// Whether a run in `mode` fails whatever the change: then every row must
// fail, every file as it was.
bool MustFail(const Mode& mode) {
  return mode.fault == Fault::kEndFails || mode.fault == Fault::kFrameWriteFails;
}

bool WholeTable() {
  const char* sweep = std::getenv("PLAYER_SWEEP");
  return sweep && std::string(sweep) == "all";
}

// The checked build runs the player several times slower, and its memory
// checks need the paths that the sweep's moments open, which neighbouring
// moments share, rather than every moment, which the normal build judges:
// there a case of the suite meets the player at every third of its moments
// only (the whole table at every one), so that it takes a third of the
// time.
#if defined(__SANITIZE_ADDRESS__)
constexpr size_t kSuiteEvery = 3;
#else
constexpr size_t kSuiteEvery = 1;
#endif

// Whether a case meets the player at its moment `nth` (from 0).
bool Met(size_t nth) {
  return WholeTable() || nth % kSuiteEvery == 0;
}

// Whether the suite runs `change` in `mode` (at the calls of the run's
// end).
bool InTheSuite(const Change& change, const Mode& mode) {
  if (mode.fault == Fault::kNone) return change.in_suite != InSuite::kNone;
  return change.name == std::string(mode.in_suite);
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
  // Names whose other program's file the player took in a moment no
  // process can tell (see WithUnseenRemoval): gone, unless the run's own
  // file holds the name now.
  std::set<std::string> lost;
  // The tree as it stood just before the change.
  Files before;
};

// What a change did to the tree, from how it stood before it (`before`)
// and after it (`after`), and as it was made before the run (`made`).
Done DoneBetween(const Files& made, const Files& before, const Files& after) {
  std::set<std::string> old, left;
  for (const auto& [name, what] : made) old.insert(what);
  // How many names held each file before the change.
  std::map<std::string, int> names;
  for (const auto& [name, what] : before) ++names[what];
  Done done;
  done.before = before;
  for (const auto& [name, what] : after) {
    left.insert(what);
    const auto was = before.find(name);
    if (what != kAnothersFile || (was != before.end() && was->second == what)) continue;
    done.placed[name] = what;
    // A temporary that held a new file under no other name yet.
    done.temporary_taken |= was != before.end() && name.find(".player-*") != std::string::npos &&
                            !old.count(was->second) && names[was->second] == 1;
  }
  for (const auto& [name, what] : before) {
    if (old.count(what) && !left.count(what)) done.gone.insert(what);
  }
  return done;
}

// `tree` as it must be once `done` was done to it.
Files With(Files tree, const Done& done) {
  std::erase_if(tree, [&](const auto& file) {
    return done.gone.count(file.second) > 0 ||
           (file.second == kAnothersFile &&
            std::any_of(done.lost.begin(), done.lost.end(),
                        [&](const std::string& name) { return Base(name) == Base(file.first); }));
  });
  // A temporary's name (masked) is one more of its mask.
  std::multiset<std::pair<std::string, std::string>> temporaries;
  for (const auto& [name, what] : done.placed) {
    if (name.find(".player-*") == std::string::npos) {
      tree[name] = what;
    } else {
      temporaries.insert({Base(name), what});
    }
  }
  for (const auto& [name, what] : tree) temporaries.insert({Base(name), what});
  return NumberedByMask(temporaries);
}

// `done` as a run that ended well leaves it: another program's file put
// under a name that the run's new file took (in `at_end`, the tree the run
// must leave) stays where the run's note for that file says (`noted`:
// "picture" or "log", and the place), or is gone where the player looked at
// that name after the file came (`looked`): it took it for the old file.
// `unlooked` gets the names where neither holds, `said` how each was left.
// With `first_look`, `looked` holds the names whose first look came after
// the file.
Done TakenForOld(Done done, const Files& at_end, const std::map<std::string, std::string>& noted,
                 const std::set<std::string>& looked, std::string& unlooked, std::string& said,
                 bool first_look = false) {
  static const std::string runs = "the run's ";
  for (const auto& [name, what] : Files(done.placed)) {
    const auto there = at_end.find(name);
    if (there == at_end.end() || there->second.rfind(runs, 0) != 0) continue;
    done.placed.erase(name);
    const std::string kind = there->second.substr(runs.size());
    if (const auto note = noted.find(kind); note != noted.end()) {
      done.placed[note->second] = what;
      said += " (another program's file put under " + name + " stays as " + note->second +
              ", as the run says)";
    } else if (looked.count(name)) {
      said += " (another program's file put under " + name + " taken for the old " + kind +
              (first_look ? ": the player's first look at the name came after it)"
                          : ": the player looked at the name after it came)");
    } else {
      unlooked += (unlooked.empty() ? "" : ", ") + name;
    }
  }
  return done;
}

// The call that strace stops the player after, to hold it at call `at` of
// `calls`: the last before it that is neither quiet nor of a kind in
// `passed`, as the calls between touch nothing. (A mode whose strace fails
// calls of a kind passes over that kind: strace keeps one injection for each
// kind of call, so it cannot hold the player after one of them. Such a call
// that strace failed did nothing, and a write through a descriptor touches
// no name, so the change made just before it falls where it would after.)
size_t StoppedAfter(const std::vector<Call>& calls, size_t at,
                    const std::set<std::string>& passed) {
  size_t before = at - 1;
  while (before > 0 && (kQuietCalls.count(calls[before].name) || passed.count(calls[before].name)))
    --before;
  return before;
}

// Where a change held at call `at` of `calls` falls between the player's
// look at a name (its status, or its handle) and a call that takes the
// name from whatever stands there: its removal, or a rename onto it once
// the look found it free (where the filesystem cannot rename without
// replacing). The name (as the folder holds it, its random part masked)
// and how it went ("removal" or "rename"); else both empty. No process can
// tell a file put there just then from the one it looked at: no call
// removes a name only while it holds a given file, nor renames onto a name
// only while it is free.
struct UnseenLoss {
  std::string name, how;
};

UnseenLoss BetweenLookAndRemoval(const std::vector<Call>& calls, size_t at,
                                 const std::set<std::string>& passed) {
  static const std::set<std::string> looks = {"statx", "newfstatat", "fstatat64", "lstat",
                                              "name_to_handle_at"},
                                     removals = {"unlinkat", "unlink"};
  // The folder's descriptor and the name, the call's first arguments; of a
  // rename, the name it takes.
  static const std::regex named("^[a-z0-9_]+\\(([^\"]*)\"([^\"]*)\".*"),
      renamed("^renameat\\([0-9]+, \"[^\"]*\", ([0-9]+, )\"([^\"]*)\"\\) = 0$");
  const Call& look = calls[StoppedAfter(calls, at, passed)];
  std::smatch looked, taken;
  const bool removal =
                 removals.count(calls[at].name) && std::regex_match(calls[at].line, taken, named),
             rename = !removal && std::regex_match(calls[at].line, taken, renamed);
  if (!looks.count(look.name) || !(removal || rename) ||
      !std::regex_match(look.line, looked, named) || looked[1] != taken[1] ||
      looked[2] != taken[2]) {
    return {};
  }
  return {taken[2], removal ? "removal" : "rename"};
}

// `done`, with another program's file under the name `lost.name` that
// `got` no longer holds there counted as gone by the change itself: taken
// in the moment between the player's look and the call that took the name,
// which no process can tell.
Done WithUnseenRemoval(Done done, const Files& got, const UnseenLoss& lost) {
  for (const auto& [name, what] : Files(done.placed)) {
    if (lost.name.empty() || Base(fs::path(name).filename()) != lost.name ||
        HoldsUnder(got, name, what)) {
      continue;
    }
    done.placed.erase(name);
    done.lost.insert(name);
  }
  return done;
}

// How a temporary took its file's name just after a change held at call
// `at` of `calls` fell between the player's last look at the temporary's
// name and that move (an exchange, a link or a rename): the move, the
// temporary's name and the file's, each as the folder holds it (the random
// part masked); else all empty. No call moves a name only while it holds a
// given file: a file put under the temporary's name just then takes the
// file's name (by a link, keeping its own too), and after an exchange the
// old file the temporary's; and an exchange moves either way, so a file put
// under the file's name between the looks at both names and an exchange
// that gives the names back (`back`) goes under the temporary's. Nor does an
// exchange say what it moved: a file
// put under the temporary's name between an exchange and the player's look
// at what it moved there (`after` the exchange) is taken for one that stood
// under the file's name just before it, and goes where that one goes.
struct UnseenMove {
  std::string how, temporary, file;
  bool after = false;
  bool back = false;  // an exchange that gives the names back
};

UnseenMove BetweenLookAndMove(const std::vector<Call>& calls, size_t at,
                              const std::set<std::string>& passed) {
  static const std::regex move(
      "^(renameat2|renameat|linkat)\\(([0-9]+), \"([^\"]*)\", [0-9]+, \"([^\"]*)\"(, "
      "([A-Z_0-9]+))?\\) = 0$"),
      look("^statx\\(([0-9]+), \"([^\"]*)\".*");
  const size_t before = StoppedAfter(calls, at, passed);
  static const std::regex exchange(
      "^renameat2\\(([0-9]+), \"([^\"]*)\", [0-9]+, \"([^\"]*)\", RENAME_EXCHANGE\\) = 0$");
  for (size_t e = before + 1; e-- > 0;) {
    std::smatch exchanged;
    if (!std::regex_match(calls[e].line, exchanged, exchange)) continue;
    const std::string holds = "openat(" + exchanged[1].str() + ", \"" + exchanged[2].str() + "\",";
    for (size_t l = e + 1; l < calls.size(); ++l) {
      if (calls[l].line.rfind(holds, 0) != 0 || calls[l].line.find("O_PATH") == std::string::npos) {
        continue;
      }
      if (l > before) return {"exchange", exchanged[2], exchanged[3], true};
      break;
    }
    break;
  }
  for (size_t m = at; m < calls.size(); ++m) {
    std::smatch moved;
    if (!std::regex_match(calls[m].line, moved, move) ||
        moved[3].str().find(".player-") == std::string::npos ||
        moved[4].str().find(".player-") != std::string::npos) {
      continue;
    }
    const std::string how = moved[1] == "linkat"            ? "link"
                            : moved[6] == "RENAME_EXCHANGE" ? "exchange"
                                                            : "rename";
    // The look at the temporary's name; for an exchange that gives a name
    // back, the look at the file's name just before it too.
    size_t first_look = calls.size();
    for (size_t l = m; l-- > 0;) {
      std::smatch looked;
      if (std::regex_match(calls[l].line, looked, look) && looked[1] == moved[2] &&
          looked[2] == moved[3]) {
        first_look = l;
        break;
      }
    }
    bool back = false;
    for (size_t l = m; how == "exchange" && l-- > 0 && m - l <= 3;) {
      std::smatch looked;
      if (std::regex_match(calls[l].line, looked, look) && looked[1] == moved[2] &&
          looked[2] == moved[4]) {
        first_look = std::min(first_look, l);
        back = true;
      }
    }
    if (first_look <= before) return {how, moved[3], moved[4], false, back};
    break;
  }
  return {};
}

// `done`, with another program's file put under the temporary's name found
// under the file's name too (in the same folder), where `got` holds it
// there, and no longer under the temporary's where `got` does not: moved in
// the moment between the player's look and its move, which no process can
// tell.
Done WithUnseenMove(Done done, const Files& got, const UnseenMove& move) {
  if (move.how.empty()) return done;
  for (const auto& [name, what] : Files(done.placed)) {
    const fs::path path(name);
    const std::string base = Base(path.filename());
    // An exchange moves a file either way: one put under the file's name
    // goes under the temporary's.
    const bool from_temporary = base == move.temporary;
    if (!from_temporary && !(move.back && base == move.file)) continue;
    const std::string there =
        (path.parent_path() / (from_temporary ? move.file : move.temporary)).string();
    if (!HoldsUnder(got, there, what)) continue;
    if (!HoldsUnder(got, name, what)) done.placed.erase(name);
    done.placed[there] = what;
    // The file's name then holds what the temporary's held just before.
    const auto back = std::find_if(done.before.begin(), done.before.end(),
                                   [&](const auto& file) { return Base(file.first) == there; });
    if (!from_temporary && back != done.before.end()) done.placed[name] = back->second;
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
    const std::string name = Masked((*it)[2]), old = "an old " + std::string((*it)[1]);
    const auto g = std::find_if(got.begin(), got.end(), [&](const auto& file) {
      return Base(file.first) == name && file.second == old;
    });
    if (g != got.end()) got.erase(g);
  }
  return Canonical(got);
}

// `got` without the new file a failed run says it left under the file's
// name ("...; the new picture stays as "w/a/out.png""), where another
// program removed the old file from the name of the player's own it had
// gone to (no name holds it any more, so the name cannot be given back to
// it): the new file then stays, and the line says so.
Files WithNewSaidToStayForGone(Files got, const std::string& said,
                               const std::set<std::string>& gone) {
  static const std::regex stays("the new (picture|log) stays as \"w/([^\"]*)\"");
  for (std::sregex_iterator it(said.begin(), said.end(), stays), end; it != end; ++it) {
    const std::string kind = (*it)[1], name = (*it)[2];
    const auto g = got.find(name);
    if (gone.count("an old " + kind) && g != got.end() && g->second == "the run's " + kind) {
      got.erase(g);
    }
  }
  return got;
}

// A run of the player under strace, ended.
struct TracedRun {
  int status = -1;  // the player's wait status
  std::string out, err, trace;
  size_t held_after = 0;  // of a held run: how many of its calls came before the hold
};

// How a mode's faults are made: strace's options (its injections, and the
// library preloaded into the player with the variables that tell it what to
// fail), and the kinds of call that strace fails, after which the player is
// never held (see StoppedAfter).
struct Faults {
  std::vector<std::string> strace;
  std::set<std::string> passed;
};

// The player run on the test's tree (see MakeTree) under strace.
class SweptPlayer : public PlayerCommand {
 protected:
  void SetUp() override {
    PlayerCommand::SetUp();
    tree_ = dir_ + "/w";
    model_ = dir_ + "/m";
    trace_ = dir_ + "/trace";
  }

  // The player on the test's tree under strace, every call followed, the
  // picture given as `picture` in it, with the faults that strace's options
  // `faults` make.
  Traced Run(const std::vector<std::string>& faults, const std::string& picture) const {
    return {{"almeno", "@" + tree_ + "/keys", tree_ + "/" + picture, "--log", tree_ + "/l/out.log",
             "--each", tree_ + "/fr", "--time", "12:00:00"},
            "",
            trace_,
            dir_ + "/out",
            dir_ + "/err",
            faults};
  }

  // strace's options that preload the library that fails calls, told what
  // to fail by `settings` ("NAME=VALUE").
  static std::vector<std::string> Refusing(const std::vector<std::string>& settings) {
    std::vector<std::string> options = {"-E", "LD_PRELOAD=" + PreloadFor(REFUSED_CALLS_PATH)};
    for (const std::string& setting : settings) options.insert(options.end(), {"-E", setting});
    return options;
  }

  // The setting of the preloaded library that makes a run with the calls
  // `calls` fail at its end: the last read of the key file that gives
  // bytes, the one that judges it as the names are taken, cut short, so
  // that it finds the file changed. "" where there is none.
  std::string EndFailing(const std::vector<Call>& calls) const {
    static const std::regex opened("^openat\\(.*= ([0-9]+)$"),
        read_bytes("^pread64\\(([0-9]+),.*= [1-9][0-9]*$");
    std::string keys;
    int reads = 0, last = 0;
    for (const Call& call : calls) {
      std::smatch match;
      if (keys.empty() && std::regex_match(call.line, match, opened) &&
          Names(call.line, tree_ + "/keys")) {
        keys = match[1];
      }
      if (call.name != "pread64" || keys.empty() ||
          call.line.rfind("pread64(" + keys + ",", 0) != 0) {
        continue;
      }
      ++reads;
      if (std::regex_match(call.line, match, read_bytes)) last = reads;
    }
    return last == 0 ? "" : "EMPTY_READ=" + keys + ":" + std::to_string(last);
  }

  // The setting of the preloaded library that refuses every link after
  // those of the `frames` frames in a run with the calls `calls`; "" where
  // no link names the last frame.
  static std::string LinksRefusedAfterFrames(const std::vector<Call>& calls, size_t frames) {
    int links = 0, frames_links = 0;
    for (const Call& call : calls) {
      links += call.name == "linkat";
      if (call.name == "linkat" &&
          call.line.find('"' + FrameName(frames) + '"') != std::string::npos) {
        frames_links = links;
      }
    }
    return frames_links == 0 ? "" : "REFUSED_LINKS_FROM=" + std::to_string(frames_links + 1);
  }

  // `text` with the test's tree shown as "w".
  std::string Shown(const std::string& text) const {
    std::string line = text;
    for (size_t at = line.find(tree_); at != std::string::npos; at = line.find(tree_, at)) {
      line.replace(at, tree_.size(), "w");
    }
    return line;
  }

  // The run that ended with the wait status `status`.
  TracedRun Ended(int status) const {
    return {status, ReadFile(dir_ + "/out"), ReadFile(dir_ + "/err"), ReadFile(trace_)};
  }

  std::string tree_, model_, trace_;
};

class PlayerSweep : public SweptPlayer,
                    public ::testing::WithParamInterface<std::tuple<Change, Mode>> {
 protected:
  const Change& change() const { return std::get<0>(GetParam()); }
  const Mode& mode() const { return std::get<1>(GetParam()); }

  // The player on the test's tree under strace, every call followed, with
  // the faults that strace's options `faults` make.
  Traced Run(const std::vector<std::string>& faults = {}) const {
    return SweptPlayer::Run(faults, change().picture_by_link ? "p.png" : "a/out.png");
  }

  // The faults of mode(), found from `calls`, the calls of a run as it is
  // that wrote `frames` frames; where finding them needs a run of its own
  // (the frames' writes, once they are made under their names), it runs on
  // a fresh tree. Empty options, and `why` said, where they cannot be found.
  Faults FaultsOf(const std::vector<Call>& calls, size_t frames, std::string& why) const {
    switch (mode().fault) {
      case Fault::kNone:
        return {};
      case Fault::kEndFails: {
        const std::string failing = EndFailing(calls);
        if (failing.empty()) why = "no read of the key file gives bytes";
        if (failing.empty()) return {};
        return {Refusing({failing}), {}};
      }
      case Fault::kNoExchange:
        return {{"-e", "inject=renameat2:error=EINVAL"}, {"renameat2"}};
      case Fault::kNoLinks: {
        // Links are refused from the first after the last frame's.
        const std::string refused = LinksRefusedAfterFrames(calls, frames);
        if (refused.empty()) why = "no link names the last frame";
        if (refused.empty()) return {};
        Faults faults{Refusing({refused}), {"renameat2"}};
        faults.strace.insert(faults.strace.end(), {"-e", "inject=renameat2:error=EINVAL"});
        return faults;
      }
      case Fault::kFrameWriteFails: {
        // The last frame's first write, in a run whose frames are made
        // under their names.
        const std::vector<std::string> named = Refusing({"NO_PROC_FD=1"});
        MakeTree(tree_);
        HeldPlayer(Run(named)).Ended();
        static const std::regex made("^openat\\(.*O_CREAT.*= ([0-9]+)$");
        std::string fd;
        for (const Call& call : CallsOf(ReadFile(trace_))) {
          std::smatch match;
          if (std::regex_match(call.line, match, made) &&
              call.line.find('"' + FrameName(frames) + '"') != std::string::npos) {
            fd = match[1];
          } else if (!fd.empty() && call.line.rfind("write(" + fd + ",", 0) == 0) {
            Faults faults{named, {"write"}};
            faults.strace.insert(faults.strace.end(), {"-e", "inject=write:error=ENOSPC:when=" +
                                                                 std::to_string(call.occurrence)});
            return faults;
          }
        }
        why = "no write to the last frame made under its name";
        return {};
      }
    }
    return {};
  }

  // A run held at call `at` of `calls` (a run's calls, as its trace lists
  // them) while change() changes the tree, with the faults `faults` made;
  // what `judged` says of it, given what the change did to the tree (seen
  // through `known`, see TreeOf), or a fault where the player was not held
  // there. strace stops the player as the call before returns: the last
  // that is not quiet or passed over, as the calls between touch nothing.
  std::string HeldAt(
      const std::vector<Call>& calls, size_t at, const std::map<std::string, std::string>& known,
      const Faults& faults,
      const std::function<std::string(const TracedRun&, const Done&)>& judged) const {
    const size_t before = StoppedAfter(calls, at, faults.passed);
    MakeTree(tree_);
    const Files made = TreeOf(tree_, known);
    HeldPlayer player(Run(faults.strace), calls[before]);
    if (!player.WaitHeld()) return "FAULT: never held (" + Describe(player.Ended()) + ")";
    const std::vector<Call> so_far = CallsOf(ReadFile(trace_));
    const bool there = !so_far.empty() &&
                       Comparable(so_far.back().line) == Comparable(calls[before].line) &&
                       so_far.back().occurrence == calls[before].occurrence;
    Done done;
    if (there) {
      const Files as_held = TreeOf(tree_, known);
      change().make(tree_);
      done = DoneBetween(made, as_held, TreeOf(tree_, known));
    }
    TracedRun run = Ended(player.GoOn());
    run.err = Shown(run.err);
    run.held_after = so_far.size();
    if (!there) {
      return "FAULT: held elsewhere, after " +
             (so_far.empty() ? std::string("no call") : Shown(so_far.back().line));
    }
    return judged(run, done);
  }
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

// The names of the tree `tree` (as "a/out.png") that the calls `calls`
// from `from` on (before `to`) look at as files to replace, until the run
// says how it ended: each opened O_PATH through a descriptor the player
// opened on its folder.
std::set<std::string> LookedAt(const std::vector<Call>& calls, size_t from, const std::string& tree,
                               size_t to = std::string::npos) {
  static const std::regex folder(
      "^openat\\(AT_FDCWD, \"([^\"]*)\", [^)]*O_DIRECTORY[^)]*\\) = ([0-9]+)$"),
      closed("^close\\(([0-9]+)\\).*"),
      looked("^openat\\(([0-9]+), \"([^\"/]*)\", [^)]*O_PATH[^)]*\\) = [0-9]+$");
  std::map<std::string, std::string> folders;  // by descriptor, as paths in the tree
  std::set<std::string> names;
  for (size_t i = 0; i < calls.size(); ++i) {
    const std::string& line = calls[i].line;
    if (i >= to) break;
    if (i >= from && (line.rfind("write(1,", 0) == 0 || line.rfind("write(2,", 0) == 0)) break;
    std::smatch match;
    if (std::regex_match(line, match, folder)) {
      const fs::path inside = fs::path(match[1].str()).lexically_relative(tree);
      folders.erase(match[2]);
      if (!inside.empty() && *inside.begin() != "..") folders[match[2]] = inside.string();
    } else if (std::regex_match(line, match, closed)) {
      folders.erase(match[1]);
    } else if (i >= from && std::regex_match(line, match, looked) && folders.count(match[1])) {
      names.insert(folders[match[1]] + "/" + match[2].str());
    }
  }
  return names;
}

// Where a row's change fell, as its judge needs it.
struct Moment {
  bool after_run = false;  // after the player's last look at the name
  bool at_start = false;   // while the files were opened at the start
  bool must_fail = false;  // in a run made to fail at its end
  // The names of the tree the player looked at as files to replace after
  // the change (see LookedAt); with `first_look`, those it looked at first
  // after the change (see FirstLookedAt).
  std::set<std::string> looked;
  bool first_look = false;
};

// `got` of a failed run with another program's file that the line says
// stays under a temporary's name ("...; another file stays as "w/a/out.png.
// player-4242-k3J9xQ"") counted under the file's name, where the model
// (`as_it_was`) has another program's file, and only where the line also
// says where the new file that holds that name now stays ("; the new
// picture stays as "w/a/out.png""): a file renamed onto the file's name
// just before the exchange cannot be told from one renamed onto the
// temporary's just after it, and is moved no more, its place said.
Files WithOtherSaidToStay(Files got, const std::string& said, const Files& as_it_was) {
  static const std::regex stays("another file stays as \"w/([^\"]*)\"");
  bool moved = false;
  for (std::sregex_iterator it(said.begin(), said.end(), stays), end; it != end; ++it) {
    const std::string name = Masked((*it)[1]);
    const size_t mark = name.rfind(".player-");
    if (mark == std::string::npos) continue;
    const std::string file = name.substr(0, mark);
    const auto model = as_it_was.find(file);
    if (model == as_it_was.end() || model->second != kAnothersFile) continue;
    const auto g = std::find_if(got.begin(), got.end(), [&](const auto& f) {
      return Base(f.first) == name && f.second == kAnothersFile;
    });
    const auto there = got.find(file);
    const bool new_said =
        there != got.end() &&
        std::regex_search(said,
                          std::regex("the new (picture|log) stays as \"w/" +
                                     std::regex_replace(file, std::regex("[.]"), "\\.") + "\"")) &&
        there->second.rfind("the run's ", 0) == 0;
    if (g == got.end() || !new_said) continue;
    got.erase(g);
    got[file] = kAnothersFile;
    moved = true;
  }
  return moved ? Canonical(got) : got;
}

// What a run held while a name changed did, judged: a line that starts
// with "FAULT" where it broke the rules. Before the player's last look at
// the name, the run either ends well with the new files where the names lead
// at the end, or fails in one line (status 1, or 2 when it refuses at the
// start) with every file as it was; after it, the run ends well with the new
// files where the names led before the change; a run made to fail at its
// end fails, whenever the change came. Every file as it was, and the new
// files, are those of the model with what the change `done` did to the
// run's own files: a file another program put under a name stays there
// whatever the run does, and nowhere else is one (but under a name that the
// run's new file took, in a run that ends well: there the player may have
// taken it for the old file, see TakenForOld); a run whose temporary
// another program took before the names were taken fails.
std::string Judged(const TracedRun& run, const Files& tree, const Expected& model, const Done& done,
                   const Moment& moment) {
  const int code = WIFEXITED(run.status) ? WEXITSTATUS(run.status) : -1;
  std::string said = run.err;
  if (!said.empty() && said.back() == '\n') said.pop_back();
  const bool one_line = said.rfind("player: ", 0) == 0 && said.find('\n') == std::string::npos;
  // A run that ends well says nothing but where it left another program's
  // file that it found in the old file's place, which must be there.
  bool noted_only = true;
  std::map<std::string, std::string> noted;
  {
    static const std::regex note_line(
        "player: the old (picture|log) \"[^\"]*\" was replaced during the run by another "
        "file, which stays as \"w/([^\"]*)\"");
    // Or another program's file found under a name the player made, left
    // there: where that program put it.
    static const std::regex found_line(
        "player: another file took a name the player made beside the (picture|log) \"[^\"]*\" "
        "during the run, and stays as \"w/([^\"]*)\"");
    std::istringstream lines(run.err);
    for (std::string line; std::getline(lines, line);) {
      std::smatch note;
      const bool is_note = std::regex_match(line, note, note_line);
      if (is_note) noted[note[1]] = Masked(note[2]);
      const bool is_found = !is_note && std::regex_match(line, note, found_line);
      const auto g = is_note || is_found ? tree.find(Masked(note[2])) : tree.end();
      noted_only &= g != tree.end() && g->second == kAnothersFile;
    }
  }
  const bool ended_well = code == 0 && run.out == "script used up\n" && noted_only;
  // A failed run may leave another program's file under the temporary's
  // name where its line says so (see WithOtherSaidToStay).
  const Files got =
      ended_well ? tree : WithOtherSaidToStay(tree, said, With(model.as_it_was, done));
  std::string unlooked, taken;
  const Done at_end = ended_well && !moment.after_run && model.at_end
                          ? TakenForOld(done, *model.at_end, noted, moment.looked, unlooked, taken,
                                        moment.first_look)
                          : done;
  Expected expected{With(model.as_it_was, done), std::nullopt, std::nullopt};
  if (model.at_end) expected.at_end = With(*model.at_end, at_end);
  if (model.as_before) expected.as_before = With(*model.as_before, done);
  // Where another program's files must be, as the run ended.
  const Files& theirs = !ended_well                            ? expected.as_it_was
                        : moment.after_run || !expected.at_end ? *expected.as_before
                                                               : *expected.at_end;
  // Counted by the mask of a name: the temporaries of one mask may stand
  // in another order beside the player's own.
  std::map<std::string, int> more;
  for (const auto& [name, what] : got) more[Base(name)] += what == kAnothersFile;
  for (const auto& [name, what] : theirs) more[Base(name)] -= what == kAnothersFile;
  std::string others_moved;
  for (const auto& [name, extra] : more) {
    const auto g = got.find(name);
    if (extra > 0) others_moved += "\n    " + name + ": " + std::string(kAnothersFile);
    if (extra < 0) {
      others_moved += "\n    " + name + ": " + (g == got.end() ? "nothing" : g->second) + " (not " +
                      kAnothersFile + ")";
    }
  }
  if (!others_moved.empty()) {
    return "FAULT: " +
           (ended_well ? std::string("ended well")
                       : Describe(run.status) + ", standard error \"" + said + "\"") +
           ", another program's file not where it put it" + others_moved;
  }
  if (!unlooked.empty()) {
    return "FAULT: ended well, and another program's file put under " + unlooked +
           " is gone, though no line says where it stays and the player " +
           (moment.first_look ? "looked at the name first before it came"
                              : "did not look at the name after it came");
  }
  if (ended_well && moment.must_fail) {
    return "FAULT: ended well, though the run was made to fail at its end";
  }
  if (ended_well && done.temporary_taken) {
    return "FAULT: ended well, though another program took its temporary's name before the "
           "names were taken";
  }
  if (ended_well) {
    if (!moment.after_run && expected.at_end && got == *expected.at_end) {
      return "written where the names lead" + taken;
    }
    if (moment.after_run && got == *expected.as_before) return "written, after the run";
    if (got == *expected.as_before) {
      return "FAULT: ended well, written where the names led before the change";
    }
    return "FAULT: ended well, leaving" +
           Differences(got, expected.at_end.value_or(*expected.as_before));
  }
  if ((code == 1 || (code == 2 && moment.at_start)) && run.out.empty() && one_line) {
    const Files left = WithNewSaidToStayForGone(WithoutOldSaidToStay(got, said), said, done.gone);
    if (left != expected.as_it_was) {
      return "FAULT: failed (" + said + "), leaving" + Differences(left, expected.as_it_was);
    }
    return std::string(moment.after_run ? "FAULT: " : "") + "failed (" + said +
           "), every file as it was";
  }
  return "FAULT: " + Describe(run.status) + ", standard output \"" + run.out +
         "\", standard error \"" + said + "\", leaving" + Differences(got, expected.as_it_was);
}

// What became of another program's file in a moment that no process can
// tell (see WithUnseenRemoval and WithUnseenMove), said for a row.
std::string UnseenSaid(const Done& kept, const Done& seen, const UnseenLoss& lost,
                       const UnseenMove& move) {
  std::string unseen;
  if (!kept.lost.empty()) {
    unseen += lost.how == "removal"
                  ? " (another program's file removed between the player's look and its "
                    "removal, which no process can tell)"
                  : " (another program's file renamed over between the player's look, "
                    "which found the name free or holding the file it looked at, and the rename, "
                    "which no process can tell)";
  }
  if (seen.placed != kept.placed) {
    unseen += move.after ? " (another program's file put under the temporary's name "
                           "between the exchange and the player's look at what it moved "
                           "there, taken for that, which no process can tell)"
              : move.how == "exchange"
                  ? " (another program's file exchanged into the file's name between "
                    "the player's look and the exchange, which no process can tell)"
                  : " (another program's file " +
                        std::string(move.how == "link" ? "linked" : "renamed") +
                        " into the file's name between the player's look and the " + move.how +
                        ", which no process can tell)";
  }
  return unseen;
}

TEST_P(PlayerSweep, EndsWellOrLeavesEveryFileAsItWas) {
  if (!InTheSuite(change(), mode()) && !WholeTable()) {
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
  const std::map<std::string, std::string> known = KnownIn(tree_, frames.size());
  const Files written = TreeOf(tree_, known);

  // The mode's faults, and a run that meets them without a hold: its calls
  // are those held, and it ends as every run of the mode that nothing
  // changes does.
  std::string why;
  const Faults faults = FaultsOf(CallsOf(first.trace), frames.size(), why);
  ASSERT_EQ(why, "");
  MakeTree(tree_);
  const Files made = TreeOf(tree_, known);
  const TracedRun unheld = Ended(HeldPlayer(Run(faults.strace)).Ended());
  const std::vector<Call> calls = CallsOf(unheld.trace);
  auto taken_by = [&](const std::string& call) {
    return std::any_of(calls.begin(), calls.end(), [&](const Call& c) {
      return c.name == call && c.line.find(".player-") != std::string::npos;
    });
  };
  switch (mode().fault) {
    case Fault::kNone:
      break;
    case Fault::kEndFails:
    case Fault::kFrameWriteFails:
      EXPECT_EQ(Shown(unheld.err), mode().fault == Fault::kEndFails
                                       ? "player: the keys \"w/keys\" changed during the run\n"
                                       : "player: cannot write \"w/fr/" + FrameName(frames.size()) +
                                             "\": No space left on device\n");
      EXPECT_EQ(TreeOf(tree_, known), made) << "the run made to fail left files changed";
      break;
    case Fault::kNoExchange:
    case Fault::kNoLinks:
      ASSERT_EQ(unheld.err, "");
      EXPECT_EQ(TreeOf(tree_, known), written);
      EXPECT_TRUE(mode().fault == Fault::kNoExchange ? taken_by("linkat") : taken_by("renameat"))
          << "the names were not taken as the mode makes them";
      break;
  }

  const Sweep sweep = SweepOf(calls, tree_, frames.size());
  ASSERT_FALSE(sweep.ending.empty()) << "no call makes the last frame";
  ASSERT_NE(sweep.ending_line, 0u) << "no call writes how the run ended";
  const size_t last_look =
      LastLook(calls, sweep, tree_ + "/" + change().watched, change().bytes_watched);
  const Expected expected = ExpectedOf(
      model_, change(), change().picture_by_link ? "p.png" : "a/out.png", frames.size(), known);
  ASSERT_TRUE(expected.as_before) << "the change lost a folder of the tree";
  const std::string tree = fs::canonical(tree_).string();

  std::vector<std::string> table;
  int faults_seen = 0;
  size_t last_stop = 0, moments = 0;
  auto hold = [&](size_t at, bool at_start) {
    // Calls passed over hold the player where the call before them does:
    // the moment is held once.
    const size_t stop = StoppedAfter(calls, at, faults.passed);
    if (stop == last_stop) return;
    last_stop = stop;
    if (!Met(moments++)) return;
    Moment moment;
    moment.at_start = at_start;
    moment.must_fail = MustFail(mode());
    moment.after_run = !at_start && !moment.must_fail && at > last_look;
    const std::string row = std::string(at_start           ? "start "
                                        : moment.after_run ? "after "
                                                           : "end   ") +
                            std::to_string(at) + " " + Shown(calls[at].line);
    SCOPED_TRACE(row);
    const UnseenLoss lost = BetweenLookAndRemoval(calls, at, faults.passed);
    const UnseenMove move = BetweenLookAndMove(calls, at, faults.passed);
    const std::string outcome =
        HeldAt(calls, at, known, faults, [&](const TracedRun& run, const Done& done) {
          const Files got = TreeOf(tree_, known);
          const Done kept = WithUnseenRemoval(done, got, lost);
          const Done seen = WithUnseenMove(kept, got, move);
          moment.looked = LookedAt(CallsOf(run.trace), run.held_after, tree);
          const std::string verdict = Judged(run, got, expected, seen, moment);
          if (verdict.rfind("FAULT", 0) == 0) return verdict;
          return verdict + UnseenSaid(kept, seen, lost, move);
        });
    const bool fault = outcome.rfind("FAULT", 0) == 0;
    faults_seen += fault;
    EXPECT_FALSE(fault) << outcome;
    table.push_back(row.substr(0, 110) + "\n      -> " + outcome);
  };
  const bool every_call =
      change().at_start &&
      (WholeTable() || (mode().fault == Fault::kNone && change().in_suite == InSuite::kEveryCall));
  if (every_call) {
    for (size_t at : sweep.opening) hold(at, true);
  }
  for (size_t at : sweep.ending) hold(at, false);
  std::cout << change().name << (*mode().name ? std::string(" (") + mode().name + ")" : "") << ": "
            << table.size() << " calls held, " << faults_seen << " faults\n";
  for (const std::string& row : table) std::cout << "  " << row << "\n";
}

INSTANTIATE_TEST_SUITE_P(EachCall, PlayerSweep,
                         ::testing::Combine(::testing::ValuesIn(kChanges),
                                            ::testing::ValuesIn(kModes)),
                         [](const ::testing::TestParamInfo<std::tuple<Change, Mode>>& param) {
                           const Mode& mode = std::get<1>(param.param);
                           return std::string(std::get<0>(param.param).name) +
                                  (*mode.name ? std::string("_") + mode.name : "");
                         });

// Two more columns beside the changes, each swept over the calls of the
// run's end (from the last frame's to the exit, every call that is not
// quiet, the writes of the files' bytes among them) in the four ways the
// names are taken (exchanged; by links, the exchange refused; by renames,
// links refused too; the old files renamed aside and the new ones linked
// in, links refused for the old files alone, as for another user's), in a
// run that ends well and in one made to fail at
// its end: each call fails in turn with an error it can return, and
// SIGKILL comes at each call in turn. strace makes the failure or the
// signal at that call; the ways and the failing end are made by the
// preloaded library, so that strace's one injection for each kind of call
// is free for it.

// How a column's run takes the names, and whether it is made to fail at its
// end (its last read of the key file cut short, as in FailingAtItsEnd).
enum class NamesTaken { kExchanged, kByLinks, kByRenames, kOldRenamedAside };

struct Way {
  const char* name;  // the case's
  NamesTaken taken;
  bool fails_at_end;
};

const Way kWays[] = {
    {"Exchanged", NamesTaken::kExchanged, false},
    {"Exchanged_FailingAtItsEnd", NamesTaken::kExchanged, true},
    {"NoExchange", NamesTaken::kByLinks, false},
    {"NoExchange_FailingAtItsEnd", NamesTaken::kByLinks, true},
    {"NoExchangeNoLinks", NamesTaken::kByRenames, false},
    {"NoExchangeNoLinks_FailingAtItsEnd", NamesTaken::kByRenames, true},
    {"NoExchangeOldNotLinked", NamesTaken::kOldRenamedAside, false},
    {"NoExchangeOldNotLinked_FailingAtItsEnd", NamesTaken::kOldRenamedAside, true},
};

void PrintTo(const Way& way, std::ostream* out) {
  *out << way.name;
}

// The errors a call can return where it fails for a cause of the system's
// (not for what it was given): a call that makes a descriptor, EMFILE and
// ENFILE (dup and fcntl's F_DUPFD only EMFILE); a write, a link or a
// rename, ENOSPC and EDQUOT; and, as each may, ENOMEM, EIO, EACCES (a path
// looked up), ENOLCK (a lock). A call not listed gets EIO. The first of
// each list is the most likely on a sound machine.
const std::map<std::string, std::vector<std::string>> kErrorsOf = {
    {"openat", {"EMFILE", "ENFILE", "ENOMEM", "EACCES", "EIO"}},
    {"open", {"EMFILE", "ENFILE", "ENOMEM", "EACCES", "EIO"}},
    {"open_by_handle_at", {"EMFILE", "ENFILE", "ENOMEM", "EACCES"}},
    {"dup", {"EMFILE"}},
    {"dup3", {"EMFILE"}},
    {"fcntl", {"EMFILE"}},
    {"statx", {"ENOMEM", "EACCES", "EIO"}},
    {"newfstatat", {"ENOMEM", "EACCES", "EIO"}},
    {"fstat", {"ENOMEM", "EIO"}},
    {"name_to_handle_at", {"ENOMEM", "EACCES"}},
    {"readlinkat", {"ENOMEM", "EACCES", "EIO"}},
    {"faccessat", {"EACCES", "ENOMEM"}},
    {"access", {"EACCES", "ENOMEM"}},
    {"linkat", {"ENOSPC", "EDQUOT", "EIO", "ENOMEM", "EACCES"}},
    {"renameat2", {"ENOSPC", "EDQUOT", "EIO", "ENOMEM", "EACCES"}},
    {"renameat", {"ENOSPC", "EDQUOT", "EIO", "ENOMEM", "EACCES"}},
    {"unlinkat", {"EIO", "ENOMEM", "EACCES"}},
    {"write", {"ENOSPC", "EDQUOT", "EIO"}},
    {"pwrite64", {"ENOSPC", "EDQUOT", "EIO"}},
    {"fsync", {"EIO", "ENOSPC", "EDQUOT"}},
    {"fdatasync", {"EIO", "ENOSPC", "EDQUOT"}},
    {"fchmod", {"EIO"}},
    {"fchown", {"EPERM", "EIO"}},
    {"flock", {"ENOLCK"}},
    {"getdents64", {"EIO", "ENOMEM"}},
    {"close", {"EIO"}},
};

const std::vector<std::string>& ErrorsOf(const std::string& call) {
  static const std::vector<std::string> otherwise = {"EIO"};
  const auto it = kErrorsOf.find(call);
  return it != kErrorsOf.end() ? it->second : otherwise;
}

// Whether call `at` of `calls` is one of the checked build's memory checks
// rather than the player's: a pipe that they make to learn whether memory
// can be read, and the calls on its descriptors until they are closed (the
// player makes no pipe). Made to fail, such a call fails the check.
bool OfTheMemoryChecks(const std::vector<Call>& calls, size_t at) {
  static const std::regex made("^pipe2?\\(\\[([0-9]+), ([0-9]+)\\].*"),
      on("^[a-z0-9_]+\\(([0-9]+)[,)].*");
  std::set<std::string> pipes;
  for (size_t i = 0; i <= at && i < calls.size(); ++i) {
    std::smatch match;
    if (std::regex_match(calls[i].line, match, made)) {
      pipes.insert({match[1], match[2]});
    } else if (!std::regex_match(calls[i].line, match, on) || !pipes.count(match[1])) {
      continue;
    } else if (calls[i].name == "close") {
      pipes.erase(match[1]);
    }
    if (i == at) return true;
  }
  return false;
}

// The calls of the run's end in `calls`, as indices: every call after the
// one that makes the last of `frames` frames that is not quiet.
std::vector<size_t> EndOf(const std::vector<Call>& calls, size_t frames) {
  size_t last_frame = calls.size();
  for (size_t i = 0; i < calls.size() && last_frame == calls.size(); ++i) {
    if (calls[i].line.find('"' + FrameName(frames) + '"') != std::string::npos) last_frame = i;
  }
  std::vector<size_t> end;
  for (size_t i = last_frame + 1; i < calls.size(); ++i) {
    if (!kQuietCalls.count(calls[i].name)) end.push_back(i);
  }
  return end;
}

// The arguments of a call's line as strace shows them, split at the commas
// between them; of a line cut short (" <unfinished ...>"), those it shows.
std::vector<std::string> ArgumentsOf(const std::string& line) {
  std::vector<std::string> arguments;
  std::string argument;
  int depth = 0;
  bool quoted = false;
  for (size_t i = line.find('(') + 1; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      argument += c;
      if (c == '\\' && i + 1 < line.size()) argument += line[++i];
      if (c == '"') quoted = false;
      continue;
    }
    if (c == '"') quoted = true;
    if (c == '{' || c == '[' || c == '(') ++depth;
    if ((c == '}' || c == ']' || c == ')') && depth-- == 0) break;
    if (c == ',' && depth == 0) {
      arguments.push_back(argument);
      argument.clear();
      if (i + 1 < line.size() && line[i + 1] == ' ') ++i;
      continue;
    }
    argument += c;
  }
  if (!argument.empty()) arguments.push_back(argument);
  return arguments;
}

// Whether the call of the line `met` is the call of the line `traced`, as
// two runs that reached it alike show it: where strace made it fail, it
// shows no more what the call would have filled in (an address, "0x?"),
// and where the run was killed as the call began, only what it was given
// ("statx(5, "x", ... <unfinished ...>) = ?"). A first argument that is a
// descriptor may differ (see Comparable).
bool Alike(const std::string& met, const std::string& traced) {
  const size_t unfinished = met.find(" <unfinished ...>");
  if (met.substr(0, met.find('(')) != traced.substr(0, traced.find('('))) return false;
  const std::vector<std::string> shown = ArgumentsOf(met.substr(0, unfinished)),
                                 given = ArgumentsOf(traced);
  if (shown.size() > given.size() ||
      (unfinished == std::string::npos && shown.size() != given.size()))
    return false;
  static const std::regex number("[0-9]+");
  for (size_t i = 0; i < shown.size(); ++i) {
    const bool last = unfinished != std::string::npos && i + 1 == shown.size();
    const bool descriptors =
        i == 0 && std::regex_match(shown[i], number) && std::regex_match(given[i], number);
    if (last || descriptors || shown[i] == "0x?") continue;
    if (Comparable(shown[i]) != Comparable(given[i])) return false;
  }
  return true;
}

// How a line says where a file stays: "... stays as "w/NAME"", or, of a
// second name that could not be removed, "...): "w/NAME"".
const char kStays[] = "(?:stays as|could not be removed \\([^)]*\\):) \"w/([^\"]*)\"";

// The files that the lines `said` say stay elsewhere ("... stays as
// "w/a/out.png.player-4242-k3J9xQ""), as the tree `got` names them (their
// random part masked), with what each holds; a name said where nothing
// stands goes to `missing`.
Files SaidToStay(const std::string& said, const Files& got, std::string& missing) {
  static const std::regex stays(kStays);
  Files found;
  for (std::sregex_iterator it(said.begin(), said.end(), stays), end; it != end; ++it) {
    const std::string name = Masked((*it)[1]);
    const auto g = std::find_if(got.begin(), got.end(), [&](const auto& file) {
      return Base(file.first) == name && !found.count(file.first);
    });
    if (g == got.end()) {
      missing += (missing.empty() ? "" : ", ") + name;
    } else {
      found.insert(*g);
    }
  }
  return found;
}

// What a run whose call failed did, judged as the sweep judges a change (a
// line that starts with "FAULT" where it broke the rules): the run either
// ends well with the new files under the names (`written`), or fails in one
// line (status 1) with every file as it was (`made`). The line may say
// where a file stays (see kStays): that file then counts as said,
// wherever it is, and so does what stood under the name it had before.
// Where the failed call is a write of that line (`line_lost`), the run
// fails saying it in part or not at all, every file as it was. A run that ends well says
// nothing but where a file of the old ones stays; a run made to fail at its
// end (`must_fail`) fails. No other program puts a file anywhere, so no
// line may say that another file stays.
std::string JudgedFailing(const TracedRun& run, const Files& got, const Files& made,
                          const Files& written, bool must_fail, bool line_lost) {
  const int code = WIFEXITED(run.status) ? WEXITSTATUS(run.status) : -1;
  std::string said = run.err;
  if (!said.empty() && said.back() == '\n') said.pop_back();
  std::string missing;
  const Files stay = SaidToStay(said, got, missing);
  if (!missing.empty()) {
    return "FAULT: " + Describe(run.status) + ", standard error \"" + said + "\", which says " +
           missing + " stays, where nothing is";
  }
  // No other program put a file anywhere: a look that could not be made
  // knows nothing, and must not take a file for another's.
  if (said.find("another file") != std::string::npos) {
    return "FAULT: " + Describe(run.status) + ", standard error \"" + said +
           "\", which says another file stays, where no other program put one";
  }
  Files left = got, as_it_was = made;
  for (const auto& [name, what] : stay) {
    left.erase(name);
    std::erase_if(as_it_was, [&](const auto& file) { return file.second == what; });
  }
  left = Canonical(left);
  as_it_was = Canonical(as_it_was);
  bool only_where = true;
  {
    static const std::regex stays(kStays);
    std::istringstream lines(said);
    for (std::string line; std::getline(lines, line);) {
      only_where &= line.rfind("player: ", 0) == 0 && std::regex_search(line, stays);
    }
  }
  const std::string shown = said.empty() ? "" : " (" + said + ")";
  if (code == 0 && run.out == "script used up\n" && only_where) {
    if (must_fail) return "FAULT: ended well" + shown + ", though it was made to fail at its end";
    if (left != written)
      return "FAULT: ended well" + shown + ", leaving" + Differences(left, written);
    return "ended well" + shown;
  }
  const bool one_line = said.rfind("player: ", 0) == 0 && said.find('\n') == std::string::npos;
  const bool in_part = line_lost && said.find('\n') == std::string::npos;
  if (code == 1 && run.out.empty() && (one_line || in_part)) {
    if (left != as_it_was)
      return "FAULT: failed" + shown + ", leaving" + Differences(left, as_it_was);
    return "failed" + (said.empty() ? std::string(" saying nothing") : shown) +
           ", every file as it was" + (stay.empty() ? "" : " or where it says");
  }
  return "FAULT: " + Describe(run.status) + ", standard output \"" + run.out +
         "\", standard error \"" + said + "\", leaving" + Differences(got, made);
}

// Whether SIGKILL came in the one moment where a name stands empty: the
// file `name` (as "out.png") was renamed aside to a name of the player's
// own by the last rename that touched it, and no rename or link put a file
// there since.
bool BetweenTheMoves(const std::vector<Call>& calls, const std::string& name) {
  const std::string quoted = '"' + name + '"', aside = '"' + name + ".player-*\"";
  bool empty = false;
  for (const Call& call : calls) {
    if (call.name != "renameat" && call.name != "renameat2" && call.name != "linkat") continue;
    if (call.line.find(") = 0") == std::string::npos) continue;
    const std::vector<std::string> arguments = ArgumentsOf(call.line);
    if (arguments.size() < 4) continue;
    if (call.name != "linkat" && arguments[1] == quoted && arguments[3] == aside) empty = true;
    if (arguments[3] == quoted) empty = false;
  }
  return empty;
}

// What SIGKILL left, judged: the picture's and the log's names each hold a
// whole file, old or new; beside them there is only what the player's
// reference says SIGKILL can leave: frames of the run, each whole under its
// name, and under the picture's and the log's temporaries' names (at most
// two for each) that file's old or new bytes, whole or cut short (or none
// yet). Every other name of the tree holds what it held (`made`). Where
// the old files are renamed aside (`renamed_aside`), a name may also stand
// empty in the one moment the reference names (see BetweenTheMoves).
// Returns what was left ("killed: picture new, log old; left
// a/out.png.player-* (an old picture)"), or a line that starts with
// "FAULT".
std::string JudgedKilled(const TracedRun& run, const Files& got, const Files& made,
                         const Files& frames, bool renamed_aside) {
  if (!WIFSIGNALED(run.status) || WTERMSIG(run.status) != SIGKILL) {
    return "FAULT: " + Describe(run.status) + " where SIGKILL was sent";
  }
  struct Named {
    std::string name, kind;
  };
  const Named named[] = {{"a/out.png", "picture"}, {"l/out.log", "log"}};
  const std::vector<Call> calls = CallsOf(run.trace);
  std::string fault, shown = "killed:", left;
  for (const Named& file : named) {
    const auto g = got.find(file.name);
    const std::string what = g == got.end() ? "nothing" : g->second;
    // The one moment the reference names, where old files are renamed
    // aside: the old file and the new one each whole under a name of the
    // player's own.
    const bool between = renamed_aside && g == got.end() &&
                         BetweenTheMoves(calls, file.name.substr(2)) &&
                         HoldsUnder(got, file.name + ".player-*", "an old " + file.kind) &&
                         HoldsUnder(got, file.name + ".player-*", "the run's " + file.kind);
    if (what == "an old " + file.kind || what == "the run's " + file.kind) {
      shown += std::string(shown.back() == ':' ? " " : ", ") + file.kind +
               (what[0] == 'a' ? " old" : " new");
    } else if (between) {
      shown += std::string(shown.back() == ':' ? " " : ", ") + file.kind + " between the renames";
    } else {
      fault += "\n    " + file.name + ": " + what + " (not a whole " + file.kind + ", old or new)";
    }
  }
  std::map<std::string, int> temporaries;
  int frames_left = 0;
  for (const auto& [name, what] : got) {
    if (name == named[0].name || name == named[1].name) continue;
    if (const auto f = frames.find(name); f != frames.end() && f->second == what) {
      ++frames_left;
      continue;
    }
    bool beside = false;
    for (const Named& file : named) {
      const bool ours = what == "an old " + file.kind || what == "the run's " + file.kind ||
                        what == "part of the run's " + file.kind || what == "an empty file";
      if (Base(name) == file.name + ".player-*" && ours) {
        beside = true;
        ++temporaries[file.name];
        left += " " + name + " (" + what + ")";
      }
    }
    if (beside) continue;
    if (const auto m = made.find(name); m != made.end() && m->second == what) continue;
    fault += "\n    " + name + ": " + what;
  }
  for (const auto& [name, what] : made) {
    if (!got.count(name) && name != named[0].name && name != named[1].name) {
      fault += "\n    " + name + ": nothing (not " + what + ")";
    }
  }
  for (const auto& [name, count] : temporaries) {
    if (count > 2) fault += "\n    " + std::to_string(count) + " temporaries beside " + name;
  }
  if (!fault.empty()) return "FAULT: killed, leaving" + fault;
  return shown + "; " + std::to_string(frames_left) + " frames" +
         (left.empty() ? "" : "; left" + left);
}

// Whether call `at` of `calls` makes a file without a name in a folder
// (openat with O_TMPFILE), as each frame is made.
bool MakesAFileWithoutAName(const std::vector<Call>& calls, size_t at) {
  return calls[at].name == "openat" && calls[at].line.find("O_TMPFILE") != std::string::npos &&
         calls[at].line.find(" = -1 ") == std::string::npos;
}

// Where the run of the calls `calls` starts: the first frame's first call
// (the first file made without a name once the last temporary of the
// player's was made, or the first call that names the first frame).
size_t RunStart(const std::vector<Call>& calls) {
  size_t named = calls.size(), last_temporary = 0;
  for (size_t i = 0; i < calls.size() && named == calls.size(); ++i) {
    if (calls[i].line.find('"' + FrameName(1) + '"') != std::string::npos) named = i;
  }
  for (size_t i = 0; i < named; ++i) {
    if (calls[i].line.find(".player-") != std::string::npos) last_temporary = i;
  }
  for (size_t i = last_temporary + 1; i < named; ++i) {
    if (MakesAFileWithoutAName(calls, i)) return i;
  }
  return named;
}

// How many files without a name the calls `calls` make before `end`.
size_t FilesWithoutANameBefore(const std::vector<Call>& calls, size_t end) {
  size_t made = 0;
  for (size_t i = 0; i < end && i < calls.size(); ++i) made += MakesAFileWithoutAName(calls, i);
  return made;
}

// The calls of the run's start in `calls` that open the files, as indices:
// up to the run's start (see RunStart), every call that names the tree
// `tree` or a temporary of the player's, or that acts through a descriptor
// opened on one of them (or a copy of one: fcntl's F_DUPFD, dup), until
// that descriptor is closed: the folders' locks, the temporaries' stamps,
// the key file's reads among them.
std::vector<size_t> StartOf(const std::vector<Call>& calls, const std::string& tree) {
  static const std::regex made("^(openat|open|fcntl|dup|dup3)\\(.*= ([0-9]+)$"),
      on("^[a-z0-9_]+\\(([0-9]+)[,)].*"), closed("^close\\(([0-9]+)\\).*");
  std::set<std::string> fds;
  std::vector<size_t> start;
  for (size_t i = 1; i < RunStart(calls); ++i) {
    const Call& call = calls[i];
    if (kQuietCalls.count(call.name) || OfTheMemoryChecks(calls, i)) continue;
    std::smatch match;
    const bool through = std::regex_match(call.line, match, on) && fds.count(match[1]) > 0;
    const bool named = Names(call.line, tree) || call.line.find(".player-") != std::string::npos;
    if (!through && !named) continue;
    start.push_back(i);
    if (std::regex_match(call.line, match, closed)) {
      fds.erase(match[1]);
    } else if (std::regex_match(call.line, match, made)) {
      fds.insert(match[2]);
    }
  }
  return start;
}

// Whether the line of a call is a look at a name: its status or its handle,
// through a folder (`statx(5, "out.png", ...)`), or a hold on it (openat
// with O_PATH). A look at a descriptor's own file (`""`) is none.
bool LooksAtAName(const Call& call) {
  static const std::set<std::string> looks = {"statx", "newfstatat", "fstatat64",
                                              "name_to_handle_at"};
  const std::vector<std::string> arguments = ArgumentsOf(call.line);
  if (arguments.size() < 2 || arguments[1].size() < 3 || arguments[1][0] != '"') return false;
  return looks.count(call.name) ||
         (call.name == "openat" && call.line.find("O_PATH") != std::string::npos);
}

// Whether the line `said` claims what only another program could have done
// (a name changed, a file removed or replaced during the run), beside the
// line a run made to fail at its end says (`must_fail`: the keys found
// changed, which the preloaded library makes so).
bool ClaimsAnotherProgram(std::string said, bool must_fail) {
  // (Where the line's first write failed, without its "player: ".)
  static const std::string keys = "the keys \"w/keys\" changed during the run";
  if (said.rfind("player: ", 0) == 0) said.erase(0, 8);
  if (must_fail && said.rfind(keys, 0) == 0) said.erase(0, keys.size());
  return said.find("during the run") != std::string::npos ||
         said.find("while it was being replaced") != std::string::npos;
}

class PlayerEndColumn : public SweptPlayer, public ::testing::WithParamInterface<Way> {
 protected:
  const Way& way() const { return GetParam(); }

  // What the column's runs start from: the files' bytes by what they are
  // (see TreeOf), the tree as made, as a run that ends well writes it and
  // the frames such a run writes; strace's options that make the way; and
  // the calls of a run of the way that nothing meets.
  struct Prepared {
    std::map<std::string, std::string> known;
    Files made, written, frames;
    size_t frame_count = 0;
    std::vector<std::string> faults;
    std::vector<Call> calls;
  };

  // Makes `prepared` from a run as it is and a run of the way, each
  // checked; a fatal failure where they do not go as they must.
  void Prepare(Prepared& prepared) {
    // A run as it is: its files are the new ones every run that ends well
    // writes.
    MakeTree(tree_);
    const TracedRun first = Ended(HeldPlayer(Run({}, "a/out.png")).Ended());
    ASSERT_TRUE(WIFEXITED(first.status) && WEXITSTATUS(first.status) == 0)
        << Describe(first.status) << ": " << first.err;
    const std::set<std::string> frame_names = Listing(tree_ + "/fr");
    ASSERT_EQ(frame_names, (std::set<std::string>{FrameName(1), FrameName(2)}));
    prepared.frame_count = frame_names.size();
    prepared.known = KnownIn(tree_, frame_names.size());
    prepared.written = TreeOf(tree_, prepared.known);
    for (const auto& [name, what] : prepared.written) {
      if (name.rfind("fr/", 0) == 0 && name != "fr") prepared.frames[name] = what;
    }

    // The way, and a run of it that nothing meets: the calls swept.
    const std::vector<Call> as_it_is = CallsOf(first.trace);
    std::vector<std::string> settings;
    if (way().taken != NamesTaken::kExchanged) settings.push_back("REFUSED_EXCHANGE=1");
    if (way().taken == NamesTaken::kByRenames) {
      settings.push_back(LinksRefusedAfterFrames(as_it_is, frame_names.size()));
      ASSERT_NE(settings.back(), "") << "no link names the last frame";
    }
    if (way().taken == NamesTaken::kOldRenamedAside) settings.push_back("REFUSED_LINKS_OF_OLD=1");
    if (way().fails_at_end) {
      settings.push_back(EndFailing(as_it_is));
      ASSERT_NE(settings.back(), "") << "no read of the key file gives bytes";
    }
    prepared.faults = settings.empty() ? settings : Refusing(settings);
    MakeTree(tree_);
    prepared.made = TreeOf(tree_, prepared.known);
    const TracedRun unheld = Ended(HeldPlayer(Run(prepared.faults, "a/out.png")).Ended());
    prepared.calls = CallsOf(unheld.trace);
    if (way().fails_at_end) {
      ASSERT_EQ(Shown(unheld.err), "player: the keys \"w/keys\" changed during the run\n");
      ASSERT_EQ(TreeOf(tree_, prepared.known), prepared.made)
          << "the run made to fail left files changed";
    } else {
      ASSERT_EQ(unheld.err, "");
      ASSERT_EQ(unheld.out, "script used up\n");
      ASSERT_EQ(TreeOf(tree_, prepared.known), prepared.written);
    }
    const std::string taking = way().taken == NamesTaken::kExchanged ? "renameat2"
                               : way().taken == NamesTaken::kByLinks ? "linkat"
                                                                     : "renameat";
    const std::vector<Call>& calls = prepared.calls;
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(),
                            [&](const Call& c) {
                              return c.name == taking &&
                                     c.line.find(".player-") != std::string::npos;
                            }))
        << "the names were not taken by " << taking;
  }

  // The column's sweep: `at` makes strace's options that bring what the
  // column brings at call `call` (as an index into `calls`, the calls of a
  // run of the way), or none for a call it passes over; `judged` judges the
  // run that met it (`at_start`: a call of the start, see StartOf), given
  // the tree as it left it (cut short files shown as parts, see TreeOf), as
  // made, as a run that ends well writes it, and the frames such a run
  // writes. The calls of the run's end are swept, and with `from_start`
  // those of its start before them. Each row is printed, and each one
  // judged a fault fails the test.
  void Sweep(
      const std::function<std::vector<std::vector<std::string>>(const std::vector<Call>& calls,
                                                                size_t call)>& at,
      const std::function<std::string(const TracedRun& run, const Files& got, const Files& made,
                                      const Files& written, const Files& frames, bool at_start)>&
          judged,
      bool from_start = false) {
    Prepared prepared;
    Prepare(prepared);
    if (HasFatalFailure()) return;
    const std::vector<Call>& calls = prepared.calls;
    std::vector<std::pair<size_t, bool>> swept;
    if (from_start) {
      for (size_t call : StartOf(calls, fs::canonical(tree_).string()))
        swept.push_back({call, true});
    }
    for (size_t call : EndOf(calls, prepared.frame_count)) swept.push_back({call, false});

    std::vector<std::string> table;
    int faults_seen = 0;
    std::map<std::string, int> outcomes;
    static const std::regex again(" \\(again\\)");
    size_t moments = 0;
    for (const auto& [call, at_start] : swept) {
      if (!Met(moments++)) continue;
      for (const std::vector<std::string>& options : at(calls, call)) {
        const std::string row = std::string(at_start ? "start " : "") + std::to_string(call) + " " +
                                Shown(calls[call].line).substr(0, 90) + " " +
                                options.back().substr(options.back().find(':') + 1);
        SCOPED_TRACE(row);
        MakeTree(tree_);
        std::vector<std::string> strace = prepared.faults;
        strace.insert(strace.end(), options.begin(), options.end());
        TracedRun run = Ended(HeldPlayer(Run(strace, "a/out.png")).Ended());
        run.err = Shown(run.err);
        std::string outcome = judged(run, TreeOf(tree_, prepared.known, true), prepared.made,
                                     prepared.written, prepared.frames, at_start);
        // strace made it at that call: the run went as far alike.
        const std::vector<Call> met = CallsOf(run.trace);
        const auto there = std::find_if(met.begin(), met.end(), [&](const Call& c) {
          return c.name == calls[call].name && c.occurrence == calls[call].occurrence;
        });
        if (there == met.end() || !Alike(there->line, calls[call].line)) {
          outcome = "FAULT: not made there, but " +
                    (there == met.end() ? std::string("no such call") : Shown(there->line));
        }
        const bool fault = outcome.rfind("FAULT", 0) == 0;
        faults_seen += fault;
        EXPECT_FALSE(fault) << outcome;
        ++outcomes[fault ? "FAULT" : Masked(std::regex_replace(outcome, again, ""))];
        table.push_back(row + "\n      -> " + outcome);
      }
    }
    std::cout << way().name << ": " << table.size() << " runs, " << faults_seen << " faults\n";
    for (const std::string& row : table) std::cout << "  " << row << "\n";
    for (const auto& [outcome, count] : outcomes)
      std::cout << "  " << count << "x " << outcome << "\n";
  }
};

// Each call of the run's start (see StartOf) and of its end fails in turn,
// with each error it can return (in the suite, one of them, the next of its
// list at each call of the same kind); the checked build's memory checks
// are passed over.
class PlayerEndCallFailing : public PlayerEndColumn {};

// Whether the suite runs the failing column in `way`: in a run that fails
// at its end, exchanged, and in one that ends well, exchanged too (so that
// a failed look taken for one that found the file, which only a run that
// ends well can show, fails the suite).
bool FailingInTheSuite(const Way& way) {
  return way.taken == NamesTaken::kExchanged;
}

TEST_P(PlayerEndCallFailing, EndsWellOrFailsWithEveryFileAsItWasOrSaid) {
  if (!FailingInTheSuite(way()) && !WholeTable()) {
    GTEST_SKIP() << "in the whole table only (PLAYER_SWEEP=all)";
  }
  if (!StraceRuns()) GTEST_SKIP() << "strace cannot run here";
  std::map<std::string, size_t> met;         // calls of each kind so far
  const std::vector<Call>* swept = nullptr;  // the calls swept
  Sweep(
      [&](const std::vector<Call>& calls, size_t call) {
        swept = &calls;
        std::vector<std::vector<std::string>> options;
        const Call& c = calls[call];
        // fcntl fails for a cause of the system's only as it makes a
        // descriptor.
        const bool no_cause = c.name == "fcntl" && c.line.find("F_DUPFD") == std::string::npos;
        if (c.name == "exit_group" || no_cause || OfTheMemoryChecks(calls, call)) return options;
        const std::vector<std::string>& errors = ErrorsOf(c.name);
        const size_t nth = met[c.name]++;
        for (size_t e = 0; e < errors.size(); ++e) {
          if (!WholeTable() && e != nth % errors.size()) continue;
          options.push_back({"-e", "inject=" + c.name + ":error=" + errors[e] +
                                       ":when=" + std::to_string(c.occurrence)});
        }
        return options;
      },
      [&](const TracedRun& run, const Files& got, const Files& made, const Files& written,
          const Files&, bool at_start) {
        const std::vector<Call> met_calls = CallsOf(run.trace);
        // The failed call, as the run made it.
        const auto failed = std::find_if(met_calls.begin(), met_calls.end(), [](const Call& c) {
          return c.line.find("(INJECTED)") != std::string::npos;
        });
        // The failed call may be the write of the run's line.
        const bool line_lost = failed != met_calls.end() && failed->line.rfind("write(2,", 0) == 0;
        std::string said = run.err;
        if (!said.empty() && said.back() == '\n') said.pop_back();
        // No other program changed anything: a line that says one did is
        // untrue.
        if (ClaimsAnotherProgram(said, way().fails_at_end)) {
          return "FAULT: " + Describe(run.status) + ", standard error \"" + said +
                 "\", which says another program changed a name, where none did";
        }
        // Every name given leads to a file, and no call fails with ENOENT.
        if (said.find("No such file or directory") != std::string::npos) {
          return "FAULT: " + Describe(run.status) + ", standard error \"" + said +
                 "\", which says a name leads nowhere, where every one leads to its file";
        }
        // The run started where it made a frame.
        const bool started = FilesWithoutANameBefore(met_calls, met_calls.size()) >
                                 FilesWithoutANameBefore(*swept, RunStart(*swept)) ||
                             std::any_of(met_calls.begin(), met_calls.end(), [](const Call& c) {
                               return c.line.find('"' + FrameName(1) + '"') != std::string::npos;
                             });
        if (at_start && !started) {
          // Refused before the run: status 2, or 1 for a limit reached
          // (no memory, no descriptor), in one line, every file as it was.
          static const std::regex limit("= -1 (EMFILE|ENFILE|ENOMEM) ");
          const int code = WIFEXITED(run.status) ? WEXITSTATUS(run.status) : -1;
          const bool a_limit = failed != met_calls.end() && std::regex_search(failed->line, limit);
          const bool one_line =
              said.rfind("player: ", 0) == 0 && said.find('\n') == std::string::npos;
          // A read of the keys refuses the run while they are checked
          // (status 2), and fails it once the program runs, before its
          // first frame (status 1), as any read of them later does.
          const bool a_read =
              failed != met_calls.end() && (failed->name == "read" || failed->name == "pread64");
          const int wanted = a_limit || (a_read && code == 1) ? 1 : 2;
          // A file the line says stays (one the player made but could not
          // look at) counts as said, wherever it is.
          std::string missing;
          Files left = got;
          for (const auto& [name, what] : SaidToStay(said, got, missing)) left.erase(name);
          left = Canonical(left);
          if (code != wanted || !run.out.empty() || !one_line || left != made || !missing.empty()) {
            return "FAULT: refused before the run with " + Describe(run.status) +
                   (code != wanted ? " (not " + std::to_string(wanted) + ")" : "") +
                   ", standard output \"" + run.out + "\", standard error \"" + said + "\"" +
                   (left != made ? ", leaving" + Differences(left, made) : "") +
                   (missing.empty() ? "" : ", saying " + missing + " stays, where nothing is");
          }
          return "refused before the run (" + said + "), every file as it was";
        }
        // A call of the start that failed may move the key file's
        // descriptor or its reads, so that the way's end does not fail: the
        // run then goes on as a run that ends well.
        const bool end_missed =
            at_start && way().fails_at_end &&
            JudgedFailing(run, got, made, written, false, line_lost).rfind("ended well", 0) == 0;
        if (end_missed) {
          return std::string(
              "ended well (its end was not made to fail: the failed call moved the key file's "
              "descriptor or reads)");
        }
        const std::string verdict =
            JudgedFailing(run, got, made, written, way().fails_at_end, line_lost);
        if (verdict.rfind("FAULT", 0) == 0) return verdict;
        // A look at a name at the end that failed knows nothing: a run that
        // ends well after one (not made again at once, as a hold is once a
        // spare descriptor is let go) says where the file it could not look
        // at stays.
        bool looked = failed != met_calls.end() && LooksAtAName(*failed);
        for (size_t f = size_t(failed - met_calls.begin()), j = f + 1;
             looked && j < met_calls.size() && j <= f + 3; ++j) {
          looked = !(LooksAtAName(met_calls[j]) && met_calls[j].name == met_calls[f].name &&
                     ArgumentsOf(met_calls[j].line)[1] == ArgumentsOf(met_calls[f].line)[1]);
        }
        if (!at_start && looked && said.empty() && verdict.rfind("ended well", 0) == 0) {
          return "FAULT: ended well saying nothing, though its look at a name failed (" +
                 Shown(failed->line).substr(0, 100) + ")";
        }
        // A call of the start that failed either stops the run before it
        // starts, or does not count: the run goes as it would without it.
        if (at_start && !way().fails_at_end && verdict.rfind("ended well", 0) != 0) {
          return "FAULT: " + verdict + ", at its end, after the run went on past a failed call";
        }
        if (at_start && way().fails_at_end &&
            said.rfind("player: the keys \"w/keys\" changed during the run", 0) != 0) {
          return "FAULT: " + verdict +
                 ", where the run went on past a failed call and was made to fail at its end";
        }
        return verdict;
      },
      /*from_start=*/WholeTable() || !way().fails_at_end);
}

// SIGKILL at each call of the run's end in turn, as it begins.
class PlayerEndKilled : public PlayerEndColumn {};

TEST_P(PlayerEndKilled, EachNameHoldsAWholeFileAndOnlyTemporariesAreLeft) {
  if (!(way().taken == NamesTaken::kByLinks && !way().fails_at_end) && !WholeTable()) {
    GTEST_SKIP() << "in the whole table only (PLAYER_SWEEP=all)";
  }
  if (!StraceRuns()) GTEST_SKIP() << "strace cannot run here";
  Sweep(
      [](const std::vector<Call>& calls, size_t call) {
        const Call& c = calls[call];
        return std::vector<std::vector<std::string>>{
            {"-e", "inject=" + c.name + ":signal=SIGKILL:when=" + std::to_string(c.occurrence)}};
      },
      [this](const TracedRun& run, const Files& got, const Files& made, const Files&,
             const Files& frames, bool) {
        return JudgedKilled(run, got, made, frames, way().taken == NamesTaken::kOldRenamedAside);
      });
}

// The calls of a run's trace `trace` as strace wrote them, the names not
// masked, numbered as CallsOf numbers them.
std::vector<std::string> UnmaskedCallsOf(const std::string& trace) {
  static const std::regex call("^[a-z0-9_]+\\(.*");
  std::vector<std::string> lines;
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);) {
    if (std::regex_match(line, call)) lines.push_back(line);
  }
  return lines;
}

// Where a player held after the first `held_after` of its calls `calls`
// (its run's, names unmasked, see UnmaskedCallsOf) was held between its last
// look at the name `looked` and its next rename (renameat) that moves the
// name `name` (`side` 1) or onto it (`side` 3), in the same folder, with no
// call on `looked` between: what another program put under `looked` then
// is moved or replaced by that rename, which no process can tell. The
// rename's other name (the one it moves to, or from); else "".
std::string HeldBetweenLookAndRename(const std::vector<std::string>& calls, size_t held_after,
                                     size_t side, const std::string& name,
                                     const std::string& looked) {
  static const std::vector<std::string> looks = {"statx(", "newfstatat(", "fstatat64(", "lstat("};
  for (size_t m = held_after; m < calls.size(); ++m) {
    if (calls[m].rfind("renameat(", 0) != 0 || !calls[m].ends_with(") = 0")) continue;
    const std::vector<std::string> arguments = ArgumentsOf(calls[m]);
    if (arguments.size() < 4 || arguments[side] != '"' + name + '"') continue;
    const std::string folder = arguments[side - 1], quoted = '"' + looked + '"';
    for (size_t l = m; l-- > 0;) {
      const std::vector<std::string> named = ArgumentsOf(calls[l]);
      bool names = false;
      for (size_t i = 0; i + 1 < named.size(); ++i) {
        names |= named[i] == folder && named[i + 1] == quoted;
      }
      if (!names) continue;
      const bool look = std::any_of(looks.begin(), looks.end(), [&](const std::string& call) {
        return calls[l].rfind(call, 0) == 0;
      });
      if (l >= held_after || !look) return "";
      const std::string other = arguments[side == 1 ? 3 : 1];
      return other.substr(1, other.size() - 2);
    }
    return "";
  }
  return "";
}

// Where a change held at call `at` of `calls` falls between the player's
// last look at the name `name` (in its folder, as "out.png") and a rename
// onto it (renameat, which replaces whatever stands there), with no other
// call on that name between: the temporary renamed over the old file, or
// the old file renamed back over the new one as the names are given back.
// A file put there then is replaced, which no call of a filesystem that
// cannot exchange two names can tell. The name and "rename"; else both
// empty.
UnseenLoss BetweenLastLookAndRename(const std::vector<Call>& calls, size_t at,
                                    const std::string& name) {
  std::vector<std::string> lines;
  for (const Call& call : calls) lines.push_back(call.line);
  if (HeldBetweenLookAndRename(lines, at, 3, name, name).empty()) return {};
  return {name, "rename"};
}

// Where another program's symbolic link leads, as it puts one at the
// picture's name.
const char kAnothersLink[] = "../b/out.png";

// `tree` with another program's link shown as its file: the judges follow
// "another program's file" wherever it goes, a link of its or a file.
Files Theirs(const Files& tree) {
  Files theirs = tree;
  for (auto& [name, what] : theirs) {
    if (what == "link to " + std::string(kAnothersLink)) what = kAnothersFile;
  }
  return Canonical(theirs);
}

// What another program does to a name of the tree while the player is held
// at a call of the run's end: renames its file onto the name, removes the
// name, or puts its symbolic link there (by a rename too, as it replaces a
// file).
struct Action {
  enum class Kind { kRename, kRemove, kLink } kind;
  std::string name;   // the name as the tree shows it ("a/out.png.player-*")
  std::string label;  // what the row shows
  std::string path;   // the name itself, in the tree
};

// How the name `name` (in its folder, unmasked) came to hold what it holds,
// from the trace `trace` (unmasked): the last call that made it a name
// ("made" for a file made there before the run's first frame, as the
// temporaries are, "made at the end" for one made after, as the old file's
// copy is, "linked", "renamed", "exchanged"); "" where none did.
std::string HowNamed(const std::string& trace, const std::string& name) {
  const std::string quoted = '"' + name + '"';
  std::string how;
  bool framed = false;
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);) {
    framed |= line.find('"' + FrameName(1) + '"') != std::string::npos;
    if (line.find(quoted) == std::string::npos || line.find(" = -1 ") != std::string::npos)
      continue;
    const std::vector<std::string> arguments = ArgumentsOf(line);
    if (line.rfind("openat(", 0) == 0 && line.find("O_CREAT") != std::string::npos) {
      how = framed ? "made at the end" : "made";
    } else if (arguments.size() >= 4 && arguments[3] == quoted) {
      how = line.rfind("linkat(", 0) == 0                       ? "linked"
            : line.find("RENAME_EXCHANGE") != std::string::npos ? "exchanged"
            : line.rfind("rename", 0) == 0                      ? "renamed"
                                                                : how;
    } else if (arguments.size() >= 2 && arguments[1] == quoted &&
               line.find("RENAME_EXCHANGE") != std::string::npos) {
      how = "exchanged";
    }
  }
  return how;
}

// What another program may do in the tree `root` as it stands, the player
// held: rename its file onto the picture's name, onto the log's and onto
// each name of the player's own in their folders, remove each of those, and
// put its link at the picture's name. `known` shows the bytes (see TreeOf),
// `trace` (the player's so far, unmasked) tells how each name of the
// player's own came; with `removals` false, none is removed.
std::vector<Action> ActionsIn(const std::string& root,
                              const std::map<std::string, std::string>& known,
                              const std::string& trace, bool removals) {
  std::vector<std::pair<std::string, Action>> own;
  for (const char* folder : {"a", "l"}) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(root + "/" + folder, error)) {
      const std::string name = entry.path().filename();
      if (name.find(".player-") == std::string::npos) continue;
      const std::string bytes = ReadFile(entry.path());
      const auto k = known.find(bytes);
      const std::string what =
          k != known.end() ? k->second : std::to_string(bytes.size()) + " bytes of something else";
      const std::string how = HowNamed(trace, name);
      const std::string shown = std::string(folder) + "/" + Masked(name) + " (" + what +
                                (how.empty() ? "" : ", " + how) + ")";
      own.push_back({shown,
                     {Action::Kind::kRename, std::string(folder) + "/" + Masked(name), shown,
                      entry.path().string()}});
    }
  }
  std::sort(own.begin(), own.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  std::vector<Action> actions = {
      {Action::Kind::kRename, "a/out.png", "rename onto a/out.png", root + "/a/out.png"},
      {Action::Kind::kRename, "l/out.log", "rename onto l/out.log", root + "/l/out.log"},
      {Action::Kind::kLink, "a/out.png", "link at a/out.png", root + "/a/out.png"},
  };
  for (const auto& [shown, action] : own) {
    actions.push_back(action);
    actions.back().label = "rename onto " + shown;
  }
  for (const auto& [shown, action] : own) {
    if (!removals) break;
    actions.push_back(action);
    actions.back().kind = Action::Kind::kRemove;
    actions.back().label = "remove " + shown;
  }
  return actions;
}

// Of the actions `actions` at the `nth` call held, those the suite runs:
// a rename onto each name of the player's own that is no temporary as it
// was made (the old file's second name, its copy, the name it went aside
// to), and one of the others, the next at each call (the whole table runs
// every action).
std::vector<size_t> SuiteActions(const std::vector<Action>& actions, size_t nth) {
  std::vector<size_t> chosen, others;
  for (size_t i = 0; i < actions.size(); ++i) {
    const bool second = actions[i].kind == Action::Kind::kRename &&
                        actions[i].name.find(".player-") != std::string::npos &&
                        actions[i].label.find(", made)") == std::string::npos;
    (second ? chosen : others).push_back(i);
  }
  if (!others.empty()) chosen.push_back(others[nth % others.size()]);
  std::sort(chosen.begin(), chosen.end());
  return chosen;
}

// Does `action` in the tree.
void Act(const Action& action) {
  switch (action.kind) {
    case Action::Kind::kRename:
      TakenByARename(action.path);
      return;
    case Action::Kind::kRemove:
      fs::remove(action.path);
      return;
    case Action::Kind::kLink: {
      const std::string beside = (fs::path(action.path).parent_path() / "another").string();
      fs::create_symlink(kAnothersLink, beside);
      fs::rename(beside, action.path);
      return;
    }
  }
}

// The names of the tree that the calls `calls` look at as files to replace
// (see LookedAt) first at or after call `from`: none of them between call
// `end` (the run's end's first) and `from`.
std::set<std::string> FirstLookedAt(const std::vector<Call>& calls, size_t end, size_t from,
                                    const std::string& tree) {
  std::set<std::string> first = LookedAt(calls, from, tree);
  for (const std::string& name : LookedAt(calls, end, tree, from)) first.erase(name);
  return first;
}

// The call at which the new picture takes its name (its temporary
// exchanged with, renamed over or linked to the picture's name): the
// moment held in the suite in each way but the one held at every call.
size_t TakingTheName(const std::vector<Call>& calls) {
  static const std::regex taking(
      "^(renameat2|renameat|linkat)\\([0-9]+, \"out\\.png\\.player-\\*\", [0-9]+, "
      "\"out\\.png\".*\\) = 0$");
  for (size_t i = 0; i < calls.size(); ++i) {
    if (std::regex_match(calls[i].line, taking)) return i;
  }
  return calls.size();
}

// Another program acts on a name while the player is held at each call of
// the run's end in turn (see ActionsIn): each action as the tree held
// stands, a run each. strace holds the player as the call before returns.
class PlayerEndRaced : public PlayerEndColumn {
 protected:
  // The suite's case held at every call: by links, in a run that ends
  // well, which makes the most names of the player's own. The suite holds
  // the other ways at one call, as the new picture takes its name.
  bool EveryCallInTheSuite() const {
    return way().taken == NamesTaken::kByLinks && !way().fails_at_end;
  }

  // What the files must be once `action` was done, from a tree made as the
  // test's with what it does to the picture's or the log's name done there
  // too (a name of the player's own stands in no such tree: what is done to
  // one is seen from the held tree, see DoneBetween).
  // With `replaced`, the other program's file under that name was replaced
  // in a moment no process can tell (see BetweenLastLookAndRename): the
  // tree is then the test's as made, the old file back where it was.
  Expected ExpectedAfter(const Action& action, const Prepared& prepared,
                         bool replaced = false) const {
    MakeTree(model_);
    const bool on_named = action.name == "a/out.png" || action.name == "l/out.log";
    if (on_named && !replaced) {
      Act({action.kind, action.name, action.label, model_ + "/" + action.name});
    }
    Expected expected;
    expected.as_it_was = Theirs(TreeOf(model_, prepared.known));
    Files at_end = expected.as_it_was;
    at_end["a/out.png"] = "the run's picture";
    at_end["l/out.log"] = "the run's log";
    for (const auto& [name, what] : prepared.frames) at_end[name] = what;
    expected.at_end = at_end;
    expected.as_before = at_end;
    return expected;
  }
};

TEST_P(PlayerEndRaced, AnotherProgramsFileIsNeverLostUnsaid) {
  if (!StraceRuns()) GTEST_SKIP() << "strace cannot run here";
  Prepared prepared;
  Prepare(prepared);
  if (HasFatalFailure()) return;
  const std::vector<Call>& calls = prepared.calls;
  const std::string tree = fs::canonical(tree_).string();
  const struct Sweep sweep = SweepOf(calls, tree_, prepared.frame_count);
  ASSERT_NE(sweep.ending_line, 0u) << "no call writes how the run ended";
  const bool every_call = WholeTable() || EveryCallInTheSuite();
  const size_t taking = TakingTheName(calls);
  ASSERT_LT(taking, calls.size()) << "no call gives the new picture its name";
  // Every action at the one call held; at every call, in the suite, a few.
  const bool removals = !every_call || WholeTable();
  std::vector<std::string> table;
  int faults_seen = 0, runs = 0;
  size_t moments = 0, last_stop = 0;
  for (size_t at : EndOf(calls, prepared.frame_count)) {
    const size_t stop = StoppedAfter(calls, at, {});
    if (stop == last_stop) continue;
    last_stop = stop;
    const size_t nth = moments++;
    if (every_call ? !Met(nth) : at != taking) continue;
    const std::string row = std::to_string(at) + " " + Shown(calls[at].line);
    table.push_back(row.substr(0, 110));
    const UnseenLoss looked_then_removed = BetweenLookAndRemoval(calls, at, {});
    const UnseenMove move = BetweenLookAndMove(calls, at, {});
    // The actions, as the tree held at this call stands: known once held.
    size_t count = 1;
    for (size_t i = 0; i < count; ++i) {
      MakeTree(tree_);
      HeldPlayer player(Run(prepared.faults, "a/out.png"), calls[stop]);
      std::string outcome, label = "?";
      if (!player.WaitHeld()) {
        outcome = "FAULT: never held (" + Describe(player.Ended()) + ")";
      } else {
        const std::string trace = ReadFile(trace_);
        const std::vector<Call> so_far = CallsOf(trace);
        const bool there = !so_far.empty() &&
                           Comparable(so_far.back().line) == Comparable(calls[stop].line) &&
                           so_far.back().occurrence == calls[stop].occurrence;
        const std::vector<Action> actions = ActionsIn(tree_, prepared.known, trace, removals);
        std::vector<size_t> chosen(actions.size());
        for (size_t a = 0; a < chosen.size(); ++a) chosen[a] = a;
        if (!WholeTable() && every_call) chosen = SuiteActions(actions, moments - 1);
        count = chosen.size();
        if (!there || i >= count) {
          player.GoOn();
          outcome = !there
                        ? "FAULT: held elsewhere, after " +
                              (so_far.empty() ? std::string("no call") : Shown(so_far.back().line))
                        : "FAULT: the tree held holds fewer names than at the first hold";
          count = 0;
        } else {
          const Action& action = actions[chosen[i]];
          label = action.label;
          const Files as_held = Theirs(TreeOf(tree_, prepared.known));
          Act(action);
          Done done = DoneBetween(prepared.made, as_held, Theirs(TreeOf(tree_, prepared.known)));
          // Only the temporaries made at the start hold a new file under no
          // other name (the old file's copy, made at the end, is no
          // temporary of the run's).
          done.temporary_taken &= action.label.ends_with(", made)");
          TracedRun run = Ended(player.GoOn());
          run.err = Shown(run.err);
          run.held_after = so_far.size();
          ++runs;
          const std::vector<std::string> unmasked = UnmaskedCallsOf(run.trace);
          const bool in_pictures = action.name.starts_with("a/");
          const std::string kind = in_pictures ? "picture" : "log",
                            file_name = in_pictures ? "out.png" : "out.log";
          // The old file's second name, or its copy, taken or removed
          // between the player's look at it and the rename of the new file
          // over the file's name: the old file's bytes then lose their last
          // name, which a run that fails must say.
          const bool old_unnamed = action.label.find("(an old ") != std::string::npos &&
                                   !HeldBetweenLookAndRename(unmasked, run.held_after, 3, file_name,
                                                             fs::path(action.path).filename())
                                        .empty();
          if (old_unnamed) done.gone.insert("an old " + kind);
          if (action.kind == Action::Kind::kRemove) {
            // A name of the player's own removed: no other program's file
            // is there to lose. The run ends well with its files, or fails
            // with every file as it was or where its line says it stays,
            // but for what the removal itself took away.
            Files made = prepared.made;
            std::erase_if(made, [&](const auto& file) { return done.gone.count(file.second) > 0; });
            outcome = JudgedFailing(run, TreeOf(tree_, prepared.known, true), Canonical(made),
                                    prepared.written, way().fails_at_end, false);
          } else {
            Moment moment;
            moment.must_fail = way().fails_at_end;
            const bool on_named = action.name == "a/out.png" || action.name == "l/out.log";
            moment.after_run =
                on_named && !moment.must_fail &&
                at > LastLook(calls, sweep, tree_ + "/" + action.name, /*bytes=*/false);
            // Taken for the old file only where the player's first look
            // at the name came after the file: the file it looked at first
            // is the old file, whatever it does next.
            const std::vector<Call> met = CallsOf(run.trace);
            size_t end = met.size();
            for (size_t c = 0; c < met.size() && end == met.size(); ++c) {
              if (met[c].line.find('"' + FrameName(prepared.frame_count) + '"') !=
                  std::string::npos) {
                end = c;
              }
            }
            moment.looked = FirstLookedAt(met, end, run.held_after, tree);
            moment.first_look = true;
            const Files got = Theirs(TreeOf(tree_, prepared.known));
            const std::string base = Base(fs::path(action.name).filename());
            UnseenLoss lost = looked_then_removed;
            if (lost.name.empty()) lost = BetweenLastLookAndRename(calls, at, base);
            const Done kept = WithUnseenRemoval(done, got, lost);
            const Done seen = WithUnseenMove(kept, got, move);
            // A file put under the file's name between the player's last
            // look at it and the rename of the old file aside goes aside in
            // its place, and stays there, said.
            const std::string aside = on_named ? HeldBetweenLookAndRename(unmasked, run.held_after,
                                                                          1, file_name, file_name)
                                               : "";
            Done judged = seen;
            if (!aside.empty()) {
              judged.placed.erase(action.name);
              judged.placed[(fs::path(action.name).parent_path() / Masked(aside)).string()] =
                  kAnothersFile;
            }
            const bool replaced =
                on_named && ((!kept.lost.empty() && lost.how == "rename") || !aside.empty());
            outcome = Judged(run, got, ExpectedAfter(action, prepared, replaced), judged, moment);
            const std::string aside_said =
                "stays as \"w/" + (fs::path(action.name).parent_path() / aside).string() + "\"";
            if (!aside.empty() && outcome.rfind("FAULT", 0) != 0 &&
                run.err.find(aside_said) == std::string::npos) {
              outcome = "FAULT: " + outcome + ", though no line says where another program's " +
                        "file, moved aside with the old file's name, stays";
            } else if (!aside.empty() && outcome.rfind("FAULT", 0) != 0) {
              outcome +=
                  " (another program's file put under the file's name between the player's last "
                  "look at it and the rename of the old file aside, moved aside in its place, "
                  "which no process can tell)";
            }
            if (outcome.rfind("FAULT", 0) != 0) outcome += UnseenSaid(kept, seen, lost, move);
          }
          // The old file unnamed in a run that failed: said lost.
          const bool failed = !WIFEXITED(run.status) || WEXITSTATUS(run.status) != 0;
          if (old_unnamed && failed && outcome.rfind("FAULT", 0) != 0) {
            outcome = run.err.find("the old " + kind + " is lost") == std::string::npos
                          ? "FAULT: " + outcome + ", though the old " + kind +
                                " lost its last name and no line says so"
                          : outcome + " (the old " + kind +
                                "'s name of its own taken between the player's look at it and "
                                "the rename over the file's name, which no process can tell: "
                                "said lost)";
          }
        }
      }
      SCOPED_TRACE(row + ": " + label);
      const bool fault = outcome.rfind("FAULT", 0) == 0;
      faults_seen += fault;
      EXPECT_FALSE(fault) << outcome;
      table.push_back("    " + label + "\n      -> " + outcome);
    }
  }
  EXPECT_GT(runs, 0) << "the player was never held";
  std::cout << way().name << ": " << moments << " calls, " << runs << " runs, " << faults_seen
            << " faults\n";
  for (const std::string& line : table) std::cout << "  " << line << "\n";
}

INSTANTIATE_TEST_SUITE_P(EachCall, PlayerEndCallFailing, ::testing::ValuesIn(kWays),
                         [](const ::testing::TestParamInfo<Way>& param) {
                           return std::string(param.param.name);
                         });
INSTANTIATE_TEST_SUITE_P(EachCall, PlayerEndKilled, ::testing::ValuesIn(kWays),
                         [](const ::testing::TestParamInfo<Way>& param) {
                           return std::string(param.param.name);
                         });
INSTANTIATE_TEST_SUITE_P(EachCall, PlayerEndRaced, ::testing::ValuesIn(kWays),
                         [](const ::testing::TestParamInfo<Way>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
