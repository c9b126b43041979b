// The temporary file a whole file is written to, beside the file it will
// replace. Its name says whose it is: the name of the file it stands for,
// the program that made it and that program's process number, and six
// characters that make it new,
//
//   out.png.player-4242-k3J9xQ
//
// so that one left behind by a program that was killed (SIGKILL cannot be
// caught) is known for what it is, and can be removed. The name keeps
// within the folder's limit on names (a name of 255 bytes has a temporary
// too): the part from the file's name is cut as far as needed.
#pragma once

#include <string>

#include "file_ids.h"

// The temporary's name beside the file named `beside`, for a folder that
// takes names of up to `name_max` bytes; `unique` is the six characters at
// its end. `beside` is cut short only between characters (UTF-8).
std::string TemporaryName(const std::string& beside, const std::string& unique, long name_max);

// A new temporary's name beside the file `beside` of the folder open as
// `folder_fd` (no file is made).
std::string TemporaryNameIn(int folder_fd, const std::string& beside);

// Makes a new empty temporary file (readable and writable by its owner
// alone) beside the file `beside` of the folder open as `folder_fd`, and
// notes it as a scratch file (see scratch_files.h) before an ending signal
// may come: its descriptor, its name in `name` and the file as made in
// `made` (known while the descriptor stays open); or -1 and errno, `name`
// then empty where no file was made. Where the look at the file made could
// not be made, nothing tells it from a file another program put under its
// name since: it is left as it is, -1 returned with the look's error number,
// and `name` names it.
int MakeTemporaryFile(int folder_fd, const std::string& beside, std::string* name, KnownFile* made);
