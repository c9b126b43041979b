/*
 * Flushes a stream and turns any write failure into an error number.
 */
#include "flushed.h"

#include <cerrno>

int Flushed(std::FILE* stream) {
  // A failed flush that left errno at 0 is reported as EIO.
  if (std::fflush(stream) != 0) return errno ? errno : EIO;
  // The stream's error flag also catches an earlier write's failure that this flush did not
  // report.
  return std::ferror(stream) ? EIO : 0;
}
