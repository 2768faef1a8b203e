#!/usr/bin/env bash
# Formats every C++ file as .clang-format says; with --check, changes nothing and fails
# when a file differs from what clang-format makes of it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
cd "$root"
if [ "${1:-}" = --check ]; then
  git ls-files -z '*.cpp' '*.h' '*.h.in' | xargs -0 clang-format-14 --dry-run -Werror
  echo "format: $(git ls-files '*.cpp' '*.h' '*.h.in' | wc -l) files as .clang-format says"
else
  git ls-files -z '*.cpp' '*.h' '*.h.in' | xargs -0 clang-format-14 -i
fi
