#include "bounded_wait.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

namespace {

// One process as /proc shows it.
struct ProcessStat {
  pid_t parent = 0;
  // Processor time, its own and its waited-for children's, in clock ticks.
  long long work = 0;
  unsigned long long start = 0;  // clock ticks after boot: with the number, who it is
};

// Every process there is; one that ends while it is read is left out.
std::map<pid_t, ProcessStat> ReadProcesses() {
  std::map<pid_t, ProcessStat> all;
  DIR* proc = opendir("/proc");
  if (!proc) return all;
  while (const dirent* entry = readdir(proc)) {
    char* end = nullptr;
    const long pid = std::strtol(entry->d_name, &end, 10);
    if (*end != '\0' || pid <= 0) continue;
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%ld/stat", pid);
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;
    char text[1024];
    const ssize_t n = read(fd, text, sizeof text - 1);
    close(fd);
    if (n <= 0) continue;
    text[n] = '\0';
    // The command's name, in brackets, may hold blanks and brackets itself.
    const char* after = std::strrchr(text, ')');
    if (!after) continue;
    ProcessStat process;
    char state = 0;
    unsigned long long user = 0, system = 0;
    long long children_user = 0, children_system = 0;
    if (std::sscanf(after + 1,
                    " %c %d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu %lld %lld %*d %*d %*d "
                    "%*d %llu",
                    &state, &process.parent, &user, &system, &children_user, &children_system,
                    &process.start) != 7) {
      continue;
    }
    process.work = static_cast<long long>(user + system) + children_user + children_system;
    all[pid_t(pid)] = process;
  }
  closedir(proc);
  return all;
}

// The clock ticks since boot now, on the clock /proc gives the processes'
// starts by (CLOCK_BOOTTIME, cut down to whole ticks as /proc does).
unsigned long long BootTick() {
  timespec t;
  clock_gettime(CLOCK_BOOTTIME, &t);
  const unsigned long long per_second = static_cast<unsigned long long>(sysconf(_SC_CLK_TCK));
  return static_cast<unsigned long long>(t.tv_sec) * per_second +
         static_cast<unsigned long long>(t.tv_nsec) * per_second / 1000000000ULL;
}

// The process numbers an environment variable lists, blank-separated.
std::set<pid_t> ProcessesNamedBy(const char* variable) {
  std::set<pid_t> pids;
  const char* text = std::getenv(variable);
  std::istringstream words(text ? text : "");
  for (long pid; words >> pid;) pids.insert(pid_t(pid));
  return pids;
}

// The work of the test's processes (see WaitUntil), looked at again and
// again.
class TreeWork {
 public:
  TreeWork() : aside_(ProcessesNamedBy("WAIT_TREE_ASIDE")) { Look(); }

  // The clock ticks the test's processes used since the last look, each
  // tick once (WorkSince): what went on in those counted both times; all of
  // one first counted that started after the last look began, none of one
  // that started before; and of one gone since, what it did after the last
  // look, through the parent that waited for it.
  long long Look() {
    // Taken before /proc is read: a process that starts while it is read
    // and is missed started after this.
    const unsigned long long tick = BootTick();
    const std::map<pid_t, ProcessStat> all = ReadProcesses();
    const pid_t self = getpid();
    // The root, and the processes from this one up to it.
    pid_t root = self;
    std::set<pid_t> chain = {self};
    if (const std::set<pid_t> named = ProcessesNamedBy("WAIT_TREE_ROOT"); named.size() == 1) {
      std::set<pid_t> up = {self};
      for (pid_t p = self; p > 1 && all.count(p); p = all.at(p).parent, up.insert(p)) {
        if (p == *named.begin()) {
          root = p;
          chain = up;
          break;
        }
      }
    }
    // Whether each process is the root's descendant.
    std::map<pid_t, bool> inside = {{root, true}};
    auto in_tree = [&](pid_t pid) {
      std::vector<pid_t> path;
      bool verdict = false;
      for (pid_t p = pid;;) {
        if (const auto known = inside.find(p); known != inside.end()) {
          verdict = known->second;
          break;
        }
        const auto process = all.find(p);
        if (process == all.end() || p <= 1) break;
        path.push_back(p);
        p = process->second.parent;
      }
      for (pid_t p : path) inside[p] = verdict;
      return verdict;
    };
    ProcessLook counted;
    for (const auto& [pid, process] : all) {
      if (chain.count(pid) || aside_.count(pid) || !in_tree(pid)) continue;
      counted[{pid, process.start}] = {process.work, process.parent};
    }
    const long long used = WorkSince(counted_, looked_at_, counted);
    counted_ = std::move(counted);
    looked_at_ = tick;
    return used;
  }

