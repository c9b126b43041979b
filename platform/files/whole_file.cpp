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

// An error number of the player's own: the names are to be looked at
// again (another program changed them between the look and the move).
constexpr int kLookAgain = -100;

// How many fresh names of its own a file tries for the old file.
constexpr int kAsideTries = 100;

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
  written_ = KnownFile::Held(fd);
  mode_ = GiveOwner(fd, replaced, mode);
  file_ = fdopen(fd, "wb");
  if (!file_) {
    // The temporary goes while the descriptor still holds it.
    const int error = errno;
    held_fd_ = fd;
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
    // names are judged by the file written itself. One that cannot be held
    // goes now, while the stream still holds it.
    held_fd_ = fcntl(fileno(file_), F_DUPFD_CLOEXEC, 0);
    if (held_fd_ < 0) {
      if (error == 0) error = errno;
      Discard();
      return error;
    }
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
  return now == written_.id() ? 0 : kPathChanged;
}

// Holds the file that stands under the file's name now, if any (itself,
// not followed when it is a link), so that it is known for as long as the
// names are being taken: the new file gets the owner, group and mode it
// has now. 0, or the error number (EISDIR for a folder in its place).
int WholeFile::HoldOld() {
  const int error = old_.Take(folder_fd_, name_.c_str());
  if (error) return error == ENOENT ? 0 : error;
  const struct stat& st = old_.status();
  if (S_ISDIR(st.st_mode)) {
    old_.Release();
    return EISDIR;
  }
  if (S_ISREG(st.st_mode)) fchmod(held_fd_, GiveOwner(held_fd_, &st, st.st_mode & 07777));
  return 0;
}

std::string WholeFile::Shown(const std::string& name) const {
  if (folder_path_ == ".") return name;
  return folder_path_ + (folder_path_.ends_with('/') ? "" : "/") + name;
}

// The temporary takes the file's name, and the file it replaces (if any)
// goes to a name of its own in the folder (aside_) until the whole set of
// files took their names. Both are taken through the folder held open,
// only while the path still leads to it, only while the temporary's name
// holds the file written, and each move is noted (moves_) so that it can
// be undone. The names are looked at again, up to kLooks times, where
// another program changed them between the look and the move.
int WholeFile::TakeName() {
  for (int look = 1; look <= kLooks; ++look) {
    if (int error = FolderStillReached()) return error;
    if (!NameHolds(folder_fd_, temporary_.c_str(), written_)) return kTemporaryReplaced;
    if (int error = HoldOld()) return error;
    const int error = old_.held() ? ReplaceOld() : TakeFreeName();
    if (error != kLookAgain) return error;
  }
  return EEXIST;
}

// 0 once the file's name holds the temporary written; else kNameTaken:
// another file stands there, and nothing is moved.
int WholeFile::Taken() const {
  return NameHolds(folder_fd_, name_.c_str(), written_) ? 0 : kNameTaken;
}

// No file under the file's name: the temporary takes it only while it is
// free.
int WholeFile::TakeFreeName() {
  const char* temporary = temporary_.c_str();
  const char* name = name_.c_str();
  if (way_ == Way::kExchange) {
    if (renameat2(folder_fd_, temporary, folder_fd_, name, RENAME_NOREPLACE) == 0) {
      moves_.push_back({Move::Kind::kRenamed, temporary_, name_, &written_});
      return Taken();
    }
    if (!Unsupported(errno)) return errno == EEXIST || errno == ENOENT ? kLookAgain : errno;
    way_ = Way::kLinks;
    no_replace_ = false;
  }
  if (way_ != Way::kRenames) {
    if (linkat(folder_fd_, temporary, folder_fd_, name, 0) == 0) {
      moves_.push_back({Move::Kind::kLinked, temporary_, name_, &written_});
      return Taken();
    }
    if (errno == EEXIST || errno == ENOENT) return kLookAgain;
    if (errno != EPERM && !Unsupported(errno)) return errno;
    way_ = Way::kRenames;
  }
  // (A temporary no longer there, or a name taken since the look: looked
  // at again.)
  if (!Rename(temporary_, name_, written_)) {
    return errno == EEXIST || errno == ENOENT ? kLookAgain : errno;
  }
  moves_.push_back({Move::Kind::kRenamed, temporary_, name_, &written_});
  return Taken();
}

