// Another program changing a name the player writes, for
// bench/end_moments.sh, which counts how often such a change lands in one of
// the moments at the end of a run that no process can close
// (docs/player.md). Two kinds:
//
//   end_racer watch FOLDER READY SOURCE TARGET EVENT...
//     watches FOLDER through inotify and, once the events EVENT... came in
//     that order, renames the file SOURCE onto the name TARGET in FOLDER.
//     An EVENT is KIND:NAME, KIND one of create, moved_from, moved_to,
//     delete, attrib and close_write, NAME a name or the beginning of one
//     followed by "*"; or "open": the folder itself opened. TARGET is a
//     name, or "=" and such a beginning: the name of the first file made in
//     FOLDER that begins so (a temporary of the player's, learned as it is
//     made).
//   end_racer blind FOLDER READY NAME
//     saves a file under NAME over and over, as fast as it can, with no
//     regard to anything else: writes "BLIND <number>" into a file of its
//     own in FOLDER and renames it onto NAME. The rename is made as an
//     exchange (a plain rename while NAME stands empty) and what it took
//     off NAME is removed at once, so that to every other program it is a
//     rename; but it knows each of its files that it replaced itself.
//
// READY is made once the watch is in place ("blind": once NAME holds its
// first file), so that the player is started only then. SIGTERM is the
// word to stop ("watch" first handles the events queued). Then it prints,
// one a line:
//   acted 0|1           ("watch") whether it renamed SOURCE;
//   saves N             ("blind") how many files it saved;
//   vanished N          how many of its files stand under no name at all
//                       although it did not replace them itself;
//   held_displaced 0|1  ("blind") whether a file it took off NAME had a
//                       second name then: the old file the player held and
//                       linked aside, which it did not replace;
//   returned N          ("blind") how many times NAME held one of its files
//                       other than the last it saved there, when it saved
//                       the next or stopped: one that another program put
//                       back (the player giving the names back).
// Exits 0, or 2 on an error (said on standard error).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "folder_events.h"

namespace {

volatile sig_atomic_t stop = 0;

void Stop(int) {
  stop = 1;
}

int Fail(const std::string& what) {
  std::fprintf(stderr, "end_racer: %s: %s\n", what.c_str(), std::strerror(errno));
  return 2;
}

// A name, or the beginning of one ("out.png.player-*").
struct Name {
  std::string text;
  bool beginning = false;

  explicit Name(const std::string& given)
      : text(given.ends_with('*') ? given.substr(0, given.size() - 1) : given),
        beginning(given.ends_with('*')) {}
  bool Fits(const std::string& name) const {
    return beginning ? name.rfind(text, 0) == 0 : name == text;
  }
};

// One event waited for: `mask` on a name that fits `name`, or (`folder`)
// the folder itself opened.
struct Awaited {
  uint32_t mask = 0;
  Name name{""};
  bool folder = false;