 private:
  std::set<pid_t> aside_;
  ProcessLook counted_;  // at the last look
  unsigned long long looked_at_ = 0;
};

}  // namespace

long long WorkSince(const ProcessLook& before, unsigned long long before_tick,
                    const ProcessLook& now) {
  // What each process counted now used since the look before: the growth
  // of a process counted then too; all its work for one that started after
  // that look began, and none for one that started before it (first seen
  // late: its stat could not be read, or it came into the tree since, as a
  // child taken over by a reaper inside it), whose work before that look no
  // look saw and which is only a baseline now.
  //
  // /proc gives starts in whole ticks, so a process that started in the
  // tick the look before began may have started before it. It is taken as
  // a baseline: counting too much is what would keep a wait going on work
  // done earlier, while counting too little at worst misses what such a
  // process did by this look, and a wait gives up sooner only on one that
  // works only then.
  std::map<ProcessKey, long long> grew;
  for (const auto& [key, process] : now) {
    const auto seen = before.find(key);
    if (seen != before.end()) {
      grew[key] = std::max(0LL, process.work - seen->second.work);
    } else {
      grew[key] = key.second > before_tick ? process.work : 0;
    }
  }
  // A process counted before and gone now, waited for by its parent, comes
  // again in that parent's children's time with all its work, what was
  // counted of it already included. That is taken off the growth of its
  // nearest ancestor (by the parent links of the look before) counted both
  // times; what it did after the look before stays counted there. One whose
  // ancestors are all gone or were never counted (its reaper is the waiting
  // process, or outside the tree) takes off nothing. The parent links of the
  // counted processes lead to an uncounted one (the root at the latest).
  std::map<pid_t, const ProcessKey*> key_of;
  for (const auto& [key, process] : before) key_of[key.first] = &key;
  for (const auto& [key, process] : before) {
    if (now.count(key)) continue;
    for (pid_t up = process.parent;;) {
      const auto ancestor = key_of.find(up);
      if (ancestor == key_of.end()) break;
      if (const auto counted = grew.find(*ancestor->second); counted != grew.end()) {
        counted->second = std::max(0LL, counted->second - process.work);
        break;
      }
      up = before.at(*ancestor->second).parent;
    }
  }
  long long used = 0;
  for (const auto& [key, ticks] : grew) used += ticks;
  return used;
}

bool WaitUntil(const std::string& what, const std::function<bool()>& done, double pause,
               double patience) {
  const double ticks_per_second = double(sysconf(_SC_CLK_TCK));
  const long long allowance = std::llround(kIdleShare * patience * ticks_per_second);
  const double look_every = std::min(1.0, patience / 5);
  TreeWork tree;
  double last_look = MonotonicSeconds(), since = last_look;
  long long used = 0;
  for (;;) {
    if (done()) return true;
    const double now = MonotonicSeconds();
    if (now - last_look >= look_every) {
      last_look = now;
      used += tree.Look();
      if (used > allowance) {
        since = now;
        used = 0;
      } else if (now - since >= patience) {
        break;
      }
    }
    usleep(useconds_t(pause * 1e6));
  }
  // One more look: the condition may have come during the last pause.
  if (done()) return true;
  std::fprintf(stderr,
               "gave up waiting for %s: the test's processes used %.2f s of processor time in "
               "the last %g s, no more than an idle program\n",
               what.c_str(), double(used) / ticks_per_second, patience);
  return false;
}
