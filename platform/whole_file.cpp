#include "whole_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <vector>

#include "descriptor_names.h"
#include "flushed.h"
#include "folder_locks.h"
#include "scratch_files.h"
#include "symbolic_links.h"
#include "temporary_file.h"

namespace {

// The filesystem cannot exchange two names, or rename without replacing.
bool Unsupported(int error) {
  return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

// How many times a file replaced while it is looked at is looked at again:
// far more than another program taking its turn ever needs.
constexpr int kLooks = 100;

// The new file open as `fd`, when it replaces the file `old`, takes that
// file's owner and group where this process may give them (as root; or its
// own and a group it belongs to), each on its own: a user replacing its own
// file in a group it is not in keeps the owner, one in the group but not the
// owner keeps the group. Returns the mode `mode` it is to take, a set-user
// or set-group bit kept only with the owner or the group it goes with. (The
// system then takes a set-group bit from a user who is not root and not in
// the file's group, even where the new file has that group already, from
// a set-group folder.)
mode_t GiveOwner(int fd, const struct stat* old, mode_t mode) {
  if (old) {
    // Giving a file the owner or group it has already always succeeds.
    if (fchown(fd, old->st_uid, -1) != 0) mode &= ~S_ISUID;
    if (fchown(fd, -1, old->st_gid) != 0) mode &= ~S_ISGID;
  }
  return mode;
}

// The file named `from` in the folder open as `folder_fd` takes the name
// `to` where that name is free (a link never replaces a name something else
// took) and then gives up `from`: whether it moved.
bool MoveByLink(int folder_fd, const std::string& from, const std::string& to) {
  if (linkat(folder_fd, from.c_str(), folder_fd, to.c_str(), 0) != 0) return false;
  unlinkat(folder_fd, from.c_str(), 0);
  return true;
}

// Whether no file of any kind stands under the name `name` in the folder
// open as `folder_fd`.
bool NameFree(int folder_fd, const std::string& name) {
  struct stat there;
  return fstatat(folder_fd, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0;
}

}  // namespace

int WholeFile::Open(const std::string& path) {
  Discard();
  folder_takes_no_file_ = false;
  path_ = path;
  if (path.empty()) return ENOENT;
  if (const int fd = NamedDescriptor(path); fd >= 0) return OpenDescriptor(fd);
  struct stat st;
  mode_t mode;
  const struct stat* replaced = nullptr;
  // Another program may replace the file while it is looked at (another
  // player taking its turn): then it is looked at again, as it is now.
  for (int look = 1;; ++look) {
    if (stat(path.c_str(), &st) != 0) {
      if (errno != ENOENT) return errno;
      // No file yet: through a dangling link, the file it leads to is made
      // and the link kept.
      target_ = FollowLinks(path);
      if (target_.empty()) return errno;
      folder_path_ = FolderOf(target_);
      const mode_t mask = umask(0);
      umask(mask);
      mode = 0666 & ~mask;
      break;
    }
    if (S_ISDIR(st.st_mode)) return EISDIR;
    if (!S_ISREG(st.st_mode)) {
      // Replacing a device or a pipe with a file would be wrong.
      file_ = std::fopen(path.c_str(), "wb");
      if (!file_) return errno;
      direct_ = true;
      return 0;
    }
    // A file no one may write is not replaced either. The file is held
    // open while it is looked at, so that no other file can take its number
    // meanwhile.
    const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno;
    const bool regular = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    // Through a symbolic link (/dev/stdout sent to a file among them), the
    // file it leads to is replaced, not the link.
    std::unique_ptr<char, void (*)(void*)> real(realpath(path.c_str(), nullptr), free);
    const int real_error = errno;
    // Through another process's descriptor (/proc/PID/fd/N) the path shown
    // may be none of this file's ("NAME (deleted)"): only a path that leads
    // to this very file is replaced. The path leading elsewhere by now means
    // the file was replaced meanwhile, and it is looked at again.
    struct stat there, now;
    const bool this_file = real && stat(real.get(), &there) == 0 && IdOf(there) == IdOf(st);
    const bool replaced_meanwhile =
        !regular || (!this_file && stat(path.c_str(), &now) == 0 && !(IdOf(now) == IdOf(st)));
    close(fd);
    if (replaced_meanwhile && look < kLooks) continue;
    if (!real) return real_error;
    if (!this_file || !regular) return ENOENT;
    target_ = real.get();
    // The path that leads to its folder, as the path given does: through
    // the links on the way as they stand when the name is taken.
    folder_path_ = FolderOf(FollowLinks(path));
    mode = st.st_mode & 07777;
    replaced = &st;
    break;
  }
  // The temporary is made in the file's folder, held open: it is removed
  // from there, and takes its name there, through that folder, whatever
  // becomes of the folder's path meanwhile (a path that no longer leads to
  // it then takes no file, see FolderStillReached). The folder is opened for
  // reading, as its lock is taken (see folder_locks.h): one this process may
  // write in but not read (mode 0300) could take no lock, and is refused
  // here, before the run.
  folder_fd_ = open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_fd_ < 0) {
    const int error = errno;
    Discard();
    return error;
  }
  // In a folder whose sticky bit is set, a file that neither this process
  // nor the folder's owner owns cannot be replaced but by root, whatever
  // the file's own mode: refused now rather than after the run.
  if (struct stat folder; replaced && geteuid() != 0 && fstat(folder_fd_, &folder) == 0 &&
                          (folder.st_mode & S_ISVTX) && replaced->st_uid != geteuid() &&
                          folder.st_uid != geteuid()) {
    Discard();
    return EPERM;
  }
  name_ = target_.substr(target_.rfind('/') + 1);
  const int fd = MakeTemporaryFile(folder_fd_, name_, &temporary_);
  if (fd < 0) {
    const int error = errno;
    temporary_.clear();
    Discard();
    folder_takes_no_file_ = true;
    return error;
  }
  written_ = IdOfDescriptor(fd);
  mode_ = GiveOwner(fd, replaced, mode);
  file_ = fdopen(fd, "wb");
  if (!file_) {
    const int error = errno;
    close(fd);
    Discard();
    return error;
  }
  return 0;
}

int WholeFile::OpenDescriptor(int fd) {
  // A copy of it, closed when the writing is done; the descriptor itself
  // stays as it was handed over.
  int error = 0;
  file_ = DescriptorStream(fd, /*write=*/true, &error);
  direct_ = file_ != nullptr;
  return error;
}

int WholeFile::Finish() {
  if (!file_) return EBADF;
  int error = Flushed(file_);
  if (!temporary_.empty()) {
    // The mode is given after the last write: a write by any user but root
    // clears the set-user and set-group bits.
    fchmod(fileno(file_), mode_);
    // The temporary stays open until the step that takes the names is over:
    // while it is held no other file can take its inode number, so the
    // names are judged by the file written itself.
    held_fd_ = fcntl(fileno(file_), F_DUPFD_CLOEXEC, 0);
    if (held_fd_ < 0 && error == 0) error = errno;
  }
  if (std::fclose(file_) != 0 && error == 0) error = errno;
  file_ = nullptr;
  return error;
}

int WholeFile::Commit() {
  return CommitTogether({this});
}

// 0 while the path that led to the file's folder when it was opened leads
// there still; else kFolderReplaced (the folder moved or removed, a file,
// another folder or a link to one in its place), or the error number of
// a path that cannot be looked up (no permission, a loop of links).
int WholeFile::FolderStillReached() const {
  struct stat now, held;
  if (stat(folder_path_.c_str(), &now) != 0) {
    return errno == ENOENT || errno == ENOTDIR ? kFolderReplaced : errno;
  }
  if (!S_ISDIR(now.st_mode)) return kFolderReplaced;
  if (fstat(folder_fd_, &held) != 0) return errno;
  return IdOf(now) == IdOf(held) ? 0 : kFolderReplaced;
}

// 0 while the path given, followed afresh with its links, leads to the
// file written (held open, so no other file passes for it); else as
// FolderStillReached, or kPathChanged.
int WholeFile::PathLeadsToIt() const {
  if (int error = FolderStillReached()) return error;
  const FileId now = IdOfPath(path_);
  if (!now.known()) return errno == ENOENT || errno == ENOTDIR ? kPathChanged : errno;
  return now == written_ ? 0 : kPathChanged;
}

// Holds the file that stands under the file's name now, if any (itself,
// not followed when it is a link), so that it is known for as long as the
// names are being taken: the new file gets the owner, group and mode it
// has now. 0, or the error number (EISDIR for a folder in its place).
int WholeFile::HoldOld() {
  ReleaseOld();
  const int fd = openat(folder_fd_, name_.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? 0 : errno;
  struct stat st;
  const int error = fstat(fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
  if (error) {
    close(fd);
    return error;
  }
  old_fd_ = fd;
  old_id_ = IdOf(st);
  if (S_ISREG(st.st_mode)) fchmod(held_fd_, GiveOwner(held_fd_, &st, st.st_mode & 07777));
  return 0;
}

void WholeFile::ReleaseOld() {
  if (old_fd_ >= 0) close(old_fd_);
  old_fd_ = -1;
  old_id_ = {};
}

// The temporary takes the file's name, and the file it replaces (if any)
// goes to a name of its own in the folder, old_, until the whole set of
// files took their names: exchanged with the temporary where the filesystem
// can exchange two names as one step, else by links (TakeNameByLinks). Both
// names are taken through the folder held open, only while the path still
// leads to it, and only while the temporary's name holds the file written:
// another file put there is never taken for it. Whatever was swapped in
// between the look and the exchange is put back.
int WholeFile::TakeName(bool may_exchange) {
  if (!may_exchange) return TakeNameByLinks();
  for (int look = 1; look <= kLooks; ++look) {
    if (int error = FolderStillReached()) return error;
    if (!NameHolds(folder_fd_, temporary_.c_str(), written_)) return kTemporaryReplaced;
    if (int error = HoldOld()) return error;
    const bool exchange = old_fd_ >= 0;
    const unsigned how = exchange ? RENAME_EXCHANGE : RENAME_NOREPLACE;
    if (renameat2(folder_fd_, temporary_.c_str(), folder_fd_, name_.c_str(), how) != 0) {
      const int error = errno;
      if (Unsupported(error)) return TakeNameByLinks();
      ReleaseOld();
      // The old file or the temporary gone, or a file made under the name,
      // meanwhile: looked at again.
      if (error == ENOENT || (!exchange && error == EEXIST)) continue;
      return error;
    }
    if (!NameHolds(folder_fd_, name_.c_str(), written_)) {
      // The temporary's name held another file by the time of the rename:
      // that file goes back to it, and the old file to its own name.
      if (exchange) {
        renameat2(folder_fd_, temporary_.c_str(), folder_fd_, name_.c_str(), RENAME_EXCHANGE);
      } else {
        renameat2(folder_fd_, name_.c_str(), folder_fd_, temporary_.c_str(), RENAME_NOREPLACE);
      }
      ReleaseOld();
      return kTemporaryReplaced;
    }
    taken_ = exchange ? Taken::kExchanged : Taken::kNew;
    // The temporary's name holds the old file now, or nothing: no scratch
    // file. Only while it holds the file held is that file the old one, to
    // go once every name is taken: a file that something put there
    // meanwhile, or under the file's name just before the exchange, is
    // left where it is.
    DropScratchFile(folder_fd_, temporary_.c_str());
    if (exchange && NameHolds(folder_fd_, temporary_.c_str(), old_id_)) old_ = temporary_;
    return 0;
  }
  return EEXIST;
}

// Where two names cannot be exchanged: the old file takes a second name of
// its own first, then gives up the file's name, which the temporary then
// takes; each name by a link, which never replaces a name that something
// else took. (A filesystem without links either, FAT, takes them by
// renames: see TakeNameByRenames.)
int WholeFile::TakeNameByLinks() {
  for (int look = 1; look <= kLooks; ++look) {
    if (int error = FolderStillReached()) return error;
    if (!NameHolds(folder_fd_, temporary_.c_str(), written_)) return kTemporaryReplaced;
    if (int error = HoldOld()) return error;
    std::string aside;
    if (old_fd_ >= 0) {
      int error = 0;
      do {
        aside = TemporaryNameIn(folder_fd_, name_);
        error = linkat(folder_fd_, name_.c_str(), folder_fd_, aside.c_str(), 0) == 0 ? 0 : errno;
      } while (error == EEXIST);
      if (error == EPERM || Unsupported(error)) return TakeNameByRenames();
      if (error) {
        ReleaseOld();
        // Gone meanwhile: looked at again.
        if (error == ENOENT) continue;
        return error;
      }
      // The name held another file by the time it was linked: looked at
      // again.
      if (!NameHolds(folder_fd_, aside.c_str(), old_id_) ||
          !NameHolds(folder_fd_, name_.c_str(), old_id_)) {
        unlinkat(folder_fd_, aside.c_str(), 0);
        ReleaseOld();
        continue;
      }
      unlinkat(folder_fd_, name_.c_str(), 0);
    }
    if (linkat(folder_fd_, temporary_.c_str(), folder_fd_, name_.c_str(), 0) != 0) {
      const int error = errno;
      // Taken meanwhile: the old file gets its name back where it is free.
      if (!aside.empty()) MoveByLink(folder_fd_, aside, name_);
      ReleaseOld();
      return error;
    }
    if (!NameHolds(folder_fd_, name_.c_str(), written_)) {
      // The temporary's name held another file by then: it keeps the
      // file's name no more than it took it.
      unlinkat(folder_fd_, name_.c_str(), 0);
      if (!aside.empty()) MoveByLink(folder_fd_, aside, name_);
      ReleaseOld();
      return kTemporaryReplaced;
    }
    unlinkat(folder_fd_, temporary_.c_str(), 0);
    DropScratchFile(folder_fd_, temporary_.c_str());
    taken_ = aside.empty() ? Taken::kNew : Taken::kMovedAside;
    old_ = aside;
    return 0;
  }
  return EEXIST;
}

// Where neither exchanges nor links are there: the old file is moved aside
// to a name of its own, then the temporary renamed to the file's name, only
// while nothing took it (a file put there in the moment between that look
// and the rename is replaced: no step of such a filesystem can tell).
int WholeFile::TakeNameByRenames() {
  std::string aside;
  const int fd = MakeTemporaryFile(folder_fd_, name_, &aside);
  if (fd < 0) return errno;
  close(fd);
  DropScratchFile(folder_fd_, aside.c_str());
  const bool moved = old_fd_ >= 0 && NameHolds(folder_fd_, name_.c_str(), old_id_) &&
                     renameat(folder_fd_, name_.c_str(), folder_fd_, aside.c_str()) == 0;
  if (!moved) unlinkat(folder_fd_, aside.c_str(), 0);
  const bool free = NameFree(folder_fd_, name_);
  if (!free || renameat(folder_fd_, temporary_.c_str(), folder_fd_, name_.c_str()) != 0) {
    const int error = free ? errno : EEXIST;
    if (moved) renameat(folder_fd_, aside.c_str(), folder_fd_, name_.c_str());
    ReleaseOld();
    return error;
  }
  DropScratchFile(folder_fd_, temporary_.c_str());
  taken_ = moved ? Taken::kMovedAside : Taken::kNew;
  if (moved) old_ = aside;
  return 0;
}

// Undoes TakeName: the old file takes its name again (or none has it), and
// the new file goes. Only while the name still holds the new file, and the
// old file's name of its own still holds the old file: a file that
// something else put under either name keeps it. (Where the old file is
// gone, another program removed it: the name then holds nothing.)
void WholeFile::GiveNameBack() {
  const bool ours = NameHolds(folder_fd_, name_.c_str(), written_);
  const bool old_there = !old_.empty() && NameHolds(folder_fd_, old_.c_str(), old_id_);
  if (ours) {
    switch (taken_) {
      case Taken::kNot:
        break;
      case Taken::kNew:
        unlinkat(folder_fd_, name_.c_str(), 0);
        break;
      case Taken::kExchanged:
        if (!old_there ||
            renameat2(folder_fd_, old_.c_str(), folder_fd_, name_.c_str(), RENAME_EXCHANGE) != 0) {
          unlinkat(folder_fd_, name_.c_str(), 0);
        } else if (NameHolds(folder_fd_, old_.c_str(), written_)) {
          // The old file's name of its own holds the new file now.
          unlinkat(folder_fd_, old_.c_str(), 0);
        }
        break;
      case Taken::kMovedAside:
        unlinkat(folder_fd_, name_.c_str(), 0);
        if (old_there && !MoveByLink(folder_fd_, old_, name_) &&
            renameat2(folder_fd_, old_.c_str(), folder_fd_, name_.c_str(), RENAME_NOREPLACE) != 0 &&
            Unsupported(errno) && NameFree(folder_fd_, name_)) {
          // Without links or renames that keep a name (FAT), the moment
          // between the look and the rename is no process's to close.
          renameat(folder_fd_, old_.c_str(), folder_fd_, name_.c_str());
        }
        break;
    }
  }
  taken_ = Taken::kNot;
  old_.clear();
  ReleaseOld();
}

// Once every file of the set took its name, the files they replaced go,
// each only while its name of its own still holds it.
void WholeFile::DropOld() {
  if (!old_.empty()) RemoveIfHolds(folder_fd_, old_.c_str(), old_id_);
  old_.clear();
  taken_ = Taken::kNot;
  temporary_.clear();
  Discard();
}

void WholeFile::Discard() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  direct_ = false;
  if (!temporary_.empty()) {
    RemoveIfHolds(folder_fd_, temporary_.c_str(), written_);
    DropScratchFile(folder_fd_, temporary_.c_str());
    temporary_.clear();
  }
  ReleaseOld();
  // Let go only now: until the temporary's name was looked at, no other
  // file could pass for it.
  if (held_fd_ >= 0) close(held_fd_);
  held_fd_ = -1;
  if (folder_fd_ >= 0) close(folder_fd_);
  folder_fd_ = -1;
}

int CommitTogether(std::initializer_list<WholeFile*> files, WholeFile** failed, bool may_exchange,
                   const std::function<int()>& in_step) {
  std::vector<WholeFile*> named;
  std::vector<FolderToLock> folders;
  for (WholeFile* file : files) {
    if (file->temporary_.empty()) continue;
    named.push_back(file);
    folders.push_back({file->folder_fd_, file->folder_path_});
  }
  if (named.empty() && !in_step) return 0;
  // Another program replacing files in these folders finishes first (an
  // ending signal that comes while this waits ends the program as usual);
  // then no signal cuts the step in two.
  FolderLocks locks(folders);
  if (locks.error()) {
    for (WholeFile* file : named) file->Discard();
    if (failed) *failed = named[locks.stayed_locked()];
    return locks.error();
  }
  EndingSignalsHeld held;
  // The names taken so far give them back, and every temporary goes.
  auto undo = [&named](size_t taken) {
    for (size_t j = taken; j-- > 0;) named[j]->GiveNameBack();
    for (WholeFile* file : named) file->Discard();
  };
  for (size_t i = 0; i < named.size(); ++i) {
    if (int error = named[i]->TakeName(may_exchange)) {
      undo(i);
      if (failed) *failed = named[i];
      return error;
    }
  }
  // The moment the files count as written: every path, followed afresh,
  // leads to its new file. A folder moved or a link pointed elsewhere
  // while the names were taken gives them all back.
  for (WholeFile* file : named) {
    if (int error = file->PathLeadsToIt()) {
      undo(named.size());
      if (failed) *failed = file;
      return error;
    }
  }
  if (int error = in_step ? in_step() : 0) {
    undo(named.size());
    if (failed) *failed = nullptr;
    return error;
  }
  for (WholeFile* file : named) file->DropOld();
  return 0;
}