// The old file held: it goes aside and the temporary takes its name.
int WholeFile::ReplaceOld() {
  if (way_ == Way::kExchange) {
    if (renameat2(folder_fd_, temporary_.c_str(), folder_fd_, name_.c_str(), RENAME_EXCHANGE) ==
        0) {
      // The temporary's name holds what the file's name held as they were
      // exchanged: the old file, or one put there since the look.
      displaced_.Take(folder_fd_, temporary_.c_str());
      moves_.push_back({Move::Kind::kExchanged, temporary_, name_, &written_, &displaced_.file()});
      aside_ = temporary_;
      return Taken();
    }
    if (!Unsupported(errno)) return errno == ENOENT ? kLookAgain : errno;
    way_ = Way::kLinks;
  }
  if (int error = MoveOldAside()) return error;
  return TakeNameOfOld();
}

// The old file takes a fresh name of its own, aside_: by a link where the
// filesystem links it (then it gives up the file's name), else by a rename.
// Only while the file's name holds it: a file that took its place meanwhile
// is left where it was, and the names looked at again (kLookAgain).
int WholeFile::MoveOldAside() {
  const KnownFile& old = old_.file();
  const char* name = name_.c_str();
  for (int tries = 0; tries < kAsideTries; ++tries) {
    const std::string aside = TemporaryNameIn(folder_fd_, name_);
    NameHold there;
    if (way_ == Way::kLinks) {
      if (linkat(folder_fd_, name, folder_fd_, aside.c_str(), 0) != 0) {
        if (errno == EEXIST) continue;
        if (errno == ENOENT) return kLookAgain;
        if (errno != EPERM && !Unsupported(errno)) return errno;
        way_ = LinksRefusedForAll() ? Way::kRenames : Way::kRenameAside;
        return kLookAgain;
      }
      // The name held another file by the time it was linked, or lost the
      // old one right after: the link made goes.
      if (const int error = there.Take(folder_fd_, aside.c_str())) {
        RemoveIfHolds(folder_fd_, aside.c_str(), old);
        return error == ENOENT ? kLookAgain : error;
      }
      if (!(there.file().id() == old.id()) || !NameHolds(folder_fd_, name, old)) {
        RemoveIfHolds(folder_fd_, aside.c_str(), there.file());
        return kLookAgain;
      }
      moves_.push_back({Move::Kind::kLinked, name_, aside, &old});
      aside_ = aside;
      if (const int error = RemoveIfHolds(folder_fd_, name, old)) {
        // Replaced since the look: what the link made goes with the rest
        // of the moves, and the names are looked at again.
        if (error != ENOENT) return error;
        if (Undo(moves_.back())) moves_.pop_back();
        aside_.clear();
        return kLookAgain;
      }
      moves_.push_back({Move::Kind::kRemoved, name_, aside, &old});
      return 0;
    }
    if (!Rename(name_, aside, old)) {
      if (errno == EEXIST) continue;
      return errno == ENOENT ? kLookAgain : errno;
    }
    // Whatever stood under the file's name moved: another file that took
    // its place since the look goes back.
    if (there.Take(folder_fd_, aside.c_str()) == 0 && !(there.file().id() == old.id())) {
      const Move moved{Move::Kind::kRenamed, name_, aside, &there.file()};
      if (!Undo(moved)) {
        aside_ = aside;
        NoteLeftAside(false);
        return kNameTaken;
      }
      return kLookAgain;
    }
    moves_.push_back({Move::Kind::kRenamed, name_, aside, &old});
    aside_ = aside;
    return 0;
  }
  return EEXIST;
}

