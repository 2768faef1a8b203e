#!/usr/bin/env bash
# Builds Pellora and starts it inside the content folder, which holds its pictures,
# texts, data file and the settings it writes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PELLORA_BUILD_DIR:-$root/build}
bash "$root/scripts/build.sh"
cd "$root/content"
if [ -x "$build/windows/pellora" ]; then
  exec "$build/windows/pellora"
fi
exec "$build/cli/pellora-reading" --birthday 3/17/1972
