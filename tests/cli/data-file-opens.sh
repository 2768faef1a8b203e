#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Each run of the reading tool opens the data file once, whatever it prints, counted by strace;
# a damaged file is still refused, naming the file; libical is loaded only to write a calendar.
#   data-file-opens.sh TOOL CONTENT
set -euo pipefail
tool=$1
content=$2
command -v strace >/dev/null || { echo "strace is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
# The checked build's leak check cannot run under ptrace; the other tests run it.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

# How many times a run opens a file named Verticle.DTA, and the run's status.
opens() {
  local status=0
  strace -f -qq -e trace=openat -o "$work/trace" "$tool" "$@" >"$work/out" 2>"$work/err" || status=$?
  echo "$(grep -c 'Verticle\.DTA"' "$work/trace") $status"
}

while read -r name args; do
  # shellcheck disable=SC2086 # the arguments are words without blanks
  got=$(opens --content "$content" --birthday 3/17/1972 --today 1/2/2027 $args)
  if [ "$got" != "1 0" ]; then
    echo "FAIL: $name: opens and status '$got', want '1 0'"
    failed=1
  fi
done <<CASES
reading
json --json
seven-day --spread 7day --day-method combination
written --written
month --month 2/2024
month-json --month 2/2024 --json
calendar --calendar $work/year.ics
pair --with 10/25/1980
pair-json --with 10/25/1980 --json
pair-written --with 10/25/1980 --written
CASES

# libical is loaded for a calendar alone.
opens --content "$content" --birthday 3/17/1972 >/dev/null
! grep -q 'libical' "$work/trace" || { echo "FAIL: a plain reading loads libical"; failed=1; }
opens --content "$content" --birthday 3/17/1972 --calendar - >/dev/null
grep -q 'libical.*= [0-9]' "$work/trace" || { echo "FAIL: a calendar is written without libical"; failed=1; }

# A damaged file: the first reading that needs it reports it, and the tool ends there.
mkdir "$work/damaged"
head -c 100 "$content/Verticle.DTA" >"$work/damaged/Verticle.DTA"
got=$(opens --content "$work/damaged" --birthday 3/17/1972)
grep -q "$work/damaged/Verticle.DTA" "$work/err" || { echo "FAIL: damaged: no message naming the file"; cat "$work/err"; failed=1; }
[ "$got" = "1 1" ] || { echo "FAIL: damaged: opens and status '$got', want '1 1'"; failed=1; }

[ "$failed" -eq 0 ] && echo "every run opened the data file once"
exit "$failed"
