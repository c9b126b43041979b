#!/usr/bin/env bash
# Installs the Debian package that the test debian_package built into a
# scratch root (dpkg --root: a root of its own, with a package database of
# its own, never the machine's), starts one program from the installed files
# on a virtual X server (its window with its title; its end item ends it
# with status 0), and removes the package again as `apt remove` does:
# nothing of it is left in the scratch root, and its database knows it no
# more. Installing needs root: for anyone else the test is skipped (77).
#
#   debian_package_root.sh BUILD_DIR PACKAGE_DIR PLAYER
set -u
build=$1
package_dir=$2
player=$3
if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: installing a package, even into a scratch root, needs root"
  exit 77
fi
failures=0
checks=0
source "$(dirname "$0")/../window/program_list.sh"
read_program_list "$player"
source "$(dirname "$0")/../window/virtual_screen.sh"
window_look=$build/tests/window_look
source "$(dirname "$0")/../window/program_checks.sh"
# fail WHAT: one check failed.
fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

packages=("$package_dir"/*.deb)
if [ ${#packages[@]} -ne 1 ] || [ ! -f "${packages[0]}" ]; then
  echo "FAIL no package in $package_dir (the test debian_package builds it)"
  exit 1
fi
deb=${packages[0]}
name=$(dpkg-deb -f "$deb" Package)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
admin=$root/var/lib/dpkg
mkdir -p "$admin/info" "$admin/updates" "$admin/triggers"
touch "$admin/status" "$admin/available"
# Everything in the scratch root but the package database, which dpkg
# keeps its own records in.
root_files() {
  (cd "$root" && find . -path ./var/lib/dpkg -prune -o -print | sort)
}
before=$(root_files)
# The machine's own database, which nothing here may change.
machine_status() {
  dpkg-query -W -f='${db:Status-Status}' "$name" 2>/dev/null
}
machine_before=$(machine_status)
# dpkg DPKG-ARGUMENTS...: dpkg on the scratch root alone, its log there
# too. The package's dependencies are the machine's, not the scratch
# root's: they are not asked for there.
scratch_dpkg() {
  dpkg --root="$root" --log="$scratch/dpkg.log" --force-depends "$@"
}
# status_of: the package's status in the scratch root's database (nothing
# once the database forgets it).
status_of() {
  dpkg-query --admindir="$admin" -W -f='${db:Status-Status}' "$name" 2>/dev/null
}

checks=$((checks + 1))
if out=$(scratch_dpkg -i "$deb" 2>&1) && [ "$(status_of)" = installed ]; then
  echo "ok   dpkg --root -i: $name installed into the scratch root"
else
  echo "FAIL dpkg --root -i $deb: $out"
  exit 1
fi
checks=$((checks + 1))
missing=""
while read -r file; do
  [ -f "$root/usr/$file" ] || missing+=" /usr/$file"
done < <("$build/tests/installed_files" list)
if [ -n "$missing" ]; then
  fail "not installed:$missing"
else
  echo "ok   every program, menu entry and icon is in the scratch root's /usr"
fi

# One program, from the installed files.
start_virtual_screen 1280x800
trap 'stop_virtual_screen; rm -rf "$scratch"' EXIT
"$root/usr/bin/${names[0]}" &
pid=$!
window=$(find_window $pid "${titles[0]}")
if [ -z "$window" ]; then
  checks=$((checks + 1))
  fail "${names[0]}: no window titled \"${titles[0]}\""
elif at_menu "${names[0]}" $pid "$window"; then
  type_line "$window" "${ends[0]}"
fi
expect_end $pid 0 "the installed /usr/bin/${names[0]}, ended by its end item"

# Removed as `apt remove` removes it: nothing of it left.
checks=$((checks + 1))
if out=$(scratch_dpkg -r "$name" 2>&1) && [[ "$(status_of)" =~ ^(not-installed)?$ ]]; then
  echo "ok   dpkg --root -r: $name removed"
else
  fail "dpkg --root -r $name: $out (status \"$(status_of)\")"
fi
checks=$((checks + 1))
if left=$(diff <(echo "$before") <(root_files)); then
  echo "ok   nothing of $name left in the scratch root"
else
  fail "left in the scratch root (< gone, > left):"$'\n'"$left"
fi

checks=$((checks + 1))
if [ "$(machine_status)" = "$machine_before" ]; then
  echo "ok   the machine's own package database unchanged (\"${machine_before:-unknown}\")"
else
  fail "the machine's own package database changed: \"$machine_before\" -> \"$(machine_status)\""
fi

echo "$((checks - failures)) passed, $failures failed"
[ $failures -eq 0 ]
