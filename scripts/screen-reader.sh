#!/usr/bin/env bash
# Runs Pellora with the Orca screen reader on a private X display and accessibility bus, presses
# the keys given (xdotool key names, one per argument; "sleep:N" waits N seconds), and prints
# what Orca would have spoken, from its debug log. Screenshots go beside the log as shot-N.png
# for each "shot" argument.
#   scripts/screen-reader.sh [--screen 1366x768] [--scale 2] Tab Tab alt+Left shot
# Needs: orca at-spi2-core dbus xvfb xdotool openbox imagemagick (apt-get install ...).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PELLORA_BUILD_DIR:-$root/build}
screen=1366x768
scale=
while [ $# -gt 0 ]; do
  case "$1" in
    --screen) screen=$2; shift 2 ;;
    --scale) scale=$2; shift 2 ;;
    *) break ;;
  esac
done

work=$(mktemp -d /tmp/pellora-orca.XXXXXX)
cp -r "$root/content" "$work/content"
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap cleanup EXIT

Xvfb -displayfd 4 -screen 0 "${screen}x24" -nolisten tcp 4>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")"
dbus-daemon --session --nofork --print-address=1 >"$work/bus" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/bus" ] && break; sleep 0.1; done
export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/bus")
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
orca --debug-file "$work/orca.log" -u "$work/orca-prefs" >/dev/null 2>&1 &
pids+=($!)
sleep 3
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1
[ -n "$scale" ] && export QT_SCALE_FACTOR=$scale
(cd "$work/content" && exec "$build/windows/pellora") >"$work/pellora.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do xdotool search --name "Pellora" >/dev/null 2>&1 && break; sleep 0.2; done
sleep 3
window=$(xdotool search --name "Pellora" | head -1)
xdotool windowactivate --sync "$window" 2>/dev/null || true
sleep 1
start=$(wc -l <"$work/orca.log")
shots=0
for key in "$@"; do
  case "$key" in
    sleep:*) sleep "${key#sleep:}" ;;
    shot) shots=$((shots + 1)); import -window root "$work/shot-$shots.png" ;;
    type:*) xdotool type --delay 150 "${key#type:}"; sleep 1 ;;
    *) echo "KEY $key" >>"$work/keys"; xdotool key "$key"; sleep 1.5 ;;
  esac
done
sleep 2
echo "log: $work/orca.log"
tail -n +"$start" "$work/orca.log" | grep -E "SPEECH OUTPUT|KEYBOARD EVENT.*(Tab|Left|Right|Return|space)" \
  | grep -v "^$" || true
