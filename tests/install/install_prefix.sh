#!/usr/bin/env bash
# Installs the build into a scratch prefix, as `cmake --install` does for a
# machine, and checks what it put there: exactly the files of the programs
# of the list (each program in bin/, its menu entry, its icon at every
# size, its AppStream metadata and its manual page; not the player) and
# the package's copyright and changelog; every menu entry valid for
# desktop-file-validate and saying the program's window title, the command
# and icon that are the program's, its categories and that it needs no
# terminal; every icon file the window icon's picture at its size; each
# program's AppStream component with its reverse-DNS id, launching its menu
# entry, named and summarised as the entry is; each manual page compressed
# as Debian wants (gzip -9n: no name, no time), read by groff without a
# warning and by lexgrog, naming the program and saying what it teaches;
# the changelog compressed the same way; and each program, started as its
# entry's Exec line says from the prefix's bin/ on a virtual X server, opens
# its window with its title and its icon (the picture of its 64 x 64 icon
# file), and its menu's end item ends it with status 0.
#
#   install_prefix.sh CMAKE BUILD_DIR PLAYER
set -u
cmake=$1
build=$2
player=$3
tests_dir=$build/tests
failures=0
checks=0
source "$(dirname "$0")/../window/program_list.sh"
read_program_list "$player"
source "$(dirname "$0")/../window/virtual_screen.sh"
window_look=$tests_dir/window_look
source "$(dirname "$0")/../window/program_checks.sh"

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cleanup() {
  stop_virtual_screen
  rm -rf "$prefix"
}
# fail WHAT: one check failed.
fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}
# verdict WHAT WRONG SAID: one check of WHAT, failed with WRONG (what was
# found wrong) where it says anything, else passed, saying SAID.
verdict() {
  if [ -n "$2" ]; then
    fail "$1:$2"
  else
    echo "ok   $1: $3"
  fi
}

checks=$((checks + 1))
if ! out=$("$cmake" --install "$build" --prefix "$prefix" 2>&1); then
  echo "FAIL cmake --install: $out"
  rm -rf "$prefix"
  exit 1
fi

# Exactly the files of the list's programs.
checks=$((checks + 1))
if differ=$(diff <("$tests_dir/installed_files" list | sort) <(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)); then
  echo "ok   the prefix holds the programs, their menu entries, icons, metadata and manual pages, and the package's copyright and changelog, and nothing else"
else
  fail "the files installed (< expected, > installed):"$'\n'"$differ"
fi
for name in "${names[@]}"; do
  [ -x "$prefix/bin/$name" ] || fail "bin/$name is not executable"
done

# The menu entries: valid, and each the program's.
for i in "${!names[@]}"; do
  name=${names[$i]}
  entry=$prefix/share/applications/$name.desktop
  [ -f "$entry" ] || continue
  checks=$((checks + 1))
  if said=$(desktop-file-validate "$entry" 2>&1) && [ -z "$said" ]; then
    echo "ok   $name.desktop: desktop-file-validate says nothing against it"
  else
    fail "$name.desktop: desktop-file-validate: $said"
  fi
  checks=$((checks + 1))
  missing=""
  for line in "Name=${titles[$i]}" "Exec=$name" "Icon=$name" "Type=Application" \
              "Terminal=false" "Categories=Education;Math;"; do
    [ "$(grep -cxF -- "$line" "$entry")" -eq 1 ] || missing+=" \"$line\""
  done
  grep -Eq '^Comment=.+' "$entry" || missing+=" a Comment"
  verdict "$name.desktop" "${missing:+ lacks$missing}" "$(grep '^Comment=' "$entry")"
done

# value_of KEY ENTRY: the value of the desktop entry's line KEY=.
value_of() {
  sed -n "s/^$1=//p" "$2"
}
# element_of ELEMENT FILE: the text of the AppStream file's one-line
# element <ELEMENT ...>text</ELEMENT>.
element_of() {
  sed -n "s|^ *<$1\( [^>]*\)\{0,1\}>\(.*\)</$1>\$|\2|p" "$2"
}
# compressed_as_debian FILE: gzip's header says no name and no time
# (gzip -n) and the best compression (-9), and the data holds (gzip -t).
compressed_as_debian() {
  local header
  header=$(od -An -tx1 -N9 "$1" | tr -d ' \n')
  gzip -t "$1" 2>/dev/null && [ "$header" = 1f8b08000000000002 ]
}

