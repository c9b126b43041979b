#include "whole_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <vector>

#include "descriptor_names.h"
#include "flushed.h"
#include "folder_locks.h"
#include "scratch_files.h"
#include "spare_descriptors.h"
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

// What a failed move of the temporary onto the file's name, looked at just
// before, means: a name something else took meanwhile (kNameTaken), a
// temporary no longer there (kTemporaryReplaced), else the error itself.
int TakingError(int error) {
  return error == EEXIST ? kNameTaken : error == ENOENT ? kTemporaryReplaced : error;
}

// What a failed move means where the names may still be looked at again:
// a name something took since the look (EEXIST), or one that no longer
// holds what it held (ENOENT), has them looked at again (kLookAgain); else
// the error itself.
int LookAgainOr(int error) {
  return error == EEXIST || error == ENOENT ? kLookAgain : error;
}

// An error number of the player's own: the old file may not be read, so
// it cannot be copied (another user's).
constexpr int kUnreadable = -101;

// Copies what the descriptor `in` reads, to its end, to `out`: 0, or the
// error number of the read or the write that failed.
int CopyBytes(int in, int out) {
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = read(in, buffer, sizeof buffer);
    if (got == 0) return 0;
    if (got < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    for (ssize_t done = 0; done < got;) {
      const ssize_t put = write(out, buffer + done, size_t(got - done));
      if (put < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      done += put;
    }
  }
}

// The descriptors the end of a run may open for each file: its folder's
// lock, and a hold on the file it replaces.
constexpr int kSparesForTheEnd = 2;

}  // namespace

