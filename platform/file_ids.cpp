#include "file_ids.h"

#include <sys/sysmacros.h>

#include "scratch_files.h"

namespace {

// The stamp of a file as statx shows it: its birth time, else its change
// time.
RUNS_IN_SIGNAL_HANDLER long long StampOf(const struct statx& st) {
  const statx_timestamp& t = (st.stx_mask & STATX_BTIME) ? st.stx_btime : st.stx_ctime;
  return t.tv_sec * 1000000000LL + t.tv_nsec;
}

constexpr unsigned kLookedAt = STATX_INO | STATX_CTIME | STATX_BTIME;

}  // namespace

FileId StampedIdOfDescriptor(int fd) {
  struct statx st;
  if (statx(fd, "", AT_EMPTY_PATH, kLookedAt, &st) != 0) return {};
  return {makedev(st.stx_dev_major, st.stx_dev_minor), st.stx_ino, StampOf(st)};
}

RUNS_IN_SIGNAL_HANDLER bool NameHolds(int folder_fd, const char* name, const FileId& id) {
  struct statx st;
  return id.known() && statx(folder_fd, name, AT_SYMLINK_NOFOLLOW, kLookedAt, &st) == 0 &&
         makedev(st.stx_dev_major, st.stx_dev_minor) == id.device && st.stx_ino == id.inode &&
         (id.stamp == 0 || StampOf(st) == id.stamp);
}
