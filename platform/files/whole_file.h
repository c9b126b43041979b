// A file written whole or not at all.
//
// A regular file, or a path with no file yet, is written to a temporary file
// beside it (beside the file a symbolic link leads to, or would lead to: a
// link that leads nowhere yet makes the file it names, as the shell's ">"
// does; see temporary_file.h for the temporary's name) that takes its name
// once it is complete: until then a file that was there keeps its content,
// and a failed write, a crash or a signal that ends the program leaves
// neither the temporary (a scratch file, see scratch_files.h) nor half a
// file. A device or a pipe (/dev/null, /dev/full) cannot be replaced: it is
// written directly. So is a descriptor's name (/dev/stdout, /dev/fd/3, see
// descriptor_names.h): through that descriptor as it stands, whatever it
// leads to (a pipe, a socket, a file, a deleted file), never through the
// name the system shows for its file.
//
// Several files written together take their names together
// (CommitTogether): all of them, or none, the files they replace then left
// as they were.
//
// The temporary is made in the folder the path leads to when the file is
// opened, held open: it takes its name there, through that folder, and only
// while the path still leads to it (a folder moved during the writing, or
// another folder or a link put in its place, takes no file). The temporary
// itself stays open until its name is taken and the files count as
// written, and so does the file it replaces from the moment it is looked
// at: while a file is held, no other can take its inode number and pass for
// it. Once every file of a set took its name, each path is followed afresh,
// its links too: a path that no longer leads to the new file (its folder
// moved or replaced meanwhile, a link on the way pointed elsewhere) gives
// every name back.
//
// A name is exchanged away, renamed over or removed only while it holds the
// file it is meant to (the temporary written, the old file), looked at just
// before: a temporary that something removed or replaced meanwhile takes no
// name, and a file that something else put under a name is left under it. A
// look that cannot be made (no memory, an I/O error, no descriptor left: those
// the end needs are kept from the start, see spare_descriptors.h) knows
// nothing: nothing more is moved. No name stands empty at any moment where the
// filesystem exchanges two names, makes links, or lets the old file be read:
// the old file is exchanged with the new; or, by links, it takes a second name
// of its own first and the new file is renamed over its name; or, where the
// filesystem links nothing, it is copied to a file of the player's own first
// (its bytes, owner, group and mode, not its other names), which stands for it
// from then on, and the new file is renamed over its name. Only where none can
// be done (links refused for the old file, another user's that this process may
// not read; or for every file, the old one unreadable) does the name stand
// empty: between the rename that moves the old file aside and the move that
// brings the new one in (a link of the player's own file, or a rename where the
// filesystem links nothing). As a set is given back, the old file (or its copy)
// is renamed back over the new one in one call, while each name still holds the
// file it left there (else the name stands empty between the new file leaving
// it and the old one coming back, if it can). The way is found once for each
// folder of a set (see CommitTogether). Each move is noted with the file it
// moved, and a set that cannot be written gives the names back, the last file's
// first: each file's moves are undone in reverse, up to the first of that
// file's that cannot be undone (what its earlier moves did then stays, and the
// other files' moves are still undone), each only while its names hold the
// files it left there: an exchange is given back only while the temporary's
// name holds the old file itself, so another program's file found there is
// never moved, and the new file gives up the file's name only to the old file,
// in that same call. Where a file does not end where it stood, it is said (see
// left).
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "file_ids.h"

// The error number of a file whose path, when it is to take its name, leads
// to another folder than the one the file was opened in: no error number of
// the system's (they are all positive), nor kFolderStayedLocked.
inline constexpr int kFolderReplaced = -2;
// How that is said after the file's name.
inline constexpr const char* kFolderReplacedWhy = "its folder was moved or replaced during the run";
// The error number of a file whose path, once the file took its name, leads
// to another file (a link on the way pointed elsewhere, the file replaced),
// its folder reached still.
inline constexpr int kPathChanged = -3;
inline constexpr const char* kPathChangedWhy = "its path was changed during the run";
// The error number of a file whose temporary's name, looked at as it is to
// take the file's name, no longer holds the temporary written (removed, or
// another file put in its place).
inline constexpr int kTemporaryReplaced = -4;
inline constexpr const char* kTemporaryReplacedWhy =
    "its temporary file was removed or replaced during the run";
