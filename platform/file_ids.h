// A file as the system knows it, by device and inode: what a name leads to
// at one moment, or what a descriptor holds. Comparing these, rather than
// paths, tells whether two names are one file, and whether a name still
// holds the file a program made.
//
// An inode number says which file it is only while that file is held open
// (or has a name that cannot go meanwhile): once a file is closed and
// removed, the system gives its number to the next file made on that
// filesystem, which would then pass for it. A file that must be known again
// after it was closed (a frame, written and let go) carries a stamp as
// well: when it was made, which a file made later cannot share.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <string>

struct FileId {
  dev_t device = 0;
  ino_t inode = 0;
  // For a file known again after it was closed: its birth time where the
  // filesystem keeps one, else its change time, in nanoseconds; 0 where
  // none was noted (a file held open, or one only compared with another).
  long long stamp = 0;

  // No file has inode 0: an id that is not known.
  bool known() const { return inode != 0; }
  // One file: the same device and inode. (The stamp is NameHolds'.)
  bool operator==(const FileId& other) const {
    return device == other.device && inode == other.inode;
  }
};

inline FileId IdOf(const struct stat& st) {
  return {st.st_dev, st.st_ino};
}

// The file open as `fd`: not known when it cannot be looked at.
inline FileId IdOfDescriptor(int fd) {
  struct stat st;
  return fstat(fd, &st) == 0 ? IdOf(st) : FileId{};
}

// The file open as `fd` with its stamp, taken as it stands now: its birth
// time, or its change time where the filesystem keeps no birth time (then
// taken after the last write, link or change of mode, each of which moves
// it). Not known when it cannot be looked at.
FileId StampedIdOfDescriptor(int fd);

// What `path` leads to now, its links followed: not known when it leads
// nowhere (errno says why).
inline FileId IdOfPath(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 ? IdOf(st) : FileId{};
}

// Whether the name `name` in the folder open as `folder_fd` holds the file
// `id` (itself, not a link to it): the same device and inode, and the same
// stamp where `id` has one. A name that cannot be looked at holds none.
// Safe in a signal handler: one statx.
bool NameHolds(int folder_fd, const char* name, const FileId& id);

// Removes the name `name` of the folder open as `folder_fd` while it holds
// the file `id` (see NameHolds); a name that something else took is left
// as it is. Safe in a signal handler.
void RemoveIfHolds(int folder_fd, const char* name, const FileId& id);
