#include "headless.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <utility>

#include "errors.h"
#include "folder_locks.h"
#include "frame_names.h"
#include "scratch_files.h"

HeadlessBackend::HeadlessBackend(std::vector<std::string> keys, std::string clock)
    : keys_(keys.begin(), keys.end()), clock_(std::move(clock)) {
  page_ = std::make_unique<Page>(1.0);
  page_->logging = true;
}

// The checked build's check of the object's dynamic type, made as the base
// destructor is called, probes the object's memory through a pipe the first
// time it meets the type; a run ending under a limit on open files that
// leaves no descriptor free (the player's end, limited while it runs) would
// see that probe fail and report a sound object as a wrong one. The type is
// known here: the check is left out of this one destructor.
__attribute__((no_sanitize("vptr"))) HeadlessBackend::~HeadlessBackend() {
  DiscardFrames();
}

void HeadlessBackend::SetFrameFolder(int folder_fd, const std::string& dir) {
  DiscardFrames();
  frame_dir_ = dir;
  frame_folder_ = folder_fd;
  frames_made_ = 0;
  // A file without a name is given one through its link in /proc.
  unnamed_frames_ = access("/proc/self/fd", F_OK) == 0;
  SetScratchSeries(frame_folder_, FrameNameInto);
}

void HeadlessBackend::KeepFrames() {
  if (frame_folder_ >= 0) ReleaseFrameFolder();
}

void HeadlessBackend::DiscardFrames() {
  if (frame_folder_ < 0) return;
  // The last first: a signal that comes meanwhile removes the rest.
  while (frames_made_ > 0) UnnameLastFrame();
  ReleaseFrameFolder();
}

void HeadlessBackend::UnnameLastFrame() {
  const unsigned long long n = frames_made_;
  const std::string name = FrameName(n);
  bool looked = false;
  const int error = RemoveIfHolds(frame_folder_, name.c_str(), frame_ids_[n - 1], &looked);
  if (error && error != ENOENT && error != kAnotherFile)
    frames_left_.push_back({frame_dir_ + "/" + name, looked});
  // Counted out before it goes from the array a signal's handler reads.
  CountScratchSeries(n - 1, frame_ids_.data());
  frame_ids_.pop_back();
  frames_made_ = n - 1;
}

void HeadlessBackend::ReleaseFrameFolder() {
  DropScratchSeries();
  // No handler reads the frames' files any more.
  std::vector<KnownFile>().swap(frame_ids_);
  close(frame_folder_);
  frame_folder_ = -1;
}

void HeadlessBackend::NoteFrame(unsigned long long n, const KnownFile& made) {
  if (frame_ids_.size() == frame_ids_.capacity()) {
    // A larger array, whole, before the one a handler may be reading goes.
    std::vector<KnownFile> larger;
    larger.reserve(std::max<size_t>(64, 2 * frame_ids_.capacity()));
    larger.assign(frame_ids_.begin(), frame_ids_.end());
    CountScratchSeries(n - 1, larger.data());
    frame_ids_.swap(larger);
  }
  frame_ids_.push_back(made);
  CountScratchSeries(n, frame_ids_.data());
}

int HeadlessBackend::NameFrame(unsigned long long n, const KnownFile& made,
                               const std::function<KnownFile()>& take_name) {
  FolderLocks lock({{frame_folder_, frame_dir_}});
  if (lock.error()) return lock.error();
  // Counted before the name is taken, so that a signal removes the frame
  // too; counted back when the name was not taken, so that nothing removes
  // what took it.
  EndingSignalsHeld held;
  NoteFrame(n, made);
  const KnownFile taken = take_name();
  if (!taken.known()) {
    const int error = errno;
    frame_ids_.pop_back();
    CountScratchSeries(n - 1, frame_ids_.data());
    return error;
  }
  frame_ids_[n - 1] = taken;
  frames_made_ = n;
  return 0;
}

int HeadlessBackend::LetGoFrame(unsigned long long n, int fd) {
  int error = 0;
  const KnownFile stamped = KnownFile::Stamped(fd, &error);
  if (error) return error;
  EndingSignalsHeld held;
  frame_ids_[n - 1] = stamped;
  return 0;
}

int HeadlessBackend::WriteFrame(unsigned long long n) {
  const std::string name = FrameName(n);
  int fd = -1;
  if (unnamed_frames_) {
    fd = openat(frame_folder_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    // A filesystem that makes no file without a name: made under its name
    // from now on.
    if (fd < 0 && errno != EOPNOTSUPP && errno != EISDIR) return errno;
    unnamed_frames_ = fd >= 0;
  }
  const bool named = !unnamed_frames_;
  // Whether the frame stands under its name, counted.
  bool under_name = named;
  if (named) {
    // Made new, never through a link or into another's file, and known by
    // its device and inode while it is open.
    const int error = NameFrame(n, KnownFile{}, [&] {
      fd = openat(frame_folder_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                  0666);
      return fd >= 0 ? KnownFile::Of(fd) : KnownFile{};
    });
    if (error) return error;
  }
  std::FILE* file = fdopen(fd, "wb");
  int error = file ? 0 : errno;
  if (error == 0 && !page_->SavePng(file)) error = errno ? errno : EIO;
  if (error == 0 && std::fflush(file) != 0) error = errno ? errno : EIO;
  if (error == 0 && !named) {
    // The whole frame takes its name, which must be free: a link there is
    // not followed, and nothing that took the name is replaced.
    // Known before the link, so that no look after it can fail with the
    // frame under its name and not counted.
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    const KnownFile held = KnownFile::Of(fd);
    if (!held.known()) error = errno;
    if (error == 0) {
      error = NameFrame(n, held, [&] {
        return linkat(AT_FDCWD, self.c_str(), frame_folder_, name.c_str(), AT_SYMLINK_FOLLOW) == 0
                   ? held
                   : KnownFile{};
      });
    }
    under_name = error == 0;
  }
  // Whole under its name: known by its stamp from now on, taken after the
  // last write and the link. A stamp that cannot be taken (a look that
  // failed) fails the frame.
  if (error == 0) error = LetGoFrame(n, fd);
  // Written in part under its name, or not stamped: it goes while it is
  // still held, so that no file made after it can pass for it.
  if (error && under_name) {
    EndingSignalsHeld held;
    UnnameLastFrame();
  }
  if (file ? std::fclose(file) != 0 : close(fd) != 0) {
    if (error == 0) error = errno;
  }
  return error;
}

void HeadlessBackend::AddKeys(const std::vector<std::string>& keys) {
  keys_.insert(keys_.end(), keys.begin(), keys.end());
}

std::string HeadlessBackend::PollKey() {
  if (keys_.empty()) {
    used_up_ = true;
    throw HeadlessStop();
  }
  if (frame_folder_ >= 0 && frame_not_written_.empty()) {
    if (const int error = WriteFrame(++frame_)) {
      frame_not_written_ = frame_dir_ + "/" + FrameName(frame_);
      frame_error_ = error;
    }
  }
  std::string key = keys_.front();
  keys_.pop_front();
  return key;
}

void HeadlessBackend::WaitUntilClosed(const RuntimeError& error) {
  error_screen_ = true;
  error_line_ = error.line;
  error_code_ = error.code;
  error_file_ = error.file;
  throw HeadlessStop();
}
