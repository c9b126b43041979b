#include "player_failures.h"

#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "descriptor_names.h"
#include "folder_locks.h"
#include "memory_room.h"
#include "readable.h"
#include "whole_file.h"
#include "written_whole.h"

void Say(const char* format, ...) {
  // The whole line is made first and written in one call (see
  // written_whole.h): in a buffer of the stack, which memory that ran out
  // leaves usable, or for a longer line (names of many bytes, each shown as
  // four) in memory of its own, where it can be had; where it cannot, the
  // line is cut to the buffer, a line still.
  static constexpr char kHead[] = "player: ";
  constexpr size_t kHeadSize = sizeof kHead - 1;
  char buffer[4096];
  std::memcpy(buffer, kHead, kHeadSize);
  std::va_list args, again;
  va_start(args, format);
  va_copy(again, args);
  const int length = std::vsnprintf(buffer + kHeadSize, sizeof buffer - kHeadSize, format, args);
  va_end(args);
  char* line = buffer;
  size_t size = kHeadSize + (length > 0 ? size_t(length) : 0) + 1;
  if (size > sizeof buffer) {
    // (vsnprintf ends what it writes with a NUL, where the line end goes.)
    line = static_cast<char*>(std::malloc(size));
    if (line) {
      std::memcpy(line, kHead, kHeadSize);
      std::vsnprintf(line + kHeadSize, size - kHeadSize, format, again);
    } else {
      line = buffer;
      size = sizeof buffer;
    }
  }
  va_end(again);
  line[size - 1] = '\n';
  WriteWhole(STDERR_FILENO, line, size);
  if (line != buffer) std::free(line);
}

std::string Quoted(const std::string& name) {
  return "\"" + Readable(name) + "\"";
}

std::string Named(const std::string& what, const std::string& path) {
  if (what == "picture") return Quoted(path);
  if (what == "keys" && (path == "-" || NamedDescriptor(path) == STDIN_FILENO)) {
    return "the keys from standard input";
  }
  return "the " + what + " " + Quoted(path);
}

std::string CannotUse(const std::string& what, const std::string& path, int error) {
  return (what == "keys" ? "cannot read " : "cannot write ") + Named(what, path) + ": " +
         Why(error);
}

std::string CannotMakeBeside(const std::string& what, const std::string& path, int error) {
  if (StatusOf(error) != kRefused) return CannotUse(what, path, error);
  return "cannot write " + Named(what, path) + ": its folder cannot take a new file (" +
         Why(error) + ")";
}

const char* Why(int error) {
  if (error == kFolderStayedLocked) return FolderStayedLockedWhy();
  if (error == kFolderReplaced) return kFolderReplacedWhy;
  if (error == kPathChanged) return kPathChangedWhy;
  if (error == kTemporaryReplaced) return kTemporaryReplacedWhy;
  if (error == kNameTaken) return kNameTakenWhy;
  return error == ENOMEM ? kOutOfMemory : std::strerror(error);
}

int StatusOf(int error) {
  const bool limit = error == ENOMEM || error == EMFILE || error == ENFILE;
  return limit ? kNotWritten : kRefused;
}
