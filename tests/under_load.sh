#!/usr/bin/env bash
# Runs the tests of a build several times while the machine is kept busy,
# or while the tests themselves are stopped now and then, and says how often
# each test failed: a test whose verdict depends on how fast the machine is,
# or on the program it waits for being slower than the test, shows up here.
#
#   tests/under_load.sh [-n RUNS] [-j JOBS] [-l LOAD] [-p] BUILD_DIR [PATTERN]
#
# LOAD busy processes (default twice the cores: each spins on one core) run
# beside the tests for the whole time; they are started here and ended by
# their process numbers when the script ends, however it ends. Each of RUNS
# runs (default 3) is `ctest --test-dir BUILD_DIR -j JOBS` (JOBS default the
# cores, as ./test.sh runs it), limited to the tests PATTERN names (a ctest
# regular expression, -R) when given. Each run's line is followed by its
# five slowest tests and their times. Exit status 0 when no test failed.
#
# With -p, the script runs each test's command itself, as ctest would (its
# folder, its environment, every signal at its usual action: a background
# job of a script would ignore SIGINT and SIGQUIT), JOBS at a time (a test
# ctest runs alone, alone), and stops the test's own process (SIGSTOP) for
# 0.6 s at random moments, every 0 to 1.5 s, then lets it go on (SIGCONT),
# as a busy machine may leave a process without a processor while the
# processes it started run on: a test that needs a program it started to
# be slower than itself fails so. What a failing test printed is kept in
# a folder the script names.
set -u
runs=3
jobs=$(nproc)
slowest=5
load=$(($(nproc) * 2))
usage() {
  echo "usage: $0 [-n RUNS] [-j JOBS] [-l LOAD] [-p] BUILD_DIR [PATTERN]" >&2
  exit 2
}
paused=no
while getopts "n:j:l:p" option; do
  case $option in
    p) paused=yes ;;
    n) runs=$OPTARG ;;
    j) jobs=$OPTARG ;;
    l) load=$OPTARG ;;
    *) usage ;;
  esac
