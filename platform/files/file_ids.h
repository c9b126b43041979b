// A file as the system knows it, by device and inode: what a name leads to
// at one moment, or what a descriptor holds. Comparing these, rather than
// paths, tells whether two names are one file at that moment.
//
// An inode number says which file it is only while that file is held open:
// once a file is closed and its last name removed, the system gives its
// number to the next file made on that filesystem, which would then pass
// for it. So a name is removed only through a KnownFile: a file held open
// (its descriptor stays open for as long as the KnownFile is used), or one
// stamped before it was let go, which no file made later can match.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <string>

struct FileId {
  dev_t device = 0;
  ino_t inode = 0;

  // No file has inode 0: an id that is not known.
  bool known() const { return inode != 0; }
  // One file at this moment: the same device and inode.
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

// What `path` leads to now, its links followed: not known when it leads
// nowhere (errno says why).
inline FileId IdOfPath(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 ? IdOf(st) : FileId{};
}

// A file known so surely that no other file passes for it: one held open,
// or one stamped before it was let go. Only such a file's name is removed
// (RemoveIfHolds), so a plain FileId, which a file made later may match,
// never decides a removal.
class KnownFile {
 public:
  // Knows no file: no name holds it.
  KnownFile() = default;

  // The file open as `fd`, known by its device and inode for as long as
  // `fd` stays open: this holds nothing itself, the caller keeps `fd` open
  // while this is used. Not known when it cannot be looked at.
  static KnownFile Of(int fd);
  // The file open as a descriptor, as `st` (its status, taken through that
  // descriptor) shows it: so known without a look of its own, which could
  // fail; known, too, only while the caller keeps the descriptor open.
  static KnownFile Of(const struct stat& st);
  // The file open as `fd`, known after it is closed too: by its device and
  // inode, its handle (which holds the inode's generation, new each time
  // the filesystem gives the number out again) where the filesystem gives
  // one, and its birth time, else its change time (then taken after the
  // last write, link or change of mode, each of which moves it). Not known
  // where nothing tells it from a file made later with its number: no
  // handle, and no birth time and a change time in whole seconds; nor
  // where it cannot be looked at, `*error` (when given) then the look's
  // error number.
  static KnownFile Stamped(int fd, int* error = nullptr);

  bool known() const { return id_.known(); }
  const FileId& id() const { return id_; }

 private:
  friend int LookAt(int folder_fd, const char* name, const KnownFile& file);
  FileId id_;
  // For a stamped file: its birth or change time in nanoseconds, and a
  // digest of its handle; 0 where not noted (a held file, or one whose
  // filesystem gives no such thing).
  long long stamp_ = 0;
  unsigned long long handle_ = 0;
};

// The error number of a look that found a file under a name, but not the
// one looked for: no error number of the system's.
inline constexpr int kAnotherFile = -200;

// What the name `name` in the folder open as `folder_fd` holds, against the
// file `file`: 0 when it holds it; ENOENT when nothing stands there;
// kAnotherFile when another file does (or `file` is not known); else the
// error number of a look that could not be made (EIO, ENOMEM, EACCES...),
// which says nothing of the name (a handle that cannot be taken of a file
// stamped with one among them). Safe in a signal handler.
int LookAt(int folder_fd, const char* name, const KnownFile& file);

// Removes the name `name` of the folder open as `folder_fd` while it holds
// `file`, answering as LookAt does: 0 once it is removed; ENOENT when the
// name holds nothing; kAnotherFile when it holds another file, which is left
// as it is; else the error number of a look that could not be made (nothing
// is removed then) or of the removal (a folder made read-only, say). (Between the look and the
// removal no process can tell: no call removes a name only while it holds
// a given file.) With `looked`, whether the look was made (an error number
// then is the removal's, and the name held the file). Safe in a signal
// handler.
int RemoveIfHolds(int folder_fd, const char* name, const KnownFile& file, bool* looked = nullptr);

// What a name holds, held open (O_PATH, the name not followed when it is a
// link), so that it stays known (see KnownFile) for as long as this lives.
class NameHold {
 public:
  NameHold() = default;
  ~NameHold() { Release(); }
  NameHold(const NameHold&) = delete;
  NameHold& operator=(const NameHold&) = delete;

  // Holds what the name `name` in the folder open as `folder_fd` holds
  // now, letting go what this held before: 0; ENOENT when nothing stands
  // there; else the error number (a descriptor that cannot be made even
  // with a spare given up, see spare_descriptors.h).
  int Take(int folder_fd, const char* name);
  // Holds the file open as `fd` (a file this process made), letting go
  // what this held before: 0, `fd` then closed as this lets it go; else the
  // error number of the look at it, `fd` left to the caller.
  int Adopt(int fd);
  void Release();
  bool held() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  // What it holds: known only while held.
  const KnownFile& file() const { return file_; }
  // How it stood when it was taken.
  const struct stat& status() const { return status_; }

 private:
  int fd_ = -1;
  KnownFile file_;
  struct stat status_ {};
};