// The error number of a file whose name, as the temporary took it or once
// it took it, was taken by another file: the name held another file once
// the temporary was to hold it, or a file was put there after the old file
// left it or after the new one took it. No process can tell whether that
// file came to the temporary's name just before or to the file's name just
// after, so neither name is touched.
inline constexpr int kNameTaken = -5;
inline constexpr const char* kNameTakenWhy =
    "another file took its name while it was being replaced";

class WholeFile {
 public:
  WholeFile() = default;
  // Discards what was not committed.
  ~WholeFile() { Discard(); }
  WholeFile(const WholeFile&) = delete;
  WholeFile& operator=(const WholeFile&) = delete;

  // Opens `path` for writing: 0, or the error number that says why it cannot
  // be written (an empty path: ENOENT; a folder: EISDIR; a file or folder no
  // one may write, or a folder this process may not read, whose lock it
  // could not take: EACCES; a file in a folder whose sticky bit keeps it to
  // its owner: EPERM; a descriptor's name whose descriptor is not open
  // for writing: EBADF; a file whose folder takes no new file, see
  // folder_takes_no_file).
  // A file that is there is replaced by a new one with its mode, and its
  // owner and group where this process may give them (root may give any, a
  // user only itself and a group it belongs to), else whichever of the two
  // it may give or the new file has already; a set-user bit stays only with
  // its owner, a set-group bit only with its group and where this process
  // is root or in that group (the system takes it from anyone else). Owner,
  // group and mode are the old file's as the names are taken. The new file
  // has neither the old one's other hard links nor its extended attributes
  // (access control lists among them).
  int Open(const std::string& path);
  // After Open failed: whether it failed making the temporary file in the
  // file's folder (a folder such as /proc, which takes no new file), the
  // file itself being one that may be written.
  bool folder_takes_no_file() const { return folder_takes_no_file_; }
  // Where to write, once open.
  std::FILE* stream() const { return file_; }
  // A device, a pipe or a descriptor, written directly.
  bool direct() const { return direct_; }
  // Once open, a file that is not written directly: the folder open as
  // folder_fd() in which it takes the name name(); else -1 and "".
  int folder_fd() const { return folder_fd_; }
  const std::string& name() const { return name_; }
  // Writes out what is buffered, gives a new file its mode (after the last
  // write, which would clear a set-user or set-group bit) and closes the
  // stream, the temporary still held: 0, or the error number of the first
  // write that failed (EIO when the stream kept none).
  int Finish();
  // After Finish, the temporary file takes the file's name: 0, or the error
  // number (the file then stays as it was, and the temporary is removed).
  int Commit();
  // Removes the temporary file, if there is one, before it lets it go: the
  // file stays as it was.
  void Discard();
  // Once the names were taken, or given back: each file that stands where
  // the run did not mean it to, and where (the path, in the folder as the
  // path given names it). In a set that could not be written: the new file
  // still under the file's name (an exchange or a rename that gives it back
  // failed, or the old file is no longer there to take it back), the old
  // file under a name of the player's own (another program took the file's
  // name meanwhile, or a move that gives it back failed), and another
  // program's file found under the name the old file went to (put at the
  // file's name after it was looked at, which the exchange then moved
  // aside, or under the temporary's name just after the exchange: no
  // process can tell which, so it is moved no more). In one that was: the
  // old file, or the new file's second name, that could not be removed
  // (`error` says why: a folder made read-only meanwhile), and another
  // program's file found where the old file went. And a file under a name
  // of the player's own whose look could not be made (kUnseen: it knows
  // nothing of it, and leaves it); the copy of an old file that could not
  // be removed once the old file was back under its name (kCopy); its new
  // file under a name of the player's own that could not be removed: the
  // temporary's as a failed set lets it go, or a second name made to learn
  // whether the filesystem links the player's own files; and another file
  // found under a name the player made (kFound: its temporary's, a second
  // name of the old file's or of its own, a copy's), which another program
  // put there meanwhile, or which took that name from the file's name by the
  // player's own link: no process can tell which, so it is left there. Open
  // that failed notes a temporary it made but could not look at (kUnseen).
  // In a set that failed, the old file whose bytes no name holds any more
  // (kLost, `path` the name of its own they went to): another program took
  // or removed a name that held them during the run. By links or a copy,
  // their second name or copy taken between the player's look at it and the
  // rename of the new file over the file's name, which no call of a
  // filesystem that cannot exchange two names can tell before the rename;
  // by an exchange, the temporary's name taken once it held them.
  struct Left {
    enum class Which { kNew, kOld, kCopy, kOther, kFound, kUnseen, kLost } which;
    std::string path;
    int error = 0;
  };
  const std::vector<Left>& left() const { return left_; }

