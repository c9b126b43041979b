// Preloaded into the player (LD_PRELOAD) to stand for a filesystem that can
// neither exchange two names nor rename without replacing: every
// renameat2() fails with EINVAL, whatever its flags, as such a filesystem
// answers; the player then takes its names by links.
#include <stdio.h>

#include <cerrno>

extern "C" int renameat2(int, const char*, int, const char*, unsigned) noexcept {
  errno = EINVAL;
  return -1;
}
