#!/usr/bin/env bash
# Checks the Debian package that the test debian_package built with lintian,
# Debian's package checker: not one error and not one warning, and every
# tag of information said. Where lintian is not installed (scripts/setup.sh
# installs it) the test is skipped (77).
#
#   debian_package_lintian.sh PACKAGE_DIR
set -u
package_dir=$1
if ! command -v lintian >/dev/null; then
  echo "skipped: lintian is not installed (scripts/setup.sh installs it)"
  exit 77
fi
packages=("$package_dir"/*.deb)
if [ ${#packages[@]} -ne 1 ] || [ ! -f "${packages[0]}" ]; then
  echo "FAIL no package in $package_dir (the test debian_package builds it)"
  exit 1
fi
deb=${packages[0]}

# Every tag but the overridden ones, of every level; lintian's own notes
# (N:, such as its word on running as root) aside.
said=$(lintian --display-info --fail-on none "$deb" 2>&1)
status=$?
tags=$(grep -E '^[EWIPX]: ' <<<"$said")
if [ $status -ne 0 ]; then
  echo "FAIL lintian could not check $(basename "$deb") (status $status): $said"
  exit 1
fi
failing=$(grep -E '^[EW]: ' <<<"$tags")
if [ -n "$failing" ]; then
  echo "FAIL lintian on $(basename "$deb"):"
  echo "$tags"
  exit 1
fi
echo "ok   lintian on $(basename "$deb"): no error, no warning"
[ -z "$tags" ] || echo "     and these notes:"$'\n'"$tags"
exit 0
