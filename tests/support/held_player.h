// The player held at one of its calls: run under strace, which stops it
// (SIGSTOP) as a chosen call returns, so that a test changes the files
// between that call and the next however slow the machine, then lets it go
// on (SIGCONT) and sees how it ended. A run without a hold lists the calls
// to choose from.
#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Whether strace can run here (a sandbox may forbid tracing): the tests
// that hold the player are skipped where it cannot.
bool StraceRuns();

// One call of a traced run.
struct Call {
  std::string name;
  std::string line;    // as strace wrote it, the random parts masked
  int occurrence = 0;  // among the run's calls of that name, from 1
};

// strace's line with what differs from run to run masked: the random part
// of a temporary's name ("out.png.player-*"), addresses ("0x?", outside
// quotes only: a quoted name keeps its bytes).
std::string Masked(const std::string& line);

// Names already masked and what each holds, as a map: a second name of
// one mask marked " (again)", those of one mask in the order of what they
// hold, so that two trees compare whatever their temporaries' random parts.
std::map<std::string, std::string> NumberedByMask(
    std::multiset<std::pair<std::string, std::string>> shown);

// The calls of a trace that strace wrote of one process, in order, without
// its notes of signals and of the end ("---", "+++").
std::vector<Call> CallsOf(const std::string& trace);

// How the player is run under strace.
struct Traced {
  std::vector<std::string> args;  // the player's
  std::string folder;             // where it runs; "" for the test's own
  std::string trace;              // the file strace writes its lines to
  std::string out, err;           // the files of the player's standard output and error
  // strace's options besides -qq -o TRACE: the calls followed and the paths
  // they name ("-e", "trace=openat,renameat2", "-P", PATH), errors made
  // ("-e", "inject=renameat2:error=EINVAL").
  std::vector<std::string> strace_options;
};

// The player run under strace in a process group of its own (so that
// nothing that happens to the test's group wakes it while it is held), as a
// terminal starts it, the leak checker of the checked build off (it cannot
// work under a tracer), fontconfig never checking its configuration again
// (which it would do after 30 s, adding calls that a quicker run lacks).
// strace ends as the player does: its wait status is the player's.
class HeldPlayer {
 public:
  // Starts the run; with `hold`, strace stops the player as that call
  // returns.
  explicit HeldPlayer(const Traced& traced, const std::optional<Call>& hold = std::nullopt);
  // Kills whatever of the run still goes on.
  ~HeldPlayer();
  HeldPlayer(const HeldPlayer&) = delete;
  HeldPlayer& operator=(const HeldPlayer&) = delete;

  // Waits until strace says the player stopped, or the run ended: true when
  // the player is held. A wait that gave up kills the run.
  bool WaitHeld();
  // The player's process number (strace's only child); -1 when there is
  // none.
  pid_t Player() const;
  // Lets a held player go on and waits for the run to end, as Ended().
  int GoOn();
  // Waits for the run to end: its wait status; -1 when it never ended (the
  // wait gave up on it, and it was killed).
  int Ended();

 private:
  void Kill();

  pid_t strace_ = -1;
  std::string trace_;
  bool ended_ = false;
  int status_ = -1;
};
