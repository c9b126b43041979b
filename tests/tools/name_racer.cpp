// Another program that races the player for a name, with no tracer: it
// watches one folder through inotify and does one thing as soon as a name
// shows up there, then exits.
//
//   name_racer temporary FOLDER READY
//     once a file named "out.png.player-..." (the player's temporary for
//     out.png) is closed after writing, removes that name and at once makes
//     a new file under it holding NOTMINE (the system may give it the inode
//     number the removed file freed);
//   name_racer picture FOLDER READY SOURCE
//     once "out.png" is created or something is moved onto it, renames the
//     file SOURCE onto "out.png";
//   name_racer kill FOLDER READY PIDFILE EVENT N
//     at the N-th event EVENT in the folder ("create": a name made;
//     "moved": a name moved or renamed there; "delete": a name removed),
//     whatever its name, sends SIGKILL to the process whose number the file
//     PIDFILE holds.
//
// READY is made once the watch is in place, so that the player is started
// only then. Standard input ending is the word to stop: events already
// queued are handled first. Exits 0 once it acted, 1 when told to stop
// before anything it waits for came, 2 on an error (said on standard error).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "folder_events.h"

namespace {

int Fail(const std::string& what) {
  std::fprintf(stderr, "name_racer: %s: %s\n", what.c_str(), std::strerror(errno));
  return 2;
}

struct Racer {
  std::string mode;
  int folder_fd;
  const char* source;    // "picture": the file renamed; "kill": the file of the number
  uint32_t counted = 0;  // "kill": the event counted, and which of them to act at
  long nth = 0;
  mutable long seen = 0;

  mutable long pid = 0;

  // The events watched ("kill": names made too, at each of which the
  // process's number is read until it is known, so that only the signal is
  // left to send when the moment comes).
  uint32_t Mask() const {
    if (mode == "temporary") return IN_CLOSE_WRITE;
    if (mode == "picture") return IN_CREATE | IN_MOVED_TO;
    return counted | IN_CREATE;
  }

  // Whether the event is the one waited for.
  bool Wanted(const inotify_event& event) const {
    if (event.len == 0) return false;
    const std::string name = event.name;
    if (mode == "temporary") {
      return (event.mask & IN_CLOSE_WRITE) && name.rfind("out.png.player-", 0) == 0;
    }
    if (mode == "picture") return (event.mask & (IN_CREATE | IN_MOVED_TO)) && name == "out.png";
    if (pid <= 0) std::ifstream(source) >> pid;
    return (event.mask & counted) && ++seen == nth;
  }

  // Does the one thing: 0, or 2 after saying what failed.
  int Act(const char* name) const {
    if (mode == "temporary") {
      // The name may be gone already: the new file is made all the same.
      if (unlinkat(folder_fd, name, 0) != 0 && errno != ENOENT) return Fail("removing");
      const int fd = openat(folder_fd, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
      if (fd < 0) return Fail("making the new file");
      const bool written = write(fd, "NOTMINE", 7) == 7;
      if (close(fd) != 0 || !written) return Fail("writing the new file");
      return 0;
    }
    if (mode == "picture") {
      if (renameat(AT_FDCWD, source, folder_fd, "out.png") != 0) return Fail("renaming");
      return 0;
    }
    if (pid <= 0) {
      errno = ESRCH;
      return Fail(std::string("no process number in ") + source);
    }
    // A process that ended first was not killed: the moment never came.
    if (kill(pid_t(pid), SIGKILL) != 0) return errno == ESRCH ? 1 : Fail("killing");
    return 0;
  }
};

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  const std::string kind = argc > 5 ? argv[5] : "";
  const uint32_t kill_event = kind == "create"   ? IN_CREATE
                              : kind == "moved"  ? IN_MOVED_TO
                              : kind == "delete" ? IN_DELETE
                                                 : 0;
  if (!((mode == "temporary" && argc == 4) || (mode == "picture" && argc == 5) ||
        (mode == "kill" && argc == 7 && kill_event && std::atol(argv[6]) > 0))) {
    std::fprintf(stderr,
                 "usage: name_racer temporary FOLDER READY\n"
                 "       name_racer picture FOLDER READY SOURCE\n"
                 "       name_racer kill FOLDER READY PIDFILE create|moved|delete N\n");
    return 2;
  }
  const Racer racer{mode, open(argv[2], O_RDONLY | O_DIRECTORY | O_CLOEXEC),
                    argc > 4 ? argv[4] : nullptr, kill_event, argc > 6 ? std::atol(argv[6]) : 0};
  if (racer.folder_fd < 0) return Fail(argv[2]);
  FolderEvents events(argv[2], racer.Mask());
  if (!events.watching()) return Fail("watching " + std::string(argv[2]));
  const int ready = open(argv[3], O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (ready < 0 || close(ready) != 0) return Fail(argv[3]);

  for (;;) {
    pollfd polled[2] = {{events.fd(), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    if (poll(polled, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return Fail("poll");
    }
    // The events queued are read before the word to stop is heeded.
    std::string name;
    const int came = events.Read([&](const inotify_event& event) {
      if (!racer.Wanted(event)) return false;
      name = event.name;
      return true;
    });
    if (came < 0) return Fail("reading the events");
    if (came) return racer.Act(name.c_str());
    if (polled[1].revents) {
      char byte;
      if (read(STDIN_FILENO, &byte, 1) <= 0) return 1;
    }
  }
}
