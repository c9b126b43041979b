#!/usr/bin/env bash
# How often another program's change lands in each of the moments at the
# end of a player's run that no process can close (docs/player.md, "The
# moments no process can close"). For each row the player runs RUNS times
# beside another program that changes the same name (build/bench/end_racer,
# see end_racer.cpp), of two kinds:
#   watching  watches the folder through inotify and renames its file onto
#             the name at the event the player's calls make just before the
#             moment (or within it): the worst case for the player;
#   blind     started before the run, saves a file under the picture's name
#             over and over, as fast as it can, with no regard to the player.
# A run counts where the change landed in the row's moment, judged by what
# the run leaves: the other program's file under no name at all although
# the player did not hold it (the rows removal, links, renames, aside and
# give_back_links), or the player's line the table gives (the others). A
# filesystem without an exchange or without links is made as the player's
# tests make it, by the preloaded library that refuses those calls
# (tests/tools/refused_calls.cpp).
# A measurement, read by hand: it prints a table and judges nothing.
#
#   bench/end_moments.sh [BUILD_DIR]
#
# RUNS (default 200) runs of each row with each racer; ROWS the rows to run
# (default all: removal links renames aside exchange taking giving_back
# give_back_links); RACERS (default: watching blind); ONE_CPU=N keeps the
# player and the racer on processor N; WORK the folder to run in (default a
# fresh one under BUILD_DIR, removed at the end).
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
runs=${RUNS:-200}
rows=${ROWS:-removal links renames aside exchange taking giving_back give_back_links}
racers=${RACERS:-watching blind}
player=$build/tools/player
racer=$build/bench/end_racer
preload=$build/tests/librefused_calls.so
for needed in "$player" "$racer" "$preload"; do
  if [ ! -e "$needed" ]; then
    echo "end_moments.sh: $needed is not built" >&2
    exit 2
  fi
done
pin=()
if [ -n "${ONE_CPU:-}" ]; then pin=(taskset -c "$ONE_CPU"); fi
made=
if [ -n "${WORK:-}" ]; then
  mkdir -p "$WORK"
  work=$(realpath "$WORK")
else
  work=$(mktemp -d "$build/end_moments.XXXXXX")
  made=$work
fi
trap '[ -z "$made" ] || rm -rf "$made"' EXIT

# The row $1: the player's environment (pre) and where its standard output
# goes (out); the events the watching racer waits for (events) and the name
# it renames its file onto (target); how a run is judged (judge: "vanished",
# or the words of the player's line).
configure() {
  pre=()
  out=/dev/null
  case $1 in
    removal)
      # The old log, aside under the log's temporary's name, removed after a
      # look once the run ended well, just after the old picture was.
      events=('delete:out.png.player-*')
      target='=out.log.player-*'
      judge=vanished
      ;;
    links)
      # No exchange: the old picture linked aside, then the temporary renamed
      # over the picture's name once it was looked at.
      pre=(REFUSED_EXCHANGE=1 "LD_PRELOAD=$preload")
      events=('create:out.png.player-*' 'create:out.png.player-*')
      target=out.png
      judge=vanished
      ;;
    renames)
      # Neither exchange nor links: the old picture copied aside, then the
      # temporary renamed over the picture's name once it was looked at.
      pre=(REFUSED_EXCHANGE=1 REFUSED_LINKS_FROM=1 "LD_PRELOAD=$preload")
      events=('create:out.png.player-*' 'create:out.png.player-*')
      target=out.png
      judge=vanished
      ;;
    aside)
      # Links refused for the old files alone (another user's): the old
      # picture renamed aside, then the temporary linked onto the name a
      # look found free.
      pre=(REFUSED_EXCHANGE=1 REFUSED_LINKS_OF_OLD=1 "LD_PRELOAD=$preload")
      events=('moved_from:out.png')
      target=out.png
      judge=vanished
      ;;
    exchange)
      # The picture's name looked at once the folder was opened for its
      # lock, the new file given the old one's owner and mode (a change of
      # the temporary's), then the names exchanged. (The temporaries' modes
      # given once they were written, the log's first, come before the lock.)
      events=('attrib:out.log.player-*' 'attrib:out.png.player-*' open 'attrib:out.png.player-*')
      target=out.png
      judge='was replaced during the run by another file'
      ;;
    taking)
      events=('moved_to:out.png')
      target=out.png
      judge='another file took its name while it was being replaced'
      ;;
    giving_back)
      # A run that fails at its end (its ending line lost on a full device)
      # gives the log's name back, then the picture's.
      out=/dev/full
      events=('moved_to:out.log' 'moved_to:out.log')
      target=out.png
      judge='another file stays as'
      ;;
    give_back_links)
      # No exchange: the names taken by links, and given back by a run that
      # fails at its end (its ending line lost on a full device): the old
      # log renamed back over the log's name, then, after a look at the
      # picture's name, the old picture renamed back over it. (The log's
      # two renames onto its name, one after the other, would reach the
      # racer as one event without the move from the old log's second name
      # between them.)
      pre=(REFUSED_EXCHANGE=1 "LD_PRELOAD=$preload")
      out=/dev/full
      events=('moved_to:out.log' 'moved_from:out.log.player-*' 'moved_to:out.log')
      target=out.png
      judge=vanished
      ;;
    *)
      echo "end_moments.sh: no row $1" >&2
      exit 2
      ;;
  esac
}

