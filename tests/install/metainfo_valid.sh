#!/usr/bin/env bash
# Checks the programs' AppStream metadata as the build wrote it for the
# install (SHARE_DIR/metainfo/, installed as it stands) with appstreamcli,
# offline: one file for each program of the list, each valid. Where
# appstreamcli is not installed (scripts/setup.sh installs it) the test is
# skipped (77).
#
#   metainfo_valid.sh BUILD_DIR SHARE_DIR
set -u
build=$1
share=$2
if ! command -v appstreamcli >/dev/null; then
  echo "skipped: appstreamcli is not installed (scripts/setup.sh installs it)"
  exit 77
fi
failures=0
checks=0
while read -r file; do
  checks=$((checks + 1))
  if said=$(appstreamcli validate --no-net --no-color "$share/${file#share/}" 2>&1); then
    echo "ok   $(basename "$file"): $(tail -n 1 <<<"$said")"
  else
    echo "FAIL $(basename "$file"):"$'\n'"$said"
    failures=$((failures + 1))
  fi
done < <("$build/tests/installed_files" list | grep '^share/metainfo/')
if [ $checks -eq 0 ]; then
  echo "FAIL installed_files lists no AppStream metadata"
  exit 1
fi
echo "$((checks - failures)) passed, $failures failed"
[ $failures -eq 0 ]
