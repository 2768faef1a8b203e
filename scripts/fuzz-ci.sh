#!/usr/bin/env bash
# Builds the fuzz targets in build-fuzz/ and runs each briefly ($PELLORA_FUZZ_SECONDS,
# default 10); a crash, a hang or a sanitizer report fails it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
start=$SECONDS
status=0
bash "$root/tools/fuzz.sh" all "${PELLORA_FUZZ_SECONDS:-10}" || status=$?
echo "fuzz-ci: done in $((SECONDS - start)) s"
exit "$status"
