#!/usr/bin/env bash
# Builds the Debian package as `cpack -G DEB` does for a classroom's
# machines, into PACKAGE_DIR (emptied first), and checks it: it holds under
# /usr exactly what `cmake --install` installs (each program of the list,
# its menu entry, its icons, its AppStream metadata and its manual page,
# and the package's copyright and changelog; not the player), its programs
# executable by everyone and every other file readable by everyone and
# executable by no one; its changelog's newest entry is its version; and it
# depends on the packages of the libraries the programs link (SDL2, Cairo,
# fontconfig, libpng) and of the fonts they draw with, bringing none of
# them itself. lintian's word on it is the test debian_package_lintian's.
#
#   debian_package.sh CPACK BUILD_DIR PACKAGE_DIR
set -u
cpack=$1
build=$2
package_dir=$3
failures=0
checks=0
# fail WHAT: one check failed.
fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

rm -rf "$package_dir"
mkdir -p "$package_dir"
if ! out=$(cd "$package_dir" && "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$package_dir" 2>&1); then
  echo "FAIL cpack -G DEB: $out"
  exit 1
fi
packages=("$package_dir"/*.deb)
if [ ${#packages[@]} -ne 1 ] || [ ! -f "${packages[0]}" ]; then
  echo "FAIL cpack -G DEB made ${#packages[@]} packages: ${packages[*]}"
  exit 1
fi
deb=${packages[0]}
echo "ok   cpack -G DEB: $(basename "$deb")"

# Its files: those of the install, under /usr. The folders it holds are
# those files' own.
checks=$((checks + 1))
expected=$("$build/tests/installed_files" list | sed 's|^|usr/|' | sort)
if differ=$(diff <(echo "$expected") \
                 <(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '/$' | sort)); then
  echo "ok   its files are the install's under /usr"
else
  fail "its files (< expected, > in the package):"$'\n'"$differ"
fi
checks=$((checks + 1))
strays=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '^\./usr/' | grep -vx '\./')
if [ -n "$strays" ]; then
  fail "files outside /usr: $strays"
else
  echo "ok   nothing outside /usr"
fi
checks=$((checks + 1))
wrong_modes=$(dpkg-deb -c "$deb" | awk '$1 ~ /^-/ {
  want = $6 ~ /^\.\/usr\/bin\// ? "-rwxr-xr-x" : "-rw-r--r--"
  if ($1 != want) print $6 " is " $1 ", not " want }')
if [ -n "$wrong_modes" ]; then
  fail "files with the wrong mode:"$'\n'"$wrong_modes"
else
  echo "ok   its programs are executable by everyone, its other files readable by everyone"
fi

# Its control fields: the package's name and architecture, and what it
# depends on.
info=$(dpkg-deb -I "$deb")
field() {
  sed -n "s/^ $1: //p" <<<"$info"
}
checks=$((checks + 1))
if [ "$(field Package)" = lesson-programs ] &&
   [ "$(field Architecture)" = "$(dpkg --print-architecture)" ]; then
  echo "ok   package $(field Package), version $(field Version), $(field Architecture)"
else
  fail "package \"$(field Package)\" for \"$(field Architecture)\""
fi
checks=$((checks + 1))
changelog=$(dpkg-deb --fsys-tarfile "$deb" |
            tar -xOf - "./usr/share/doc/$(field Package)/changelog.gz" 2>/dev/null | zcat 2>/dev/null)
newest=$(dpkg-parsechangelog -l- -S Version <<<"$changelog" 2>/dev/null)
if [ -n "$newest" ] && [ "$newest" = "$(field Version)" ]; then
  echo "ok   its changelog's newest entry is its version, $newest"
else
  fail "its changelog's newest entry is version \"$newest\", the package's \"$(field Version)\""
fi
depends=$(field Depends)
echo "     depends: $depends"
# Each as a whole name, with or without a version after it.
for package in 'libsdl2-2\.0-0' 'libcairo2' 'libfontconfig1' 'libpng16-16(t64)?' 'libc6' \
               'fonts-ipafont-gothic' 'fonts-liberation2'; do
  checks=$((checks + 1))
  if grep -Eq "(^|, )$package( \\([^)]*\\))?(,|$)" <<<"$depends"; then
    echo "ok   depends on $package"
  else
    fail "does not depend on $package"
  fi
done

echo "$((checks - failures)) passed, $failures failed"
[ $failures -eq 0 ]