// Once the old file went aside, the temporary takes the file's name, by a
// link where the filesystem links the player's own files, else by a rename;
// never over a file seen there (kNameTaken).
int WholeFile::TakeNameOfOld() {
  if (!NameHolds(folder_fd_, temporary_.c_str(), written_)) return kTemporaryReplaced;
  if (way_ == Way::kRenames) {
    if (!Rename(temporary_, name_, written_)) {
      return errno == EEXIST ? kNameTaken : errno == ENOENT ? kTemporaryReplaced : errno;
    }
    moves_.push_back({Move::Kind::kRenamed, temporary_, name_, &written_});
    return Taken();
  }
  if (linkat(folder_fd_, temporary_.c_str(), folder_fd_, name_.c_str(), 0) != 0) {
    return errno == EEXIST ? kNameTaken : errno == ENOENT ? kTemporaryReplaced : errno;
  }
  moves_.push_back({Move::Kind::kLinked, temporary_, name_, &written_});
  return Taken();
}

// The name `from`, while it holds `file`, becomes `to`, which must be free:
// whether it did (else errno: EEXIST for a name `to` that something holds,
// ENOENT for a name `from` that no longer holds the file). Where the
// filesystem cannot keep a name by itself (renameat2's RENAME_NOREPLACE),
// `to` is looked at just before (a file put there in the moment between
// would be replaced: no call of such a filesystem can tell).
bool WholeFile::Rename(const std::string& from, const std::string& to, const KnownFile& file) {
  if (!NameHolds(folder_fd_, from.c_str(), file)) {
    errno = ENOENT;
    return false;
  }
  if (no_replace_) {
    if (renameat2(folder_fd_, from.c_str(), folder_fd_, to.c_str(), RENAME_NOREPLACE) == 0) {
      return true;
    }
    if (!Unsupported(errno)) return false;
    no_replace_ = false;
  }
  if (!NameFree(folder_fd_, to)) {
    errno = EEXIST;
    return false;
  }
  return renameat(folder_fd_, from.c_str(), folder_fd_, to.c_str()) == 0;
}

// After a link of the old file was refused (EPERM): whether the filesystem
// links none, not even a file of the player's own (a second name for the
// temporary, tried and removed at once), rather than refusing to link a
// file of another user (fs.protected_hardlinks).
bool WholeFile::LinksRefusedForAll() {
  for (int tries = 0; tries < kAsideTries; ++tries) {
    const std::string trial = TemporaryNameIn(folder_fd_, name_);
    if (linkat(folder_fd_, temporary_.c_str(), folder_fd_, trial.c_str(), 0) == 0) {
      RemoveIfHolds(folder_fd_, trial.c_str(), written_);
      return false;
    }
    if (errno != EEXIST) return true;
  }
  return true;
}

// Undoes `move`, only while its names hold the files they held just after
// it: whether it is undone. A name that another file took meanwhile is left
// as it is.
bool WholeFile::Undo(const Move& move) {
  const char* from = move.from.c_str();
  const char* to = move.to.c_str();
  switch (move.kind) {
    case Move::Kind::kExchanged:
      if (!NameHolds(folder_fd_, to, *move.first)) return false;
      if (NameHolds(folder_fd_, from, *move.second)) {
        if (renameat2(folder_fd_, from, folder_fd_, to, RENAME_EXCHANGE) != 0) return false;
        if (NameHolds(folder_fd_, from, *move.first)) return true;
        // Another file under the temporary's name: put under the file's
        // name between the look and the exchange, which moved it, or under
        // the temporary's just after; no process can tell which, so it is
        // moved no more, and said.
        if (!NameFree(folder_fd_, move.from)) {
          left_aside_ = Shown(move.from);
          left_old_ = false;
        }
        return false;
      }
      // What went aside is gone, or another file holds its name: the new
      // file gives up the name at least.
      RemoveIfHolds(folder_fd_, to, *move.first);
      return NameFree(folder_fd_, from);
    case Move::Kind::kRenamed:
      // The temporary written simply goes; any other file moves back.
      if (move.first == &written_) return RemoveIfHolds(folder_fd_, to, written_) == 0;
      return Rename(move.to, move.from, *move.first);
    case Move::Kind::kLinked:
      return RemoveIfHolds(folder_fd_, to, *move.first) == 0;
    case Move::Kind::kRemoved:
      // The name comes back as a link of the file's other name, where it
      // is free.
      return NameHolds(folder_fd_, to, *move.first) &&
             linkat(folder_fd_, to, folder_fd_, from, 0) == 0 &&
             NameHolds(folder_fd_, from, *move.first);
  }
  return false;
}

