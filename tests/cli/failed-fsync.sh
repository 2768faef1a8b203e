#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A calendar whose data never reaches the disk: every write succeeds but fsync fails. The tool
# says so and fails, the old file stays byte for byte, and nothing is left beside it.
#   failed-fsync.sh TOOL CONTENT PRELOAD
set -euo pipefail
tool=$1
content=$2
preload=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
# A preloaded library comes before the checked build's runtime, which it then must not refuse.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0

printf 'an earlier calendar\n' >"$work/year.ics"
status=0
LD_PRELOAD=$preload "$tool" --content "$content" --birthday 3/17/1972 --today 1/2/2027 \
  --calendar "$work/year.ics" >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 1 ] || { echo "FAIL: status $status, want 1"; failed=1; }
grep -q "Unable to write the calendar $work/year.ics" "$work/err" ||
  { echo "FAIL: no message naming the calendar:"; cat "$work/err"; failed=1; }
[ "$(cat "$work/year.ics")" = "an earlier calendar" ] || { echo "FAIL: the old calendar changed"; failed=1; }
left=$(cd "$work" && ls -A | grep -v -x -e year.ics -e out -e err || true)
[ -z "$left" ] || { echo "FAIL: left beside it: $left"; failed=1; }

# The same run without the failure writes the calendar: the test fails only what it means to.
"$tool" --content "$content" --birthday 3/17/1972 --today 1/2/2027 --calendar "$work/year.ics" ||
  { echo "FAIL: the calendar is not written without the failure"; failed=1; }
grep -q '^BEGIN:VCALENDAR' "$work/year.ics" || { echo "FAIL: no calendar written"; failed=1; }

[ "$failed" -eq 0 ] && echo "a failed fsync keeps the old calendar and is reported"
exit "$failed"