# What the racer printed under the word $1.
said() {
  awk -v key="$1" '$1 == key { print $2 }' "$work/said"
}

# One run of the player beside the racer of kind $1 in the row $row:
# sets landed (0 or 1), status (the player's), acted (the watching racer's)
# and saves and seconds (the blind racer's).
run_once() {
  local kind=$1 d=$work/d
  rm -rf "$d" "$work/ready"
  mkdir "$d"
  printf 'OLDLOG\n' >"$d/out.log"
  local start=$EPOCHREALTIME
  if [ "$kind" = watching ]; then
    printf 'OLDPIC\n' >"$d/out.png"
    printf 'RACER\n' >"$work/source"
    "${pin[@]}" "$racer" watch "$d" "$work/ready" "$work/source" "$target" "${events[@]}" \
      >"$work/said" 2>"$work/racer_err" &
  else
    "${pin[@]}" "$racer" blind "$d" "$work/ready" out.png >"$work/said" 2>"$work/racer_err" &
  fi
  local racing=$! tries=0
  until [ -e "$work/ready" ]; do
    if ! kill -0 "$racing" 2>/dev/null || ((++tries > 1000)); then
      echo "end_moments.sh: the racer did not start: $(cat "$work/racer_err")" >&2
      exit 1
    fi
    sleep 0.01
  done
  status=0
  (cd "$work" && exec env "${pre[@]}" "${pin[@]}" "$player" almeno "1 Enter" d/out.png \
    --log d/out.log >"$out" 2>"$work/err") || status=$?
  kill -TERM "$racing" 2>/dev/null || true
  if ! wait "$racing"; then
    echo "end_moments.sh: the racer failed: $(cat "$work/racer_err")" >&2
    exit 1
  fi
  seconds=$(awk -v from="$start" -v to="$EPOCHREALTIME" 'BEGIN { print to - from }')
  acted=$(said acted)
  saves=$(said saves)
  landed=0
  if [ "$judge" = vanished ]; then
    # A run that ended well removed the old file it held, one of the blind
    # racer's own, unless that racer took it off the name itself.
    local expected=0
    if [ "$kind" = blind ] && [ "$status" = 0 ] && [ "$(said held_displaced)" = 0 ]; then
      expected=1
    fi
    if (($(said vanished) > expected)); then landed=1; fi
  elif grep -qF -- "$judge" "$work/err"; then
    landed=1
  fi
  # The blind racer's file moved under the temporary's name: a run that
  # fails says "another file stays as" both where it came there as the names
  # were taken (the exchange's moment) and as they were given back (then
  # one of the racer's own files came back to the picture's name).
  if [ "$kind" = blind ] && grep -qF -- 'another file stays as' "$work/err"; then
    case $row in
      exchange) if [ "$(said returned)" = 0 ]; then landed=1; fi ;;
      giving_back) if [ "$(said returned)" = 0 ]; then landed=0; fi ;;
    esac
  fi
  # The blind racer's file replaced as the names were taken by links (the
  # row links' moment) vanishes too: it counts for give_back_links only
  # where the old picture was given back, its line naming no old picture
  # aside.
  if [ "$kind" = blind ] && [ "$row" = give_back_links ] &&
    grep -qF -- 'the old picture stays as' "$work/err"; then
    landed=0
  fi
}

cpu=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)
echo "# $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) processors ($cpu), Linux $(uname -r)"
echo "# runs in $work, on $(df --output=fstype "$work" | tail -1)${ONE_CPU:+, on processor $ONE_CPU}"
echo "# load before: $(uptime)"
printf '%-12s %-9s %-16s %-11s %s\n' row racer landed "ended well" "racer"
for row in $rows; do
  configure "$row"
  for kind in $racers; do
    count=0 well=0 acts=0 all_saves=0 all_seconds=0
    for ((run = 1; run <= runs; ++run)); do
      run_once "$kind"
      count=$((count + landed))
      well=$((well + (status == 0)))
      if [ "$kind" = watching ]; then
        acts=$((acts + acted))
      else
        all_saves=$((all_saves + saves))
        all_seconds=$(awk -v a="$all_seconds" -v b="$seconds" 'BEGIN { print a + b }')
      fi
    done
    if [ "$kind" = watching ]; then
      about="acted in $acts"
    else
      about=$(awk -v s="$all_saves" -v t="$all_seconds" \
        'BEGIN { printf "%.0f saves a second", s / t }')
    fi
    printf '%-12s %-9s %-16s %-11s %s\n' "$row" "$kind" "$count of $runs" "$well" "$about"
  done
done
echo "# load after: $(uptime)"