int WholeFile::Open(const std::string& path) {
  Discard();
  left_.clear();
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
    // A look that fails knows nothing of the file: the error is returned,
    // never taken for another file or for none.
    if (fstat(fd, &st) != 0) {
      const int error = errno;
      close(fd);
      return error;
    }
    const bool regular = S_ISREG(st.st_mode);
    // Through a symbolic link (/dev/stdout sent to a file among them), the
    // file it leads to is replaced, not the link.
    std::unique_ptr<char, void (*)(void*)> real(realpath(path.c_str(), nullptr), free);
    const int real_error = errno;
    // Through another process's descriptor (/proc/PID/fd/N) the path shown
    // may be none of this file's ("NAME (deleted)"): only a path that leads
    // to this very file is replaced. The path leading elsewhere by now means
    // the file was replaced meanwhile, and it is looked at again.
    int look_error = 0;
    // What `name` leads to now, as `*at`; false where it leads nowhere, or
    // the look failed (then look_error).
    const auto leads = [&look_error](const char* name, struct stat* at) {
      if (stat(name, at) == 0) return true;
      if (errno != ENOENT && errno != ENOTDIR) look_error = errno;
      return false;
    };
    struct stat there, now;
    const bool this_file = real && leads(real.get(), &there) && IdOf(there) == IdOf(st);
    const bool replaced_meanwhile =
        !regular || (!this_file && leads(path.c_str(), &now) && !(IdOf(now) == IdOf(st)));
    close(fd);
    if (look_error) return look_error;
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
  KnownFile made;
  const int fd = MakeTemporaryFile(folder_fd_, name_, &temporary_, &made);
  if (fd < 0) {
    const int error = errno;
    // A temporary made that the player could not look at: it knows
    // nothing of what stands under its name now, which stays, and is said.
    if (!temporary_.empty()) left_.push_back({Left::Which::kUnseen, Shown(temporary_), error});
    folder_takes_no_file_ = temporary_.empty();
    temporary_.clear();
    Discard();
    return error;
  }
  // The temporary stays held apart from its stream until the step that
  // takes the names is over: while it is held no other file can take its
  // inode number, so the names are judged by the file written itself. The
  // descriptors the end needs are kept from now on (see
  // spare_descriptors.h), so that a limit lowered during the run still lets
  // it look at the names and give them back.
  written_ = made;
  held_fd_ = fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (held_fd_ < 0) {
    // The temporary goes while the descriptor still holds it.
    const int error = errno;
    held_fd_ = fd;
    Discard();
    return error;
  }
  // Without its spares the end could not promise to give the names back
  // under a lowered limit: the run is refused now.
  if (const int error = KeepSpareDescriptors(kSparesForTheEnd)) {
    close(fd);
    Discard();
    return error;
  }
  spares_kept_ = true;
  LikeOld(replaced, mode, /*now=*/false);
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
  // The mode is given after the last write: a write by any user but root
  // clears the set-user and set-group bits.
  if (!temporary_.empty()) fchmod(fileno(file_), mode_);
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
// FolderStillReached; as ErrorUnlessNameHoldsWritten where the file's name in its
// folder no longer holds it (kNameTaken whatever the moment another file
// came, one line for it); kPathChanged where the name holds the new file
// but the path, through a link on the way pointed elsewhere, leads to
// another.
int WholeFile::PathLeadsToIt() const {
  if (int error = FolderStillReached()) return error;
  if (int error = ErrorUnlessNameHoldsWritten()) return error;
  const FileId now = IdOfPath(path_);
  if (!now.known()) return errno == ENOENT || errno == ENOTDIR ? kPathChanged : errno;
  return now == written_.id() ? 0 : kPathChanged;
}

// Holds the file that stands under the file's name now, if any (itself,
// not followed when it is a link), so that it is known for as long as the
// names are being taken: the new file gets the owner, group and mode it
// has now. 0, or the error number (EISDIR for a folder in its place; that
// of a look that could not be made, which knows nothing: nothing is moved).
int WholeFile::HoldOld() {
  const int error = old_.Take(folder_fd_, name_.c_str());
  if (error) return error == ENOENT ? 0 : error;
  const struct stat& st = old_.status();
  if (S_ISDIR(st.st_mode)) {
    old_.Release();
    return EISDIR;
  }
  if (S_ISREG(st.st_mode)) LikeOld(&st, st.st_mode & 07777, /*now=*/true);
  return 0;
}

// On a later look at the file's name, as the names are taken: the file the
// first look found there (HoldOld) is the old file, whatever way the names
// are taken next. 0 while the name holds it still, or holds nothing (the
// old file, if there was one, removed meanwhile: it is let go, and the name
// taken as a free one); kNameTaken where it holds another file, which came
// after the first look and is another program's: it is left there, and
// nothing more is moved; else the error number of a look that could not be
// made.
int WholeFile::StillOld() {
  const int look = Look(name_, old_.file());
  if (look == ENOENT) old_.Release();
  if (look == ENOENT || look == 0) return 0;
  return look == kAnotherFile ? kNameTaken : look;
}

// The new file takes the owner and group of `old`, the file it replaces
// (null where none was there), where GiveOwner may give them, and the mode
// `mode` less the bits GiveOwner takes from it: given at once where `now`
// (the temporary written already), else by Finish after the last write.
void WholeFile::LikeOld(const struct stat* old, mode_t mode, bool now) {
  mode_ = GiveOwner(held_fd_, old, mode);
  if (now) fchmod(held_fd_, mode_);
}

std::string WholeFile::Shown(const std::string& name) const {
  if (folder_path_ == ".") return name;
  return folder_path_ + (folder_path_.ends_with('/') ? "" : "/") + name;
}

void WholeFile::TakingWay::Refused(Refusal refusal) {
  // The next way, where this one is not past it already.
  const auto on_to = [this](Way next) {
    if (way_ < next) way_ = next;
  };
  switch (refusal) {
    case Refusal::kNoReplace:
      // Nor are two names exchanged there: a free name is taken by a link.
      no_replace_ = false;
      on_to(Way::kLinks);
      return;
    case Refusal::kExchange:
      on_to(Way::kLinks);
      return;
    case Refusal::kLinksOfOld:
      on_to(Way::kRenameAside);
      return;
    case Refusal::kLinks:
      on_to(Way::kRenames);
      return;
  }
}

// The temporary takes the file's name, and the file it replaces (if any)
// stands under a name of its own in the folder (old_went_to_) until the
// whole set of files took their names. Both are taken through the folder
// held open, only while the path still leads to it, only while the
// temporary's name holds the file written, the way way_ says, and each
// move is noted (moves_) so that it can be undone. The names are looked at
// again, up to kLooks times, where another program changed them between
// the look and the move, or the filesystem refused a way; what the first
// look found under the file's name is the old file throughout (StillOld).
// A look that cannot be made knows nothing: its error number is returned,
// and nothing more is moved.
int WholeFile::TakeName() {
  for (int look = 1; look <= kLooks; ++look) {
    if (int error = FolderStillReached()) return error;
    if (int error = ErrorUnlessHolds(temporary_, written_, kTemporaryReplaced)) return error;
    if (int error = look == 1 ? HoldOld() : StillOld()) return error;
    const int error = old_.held() ? ReplaceOld() : TakeFreeName();
    if (error != kLookAgain) return error;
  }
  return EEXIST;
}

// 0 when the name `name` holds `file`; `otherwise` when it holds nothing
// or another file; else the error number of a look that could not be made.
int WholeFile::ErrorUnlessHolds(const std::string& name, const KnownFile& file,
                                int otherwise) const {
  const int look = Look(name, file);
  return look == 0 ? 0 : look == ENOENT || look == kAnotherFile ? otherwise : look;
}

// 0 once the file's name holds the temporary written; else kNameTaken
// (another file, or none, stands there: nothing more is moved), or the
// error number of a look that could not be made.
int WholeFile::ErrorUnlessNameHoldsWritten() const {
  return ErrorUnlessHolds(name_, written_, kNameTaken);
}

// No file under the file's name: the temporary takes it only while it is
// free.
int WholeFile::TakeFreeName() {
  const char* temporary = temporary_.c_str();
  const char* name = name_.c_str();
  if (way_.way() == Way::kExchange) {
    if (renameat2(folder_fd_, temporary, folder_fd_, name, RENAME_NOREPLACE) == 0) {
      MovedTemporary(Move::Kind::kRenamed);
      return ErrorUnlessNameHoldsWritten();
    }
    if (!Unsupported(errno)) return LookAgainOr(errno);
    way_.Refused(TakingWay::Refusal::kNoReplace);
  }
  if (way_.way() != Way::kRenames) {
    if (Link(temporary, name)) {
      moves_.push_back({Move::Kind::kLinked, temporary_, name_, &written_});
      return ErrorUnlessNameHoldsWritten();
    }
    if (errno != EPERM && !Unsupported(errno)) return LookAgainOr(errno);
    way_.Refused(TakingWay::Refusal::kLinks);
  }
  // (A temporary no longer there, or a name taken since the look: looked
  // at again.)
  if (!Rename(temporary_, name_, written_)) return LookAgainOr(errno);
  MovedTemporary(Move::Kind::kRenamed);
  return ErrorUnlessNameHoldsWritten();
}

// The old file held: it goes aside and the temporary takes its name.
int WholeFile::ReplaceOld() {
  if (way_.way() == Way::kExchange) {
    if (renameat2(folder_fd_, temporary_.c_str(), folder_fd_, name_.c_str(), RENAME_EXCHANGE) ==
        0) {
      moves_.push_back({Move::Kind::kExchanged, temporary_, name_, &written_});
      old_went_to_ = temporary_;
      // The temporary's name holds what the file's name held as they were
      // exchanged: the old file; or another, put under the file's name
      // since the look, or under the temporary's just after the exchange.
      // No process can tell which: such a file is never moved (see Undo),
      // and is said where it stays. A look that cannot be made knows
      // nothing: nothing more is moved.
      const int look = Look(temporary_, old_.file());
      if (look != 0 && look != ENOENT && look != kAnotherFile) return look;
      return ErrorUnlessNameHoldsWritten();
    }
    if (!Unsupported(errno)) return LookAgainOr(errno);
    way_.Refused(TakingWay::Refusal::kExchange);
  }
  if (way_.way() == Way::kLinks) return LinkOldAside();
  if (way_.way() == Way::kRenames) {
    if (const int copied = CopyOldAside(); copied != kUnreadable) return copied;
  }
  if (int error = MoveOldAside()) return error;
  return TakeNameOfOld();
}

// A fresh name of the player's own beside the file, tried by `make` (a
// link or a rename to it) until one is free: 0 once it was made, `*made`
// then that name; else the error number of `make`.
int WholeFile::ToFreshName(const std::function<int(const char* fresh)>& make, std::string* made) {
  for (int tries = 0; tries < kAsideTries; ++tries) {
    const std::string fresh = TemporaryNameIn(folder_fd_, name_);
    const int error = make(fresh.c_str());
    if (error == EEXIST) continue;
    if (error == 0) *made = fresh;
    return error;
  }
  return EEXIST;
}

// Where links are made: the old file takes a second name of its own
// (old_went_to_), and once both its names were looked at, the temporary is
// renamed over the file's name, which so holds a whole file, old or new,
// at every moment. A file that took the file's name before the link was
// made is left where it is, and the names looked at again; one that took
// it after gets it, the old file left aside (kNameTaken).
int WholeFile::LinkOldAside() {
  const KnownFile& old = old_.file();
  const int linked = ToFreshName(
      [&](const char* fresh) { return Link(name_.c_str(), fresh) ? 0 : errno; }, &old_went_to_);
  if (linked == ENOENT) return kLookAgain;
  if (linked == EPERM || Unsupported(linked)) {
    way_.Refused(LinksRefusedForAll() ? TakingWay::Refusal::kLinks
                                      : TakingWay::Refusal::kLinksOfOld);
    return kLookAgain;
  }
  if (linked) return linked;
  moves_.push_back({Move::Kind::kLinked, name_, old_went_to_, &old});
  const int look = Look(old_went_to_, old);
  if (look == ENOENT || look == kAnotherFile) {
    // The second name holds another file, or none, by now. Where the
    // file's name holds that same file, it took the file's name before the
    // link, which made this second name of it: the player's own, which goes
    // while it holds that file. Else another program renamed its file onto
    // the second name since the link: it is left where it is, and said. The
    // names are then looked at again (the old file, still under the file's
    // name, takes another name of its own; another file there fails the
    // step, see StillOld).
    moves_.pop_back();
    const int error = look == kAnotherFile ? DropOwnLinkOfAnother(old_went_to_) : 0;
    old_went_to_.clear();
    return error ? error : kLookAgain;
  }
  if (look) return look;
  return RenameOverOld();
}

// The name `made`, a second name the player linked of whatever stood under
// the file's name, holds a file that is not the old one: where the file's
// name holds that file too, the link is the player's own and goes (while
// it holds that file); else another program's file took the name since,
// and is left, and said. 0, or the error number of a look that could not
// be made or of the removal.
int WholeFile::DropOwnLinkOfAnother(const std::string& made) {
  NameHold there;
  if (const int error = there.Take(folder_fd_, made.c_str())) return error == ENOENT ? 0 : error;
  const int at_name = Look(name_, there.file());
  if (at_name != 0 && at_name != ENOENT && at_name != kAnotherFile) return at_name;
  const int error =
      at_name == 0 ? RemoveIfHolds(folder_fd_, made.c_str(), there.file()) : kAnotherFile;
  if (error == kAnotherFile) NoteFound(made);
  return error == ENOENT || error == kAnotherFile ? 0 : error;
}

// Once the old file's bytes stand under a name of the player's own too
// (old_went_to_), the temporary is renamed over the file's name, only while
// it holds the temporary written, the name of the player's own the old file
// (or its copy), and the file's name the old file: a second name or a copy
// that another program took or removed meanwhile would leave the old file
// no name once the rename is made, so nothing more is moved, and what
// stands there is said. (The file's name is looked at last, just before the
// rename: a file put there, or at the old file's own name, in the moment
// between would be replaced; no call of a filesystem that cannot exchange
// two names can tell.)
int WholeFile::RenameOverOld() {
  // A name of its own that no longer holds the old file (or its copy):
  // another file there is left, and said as the step fails; none there
  // (removed meanwhile) has the names looked at again, and the old file
  // takes another.
  if (const int aside = Look(old_went_to_, WentAside())) {
    if (aside != ENOENT) return aside == kAnotherFile ? kNameTaken : aside;
    moves_.pop_back();
    // (A copy is no scratch file once let go: its number may be given out
    // again.)
    if (copy_.held()) DropScratchFile(folder_fd_, old_went_to_.c_str());
    copy_.Release();
    old_went_to_.clear();
    return kLookAgain;
  }
  if (int error = ErrorUnlessHolds(temporary_, written_, kTemporaryReplaced)) return error;
  if (int error = ErrorUnlessHolds(name_, old_.file(), kNameTaken)) return error;
  if (renameat(folder_fd_, temporary_.c_str(), folder_fd_, name_.c_str()) != 0) {
    return TakingError(errno);
  }
  MovedTemporary(Move::Kind::kRenamedOver);
  return ErrorUnlessNameHoldsWritten();
}

// Where the filesystem links nothing: the old file is copied, while the
// file's name holds it, to a new file of the player's own (old_went_to_)
// that takes its owner, group and mode where GiveOwner may give them, and
// the temporary is then renamed over the file's name, which so holds a
// whole file, old or new, at every moment. From then on the copy stands
// for the old file (see WentAside): a failed set renames it back over the
// new file, one that ends well removes it. kUnreadable where the old file
// may not be read (another user's) or is no regular file: it is then
// renamed aside. The copy is a scratch file until the old file has no
// other name, so that until then an ending signal removes it.
int WholeFile::CopyOldAside() {
  if (!S_ISREG(old_.status().st_mode)) return kUnreadable;
  const int in =
      OpenWithSpare(folder_fd_, name_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (in < 0) {
    if (errno == EACCES) return kUnreadable;
    return errno == ENOENT || errno == ELOOP ? kLookAgain : errno;
  }
  // (Closed on the way out, once the value returned is taken.)
  struct Reading {
    int fd;
    ~Reading() { close(fd); }
  } reading{in};
  // Only the file held is copied: another one put under the name since the
  // look has the names looked at again.
  if (const FileId id = IdOfDescriptor(in); !(id == old_.file().id())) {
    return id.known() ? kLookAgain : errno;
  }
  std::string copy;
  KnownFile made;
  const int out = MakeTemporaryFile(folder_fd_, name_, &copy, &made);
  if (out < 0) {
    const int error = errno;
    if (!copy.empty()) left_.push_back({Left::Which::kUnseen, Shown(copy), error});
    return error;
  }
  if (const int error = copy_.Adopt(out)) {
    // A copy not held, empty yet: it goes while its descriptor holds it.
    RemoveOwnName(copy, made, Left::Which::kCopy);
    DropScratchFile(folder_fd_, copy.c_str());
    close(out);
    return error;
  }
  old_went_to_ = copy;
  moves_.push_back({Move::Kind::kCopied, name_, copy, &copy_.file()});
  if (const int error = CopyBytes(in, out)) return error;
  const struct stat& old = old_.status();
  fchmod(out, GiveOwner(out, &old, old.st_mode & 07777));
  if (const int error = RenameOverOld()) return error;
  DropScratchFile(folder_fd_, copy.c_str());
  return 0;
}

// Where the old file cannot take a second name (links refused for it, or
// for every file): it is renamed to a fresh name of its own, old_went_to_,
// only while the file's name holds it, looked at just before. Another file
// found under the fresh name just after took the file's name between that
// look and the rename (and was moved instead), or the fresh name after the
// rename (which replaced the old file there): no process can tell which,
// so it is moved no more, and said; the names are looked at again (the
// file's name, free by then, is taken as a free one).
int WholeFile::MoveOldAside() {
  const KnownFile& old = old_.file();
  const int renamed = ToFreshName(
      [&](const char* fresh) { return Rename(name_, fresh, old) ? 0 : errno; }, &old_went_to_);
  if (renamed == ENOENT) return kLookAgain;
  if (renamed) return renamed;
  const int look = Look(old_went_to_, old);
  if (look == kAnotherFile) {
    NoteFound(old_went_to_);
    old_went_to_.clear();
    return kLookAgain;
  }
  if (look && look != ENOENT) return look;
  moves_.push_back({Move::Kind::kRenamed, name_, old_went_to_, &old});
  return 0;
}

// Once the old file went aside by a rename, the temporary takes the file's
// name, by a link where the filesystem links the player's own files, else
// by a rename; never over a file seen there (kNameTaken).
int WholeFile::TakeNameOfOld() {
  if (int error = ErrorUnlessHolds(temporary_, written_, kTemporaryReplaced)) return error;
  if (way_.way() == Way::kRenames) {
    if (!Rename(temporary_, name_, written_)) return TakingError(errno);
    MovedTemporary(Move::Kind::kRenamed);
    return ErrorUnlessNameHoldsWritten();
  }
  if (!Link(temporary_.c_str(), name_.c_str())) return TakingError(errno);
  moves_.push_back({Move::Kind::kLinked, temporary_, name_, &written_});
  return ErrorUnlessNameHoldsWritten();
}

// A second name `to` for the file under `from`, both in the file's folder:
// whether it was made (else errno).
bool WholeFile::Link(const char* from, const char* to) const {
  return linkat(folder_fd_, from, folder_fd_, to, 0) == 0;
}

// The name `from`, while it holds `file`, becomes `to`, which must be free:
// whether it did (else errno: EEXIST for a name `to` that something holds,
// ENOENT for a name `from` that no longer holds the file, or the error
// number of a look that could not be made). Where the filesystem cannot
// keep a name by itself (renameat2's RENAME_NOREPLACE), `to` is looked at
// just before (a file put there in the moment between would be replaced: no
// call of such a filesystem can tell).
bool WholeFile::Rename(const std::string& from, const std::string& to, const KnownFile& file) {
  if (const int look = ErrorUnlessHolds(from, file, ENOENT)) {
    errno = look;
    return false;
  }
  if (way_.no_replace()) {
    if (renameat2(folder_fd_, from.c_str(), folder_fd_, to.c_str(), RENAME_NOREPLACE) == 0) {
      return true;
    }
    if (!Unsupported(errno)) return false;
    way_.Refused(TakingWay::Refusal::kNoReplace);
  }
  struct stat there;
  if (fstatat(folder_fd_, to.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0) {
    errno = EEXIST;
    return false;
  }
  if (errno != ENOENT) return false;
  return renameat(folder_fd_, from.c_str(), folder_fd_, to.c_str()) == 0;
}

// After a link of the old file was refused (EPERM, or links unsupported):
// whether the filesystem links none, not even a file of the player's own
// (a second name for the temporary written, tried and removed at once),
// rather than refusing to link a file of another user
// (fs.protected_hardlinks). The second name is made of the file the player
// holds, through its descriptor, never of whatever the temporary's name
// holds by then; without /proc, of the temporary's name once a look found
// it there. A file found under the second name (another program's, put
// there since) is left, and said.
bool WholeFile::LinksRefusedForAll() {
  const std::string held = "/proc/self/fd/" + std::to_string(held_fd_);
  const bool through_proc = access(held.c_str(), F_OK) == 0;
  if (!through_proc && Look(temporary_, written_) != 0) return true;
  std::string trial;
  const int linked = ToFreshName(
      [&](const char* fresh) {
        const bool made =
            through_proc ? linkat(AT_FDCWD, held.c_str(), folder_fd_, fresh, AT_SYMLINK_FOLLOW) == 0
                         : Link(temporary_.c_str(), fresh);
        return made ? 0 : errno;
      },
      &trial);
  if (linked) return true;
  RemoveOwnName(trial, written_, Left::Which::kNew);
  return false;
}

// Undoes `move`, only while the names it touches hold the files it left
// there (each looked at just before): whether it is undone. Nothing is
// moved where a look cannot be made, or a name holds nothing or another
// file. An exchange is given back by exchanging the names again, only
// while the file's name holds the new file and the temporary's name the
// old file itself: another program's file found there is never moved, and
// the new file gives up the file's name only to the old one, in that same
// call. The temporary renamed over the file's name gives it up the same
// way: the old file, under its second name, is renamed back over it.
bool WholeFile::Undo(const Move& move) {
  const char* from = move.from.c_str();
  const char* to = move.to.c_str();
  switch (move.kind) {
    case Move::Kind::kExchanged:
      return Look(move.to, *move.file) == 0 && Look(move.from, old_.file()) == 0 &&
             renameat2(folder_fd_, from, folder_fd_, to, RENAME_EXCHANGE) == 0;
    case Move::Kind::kRenamed:
      // The temporary written, renamed to a name that was free (or that
      // the old file's move aside freed, where RenamedBackOver could not
      // undo both at once), simply goes; the old file moves back to its
      // name, where that is free.
      if (move.file == &written_) return RemoveIfHolds(folder_fd_, to, written_) == 0;
      return Rename(move.to, move.from, *move.file);
    case Move::Kind::kLinked: {
      // The second name goes while the first still holds the file (the
      // file's name, where it is the second, is left free, as it was
      // before, or until the old file comes back). It may be gone already
      // (the old file's second name, renamed back over the new file, see
      // kRenamedOver), or hold another file, which is left to it.
      if (Look(move.from, *move.file) != 0) return false;
      const int look = Look(to, *move.file);
      return look == ENOENT || look == kAnotherFile ||
             (look == 0 && RemoveIfHolds(folder_fd_, to, *move.file) == 0);
    }
    case Move::Kind::kRenamedOver:
      // The old file, under its second name, or its copy, is renamed back
      // over the new.
      return Look(move.to, *move.file) == 0 && Look(old_went_to_, WentAside()) == 0 &&
             renameat(folder_fd_, old_went_to_.c_str(), folder_fd_, to) == 0;
    case Move::Kind::kCopied: {
      // The copy goes only while the file's name holds the old file still
      // (else it is all that is left of the old file's bytes, and stays);
      // renamed back over the new file, it is gone from there already.
      const int copy = Look(to, *move.file);
      if (copy == ENOENT || copy == kAnotherFile) return true;
      if (copy != 0 || Look(move.from, old_.file()) != 0) return false;
      const int error = RemoveIfHolds(folder_fd_, to, *move.file);
      if (error != 0 && error != ENOENT && error != kAnotherFile) return false;
      DropScratchFile(folder_fd_, to);
      return true;
    }
  }
  return false;
}

// Where the old file was renamed aside and the new one then brought onto
// the file's name (renamed there, or linked where links are refused for
// the old file alone), both are undone in one call: the old file is renamed
// back over the new one, only while each name holds the file it left
// there, so that the name never stands empty as the names are given back
// (a link of the new file so replaced leaves it under the temporary's
// name, which Discard removes). Whether it was so undone.
bool WholeFile::RenamedBackOver() {
  if (moves_.size() < 2) return false;
  const Move& in = moves_.back();
  const Move& aside = moves_[moves_.size() - 2];
  const bool brought_in = in.kind == Move::Kind::kRenamed || in.kind == Move::Kind::kLinked;
  if (!brought_in || in.file != &written_ || aside.kind != Move::Kind::kRenamed ||
      aside.file == &written_ || aside.from != in.to) {
    return false;
  }
  return Look(in.to, written_) == 0 && Look(aside.to, *aside.file) == 0 &&
         renameat(folder_fd_, aside.to.c_str(), folder_fd_, aside.from.c_str()) == 0;
}

// Undoes the moves that took this file's names, the last first, up to the
// first of them that cannot be undone, then notes where each file stands
// that is not where it stood. (Discard, which follows, lets go what was
// held.)
void WholeFile::GiveNameBack() {
  while (!moves_.empty()) {
    if (RenamedBackOver()) {
      moves_.resize(moves_.size() - 2);
      continue;
    }
    if (!Undo(moves_.back())) break;
    moves_.pop_back();
  }
  if (Look(name_, written_) == 0) {
    left_.push_back({Left::Which::kNew, Shown(name_)});
  }
  NoteAside();
}

// Notes where the old file stands (or its copy), when not under the file's
// name; a copy that stays beside the old file given back; or another
// program's file found under the name the old one went to, and the old
// file's bytes lost where that name was the last that held them.
// A look that cannot be made knows nothing: what stands there is said only
// as a file it could not look at, and only where a second look finds a
// file that is not the new one (which Discard then removes).
void WholeFile::NoteAside() {
  if (old_went_to_.empty() || !old_.held()) return;
  const int old = Look(old_went_to_, WentAside());
  if (old == 0) {
    if (copy_.held() && Look(name_, old_.file()) == 0) {
      left_.push_back({Left::Which::kCopy, Shown(old_went_to_)});
    } else if (Look(name_, WentAside()) != 0) {
      left_.push_back({Left::Which::kOld, Shown(old_went_to_)});
    }
  } else {
    const bool seen = old == ENOENT || old == kAnotherFile;
    if (Look(old_went_to_, written_) == kAnotherFile) {
      left_.push_back({seen ? Left::Which::kOther : Left::Which::kUnseen, Shown(old_went_to_)});
    }
    if (seen && NoNameLeft(old_) && (!copy_.held() || NoNameLeft(copy_))) {
      left_.push_back({Left::Which::kLost, Shown(old_went_to_)});
    }
  }
}

// Whether no name holds what `hold` holds any more (a look at it that
// cannot be made tells nothing: false).
bool WholeFile::NoNameLeft(const NameHold& hold) {
  struct stat status {};
  return fstat(hold.fd(), &status) == 0 && status.st_nlink == 0;
}

// Once every file of the set took its name, the file this one replaced (or
// its copy) goes, only while its name of its own still holds it. Whatever stays is
// said: another file found where the old one went (put under the file's
// name after the look, which the exchange then moved aside, or under the
// temporary's name once it held the old file), or a name that could not be
// removed (a folder made read-only meanwhile).
void WholeFile::DropOld() {
  if (old_went_to_.empty() || !old_.held()) return;
  const int error = RemoveIfHolds(folder_fd_, old_went_to_.c_str(), WentAside());
  if (error == kAnotherFile) {
    if (Look(old_went_to_, written_) == kAnotherFile) {
      left_.push_back({Left::Which::kOther, Shown(old_went_to_)});
    }
  } else if (error && error != ENOENT) {
    left_.push_back({Left::Which::kOld, Shown(old_went_to_), error});
  }
}

// Once every file of the set took its name: the old file goes (DropOld),
// and so does the temporary's name where it still holds the new file,
// then what was held is let go.
void WholeFile::KeepWritten() {
  DropOld();
  // The temporary's name holds the new file still only where the file's
  // name was made a second name of it (a link); after an exchange it is the
  // name the old file went to (above), and nothing of the new one is
  // looked for there.
  if (temporary_ == old_went_to_) ForgetTemporary();
  RemoveTemporary();
  LetGo();
}

void WholeFile::Discard() {
  // Once let go, there is nothing left to discard: a set given back is
  // discarded as it is given back, and what the player discards after
  // that, or at the end of the file's life, finds nothing to do.
  if (folder_fd_ < 0 && held_fd_ < 0 && !file_) return;
  RemoveTemporary();
  LetGo();
}

void WholeFile::ForgetTemporary() {
  if (!temporary_.empty()) DropScratchFile(folder_fd_, temporary_.c_str());
  temporary_.clear();
}

// The temporary goes while it is held (by the stream or by held_fd_), so
// that no file made since can pass for it. Where it stays (its look could
// not be made, or its removal failed), it is said.
void WholeFile::RemoveTemporary() {
  if (temporary_.empty()) return;
  // A rename took the temporary's name from the new file (no undo gives it
  // back): nothing of the player's is looked for there.
  if (!temporary_renamed_) RemoveOwnName(temporary_, written_, Left::Which::kNew);
  ForgetTemporary();
}

// A name of the player's own that holds `file` (the new file under the
// temporary's name or a second name tried, or a copy of the old file) goes,
// only while it holds it. Where it stays (its look could not be made, or
// its removal failed), it is said as `which`, or as kUnseen.
void WholeFile::RemoveOwnName(const std::string& name, const KnownFile& file, Left::Which which) {
  bool looked = false;
  const int error = RemoveIfHolds(folder_fd_, name.c_str(), file, &looked);
  if (error == kAnotherFile) {
    NoteFound(name);
  } else if (error && error != ENOENT) {
    left_.push_back({looked ? which : Left::Which::kUnseen, Shown(name), error});
  }
}

// Another file found under a name the player made, which it leaves where
// it is: said once, unless that name is said already (as where the old
// file went, see NoteAside).
void WholeFile::NoteFound(const std::string& name) {
  const std::string shown = Shown(name);
  for (const Left& left : left_) {
    if (left.path == shown) return;
  }
  left_.push_back({Left::Which::kFound, shown});
}

// The temporary renamed onto the file's name (`kind`: kRenamed, to a free
// name, or kRenamedOver), noted.
void WholeFile::MovedTemporary(Move::Kind kind) {
  moves_.push_back({kind, temporary_, name_, &written_});
  temporary_renamed_ = true;
}

void WholeFile::LetGo() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  direct_ = false;
  if (held_fd_ >= 0) close(held_fd_);
  held_fd_ = -1;
  written_ = {};
  moves_.clear();
  temporary_renamed_ = false;
  // A copy said to stay is no scratch file: nothing removes it later.
  if (copy_.held()) DropScratchFile(folder_fd_, old_went_to_.c_str());
  copy_.Release();
  old_went_to_.clear();
  old_.Release();
  if (folder_fd_ >= 0) close(folder_fd_);
  folder_fd_ = -1;
  if (spares_kept_) LetGoSpareDescriptors(kSparesForTheEnd);
  spares_kept_ = false;
}

int CommitTogether(std::initializer_list<WholeFile*> files, WholeFile** failed, bool may_exchange,
                   const std::function<int()>& in_step) {
  std::vector<WholeFile*> named;
  std::vector<FolderToLock> folders;
  for (WholeFile* file : files) {
    file->left_.clear();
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
    // The way starts where the set allows, or, in a folder that a file
    // before it took names in, where the last such file's way ended.
    const WholeFile* before = nullptr;
    for (size_t j = 0; j < i; ++j) {
      if (locks.first_of_same_folder(j) == locks.first_of_same_folder(i)) before = named[j];
    }
    if (before) {
      named[i]->way_.StartAfter(before->way_);
    } else {
      named[i]->way_.Start(may_exchange);
    }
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
  for (WholeFile* file : named) file->KeepWritten();
  return 0;
}
