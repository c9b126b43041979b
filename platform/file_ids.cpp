#include "file_ids.h"

#include "scratch_files.h"

namespace {

// The stamp of a file as statx shows it: its birth time, else its change
// time.
RUNS_IN_SIGNAL_HANDLER long long StampOf(const struct statx& st) {
  const statx_timestamp& t = (st.stx_mask & STATX_BTIME) ? st.stx_btime : st.stx_ctime;
  return t.tv_sec * 1000000000LL + t.tv_nsec;
}

// The device statx shows, as stat shows it (its major and minor numbers
// put together as the C library's makedev does, written out here so that
// the signal handler calls nothing).
RUNS_IN_SIGNAL_HANDLER dev_t DeviceOf(const struct statx& st) {
  const unsigned long long major = st.stx_dev_major, minor = st.stx_dev_minor;
  return dev_t(((major & 0xfffff000ULL) << 32) | ((major & 0x00000fffULL) << 8) |
               ((minor & 0xffffff00ULL) << 12) | (minor & 0x000000ffULL));
}

constexpr unsigned kLookedAt = STATX_INO | STATX_CTIME | STATX_BTIME;

}  // namespace

FileId StampedIdOfDescriptor(int fd) {
  struct statx st;
  if (statx(fd, "", AT_EMPTY_PATH, kLookedAt, &st) != 0) return {};
  return {DeviceOf(st), st.stx_ino, StampOf(st)};
}

RUNS_IN_SIGNAL_HANDLER bool NameHolds(int folder_fd, const char* name, const FileId& id) {
  struct statx st;
  // (id.inode, not id.known(): nothing is called that is not safe here.)
  return id.inode != 0 && statx(folder_fd, name, AT_SYMLINK_NOFOLLOW, kLookedAt, &st) == 0 &&
         DeviceOf(st) == id.device && st.stx_ino == id.inode &&
         (id.stamp == 0 || StampOf(st) == id.stamp);
}

RUNS_IN_SIGNAL_HANDLER void RemoveIfHolds(int folder_fd, const char* name, const FileId& id) {
  if (NameHolds(folder_fd, name, id)) unlinkat(folder_fd, name, 0);
}
