#include "folder_locks.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "readable.h"
#include "spare_descriptors.h"

extern char* program_invocation_short_name;

namespace {

double SecondsSince(const timespec& start) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return double(now.tv_sec - start.tv_sec) + double(now.tv_nsec - start.tv_nsec) / 1e9;
}

}  // namespace

const char* FolderStayedLockedWhy() {
  static const std::string why = "another program held the lock on its folder for " +
                                 std::to_string(kFolderLockWaitSeconds) + " seconds";
  return why.c_str();
}

FolderLocks::FolderLocks(const std::vector<FolderToLock>& folders) {
  std::vector<std::tuple<dev_t, ino_t, const FolderToLock*>> order;
  for (const FolderToLock& folder : folders) {
    struct stat st;
    if (fstat(folder.fd, &st) == 0) order.push_back({st.st_dev, st.st_ino, &folder});
  }
  std::sort(order.begin(), order.end());
  const auto place = [&folders](const FolderToLock* folder) {
    return size_t(folder - folders.data());
  };
  // One folder's places are together in `order`, the first first.
  const auto same_as_before = [&order](size_t i) {
    return i > 0 && std::get<0>(order[i - 1]) == std::get<0>(order[i]) &&
           std::get<1>(order[i - 1]) == std::get<1>(order[i]);
  };
  for (size_t i = 0; i < folders.size(); ++i) first_of_same_folder_.push_back(i);
  for (size_t i = 0; i < order.size(); ++i) {
    if (same_as_before(i)) {
      first_of_same_folder_[place(std::get<2>(order[i]))] =
          first_of_same_folder_[place(std::get<2>(order[i - 1]))];
    }
  }
  for (size_t i = 0; i < order.size(); ++i) {
    const FolderToLock* folder = std::get<2>(order[i]);
    // Two descriptors of one folder would wait for each other.
    if (same_as_before(i)) continue;
    // A lock that cannot be taken (no descriptor left, the folder no
    // longer readable) is never passed over: the other programs would not
    // wait for this one.
    const int lock = OpenWithSpare(folder->fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int error = lock < 0 ? errno : Take(lock, folder->name);
    if (error) {
      if (lock >= 0) close(lock);
      for (int held : locked_) close(held);
      locked_.clear();
      error_ = error;
      failed_folder_ = place(folder);
      return;
    }
    locked_.push_back(lock);
  }
}

int FolderLocks::Take(int lock, const std::string& name) {
  timespec start{};
  clock_gettime(CLOCK_MONOTONIC, &start);
  bool said = false;
  // Tried again and again, at first often: another program taking its turn
  // lets the lock go within moments.
  long pause_ns = 1000000;
  for (;;) {
    if (flock(lock, LOCK_EX | LOCK_NB) == 0) return 0;
    // A filesystem that keeps no such locks: on without it.
    if (errno == EOPNOTSUPP || errno == EINVAL) return 0;
    if (errno != EWOULDBLOCK && errno != EINTR) return errno;
    const double waited = SecondsSince(start);
    if (waited >= kFolderLockWaitSeconds) return kFolderStayedLocked;
    if (!said && waited >= kFolderLockNoticeSeconds) {
      std::fprintf(stderr,
                   "%s: waiting for the lock on the folder \"%s\", which another program "
                   "holds\n",
                   program_invocation_short_name, Readable(name).c_str());
      said = true;
    }
    const timespec pause{0, pause_ns};
    nanosleep(&pause, nullptr);
    pause_ns = std::min(pause_ns * 2, 50000000L);
  }
}

FolderLocks::~FolderLocks() {
  for (int lock : locked_) close(lock);
}