// Notes the file under aside_ as left there: the old file, or another.
void WholeFile::NoteLeftAside(bool old) {
  left_aside_ = Shown(aside_);
  left_old_ = old;
}

// Undoes the moves that took the names, the last first, up to the first
// that cannot be undone; where the old file then has none of its names
// back, it is said where it stays. (Discard, which follows, lets go what
// was held.)
void WholeFile::GiveNameBack() {
  while (!moves_.empty() && Undo(moves_.back())) moves_.pop_back();
  if (old_.held() && !aside_.empty() && !NameHolds(folder_fd_, name_.c_str(), old_.file()) &&
      NameHolds(folder_fd_, aside_.c_str(), old_.file())) {
    NoteLeftAside(true);
  }
}

// Once every file of the set took its name, the file each replaced goes,
// only while its name of its own still holds it. Another file found there
// instead (put under the file's name after the look, which the exchange
// then moved aside, or under the temporary's name once it held the old
// file) stays, and is said: the old file was replaced during the run.
void WholeFile::DropOld() {
  if (!aside_.empty() && RemoveIfHolds(folder_fd_, aside_.c_str(), old_.file()) == ENOENT &&
      !NameFree(folder_fd_, aside_) && !NameHolds(folder_fd_, aside_.c_str(), written_)) {
    NoteLeftAside(false);
  }
  // The temporary's name goes too where it still holds the new file (the
  // names taken by links), and all that was held is let go.
  Discard();
}

void WholeFile::Discard() {
  // The temporary goes while it is held (by the stream or by held_fd_),
  // so that no file made since can pass for it.
  if (!temporary_.empty()) {
    RemoveIfHolds(folder_fd_, temporary_.c_str(), written_);
    DropScratchFile(folder_fd_, temporary_.c_str());
    temporary_.clear();
  }
  if (file_) std::fclose(file_);
  file_ = nullptr;
  direct_ = false;
  if (held_fd_ >= 0) close(held_fd_);
  held_fd_ = -1;
  written_ = {};
  moves_.clear();
  aside_.clear();
  displaced_.Release();
  old_.Release();
  if (folder_fd_ >= 0) close(folder_fd_);
  folder_fd_ = -1;
}

int CommitTogether(std::initializer_list<WholeFile*> files, WholeFile** failed, bool may_exchange,
                   const std::function<int()>& in_step) {
  std::vector<WholeFile*> named;
  std::vector<FolderToLock> folders;
  for (WholeFile* file : files) {
    file->left_aside_.clear();
    if (file->temporary_.empty()) continue;
    named.push_back(file);
    folders.push_back({file->folder_fd_, file->folder_path_});
    file->way_ = may_exchange ? WholeFile::Way::kExchange : WholeFile::Way::kLinks;
    file->no_replace_ = true;
  }
  if (named.empty() && !in_step) return 0;
  // Another program replacing files in these folders finishes first (an
  // ending signal that comes while this waits ends the program as usual);
  // then no signal cuts the step in two.
  FolderLocks locks(folders);
  if (locks.error()) {
    for (WholeFile* file : named) file->Discard();
    if (failed) *failed = named[locks.failed_folder()];
    return locks.error();
  }
  EndingSignalsHeld held;
  // The names taken so far (the failing file's own moves among them) are
  // given back, and every temporary goes.
  auto undo = [&named](size_t taken) {
    for (size_t j = taken; j-- > 0;) named[j]->GiveNameBack();
    for (WholeFile* file : named) file->Discard();
  };
  for (size_t i = 0; i < named.size(); ++i) {
    if (int error = named[i]->TakeName()) {
      undo(i + 1);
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
