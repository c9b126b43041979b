// The tests' one wait goes on for as long as the test's processes work, and
// gives up once they have done next to nothing for its patience (shortened
// here to a few seconds). Every process a case waits for ends on its own
// after a while, so that a wait that goes on where it should give up fails
// the case instead of holding it until the test's time limit. What one look
// at the processes counts is checked on small tables of two looks.
#include "bounded_wait.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <string>

#include "spin_in_children.h"

namespace {

// The patience of a wait that must give up.
constexpr double kShortPatience = 2;
// The patience of a wait that must go on: far longer than a pause of the
// whole machine (a loaded virtual machine was seen to give all its
// processes next to nothing for a second or two), which stops the work a
// wait counts as it stops everything else.
constexpr double kGoesOnPatience = 10;
// Processor time a spinner uses: more than the patience, so that it runs
// for longer than the patience whatever the machine's load.
constexpr double kSpinSeconds = 1.5 * kShortPatience;
constexpr double kGoesOnSpinSeconds = 1.5 * kGoesOnPatience;
// Processor time a spinner the wait must not count uses: twice as long, so
// that a wait that counts it wrongly sees it end instead of giving up.
constexpr double kUncountedSpinSeconds = 2 * kSpinSeconds;

// `times` times: sleeps `rest` seconds, then works `work` seconds of
// processor time. It lasts at least times * rest seconds however busy the
// machine is, and uses a share of a core of at most work / (rest + work).
void RestAndWork(int times, double rest, double work) {
  for (int i = 0; i < times; ++i) {
    usleep(useconds_t(rest * 1e6));
    SpinUntil(Seconds(CLOCK_PROCESS_CPUTIME_ID) + work);
  }
}

// In a child process: runs `body`, then ends with status 0.
pid_t Start(const std::function<void()>& body) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    body();
    _exit(0);
  }
  return child;
}

void StartAndWait(const std::function<void()>& body) {
  const pid_t child = Start(body);
  waitpid(child, nullptr, 0);
}

// A chain of `depth` processes below this one, each the parent of the next:
// the deepest spins until it has used `work` seconds of processor time;
// then, from the deepest up, each sleeps `rest` seconds and ends, and its
// parent waits for it. Only the deepest works, but each parent's count of
// its waited-for children takes in that work when the child it waited for
// ends, `rest` seconds after the one before.
void SpinDeepThenEndOneByOne(int depth, double work, double rest) {
  if (depth > 0) {
    StartAndWait([=] { SpinDeepThenEndOneByOne(depth - 1, work, rest); });
  } else {
    SpinUntil(work);
  }
  usleep(useconds_t(rest * 1e6));
}

