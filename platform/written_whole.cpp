/*
 * Keeps calling write(2) on whatever remains, so a partial write continues from where it stopped.
 */
#include "written_whole.h"

#include <errno.h>
#include <unistd.h>

bool WriteWhole(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= size_t(n);
  }
  return true;
}