# The AppStream metadata: one component a program, the software centre's
# view of its menu entry.
for i in "${!names[@]}"; do
  name=${names[$i]}
  file=$("$tests_dir/installed_files" list | grep "^share/metainfo/.*\.$name\.metainfo\.xml\$")
  metainfo=$prefix/$file
  entry=$prefix/share/applications/$name.desktop
  [ -f "$metainfo" ] && [ -f "$entry" ] || continue
  id=$(basename "$file" .metainfo.xml)
  checks=$((checks + 1))
  wrong=""
  [[ "$id" =~ ^[a-z][a-z0-9_]*(\.[a-z][a-z0-9_]*){2,}$ ]] || wrong+=" its id \"$id\" is not reverse-DNS;"
  [ "$(element_of id "$metainfo")" = "$id" ] || wrong+=" <id> is not \"$id\";"
  launches=$(element_of launchable "$metainfo")
  [ "$launches" = "$name.desktop" ] && [ -f "$prefix/share/applications/$launches" ] ||
    wrong+=" it launches \"$launches\", not the installed $name.desktop;"
  [ "$(element_of name "$metainfo")" = "$(value_of Name "$entry")" ] ||
    wrong+=" its name is not the menu entry's;"
  [ "$(element_of summary "$metainfo")" = "$(value_of Comment "$entry")" ] ||
    wrong+=" its summary is not the menu entry's comment;"
  for line in '<content_rating type="oars-1.1"/>' '<category>Education</category>' \
              '<metadata_license>CC0-1.0</metadata_license>'; do
    grep -qF -- "$line" "$metainfo" || wrong+=" no $line;"
  done
  [ -n "$(element_of project_license "$metainfo")" ] || wrong+=" no project licence;"
  grep -q '<description>' "$metainfo" || wrong+=" no description;"
  verdict "$file" "$wrong" "launches $launches, \"$(element_of summary "$metainfo")\""
done

# The manual pages: compressed as Debian wants, clean for groff and
# lexgrog, and each the program's.
for i in "${!names[@]}"; do
  name=${names[$i]}
  page=$prefix/share/man/man1/$name.1.gz
  entry=$prefix/share/applications/$name.desktop
  [ -f "$page" ] || continue
  checks=$((checks + 1))
  wrong=""
  compressed_as_debian "$page" || wrong+=" not compressed with gzip -9n;"
  warnings=$(zcat "$page" | groff -k -man -Tutf8 -ww -z 2>&1)
  [ -z "$warnings" ] || wrong+=" groff warns: $warnings;"
  whatis=$(lexgrog "$page" 2>&1)
  [[ "$whatis" == *": \"$name - "* ]] || wrong+=" lexgrog reads no NAME line: $whatis;"
  source=$(zcat "$page")
  grep -q "^\.TH ${name^^} 1 " <<<"$source" || wrong+=" no .TH ${name^^} 1;"
  for said in "$(value_of Name "$entry")" "$(value_of Comment "$entry")"; do
    grep -qF -- "$said" <<<"$source" || wrong+=" does not say \"$said\";"
  done
  verdict "man1/$name.1.gz" "$wrong" "$whatis"
done

# The package's changelog, compressed the same way.
checks=$((checks + 1))
changelog=$("$tests_dir/installed_files" list | grep '/changelog\.gz$')
if compressed_as_debian "$prefix/$changelog"; then
  echo "ok   $changelog: compressed with gzip -9n"
else
  fail "$changelog: not compressed with gzip -9n"
fi

# The icons: the window icon's picture at every size.
checks=$((checks + 1))
if said=$("$tests_dir/installed_files" icons "$prefix"); then
  echo "$said"
else
  echo "$said"
  fail "the icon files"
fi

# Each program, started as its menu entry says, from the prefix.
start_virtual_screen 1280x800
trap cleanup EXIT
for i in "${!names[@]}"; do
  name=${names[$i]}
  entry=$prefix/share/applications/$name.desktop
  exec_line=$(sed -n 's/^Exec=//p' "$entry" 2>/dev/null)
  if [ -z "$exec_line" ]; then
    fail "$name: no Exec line to start it by"
    continue
  fi
  read -ra words <<<"$exec_line"
  PATH="$prefix/bin:$PATH" "${words[@]}" &
  pid=$!
  window=$(find_window $pid "${titles[$i]}")
  checks=$((checks + 1))
  if [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$prefix/bin/$name" ]; then
    echo "ok   $name: \"$exec_line\" started $prefix/bin/$name"
  else
    fail "$name: \"$exec_line\" did not start $prefix/bin/$name"
  fi
  if [ -z "$window" ]; then
    fail "$name: no window titled \"${titles[$i]}\""
  elif at_menu "$name" $pid "$window"; then
    icon_is "$name" "$window" "$prefix/share/icons/hicolor/64x64/apps/$name.png"
    type_line "$window" "${ends[$i]}"
  fi
  expect_end $pid 0 "$name started as \"$exec_line\", ended by its end item"
done

echo "$((checks - failures)) passed, $failures failed"
[ $failures -eq 0 ]
