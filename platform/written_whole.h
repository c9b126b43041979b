// Bytes written whole to a descriptor, in as few calls as the system allows:
// a line said on standard error goes out in one write(2), so that a signal
// that ends the program between two writes cannot leave half of it, and
// another program writing to the same terminal cannot land inside it.
#pragma once

#include <cstddef>

// Writes the `size` bytes at `data` to `fd`: one write(2), tried again where
// a signal interrupted it before it wrote anything (EINTR), and again for the
// rest after a write that took only part (a pipe or a terminal may). True
// once every byte is written; false at the first error (errno says which) or
// a write that took nothing. Only write(2): safe in a signal handler and
// before any library's start-up code.
bool WriteWhole(int fd, const char* data, size_t size);