 private:
  friend int CommitTogether(std::initializer_list<WholeFile*> files, WholeFile** failed,
                            bool may_exchange, const std::function<int()>& in_step);
  // How the names can be taken on the file's filesystem: by exchanging
  // them; by links (the old file given a second name, and the temporary
  // renamed over the first); the old file moved aside by a rename and the
  // new one linked (links refused for a file of another user,
  // protected_hardlinks); or by renames alone (no links at all: the old
  // file copied to a name of its own, and the temporary renamed over the
  // first; renamed aside where it may not be read).
  enum class Way { kExchange, kLinks, kRenameAside, kRenames };
  // The way a file's names are taken, and what moves it on. It starts where
  // the set allows (exchanging the names, or by links), and moves on to the
  // next way only through Refused, as the filesystem refuses a call, never
  // back. What the filesystem refuses holds for its whole folder: a file of
  // a set whose folder a file before it took names in starts where that
  // one's way ended (StartAfter), so that no call found refused is tried
  // again; links refused for one old file (another user's) hold for that
  // file alone.
  class TakingWay {
   public:
    enum class Refusal {
      kExchange,    // renameat2 cannot exchange two names
      kNoReplace,   // renameat2 cannot rename without replacing
      kLinksOfOld,  // links refused for the old file, not for the player's own
      kLinks,       // links refused for every file
    };
    void Start(bool may_exchange) {
      way_ = may_exchange ? Way::kExchange : Way::kLinks;
      no_replace_ = true;
    }
    void StartAfter(const TakingWay& before) {
      *this = before;
      // Its old file is not this file's: links are tried for this one.
      if (way_ == Way::kRenameAside) way_ = Way::kLinks;
    }
    void Refused(Refusal refusal);
    Way way() const { return way_; }
    // Whether renameat2 keeps a name something took (RENAME_NOREPLACE).
    bool no_replace() const { return no_replace_; }

   private:
    Way way_ = Way::kExchange;
    bool no_replace_ = true;
  };
  // A move made while the names were taken, of the file `file` from the
  // name `from` to the name `to`: kExchanged, the temporary's name and the
  // file's exchanged (the old file then under `from`); kRenamed, `from`
  // renamed to a free name `to`; kLinked, `to` made a second name of
  // `from`; kCopied, `to` a new file of the player's own, `file`, that the
  // file under `from` is copied to; kRenamedOver, the temporary renamed
  // over the file's name, the old file (or its copy) then under a name of
  // its own, old_went_to_.
  struct Move {
    enum class Kind { kExchanged, kRenamed, kLinked, kCopied, kRenamedOver } kind;
    std::string from, to;
    const KnownFile* file;
  };
  int OpenDescriptor(int fd);
  int FolderStillReached() const;
  int PathLeadsToIt() const;
  int HoldOld();
  int StillOld();
  int Look(const std::string& name, const KnownFile& file) const {
    return LookAt(folder_fd_, name.c_str(), file);
  }
  void LikeOld(const struct stat* old, mode_t mode, bool now);
  int TakeName();
  int ErrorUnlessHolds(const std::string& name, const KnownFile& file, int otherwise) const;
  int TakeFreeName();
  int ReplaceOld();
  int ToFreshName(const std::function<int(const char* fresh)>& make, std::string* made);
  int LinkOldAside();
  int DropOwnLinkOfAnother(const std::string& made);
  int RenameOverOld();
  int CopyOldAside();
  int MoveOldAside();
  int TakeNameOfOld();
  int ErrorUnlessNameHoldsWritten() const;
  bool Link(const char* from, const char* to) const;
  bool Rename(const std::string& from, const std::string& to, const KnownFile& file);
  bool LinksRefusedForAll();
  bool Undo(const Move& move);
  bool RenamedBackOver();
  void MovedTemporary(Move::Kind kind);
  void GiveNameBack();
  void NoteAside();
  static bool NoNameLeft(const NameHold& hold);
  void DropOld();
  void KeepWritten();
  void RemoveTemporary();
  void RemoveOwnName(const std::string& name, const KnownFile& file, Left::Which which);
  void NoteFound(const std::string& name);
  // The temporary's name no longer the player's to remove or to drop at a
  // signal.
  void ForgetTemporary();
  void LetGo();
  std::string Shown(const std::string& name) const;

