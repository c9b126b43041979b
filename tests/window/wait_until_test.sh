#!/usr/bin/env bash
# The shell tests' one wait (wait_until, virtual_screen.sh) goes on for as
# long as the test's processes work, and gives up once they have done next
# to nothing for its patience (shortened here to a few seconds); so does
# bounded, which runs a command under it. Every process a case waits for
# ends on its own after a while, so that a wait that goes on where it
# should give up fails the case instead of holding the test until its time
# limit. What one look at the processes counts (tree_look) is checked on
# small tables of two looks, in a folder laid out as /proc.
#
#   wait_until_test.sh SPIN_IN_CHILDREN
#
# SPIN_IN_CHILDREN is the program of that name (spin_in_children.cpp).
set -u
[ $# -eq 1 ] && [ -x "$1" ] || {
  echo "usage: $0 SPIN_IN_CHILDREN (a program)" >&2
  exit 2
}
spinner=$1
source "$(dirname "$0")/virtual_screen.sh"
# The patience of a wait that must give up.
short_patience=2
# The patience of a wait that must go on: far longer than a pause of the
# whole machine (a loaded virtual machine was seen to give all its processes
# next to nothing for a second or two), which stops the work a wait counts
# as it stops everything else.
goes_on_patience=10
# The threshold: a fixture that works a few tenths of a percent of a core
# (more than an idle program takes: 0.03 to 0.05 % at its menu on a machine
# with no other work, 0.16 to 0.21 % at a load of 22 to 36) must make the
# wait give up, many clock ticks over a longer patience.
long_patience=20
# Processes that end one by one, every half patience: each ending costs a
# little work, and a clock tick or two of rounding where the parent's count
# of its children takes in the child's time, which a patience this long
# allows for.
endings_patience=10
patience=$short_patience
# Processor time a spinner uses: more than the patience, so that it runs
# for longer than the patience whatever the machine's load.
spin_ticks=$((3 * short_patience * clock_ticks / 2))
goes_on_spin_ticks=$((3 * goes_on_patience * clock_ticks / 2))
# Processor time a spinner the wait must not count uses: twice as long, so
# that a wait that counts it wrongly sees it end instead of giving up.
uncounted_spin_ticks=$((2 * spin_ticks))
# A fixture the wait must give up on lasts this many patiences.
outlasts=3
failures=0
cases=0

# A pipe nothing is ever written to: rest waits on it without a process of
# its own, whose start would be work of the test's.
rest_dir=$(mktemp -d)
mkfifo "$rest_dir/never"
exec {rest_fd}<>"$rest_dir/never"
rm -r "$rest_dir"
# rest SECONDS: sleeps that long, in this process.
rest() {
  read -r -t "$1" -u "$rest_fd" _
  :
}
# spin TICKS: keeps a core busy until this process has used TICKS clock
# ticks of processor time of its own in all.
spin() {
  while process_stat $BASHPID && [ "$stat_own" -lt "$1" ]; do :; done
}
# spin_in_a_child TICKS: the spinner is a child this process waits for.
spin_in_a_child() {
  spin "$1" &
  wait
}
# spin_in_children: for one and a half patiences, eight times a second, a
# child works 8 ms, less than a clock tick, and ends (spin_in_children.h):
# a look sees none of a child's work while it runs, and the children's work,
# 6.4 % of a core (still over the threshold where a busy machine gives them
# a fifth of that) however the looks fall,
# comes to the wait only through their parent's count of its waited-for
# children. The parent is a program that starts them by vfork: a fork of
# this shell would cost the shell about what such a child works on some
# machines, enough to keep the wait going on its own.
spin_in_children() {
  "$spinner" $((3 * goes_on_patience / 2))
}
# spin_deep_then_end_one_by_one DEPTH REST: a chain of DEPTH processes below
# this one, each the parent of the next: the deepest spins $spin_ticks clock
# ticks of processor time; then, from the deepest up, each rests REST
# seconds and ends, and its parent waits for it. Only the deepest works, but
# each parent's count of its waited-for children takes in that work when the
# child it waited for ends, REST seconds after the one before.
spin_deep_then_end_one_by_one() {
  if [ "$1" -gt 0 ]; then
    (spin_deep_then_end_one_by_one $(($1 - 1)) "$2")
  else
    spin $spin_ticks
  fi
  rest "$2"
}
# rest_and_work TIMES SECONDS TICKS: TIMES times, rests SECONDS, then works
# TICKS clock ticks of processor time.
rest_and_work() {
  local i
  for ((i = 0; i < $1; i++)); do
    rest "$2"
    process_stat $BASHPID
    spin $((stat_own + $3))
  done
}

# expect WHAT ENDS WAY PATIENCE COMMAND...: the wait, with that patience,
# for COMMAND, started in the background (WAY: "as it is", "stopped" by the
# test and let go on long after the wait should have given up, or "set
# aside" in WAIT_TREE_ASIDE, as the X server is), sees it end when ENDS is
# yes, and gives up when it is no.
expect() {
  local what=$1 ends=$2 way=$3
  patience=$4
  shift 4
  cases=$((cases + 1))
  "$@" &
  local pid=$! waker=""
  case $way in
    stopped)
      kill -STOP $pid
      (rest $((outlasts * patience)) && kill -CONT $pid) &
      waker=$!
      ;;
    "set aside") WAIT_TREE_ASIDE=$pid ;;
  esac
  local seen=no
  wait_until "the fixture that $what to end" gone $pid && seen=yes
  WAIT_TREE_ASIDE=""
  patience=$short_patience
  kill -KILL $pid $waker 2>/dev/null
  wait $pid $waker 2>/dev/null
  if [ $seen = "$ends" ]; then
    echo "ok   $what: $([ $seen = yes ] && echo "seen to end" || echo "given up")"
  else
    echo "FAIL $what: $([ $seen = yes ] && echo "seen to end" || echo "given up")"
    failures=$((failures + 1))
  fi
}

