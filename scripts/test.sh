#!/usr/bin/env bash
# Builds Pellora and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PELLORA_BUILD_DIR:-$root/build}
bash "$root/scripts/build.sh"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2 --timeout 300 -LE desktop
# The desktop suite's programs wait on their windows most of the time, so four run at once on
# two cores without slowing one another.
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j4 --timeout 300 -L desktop