  bool Came(const inotify_event& event) const {
    if (folder) return event.len == 0 && (event.mask & IN_OPEN);
    return event.len > 0 && (event.mask & mask) && name.Fits(event.name);
  }
};

// The event that `spec` gives; false for one that is none.
bool Parse(const std::string& spec, Awaited* awaited) {
  if (spec == "open") {
    awaited->mask = IN_OPEN;
    awaited->folder = true;
    return true;
  }
  const size_t colon = spec.find(':');
  if (colon == std::string::npos) return false;
  const std::string kind = spec.substr(0, colon);
  const struct {
    const char* kind;
    uint32_t mask;
  } kinds[] = {{"create", IN_CREATE},     {"moved_from", IN_MOVED_FROM},
               {"moved_to", IN_MOVED_TO}, {"delete", IN_DELETE},
               {"attrib", IN_ATTRIB},     {"close_write", IN_CLOSE_WRITE}};
  for (const auto& known : kinds) {
    if (kind == known.kind) {
      awaited->mask = known.mask;
      awaited->name = Name(spec.substr(colon + 1));
      return true;
    }
  }
  return false;
}

// Whether the file open as `fd` stands under no name any more.
bool Vanished(int fd) {
  struct stat st;
  return fstat(fd, &st) == 0 && st.st_nlink == 0;
}

int Watch(int argc, char** argv) {
  const char* folder = argv[2];
  const char* ready = argv[3];
  const char* source = argv[4];
  const std::string target_given = argv[5];
  const bool learned = target_given.starts_with('=');
  const Name learned_from(learned ? target_given.substr(1) : "");
  std::string target = learned ? "" : target_given;
  std::vector<Awaited> awaited;
  uint32_t mask = learned ? IN_CREATE : 0;
  for (int i = 6; i < argc; ++i) {
    Awaited event;
    if (!Parse(argv[i], &event)) {
      std::fprintf(stderr, "end_racer: no such event: %s\n", argv[i]);
      return 2;
    }
    mask |= event.mask;
    awaited.push_back(event);
  }
  const int folder_fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_fd < 0) return Fail(folder);
  // The file to rename, held open from now on: when the moment comes only
  // the rename is left to make, and afterwards it tells whether the file
  // still stands under a name.
  const int held = open(source, O_RDONLY | O_CLOEXEC);
  if (held < 0) return Fail(source);
  FolderEvents events(folder, mask);
  if (!events.watching()) return Fail(std::string("watching ") + folder);
  // The word to stop comes only while it waits for events, once those
  // queued were read.
  sigset_t term, waiting;
  sigemptyset(&term);
  sigaddset(&term, SIGTERM);
  sigprocmask(SIG_BLOCK, &term, &waiting);
  sigdelset(&waiting, SIGTERM);
  const int made = open(ready, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (made < 0 || close(made) != 0) return Fail(ready);

  size_t next = 0;
  bool acted = false;
  for (;;) {
    // Up to the last event awaited: the rename is made then.
    const int came = events.Read([&](const inotify_event& event) {
      if (learned && target.empty() && event.len > 0 && (event.mask & IN_CREATE) &&
          learned_from.Fits(event.name)) {
        target = event.name;
      }
      return awaited[next].Came(event) && ++next == awaited.size();
    });
    if (came < 0) return Fail("reading the events");
    if (came) {
      if (target.empty()) {
        errno = ENOENT;
        return Fail("no file made in the folder begins with " + learned_from.text);
      }
      if (renameat(AT_FDCWD, source, folder_fd, target.c_str()) != 0) return Fail("renaming");
      acted = true;
    }
    if (acted || stop) break;
    pollfd polled = {events.fd(), POLLIN, 0};
    if (ppoll(&polled, 1, nullptr, &waiting) < 0 && errno != EINTR) return Fail("poll");
  }
  while (!stop) sigsuspend(&waiting);
  std::printf("acted %d\nvanished %d\n", acted, acted && Vanished(held));
  return 0;
}

// One of the files "blind" saved under its name, held open so that no
// other file takes its inode number.
struct Saved {
  int fd;
  ino_t inode;
};

int Blind(char** argv) {
  const char* folder = argv[2];
  const char* ready = argv[3];
  const char* name = argv[4];
  const char* own = ".end_racer-save";
  const int folder_fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_fd < 0) return Fail(folder);
  std::vector<Saved> saved;  // those it did not take off the name itself
  bool held_displaced = false;
  int returned = 0;
  long saves = 0;
  while (!stop) {
    const int fd = openat(folder_fd, own, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return Fail("making a file");
    const std::string text = "BLIND " + std::to_string(++saves) + "\n";
    struct stat st;
    if (write(fd, text.data(), text.size()) != ssize_t(text.size()) || fstat(fd, &st) != 0) {
      return Fail("writing a file");
    }
    if (renameat2(folder_fd, own, folder_fd, name, RENAME_EXCHANGE) == 0) {
      // What stood under the name now stands under its own: one of its
      // files goes as a rename would have replaced it; so does another's.
      struct stat off;
      if (fstatat(folder_fd, own, &off, AT_SYMLINK_NOFOLLOW) != 0) return Fail("looking");
      for (auto it = saved.begin(); it != saved.end(); ++it) {
        if (it->inode != off.st_ino) continue;
        held_displaced = held_displaced || off.st_nlink > 1;
        returned += it + 1 != saved.end();
        close(it->fd);
        saved.erase(it);
        break;
      }
      if (unlinkat(folder_fd, own, 0) != 0) return Fail("removing");
    } else if (errno != ENOENT || renameat(folder_fd, own, folder_fd, name) != 0) {
      return Fail("renaming");
    }
    saved.push_back({fd, st.st_ino});
    if (saves == 1) {
      const int made = open(ready, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
      if (made < 0 || close(made) != 0) return Fail(ready);
    }
  }
  // One of its files other than the last it saved under the name now.
  if (struct stat now; fstatat(folder_fd, name, &now, AT_SYMLINK_NOFOLLOW) == 0) {
    for (size_t i = 0; i + 1 < saved.size(); ++i) returned += saved[i].inode == now.st_ino;
  }
  int vanished = 0;
  for (const Saved& file : saved) vanished += Vanished(file.fd);
  std::printf("saves %ld\nvanished %d\nheld_displaced %d\nreturned %d\n", saves, vanished,
              held_displaced, returned);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (!((mode == "watch" && argc >= 7) || (mode == "blind" && argc == 5))) {
    std::fprintf(stderr,
                 "usage: end_racer watch FOLDER READY SOURCE TARGET EVENT...\n"
                 "       end_racer blind FOLDER READY NAME\n");
    return 2;
  }
  struct sigaction on_term = {};
  on_term.sa_handler = Stop;
  on_term.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &on_term, nullptr);
  return mode == "watch" ? Watch(argc, argv) : Blind(argv);
}
