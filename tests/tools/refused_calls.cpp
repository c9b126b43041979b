// Preloaded into the player (LD_PRELOAD) to make some of its calls fail, or
// wait, as the environment says, where strace could not while it holds the
// player at a call of the same kind (strace keeps one injection for each
// kind of call, the last given):
//   REFUSED_LINKS_FROM=K  the K-th link the player makes, and every one after
//                         it, fails with EPERM, as on a filesystem that
//                         links nothing (the links before it, the frames'
//                         through /proc, are made);
//   REFUSED_LINKS_OF_OLD=1 every link of a name that is not the player's
//                         own (".player-" in it) nor a path (the frames',
//                         through /proc) fails with EPERM, as
//                         fs.protected_hardlinks refuses to link another
//                         user's file: the old picture and the old log are
//                         linked no more, the player's own files still are;
//   EMPTY_READ=FD:N       the N-th pread on the descriptor FD reads nothing,
//                         as at the end of a file cut short;
//   NO_PROC_FD=1          access("/proc/self/fd") fails with ENOENT, as
//                         without /proc;
//   REFUSED_EXCHANGE=1    every renameat2 fails with EINVAL, whatever its
//                         flags, as on a filesystem that can neither
//                         exchange two names nor rename without replacing;
//   HELD_AT_WRITE=N:R:W   the N-th fwrite (the N-th line of the log, in a run
//                         that writes a log and no frame) first writes a
//                         byte to the descriptor W, then reads the
//                         descriptor R to its end: a test holds the player
//                         there, under way and running, until it closes the
//                         other end of R's pipe. Unlike a player stopped, one
//                         held so takes a signal as it would anywhere in its
//                         run, and unlike a long run, it cannot end before
//                         the test is ready, however slow the test.
// Every call is counted as the player makes it, and every other one goes
// straight to the system, so that strace's trace shows it as ever.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The number the variable `name` holds; 0 where it is not set.
long Setting(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::strtol(value, nullptr, 10) : 0;
}

// The N-th fwrite of HELD_AT_WRITE=N:R:W: says that it is held on W, and
// waits until R reads to its end (or fails).
void HoldAtWrite() {
  static long writes = 0;
  const char* held = std::getenv("HELD_AT_WRITE");
  long nth = 0;
  int from = -1, to = -1;
  if (!held || std::sscanf(held, "%ld:%d:%d", &nth, &from, &to) != 3 || ++writes != nth) return;
  const int saved = errno;
  const char byte = 'h';
  while (write(to, &byte, 1) < 0 && errno == EINTR) {
  }
  char buffer[64];
  for (ssize_t n; (n = read(from, buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno != EINTR) break;
  }
  errno = saved;
}

ssize_t ReadAt(int fd, void* buffer, size_t count, off_t offset) {
  static long reads = 0;
  const char* empty = std::getenv("EMPTY_READ");
  int descriptor = -1;
  long nth = 0;
  if (empty && std::sscanf(empty, "%d:%ld", &descriptor, &nth) == 2 && fd == descriptor &&
      ++reads == nth) {
    return 0;
  }
  return syscall(SYS_pread64, fd, buffer, count, offset);
}

}  // namespace

extern "C" int linkat(int from_folder, const char* from, int to_folder, const char* to,
                      int flags) noexcept {
  static long links = 0;
  const long refused_from = Setting("REFUSED_LINKS_FROM");
  if (refused_from > 0 && ++links >= refused_from) {
    errno = EPERM;
    return -1;
  }
  if (Setting("REFUSED_LINKS_OF_OLD") && from[0] != '/' && !std::strstr(from, ".player-")) {
    errno = EPERM;
    return -1;
  }
  return int(syscall(SYS_linkat, from_folder, from, to_folder, to, flags));
}

extern "C" ssize_t pread(int fd, void* buffer, size_t count, off_t offset) {
  return ReadAt(fd, buffer, count, offset);
}

extern "C" ssize_t pread64(int fd, void* buffer, size_t count, off_t offset) {
  return ReadAt(fd, buffer, count, offset);
}

extern "C" int access(const char* path, int mode) noexcept {
  if (Setting("NO_PROC_FD") && std::strcmp(path, "/proc/self/fd") == 0) {
    errno = ENOENT;
    return -1;
  }
#ifdef SYS_access
  return int(syscall(SYS_access, path, mode));
#else
  return int(syscall(SYS_faccessat, AT_FDCWD, path, mode));
#endif
}

extern "C" int renameat2(int from_folder, const char* from, int to_folder, const char* to,
                         unsigned flags) noexcept {
  if (Setting("REFUSED_EXCHANGE")) {
    errno = EINVAL;
    return -1;
  }
  return int(syscall(SYS_renameat2, from_folder, from, to_folder, to, flags));
}

extern "C" size_t fwrite(const void* data, size_t size, size_t count, FILE* stream) {
  HoldAtWrite();
  using Fwrite = size_t (*)(const void*, size_t, size_t, FILE*);
  static const auto real = reinterpret_cast<Fwrite>(dlsym(RTLD_NEXT, "fwrite"));
  return real(data, size, count, stream);
}
