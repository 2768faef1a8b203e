#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Records the known readings of cases.txt and written-cases.txt and the known calendars of
# calendars.txt with a built pellora-reading:
#   tests/cli/golden/record.sh build/cli/pellora-reading
# Run it only when a change of the printed reading is meant, and commit the result apart.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tool=$(readlink -f "$1")
content=$(cd "$here/../../../content" && pwd)
grep -v '^#' "$here/cases.txt" | while read -r name args; do
  [ -n "$name" ] || continue
  # shellcheck disable=SC2086 # the arguments are words without blanks
  "$tool" $args --content "$content" >"$here/$name.txt"
  # shellcheck disable=SC2086
  "$tool" $args --content "$content" --json >"$here/$name.json"
done
grep -v '^#' "$here/written-cases.txt" | while read -r name args; do
  [ -n "$name" ] || continue
  # shellcheck disable=SC2086
  env -u COLUMNS "$tool" $args --content "$content" >"$here/$name.txt"
done
grep -v '^#' "$here/calendars.txt" | while read -r name args; do
  [ -n "$name" ] || continue
  # shellcheck disable=SC2086
  "$tool" $args --content "$content" --calendar - >"$here/$name.ics"
done
