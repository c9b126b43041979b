#include "held_player.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "bounded_wait.h"
#include "player_command.h"
#include "test_files.h"

namespace {

// Whether the trace ends with strace's word that the player stopped (it
// writes nothing more while the player is stopped).
bool HeldNow(const std::string& trace) {
  std::ifstream in(trace, std::ios::binary | std::ios::ate);
  const std::string stopped = "--- stopped by SIGSTOP ---\n";
  const std::streamoff size = in.tellg();
  if (size < std::streamoff(stopped.size())) return false;
  in.seekg(size - std::streamoff(stopped.size()));
  std::string tail(stopped.size(), '\0');
  in.read(tail.data(), std::streamsize(tail.size()));
  return tail == stopped;
}

bool IsAddressDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// `line` with every address strace printed as "0x?". Only what stands
// outside quotes is an address: a quoted name (the test's random folder
// among them) may hold "0x" and a hex digit too, and must stay as it is,
// or the name no longer matches the path it stands for.
std::string AddressesMasked(const std::string& line) {
  std::string masked;
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted && c == '\\' && i + 1 < line.size()) {
      masked.append(line, i++, 2);  // an escaped character, a quote among them
      continue;
    }
    if (c == '"') quoted = !quoted;
    if (!quoted && c == '0' && i + 2 < line.size() && line[i + 1] == 'x' &&
        IsAddressDigit(line[i + 2])) {
      masked += "0x?";
      for (i += 2; i + 1 < line.size() && IsAddressDigit(line[i + 1]);) ++i;
      continue;
    }
    masked += c;
  }
  return masked;
}

}  // namespace

bool StraceRuns() {
  static const bool runs = std::system("strace -o /dev/null true >/dev/null 2>&1") == 0;
  return runs;
}

std::string Masked(const std::string& line) {
  static const std::regex temporary("player-[0-9]+-[A-Za-z0-9]{6}");
  return AddressesMasked(std::regex_replace(line, temporary, "player-*"));
}

std::map<std::string, std::string> NumberedByMask(
    std::multiset<std::pair<std::string, std::string>> shown) {
  std::map<std::string, std::string> numbered;
  for (auto [name, what] : shown) {
    while (numbered.count(name)) name += " (again)";
    numbered[name] = what;
  }
  return numbered;
}

std::vector<Call> CallsOf(const std::string& trace) {
  std::vector<Call> calls;
  std::map<std::string, int> seen;
  std::istringstream in(trace);
  std::string line;
  static const std::regex call("^([a-z0-9_]+)\\(.*");
  while (std::getline(in, line)) {
    std::smatch match;
    if (!std::regex_match(line, match, call)) continue;
    calls.push_back({match[1], Masked(line), ++seen[match[1]]});
  }
  return calls;
}

HeldPlayer::HeldPlayer(const Traced& traced, const std::optional<Call>& hold)
    : trace_(traced.trace) {
  std::vector<std::string> strace = {"strace", "-qq", "-o", traced.trace};
  strace.insert(strace.end(), traced.strace_options.begin(), traced.strace_options.end());
  if (hold) {
    strace.insert(strace.end(), {"-e", "inject=" + hold->name + ":signal=SIGSTOP:when=" +
                                           std::to_string(hold->occurrence)});
  }
  std::fflush(nullptr);  // nothing buffered is written twice
  strace_ = fork();
  if (strace_ == 0) {
    setpgid(0, 0);
    if (!traced.folder.empty() && chdir(traced.folder.c_str()) != 0) _exit(127);
    AsATerminalStartsIt(traced.out, traced.err);
    const char* options = std::getenv("ASAN_OPTIONS");
    const std::string before = options && *options ? std::string(options) + ":" : "";
    setenv("ASAN_OPTIONS", (before + "detect_leaks=0").c_str(), 1);
    // The calls are counted from the start, so a run held or slowed for
    // half a minute must make the calls a quick one makes: fontconfig would
    // look at its configuration files again by then.
    setenv("FONTCONFIG_FILE", FONTS_NEVER_RESCANNED, 1);
    ExecPlayer(traced.args, strace);
  }
  // Set here too, so that the group is there before any signal is sent to
  // it, whichever process runs first.
  if (strace_ > 0) setpgid(strace_, strace_);
  ended_ = strace_ < 0;
}

HeldPlayer::~HeldPlayer() {
  if (!ended_) Kill();
}

void HeldPlayer::Kill() {
  kill(-strace_, SIGKILL);
  waitpid(strace_, nullptr, 0);
  ended_ = true;
  status_ = -1;
}

bool HeldPlayer::WaitHeld() {
  if (ended_) return false;
  const bool seen = WaitUntil("the player to be held", [&] {
    ended_ = waitpid(strace_, &status_, WNOHANG) == strace_;
    return ended_ || HeldNow(trace_);
  });
  if (!seen) Kill();
  return seen && !ended_;
}

pid_t HeldPlayer::Player() const {
  const std::string s = std::to_string(strace_);
  std::istringstream children(ReadFile("/proc/" + s + "/task/" + s + "/children"));
  pid_t player = -1;
  children >> player;
  return player;
}

int HeldPlayer::GoOn() {
  if (ended_) return status_;
  const pid_t player = Player();
  kill(player > 0 ? player : -strace_, SIGCONT);
  return Ended();
}

int HeldPlayer::Ended() {
  if (ended_) return status_;
  status_ = WaitFor(strace_);
  ended_ = true;
  // strace given up on and killed: the player too, the rest of its group.
  if (status_ == -1) kill(-strace_, SIGKILL);
  return status_;
}
