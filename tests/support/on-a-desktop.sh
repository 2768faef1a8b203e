#!/usr/bin/env bash
# Runs a command on an X display of its own with a window manager, as a desktop shows windows:
# openbox, not the program, decides which window is active and which lies above which, and hands
# the focus on when a window closes. Exits with the command's status.
#   tests/support/on-a-desktop.sh COMMAND [ARGUMENT...]
set -euo pipefail
if [ -z "${PELLORA_DESKTOP_UP:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1366x768x24 -nolisten tcp" \
    env PELLORA_DESKTOP_UP=1 QT_QPA_PLATFORM=xcb "$0" "$@"
fi
ready=$(mktemp -u /tmp/pellora-desktop.XXXXXX)
# Openbox runs its start-up command once it manages the screen.
openbox --sm-disable --startup "touch $ready" >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true; rm -f "$ready"' EXIT
for _ in $(seq 200); do
  [ -e "$ready" ] && break
  sleep 0.05
done
if [ ! -e "$ready" ]; then
  echo "on-a-desktop: openbox did not start" >&2
  exit 1
fi
"$@"
