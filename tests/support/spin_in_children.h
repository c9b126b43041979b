// Work that a wait sees only through a parent's count of its waited-for
// children, for the tests of the C++ and the shell waits alike.
#pragma once

#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

// Seconds on `clock`, from some fixed point.
inline double Seconds(clockid_t clock) {
  timespec t;
  clock_gettime(clock, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Keeps a core busy until this process has used `seconds` of processor time
// in all.
inline void SpinUntil(double seconds) {
  while (Seconds(CLOCK_PROCESS_CPUTIME_ID) < seconds) {
  }
}

// For `seconds`, every `every` seconds: a child that works `work` seconds
// of processor time and ends, waited for. With `work` under the clock tick
// that /proc counts processor time in (10 ms), a look at the processes that
// finds a child at work sees none of its work: it comes to a look only
// through this process's count of its waited-for children. The children
// are started by vfork, which copies nothing of this process, where fork
// (copying the tables of its memory) costs it some milliseconds a child on
// some machines, as much as a child's work: this process's own work stays
// far below what a wait takes for next to nothing, so that only the
// children's work can keep a wait going. Each child only spins and ends.
inline void SpinInChildren(double seconds, double every, double work) {
  const double began = Seconds(CLOCK_MONOTONIC);
  while (Seconds(CLOCK_MONOTONIC) - began < seconds) {
    usleep(useconds_t(every * 1e6));
    const pid_t child = vfork();
    if (child == 0) {
      SpinUntil(work);
      _exit(0);
    }
    waitpid(child, nullptr, 0);
  }
}