TEST(BoundedWait, GoesOnWhileTheTestsProcessesWork) {
  // The threshold: a fixture that works a few tenths of a percent of a core
  // (more than an idle program takes: 0.03 to 0.05 % at its menu on a machine
  // with no other work, 0.16 to 0.21 % at a load of 22 to 36; many clock
  // ticks over a patience long enough) must make the wait give up.
  constexpr double kLongPatience = 20;
  // Processes that end one by one, every half patience: each one's ending
  // costs some milliseconds in the checked build, and a clock tick or two
  // of rounding where its parent's count of its children takes in its
  // time, which a patience this long allows for.
  constexpr double kEndingsPatience = 10;
  struct Case {
    const char* what;
    std::function<void()> body;  // the process the test waits for; it ends on its own
    bool ends;                   // the wait sees it end; else it gives up
    double patience = kShortPatience;
    bool stopped = false;  // the test stops it (SIGSTOP), and lets it go on later
    bool aside = false;    // WAIT_TREE_ASIDE names it
  };
  // A fixture the wait must give up on lasts this many patiences.
  constexpr double kOutlasts = 3;
  const Case cases[] = {
      {"spins itself", [] { SpinUntil(kGoesOnSpinSeconds); }, true, kGoesOnPatience},
      {"spins in a child it waits for", [] { StartAndWait([] { SpinUntil(kGoesOnSpinSeconds); }); },
       true, kGoesOnPatience},
      // The wait goes on only through the children's time, counted in the
      // parent once each ends: 8 ms each, eight a second, come to 6.4 % of
      // a core (still over the threshold where a busy machine gives them a
      // fifth of that) however the looks fall, and a look sees nothing of a
      // child at work, nor much of the parent's.
      {"spins in children that work 8 ms each (less than a clock tick), eight a second",
       [] { SpinInChildren(1.5 * kGoesOnPatience, 0.125, 0.008); }, true, kGoesOnPatience},
      {"wakes twice a second to work 25 ms (about 5 % of a core)",
       [] { RestAndWork(int(1.5 * kGoesOnPatience / 0.5), 0.5, 0.025); }, true, kGoesOnPatience},
      {"wakes twice a second to work 2 ms (about 0.4 % of a core: twice what an idle program "
       "takes at a load of 22 to 36, ten times at no other load)",
       [] { RestAndWork(int(kOutlasts * kLongPatience / 0.5), 0.5, 0.002); }, false, kLongPatience},
      {"sleeps", [] { usleep(useconds_t(kOutlasts * kShortPatience * 1e6)); }, false},
      // The work is done at the start; a wait that counted it again each
      // time an ended process's time comes to its parent would see the work
      // go on every half patience, and the fixture end.
      {"spins at the bottom of a chain of six processes, which then end one by one every half "
       "patience",
       [] { SpinDeepThenEndOneByOne(int(2 * kOutlasts) - 1, kSpinSeconds, kEndingsPatience / 2); },
       false, kEndingsPatience},
      {"spins, stopped by the test", [] { SpinUntil(kSpinSeconds); }, false, kShortPatience, true},
      {"spins, set aside as the X server is", [] { SpinUntil(kUncountedSpinSeconds); }, false,
       kShortPatience, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixture and its children in a process group of their own, so
    // that all of them can be ended at once.
    const pid_t child = Start([&] {
      setpgid(0, 0);
      c.body();
    });
    ASSERT_GT(child, 0);
    setpgid(child, child);
    pid_t waker = 0;
    if (c.stopped) {
      kill(child, SIGSTOP);
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
      ASSERT_TRUE(WIFSTOPPED(status));
      // Lets it go on long after the wait should have given up.
      waker = Start([&] {
        usleep(useconds_t(kOutlasts * c.patience * 1e6));
        kill(child, SIGCONT);
      });
    }
    if (c.aside) setenv("WAIT_TREE_ASIDE", std::to_string(child).c_str(), 1);
    const bool ended = WaitUntil(
        std::string("the fixture that ") + c.what + " to end",
        [&] { return waitpid(child, nullptr, WNOHANG) == child; }, 0.001, c.patience);
    unsetenv("WAIT_TREE_ASIDE");
    EXPECT_EQ(ended, c.ends);
    if (waker) {
      kill(waker, SIGKILL);
      waitpid(waker, nullptr, 0);
    }
    if (!ended) {
      kill(-child, SIGKILL);
      waitpid(child, nullptr, 0);
    }
  }
}

// What a look counts, on small tables of two looks: each clock tick the
// processes used between them once, and nothing from before the first.
TEST(BoundedWait, CountsEachTickBetweenTwoLooksOnce) {
  // When the look before began; the root, never counted, whose descendants
  // the looks counted.
  constexpr unsigned long long kBefore = 1000;
  constexpr pid_t kRoot = 9;
  struct Case {
    const char* what;
    ProcessLook before, now;
    long long used;
  };
  const Case cases[] = {
      {"one counted both times: its growth",
       {{{10, 500}, {40, kRoot}}},
       {{{10, 500}, {43, kRoot}}},
       3},
      {"one started since the look before: all its work",
       {{{10, 500}, {40, kRoot}}},
       {{{10, 500}, {40, kRoot}}, {{11, kBefore + 1}, {7, 10}}},
       7},
      {"one first seen that started in the tick of the look before: none of its work",
       {{{10, 500}, {40, kRoot}}},
       {{{10, 500}, {40, kRoot}}, {{11, kBefore}, {7, 10}}},
       0},
      {"one first seen that started long before: none of its work, the others' growth",
       {{{10, 500}, {40, kRoot}}},
       {{{10, 500}, {42, kRoot}}, {{11, 600}, {300, 10}}},
       2},
      {"a child gone, waited for by its parent: what it did since, through the parent",
       {{{10, 500}, {2, kRoot}}, {{11, 600}, {50, 10}}},
       {{{10, 500}, {2 + 53, kRoot}}},
       3},
      {"a child and its grandchild gone, each waited for: what they did since",
       {{{10, 500}, {1, kRoot}}, {{11, 600}, {20, 10}}, {{12, 700}, {30, 11}}},
       {{{10, 500}, {1 + (22 + 31), kRoot}}},
       3},
      {"a child gone whose parent is no longer the one counted: the new one's work",
       {{{10, 500}, {2, kRoot}}, {{11, 600}, {50, 10}}},
       {{{10, kBefore + 5}, {4, kRoot}}},
       4},
      {"a child gone that its parent did not wait for: nothing taken below zero",
       {{{10, 500}, {5, kRoot}}, {{11, 600}, {50, 10}}, {{12, 600}, {1, kRoot}}},
       {{{10, 500}, {6, kRoot}}, {{12, 600}, {5, kRoot}}},
       4},
      {"a process gone whose reaper was never counted (the root): taken off nothing",
       {{{11, 600}, {50, kRoot}}, {{12, 600}, {1, kRoot}}},
       {{{12, 600}, {4, kRoot}}},
       3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WorkSince(c.before, kBefore, c.now), c.used) << c.what;
  }
}

// A wait in a process that the test started beside the one it waits for
// (as the window tests' scripts start a program and the tool that looks at
// its window) counts the work of the root WAIT_TREE_ROOT names: named, the
// spinner's work keeps the wait going; not named, the waiting process has
// no descendant and gives up.
TEST(BoundedWait, CountsTheWorkUnderTheRootTheEnvironmentNames) {
  for (const bool named : {true, false}) {
    SCOPED_TRACE(named ? "the root named" : "no root named");
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    // The spinner holds the pipe's writing end until it ends.
    const pid_t spinner = Start([&] {
      close(ends[0]);
      SpinUntil(named ? kGoesOnSpinSeconds : kUncountedSpinSeconds);
    });
    close(ends[1]);
    if (named) setenv("WAIT_TREE_ROOT", std::to_string(getpid()).c_str(), 1);
    const pid_t waiter = Start([&] {
      fcntl(ends[0], F_SETFL, O_NONBLOCK);
      char byte;
      const bool ended = WaitUntil(
          "the spinner beside this process to end", [&] { return read(ends[0], &byte, 1) == 0; },
          0.001, named ? kGoesOnPatience : kShortPatience);
      _exit(ended ? 0 : 1);
    });
    unsetenv("WAIT_TREE_ROOT");
    close(ends[0]);
    int status = 0;
    waitpid(waiter, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), named ? 0 : 1) << "1: the wait gave up";
    kill(spinner, SIGKILL);
    waitpid(spinner, nullptr, 0);
  }
}

}  // namespace
