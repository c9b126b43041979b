#include "file_ids.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>

#include "scratch_files.h"
#include "spare_descriptors.h"

namespace {

constexpr unsigned kLookedAt = STATX_INO | STATX_CTIME | STATX_BTIME;

// The time a file is stamped with, as statx shows it: its birth time where
// the filesystem keeps one, else its change time; 0 where that cannot tell
// it from a file made within the same second (a change time in whole
// seconds).
RUNS_IN_SIGNAL_HANDLER long long StampOf(const struct statx& st) {
  const bool born = st.stx_mask & STATX_BTIME;
  const statx_timestamp& t = born ? st.stx_btime : st.stx_ctime;
  if (!born && t.tv_nsec == 0) return 0;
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

// A digest of the handle of the file `name` names in the folder open as
// `folder_fd` (with AT_EMPTY_PATH in `flags` and "" as the name: the file
// open as `folder_fd`), its links not followed: 0 where the filesystem gives
// no handle. The handle holds the inode's generation, so two files that
// had one inode number one after the other have two handles.
RUNS_IN_SIGNAL_HANDLER unsigned long long HandleOf(int folder_fd, const char* name, int flags) {
  alignas(struct file_handle) unsigned char room[sizeof(struct file_handle) + MAX_HANDLE_SZ];
  struct file_handle* handle = reinterpret_cast<struct file_handle*>(room);
  handle->handle_bytes = MAX_HANDLE_SZ;
  int mount = 0;
  if (name_to_handle_at(folder_fd, name, handle, &mount, flags) != 0) return 0;
  // FNV-1a over its type and its bytes; never 0.
  unsigned long long digest = 14695981039346656037ULL;
  const unsigned type = unsigned(handle->handle_type);
  for (int shift = 0; shift < 32; shift += 8) {
    digest = (digest ^ ((type >> shift) & 0xff)) * 1099511628211ULL;
  }
  const unsigned char* bytes = room + offsetof(struct file_handle, f_handle);
  for (unsigned i = 0; i < handle->handle_bytes && i < MAX_HANDLE_SZ; ++i) {
    digest = (digest ^ bytes[i]) * 1099511628211ULL;
  }
  return digest ? digest : 1;
}

}  // namespace

KnownFile KnownFile::Of(int fd) {
  KnownFile file;
  file.id_ = IdOfDescriptor(fd);
  return file;
}

KnownFile KnownFile::Of(const struct stat& st) {
  KnownFile file;
  file.id_ = IdOf(st);
  return file;
}

KnownFile KnownFile::Stamped(int fd, int* error) {
  struct statx st;
  if (statx(fd, "", AT_EMPTY_PATH, kLookedAt, &st) != 0) {
    if (error) *error = errno;
    return {};
  }
  KnownFile file;
  file.stamp_ = StampOf(st);
  file.handle_ = HandleOf(fd, "", AT_EMPTY_PATH);
  // Nothing tells it from a later file of its number: not known.
  if (file.stamp_ == 0 && file.handle_ == 0) return {};
  file.id_ = {DeviceOf(st), st.stx_ino};
  return file;
}

RUNS_IN_SIGNAL_HANDLER int LookAt(int folder_fd, const char* name, const KnownFile& file) {
  struct statx st;
  if (statx(folder_fd, name, AT_SYMLINK_NOFOLLOW, kLookedAt, &st) != 0) return errno;
  // (file.id_.inode, not known(): nothing is called that is not safe here.)
  if (file.id_.inode == 0 || DeviceOf(st) != file.id_.device || st.stx_ino != file.id_.inode) {
    return kAnotherFile;
  }
  if (file.stamp_ != 0 && StampOf(st) != file.stamp_) return kAnotherFile;
  if (file.handle_ == 0) return 0;
  // The file had a handle: one that cannot be taken now is a look that
  // failed (or a name gone meanwhile), never another file.
  const unsigned long long handle = HandleOf(folder_fd, name, 0);
  if (handle == 0) return errno;
  return handle == file.handle_ ? 0 : kAnotherFile;
}

RUNS_IN_SIGNAL_HANDLER int RemoveIfHolds(int folder_fd, const char* name, const KnownFile& file,
                                         bool* looked) {
  const int look = LookAt(folder_fd, name, file);
  if (looked) *looked = look == 0 || look == ENOENT || look == kAnotherFile;
  if (look) return look;
  return unlinkat(folder_fd, name, 0) == 0 ? 0 : errno;
}

int NameHold::Take(int folder_fd, const char* name) {
  Release();
  const int fd = OpenWithSpare(folder_fd, name, O_PATH | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return errno;
  const int error = Adopt(fd);
  if (error) close(fd);
  return error;
}

int NameHold::Adopt(int fd) {
  Release();
  if (fstat(fd, &status_) != 0) return errno;
  fd_ = fd;
  file_ = KnownFile::Of(status_);
  return 0;
}

void NameHold::Release() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  file_ = {};
}
