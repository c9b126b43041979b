#!/usr/bin/env bash
# The checked build configures without its tests and benchmarks
# (-DBUILD_TESTING=OFF), and each program and the player still link the
# options that read the leak suppressions. Only the configure runs, into a
# fresh folder that is removed at the end; the link lines are read from the
# Makefiles it writes.
#   tests/sanitizer/checked_without_tests.sh [CMAKE]   (CMAKE: cmake by default)
set -uo pipefail
cmake=${1:-cmake}
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! out=$("$cmake" -S "$root" -B "$work/build" -G "Unix Makefiles" -DSANITIZE=ON \
  -DBUILD_TESTING=OFF 2>&1); then
  echo "FAIL: the checked build without tests does not configure:"
  printf '%s\n' "$out"
  exit 1
fi
failures=0
for target in $("$root/scripts/program_names.sh" | sed 's|^|programs/|') tools/player; do
  link=$work/build/${target%/*}/CMakeFiles/${target#*/}.dir/link.txt
  if ! grep -q 'sanitizer_defaults\.dir/' "$link" 2>/dev/null; then
    echo "FAIL: ${target#*/} does not link the sanitizer defaults ($link)"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] || exit 1
echo "the checked build without tests configures, its executables read the leak suppressions"
