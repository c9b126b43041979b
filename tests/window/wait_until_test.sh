#!/usr/bin/env bash
# The shell tests' one wait (wait_until, virtual_screen.sh) goes on for as
# long as the test's processes work, and gives up once they have done next
# to nothing for its patience (shortened here to a few seconds); so does
# bounded, which runs a command under it. Every process a case waits for
# ends on its own after a while, so that a wait that goes on where it
# should give up fails the case instead of holding the test until its time
# limit.
#
#   wait_until_test.sh
set -u
source "$(dirname "$0")/virtual_screen.sh"
short_patience=2
# The threshold's cases: one that works a few percent of a core, and one
# that works a few tenths of a percent (more than an idle program), many
# clock ticks over a longer patience.
mid_patience=5
long_patience=20
patience=$short_patience
# Processor time a spinner that ends uses: more than the patience, so that
# it runs for longer than the patience whatever the machine's load.
spin_ticks=$((3 * short_patience * clock_ticks / 2))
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
# spin_in_a_child: the spinner is a child this process waits for.
spin_in_a_child() {
  spin $spin_ticks &
  wait
}
# spin_in_children: every half second a child spins 30 ms and ends, each
# long before the next look at the processes: their work is seen only
# through this process's count of its waited-for children.
spin_in_children() {
  local i
  for ((i = 0; i < 3 * mid_patience; i++)); do
    rest 0.5
    (spin 3)
  done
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

expect "spins itself" yes "as it is" $short_patience spin $spin_ticks
expect "spins in a child it waits for" yes "as it is" $short_patience spin_in_a_child
expect "spins in children that live 30 ms each, one every 0.5 s" yes "as it is" \
  $mid_patience spin_in_children
expect "wakes twice a second to work 30 ms (about 6 % of a core)" yes "as it is" \
  $mid_patience rest_and_work $((3 * mid_patience)) 0.5 3
expect "wakes every 2.5 s to work 10 ms (about 0.4 % of a core, twice an idle program's blink)" \
  no "as it is" $long_patience rest_and_work $((outlasts * long_patience * 2 / 5)) 2.5 1
expect "sleeps" no "as it is" $short_patience sleep $((outlasts * short_patience))
expect "spins, stopped by the test" no stopped $short_patience spin $spin_ticks
expect "spins, set aside as the X server is" no "set aside" $short_patience \
  spin $uncounted_spin_ticks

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
bounded_ends "a spinner" 0 spin $spin_ticks
bounded_ends "a sleeper" 124 sleep $((outlasts * short_patience))

echo "$((cases - failures)) passed, $failures failed"
[ $failures -eq 0 ]