done
shift $((OPTIND - 1))
[ $# -ge 1 ] && [ $# -le 2 ] || usage
build=$1
pattern=${2:-}
for number in "$runs" "$jobs" "$load"; do
  [[ $number =~ ^[0-9]+$ ]] || usage
done
[ -f "$build/CTestTestfile.cmake" ] || {
  echo "$0: $build is no build folder with tests" >&2
  exit 2
}

# The busy processes, each a shell spinning on nothing.
busy=()
stop_load() {
  [ ${#busy[@]} -gt 0 ] && kill "${busy[@]}" 2>/dev/null
  busy=()
}
trap stop_load EXIT
trap 'exit 130' INT TERM
for _ in $(seq "$load"); do
  (while :; do :; done) &
  busy+=($!)
done

filter=()
[ -n "$pattern" ] && filter=(-R "$pattern")
declare -A failed=()
start=$SECONDS

# ctest's runs: each run's summary and slowest tests, and what each test
# that failed said.
ctest_runs() {
  local run output names summary name
  for run in $(seq "$runs"); do
    output=$(ctest --test-dir "$build" -j "$jobs" --output-on-failure "${filter[@]}" 2>&1)
    # ctest's summary lists each failed test as "  NUMBER - NAME (WHY)".
    names=$(printf '%s\n' "$output" | sed -n '/^The following tests FAILED:/,$ s/^[[:space:]]*[0-9]\+ - \(.*\) ([^)]*)$/\1/p')
    summary=$(printf '%s\n' "$output" | grep -E '^[0-9]+% tests passed' | tail -n 1)
    echo "run $run of $runs (load $(cut -d ' ' -f 1 /proc/loadavg)): ${summary:-no tests ran}"
    # The run's slowest tests, what the time limit must stand far above.
    printf '%s\n' "$output" |
      sed -n 's/^ *[0-9]*\/[0-9]* Test *#[0-9]*: \([^ ]*\) .* \([0-9.]*\) sec$/\2 s  \1/p' |
      sort -rn | head -n "$slowest" | sed 's/^/    /'
    while IFS= read -r name; do
      [ -z "$name" ] && continue
      failed[$name]=$((${failed[$name]:-0} + 1))
      # What the failing test said, for the record.
      printf '%s\n' "$output" | awk -v name="$name" '
        /Test +#[0-9]+: / { show = index($0, ": " name " ") > 0 }
        /^ *Start +[0-9]+: / || /^[0-9]+% tests passed/ { show = 0 }
        show { print "    " $0 }' | head -n 60
    done <<<"$names"
    [ -z "$summary" ] && printf '%s\n' "$output" | tail -n 20
  done
}

# The tests PATTERN names, as ctest would run them, one a line: name,
# folder, whether ctest runs it alone, its time limit, its environment and
# its command, separated by tabs, the last two quoted for the shell. ctest
# lists them from a copy of the build's test files, since it writes its log
# where it lists them: the build itself is only read.
list_tests() {
  local files
  files=$(mktemp -d)
  (cd "$build" && find . -name CMakeFiles -prune -o -name '*.cmake' -exec cp --parents {} "$files" \;)
  ctest --test-dir "$files" --show-only=json-v1 "${filter[@]}" | python3 -c '
import json, shlex, sys
for test in json.load(sys.stdin)["tests"]:
    properties = {p["name"]: p["value"] for p in test.get("properties", [])}
    print("\t".join([
        test["name"],
        # A test without a folder of its own runs in its build folder.
        properties.get("WORKING_DIRECTORY", ".").replace(sys.argv[1], sys.argv[2], 1),
        "yes" if properties.get("RUN_SERIAL") else "no",
        str(int(float(properties.get("TIMEOUT", 1500)))),
        shlex.join(properties.get("ENVIRONMENT", [])),
        shlex.join(test["command"]),
    ]))' "$files" "$(cd "$build" && pwd)"
  rm -r "$files"
}

# run_paused NAME FOLDER LIMIT ENVIRONMENT COMMAND OUTPUT: runs the test's
# command in its folder, with every signal at its usual action, stopping its
# process 0.6 s at random moments until it ends (or is killed at its time
# limit); what it printed goes to OUTPUT, its status to OUTPUT.status.
run_paused() {
  local name=$1 folder=$2 limit=$3 environment=$4 command=$5 output=$6
  local -a env_words command_words
  eval "env_words=($environment)"
  eval "command_words=($command)"
  (cd "$folder" && exec env --default-signal "${env_words[@]}" "${command_words[@]}") \
    >"$output" 2>&1 &
  local pid=$! began=$SECONDS gap
  while kill -0 "$pid" 2>/dev/null; do
    gap=$((RANDOM % 1500))
    sleep "$((gap / 1000)).$(printf '%03d' $((gap % 1000)))"
    kill -STOP "$pid" 2>/dev/null || break
    sleep 0.6
    kill -CONT "$pid" 2>/dev/null
    if [ $((SECONDS - began)) -gt "$limit" ]; then
      echo "killed at its time limit of $limit s" >>"$output"
      kill -KILL "$pid" 2>/dev/null
    fi
  done
  wait "$pid"
  echo $? >"$output.status"
}

# wait_for_runs MOST: waits until at most MOST of the paused runs in
# `started` still run, and keeps only those in it. The busy processes are
# jobs of this shell too, so a bare `wait` or `jobs` would count them, and
# wait for them for ever.
wait_for_runs() {
  local most=$1 pid
  local -a live
  while :; do
    live=()
    for pid in "${started[@]}"; do
      kill -0 "$pid" 2>/dev/null && live+=("$pid")
    done
    started=("${live[@]}")
    [ ${#started[@]} -le "$most" ] && return
    wait -n "${started[@]}"
  done
}

# The paused runs: the listed tests, JOBS at a time (one ctest runs alone
# once the others have ended, and alone), each run's line with how many
# failed, and where each failing test's output is kept.
paused_runs() {
  local kept run name folder serial limit environment command output count failures
  kept=$(mktemp -d /tmp/under_load.XXXXXX)
  local -a lines started=()
  mapfile -t lines < <(list_tests)
  [ ${#lines[@]} -gt 0 ] || {
    echo "no tests ran"
    return
  }
  for run in $(seq "$runs"); do
    mkdir -p "$kept/$run"
    count=0
    for line in "${lines[@]}"; do
      IFS=$'\t' read -r name folder serial limit environment command <<<"$line"
      count=$((count + 1))
      output="$kept/$run/$count"
      echo "$name" >"$output.name"
      if [ "$serial" = yes ]; then
        wait_for_runs 0
        run_paused "$name" "$folder" "$limit" "$environment" "$command" "$output"
        continue
      fi
      wait_for_runs $((jobs - 1))
      run_paused "$name" "$folder" "$limit" "$environment" "$command" "$output" &
      started+=($!)
    done
    wait_for_runs 0
    failures=0
    for status in "$kept/$run"/*.status; do
      [ "$(cat "$status")" = 0 ] && continue
      name=$(cat "${status%.status}.name")
      failed[$name]=$((${failed[$name]:-0} + 1))
      failures=$((failures + 1))
      echo "    $name failed: ${status%.status}"
    done
    echo "run $run of $runs (load $(cut -d ' ' -f 1 /proc/loadavg)), paused: $count tests," \
      "$failures failed"
  done
  [ ${#failed[@]} -eq 0 ] && rm -r "$kept"
}

if [ $paused = yes ]; then
  paused_runs
else
  ctest_runs
fi
stop_load

how="beside $load busy processes"
[ $paused = yes ] && how="$how, each test stopped 0.6 s at random moments"
echo "$runs runs in $((SECONDS - start)) s $how:"
if [ ${#failed[@]} -eq 0 ]; then
  echo "no test failed"
  exit 0
fi
for name in "${!failed[@]}"; do
  echo "  $name failed ${failed[$name]} of $runs runs"
done | sort
exit 1
