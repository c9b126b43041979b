// A folder watched through inotify, for the small programs that race the
// player for a name (the tests' name_racer, the bench's end_racer): each
// acts at an event in the folder, as soon as it comes.
#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

class FolderEvents {
 public:
  // Watches `folder` for the events of `mask`; watching() says whether it
  // could (errno then says why not).
  FolderEvents(const char* folder, uint32_t mask) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0 && inotify_add_watch(fd_, folder, mask) < 0) {
      const int error = errno;
      close(fd_);
      fd_ = -1;
      errno = error;
    }
  }
  ~FolderEvents() {
    if (fd_ >= 0) close(fd_);
  }
  FolderEvents(const FolderEvents&) = delete;
  FolderEvents& operator=(const FolderEvents&) = delete;

  bool watching() const { return fd_ >= 0; }
  // Readable (poll) once an event is queued.
  int fd() const { return fd_; }

  // Hands each event queued, in order, to `done(event)` until it returns
  // true: 1 then, the events after it left unread; 0 once none is queued;
  // -1 where they could not be read (errno says why).
  template <typename Done>
  int Read(Done done) {
    for (;;) {
      const ssize_t got = read(fd_, buffer_, sizeof buffer_);
      if (got < 0 && errno == EAGAIN) return 0;
      if (got <= 0) return -1;
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer_ + at);
        at += ssize_t(sizeof(inotify_event) + event->len);
        if (done(*event)) return 1;
      }
    }
  }

 private:
  int fd_;
  alignas(inotify_event) char buffer_[64 * 1024];
};