  // The path given, and the file it led to then.
  std::string path_;
  std::string target_;
  // The folder the temporary was made in, the path that led to it then (the
  // path given, its links followed), the file's name there and the
  // temporary's, and the temporary itself.
  int folder_fd_ = -1;
  std::string folder_path_;
  std::string name_;
  std::string temporary_;
  // The temporary written, known as held by held_fd_ from Open until the
  // step that takes the names is over.
  KnownFile written_;
  int held_fd_ = -1;
  TakingWay way_;
  // While the names are taken: the file that stood under the file's name
  // when it was looked at; the name of the player's own it went to (the
  // temporary's, after an exchange); the moves made; and where files stand
  // once it is over.
  NameHold old_;
  std::string old_went_to_;
  // Where the old file was copied (the filesystem links nothing): the copy,
  // held from the moment it is made. It then stands for the old file under
  // old_went_to_ (WentAside).
  NameHold copy_;
  const KnownFile& WentAside() const { return copy_.held() ? copy_.file() : old_.file(); }
  std::vector<Move> moves_;
  // Whether a rename took the temporary's name away (see MovedTemporary).
  bool temporary_renamed_ = false;
  std::vector<Left> left_;
  // The mode the temporary takes once written.
  mode_t mode_ = 0;
  std::FILE* file_ = nullptr;
  bool direct_ = false;
  bool folder_takes_no_file_ = false;
  // Whether Open kept spare descriptors for the end (let go with the rest).
  bool spares_kept_ = false;
};

// After Finish, the temporaries of `files` take their names together, as one
// step: every other program replacing files in their folders this way waits
// meanwhile (see folder_locks.h), and so do the ending signals. Returns 0;
// or the error number of the first that could not, pointed to by `*failed`
// (when `failed` is not null), and then every name is given back as it
// stood (see left for where that could not be) and every temporary
// is removed: kFolderStayedLocked for a file whose folder's lock another
// program held for longer than the wait, or the error number of one whose
// lock could not be taken at all (EMFILE: no descriptor left to take it
// with; ENOLCK); for a file whose path no longer leads to the folder it was
// opened in, before or after the names were taken, kFolderReplaced (moved
// or removed, a file, another folder or a link to one in its place); for
// one whose temporary's name no longer holds the temporary written,
// kTemporaryReplaced; for one whose name another file took as it was
// replaced (whatever the moment: before the step's last look at it too),
// kNameTaken; for one whose name holds the new file but whose path, once
// every name was taken, leads elsewhere (followed afresh, a link on the way
// pointed elsewhere), kPathChanged; the error number of a look that could
// not be made. A file opened as a device, or not opened, has nothing to
// take. With `may_exchange` false the names are taken the way kept for
// filesystems that cannot exchange two names (by links). `in_step`, when
// given, runs inside the same step once every name is taken (no ending
// signal comes before it is done), for what must stand or fall with the
// files; an error number it returns undoes the step as a file that could
// not take its name does, and is returned, `*failed` then null. The way the
// names are taken is found once for each folder: a file whose folder a file
// before it in `files` took its name in starts where that one's way ended,
// and tries no call the filesystem refused there.
int CommitTogether(std::initializer_list<WholeFile*> files, WholeFile** failed = nullptr,
                   bool may_exchange = true, const std::function<int()>& in_step = {});
