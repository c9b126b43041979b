# Sourced by the window tests that start programs, after virtual_screen.sh:
# checks of a program in its window. Each check counts itself in checks,
# and a check that fails in failures; window_look is the path of the
# window_look helper.

# expect_end PID STATUS WHAT: waits for the program to end; fails unless it
# ended with STATUS.
expect_end() {
  local pid=$1 expected=$2 what=$3
  checks=$((checks + 1))
  wait_until "$what to end" gone $pid
  if kill -0 $pid 2>/dev/null; then
    echo "FAIL $what: still running"
    kill -9 $pid
    failures=$((failures + 1))
    return
  fi
  wait $pid
  local status=$?
  if [ $status -ne "$expected" ]; then
    echo "FAIL $what: exit status $status"
    failures=$((failures + 1))
  else
    echo "ok   $what"
  fi
}

# at_menu PROGRAM PID WINDOW: waits until the program's menu waits for a
# number; fails the check and ends the program when it never does.
at_menu() {
  "$window_look" waiting "$3" && return
  checks=$((checks + 1))
  echo "FAIL $1: its menu never waited for a number"
  failures=$((failures + 1))
  kill -9 $2
  return 1
}

# icon_is PROGRAM WINDOW [PNG]: the window carries the program's own icon,
# its tile in the colour of the program's place in the list; with PNG, the
# picture of that file, pixel for pixel.
icon_is() {
  checks=$((checks + 1))
  local said
  if said=$("$window_look" icon "$2" "$1" ${3:+"$3"}); then
    echo "ok   $1: ${said//$'\n'/; }"
  else
    echo "FAIL $1: not its own icon: ${said//$'\n'/; }"
    failures=$((failures + 1))
  fi
}

# type_line WINDOW TEXT: types TEXT and Enter into the window.
type_line() {
  xdotool windowfocus --sync "$1" 2>/dev/null
  xdotool type --delay 50 "$2"
  xdotool key Return
}