expect "spins itself" yes "as it is" $goes_on_patience spin $goes_on_spin_ticks
expect "spins in a child it waits for" yes "as it is" $goes_on_patience \
  spin_in_a_child $goes_on_spin_ticks
expect "spins in children that work 8 ms each (less than a clock tick), eight a second" yes \
  "as it is" $goes_on_patience spin_in_children
expect "wakes twice a second to work 30 ms (about 6 % of a core)" yes "as it is" \
  $goes_on_patience rest_and_work $((3 * goes_on_patience)) 0.5 3
expect "wakes every 2.5 s to work 10 ms (about 0.4 % of a core: twice what an idle program takes at a load of 22 to 36, ten times at no other load)" \
  no "as it is" $long_patience rest_and_work $((outlasts * long_patience * 2 / 5)) 2.5 1
expect "sleeps" no "as it is" $short_patience sleep $((outlasts * short_patience))
# The work is done at the start; a wait that counted it again each time an
# ended process's time comes to its parent would see the work go on every
# half patience, and the fixture end.
expect "spins at the bottom of a chain of six that then end one by one, every half patience" \
  no "as it is" $endings_patience spin_deep_then_end_one_by_one $((2 * outlasts - 1)) \
  $((endings_patience / 2))
expect "spins, stopped by the test" no stopped $short_patience spin $spin_ticks
expect "spins, set aside as the X server is" no "set aside" $short_patience \
  spin $uncounted_spin_ticks

# What a look counts, on small tables of two looks in a folder laid out as
# /proc: each clock tick the processes used between them once, and nothing
# from before the first.
#
# table_look SECONDS PROCESS...: tree_look at a table, in a new folder of
# $table, where the clock says SECONDS since boot, of processes
# PID:START:WORK:PARENT (their processor time all in one field).
table_look() {
  local entry
  proc_dir=$table/$1
  mkdir "$proc_dir" || exit 1
  echo "$1 0" >"$proc_dir/uptime"
  shift
  for entry in "$@"; do
    local -a f=(${entry//:/ })
    mkdir "$proc_dir/${f[0]}"
    echo "${f[0]} (table) S ${f[3]} 0 0 0 0 0 0 0 0 0 ${f[2]} 0 0 0 0 0 0 0 ${f[1]}" \
      >"$proc_dir/${f[0]}/stat"
  done
  tree_look
}
# counts WHAT USED BEFORE NOW: the look at the processes NOW (blank-separated)
# counts USED clock ticks since the look at BEFORE, which began at tick
# $before. The root, never counted, is process 9.
before=$((10 * clock_ticks))
counts() {
  local what=$1 expected=$2 used
  cases=$((cases + 1))
  used=$(
    table=$(mktemp -d) || exit 1
    WAIT_TREE_ROOT=9 WAIT_TREE_ASIDE=""
    table_look 10.00 $3
    table_look 12.00 $4
    rm -r "$table"
    echo "$tree_used"
  )
  if [ "$used" = "$expected" ]; then
    echo "ok   look: $what: $used"
  else
    echo "FAIL look: $what: $used clock ticks, not $expected"
    failures=$((failures + 1))
  fi
}
counts "one counted both times: its growth" 3 "10:500:40:9" "10:500:43:9"
counts "one started since the look before: all its work" 7 \
  "10:500:40:9" "10:500:40:9 11:$((before + 1)):7:10"
counts "one first seen that started in the tick of the look before: none of its work" 0 \
  "10:500:40:9" "10:500:40:9 11:$before:7:10"
counts "one first seen that started long before: none of its work, the others' growth" 2 \
  "10:500:40:9" "10:500:42:9 11:600:300:10"
counts "a child gone, waited for by its parent: what it did since, through the parent" 3 \
  "10:500:2:9 11:600:50:10" "10:500:55:9"
counts "a child and its grandchild gone, each waited for: what they did since" 3 \
  "10:500:1:9 11:600:20:10 12:700:30:11" "10:500:54:9"
counts "a child gone whose parent is no longer the one counted: the new one's work" 4 \
  "10:500:2:9 11:600:50:10" "10:$((before + 5)):4:9"
counts "a child gone that its parent did not wait for: nothing taken below zero" 4 \
  "10:500:5:9 11:600:50:10 12:600:1:9" "10:500:6:9 12:600:5:9"
counts "a process gone whose reaper was never counted (the root): taken off nothing" 3 \
  "11:600:50:9 12:600:1:9" "12:600:4:9"

# bounded_ends WHAT STATUS COMMAND...: bounded runs COMMAND and ends with
# STATUS: the command's own once it ends, 124 when the wait gave up.
bounded_ends() {
  local what=$1 expected=$2
  shift 2
  cases=$((cases + 1))
  bounded "$@"
  local status=$?
  if [ $status -eq "$expected" ]; then
    echo "ok   bounded: $what: status $status"
  else
    echo "FAIL bounded: $what: status $status, not $expected"
    failures=$((failures + 1))
  fi
}
patience=$goes_on_patience
bounded_ends "a spinner" 0 spin $goes_on_spin_ticks
patience=$short_patience
bounded_ends "a sleeper" 124 sleep $((outlasts * short_patience))

echo "$((cases - failures)) passed, $failures failed"
[ $failures -eq 0 ]
