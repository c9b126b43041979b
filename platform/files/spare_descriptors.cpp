/*
 * Keeps one list of spare descriptors for the process, sorted highest first so that its back is
 * always the lowest number, the one that LetGoSpareDescriptors and OpenWithSpare close next.
 */
#include "spare_descriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace {

std::vector<int>& Spares() {
  static std::vector<int> spares;
  return spares;
}

}  // namespace

int KeepSpareDescriptors(int count) {
  std::vector<int>& spares = Spares();
  std::vector<int> kept;
  for (int i = 0; i < count; ++i) {
    const int fd = open("/", O_PATH | O_CLOEXEC);
    if (fd < 0) {
      const int error = errno;
      // All or none: the descriptors opened on this call are closed, and those kept earlier stay.
      for (int made : kept) close(made);
      return error;
    }
    kept.push_back(fd);
  }
  spares.insert(spares.end(), kept.begin(), kept.end());
  // The lowest numbers are given up first: the likeliest to stay below a
  // lowered limit.
  std::sort(spares.begin(), spares.end(), std::greater<int>());
  return 0;
}

void LetGoSpareDescriptors(int count) {
  std::vector<int>& spares = Spares();
  for (; count > 0 && !spares.empty(); --count) {
    close(spares.back());
    spares.pop_back();
  }
}

int OpenWithSpare(int folder_fd, const char* name, int flags) {
  std::vector<int>& spares = Spares();
  for (;;) {
    const int fd = openat(folder_fd, name, flags);
    // Any other error returns at once; once the spares run out, -1 comes back with EMFILE or
    // ENFILE.
    if (fd >= 0 || (errno != EMFILE && errno != ENFILE) || spares.empty()) return fd;
    close(spares.back());
    spares.pop_back();
  }
}
