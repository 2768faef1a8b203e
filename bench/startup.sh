#!/usr/bin/env bash
# Start-up beside a bare Qt window: both timed to their first mapped window, in alternating
# pairs, on one Xvfb that stays up between them (-noreset), so the X server's own start and
# reset count for neither. Prints each pair, then the medians and their ratio for wall time
# and peak memory.
#
#   bash bench/startup.sh [pairs]        (21 pairs unless told; needs a build in build/)
#   PELLORA_BEFORE=/other/build/windows/pellora bash bench/startup.sh 61
#                                        (also an older build, in turn with the two, each in
#                                         its own tree's content folder)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PELLORA_BUILD_DIR:-$root/build}
pairs=${1:-21}
timer=$build/bench/map_timer
bare=$build/bench/bare_window
pellora=$build/windows/pellora
for program in "$timer" "$bare" "$pellora"; do
  [ -x "$program" ] || { echo "startup.sh: $program is not built" >&2; exit 2; }
done

# Pellora reads and writes beside its pictures, so it runs in a copy of the content folder.
work=$(mktemp -d)
cp -r "$root/content" "$work/content"
before=${PELLORA_BEFORE:-}
if [ -n "$before" ]; then
  [ -x "$before" ] || { echo "startup.sh: $before is not built" >&2; exit 2; }
  cp -r "$(dirname "$before")/../../content" "$work/before-content"
fi
display=:$((90 + RANDOM % 400))
Xvfb "$display" -noreset -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X${display#:}" ] && break
  sleep 0.1
done
export DISPLAY=$display QT_QPA_PLATFORM=xcb

# One uncounted pair warms the file cache for both.
(cd "$work/content" && "$timer" "$bare" >/dev/null && "$timer" "$pellora" >/dev/null)
[ -n "$before" ] && (cd "$work/before-content" && "$timer" "$before" >/dev/null)
: >"$work/bare" && : >"$work/pellora" && : >"$work/before"
for i in $(seq "$pairs"); do
  (cd "$work/content" && "$timer" "$bare") >>"$work/bare"
  [ -n "$before" ] && (cd "$work/before-content" && "$timer" "$before") >>"$work/before"
  (cd "$work/content" && "$timer" "$pellora") >>"$work/pellora"
  echo "pair $i: bare $(tail -1 "$work/bare"), pellora $(tail -1 "$work/pellora") (ms KiB)"
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
bareWall=$(cut -d' ' -f1 "$work/bare" | median)
pelloraWall=$(cut -d' ' -f1 "$work/pellora" | median)
bareMemory=$(cut -d' ' -f2 "$work/bare" | median)
pelloraMemory=$(cut -d' ' -f2 "$work/pellora" | median)
awk -v bw="$bareWall" -v pw="$pelloraWall" -v bm="$bareMemory" -v pm="$pelloraMemory" -v n="$pairs" 'BEGIN {
  printf "median of %d pairs: wall %.1f ms vs %.1f ms bare = %.2fx; peak memory %d KiB vs %d KiB bare = %.2fx\n",
         n, pw, bw, pw / bw, pm, bm, pm / bm }'
if [ -n "$before" ]; then
  beforeWall=$(cut -d' ' -f1 "$work/before" | median)
  beforeMemory=$(cut -d' ' -f2 "$work/before" | median)
  awk -v bw="$bareWall" -v ow="$beforeWall" -v bm="$bareMemory" -v om="$beforeMemory" 'BEGIN {
    printf "the older build: wall %.1f ms = %.2fx; peak memory %d KiB = %.2fx\n",
           ow, ow / bw, om, om / bm }'
fi
