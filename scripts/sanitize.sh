#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/
# (or $PELLORA_ASAN_DIR) and runs the whole test suite; any sanitizer report fails it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PELLORA_ASAN_DIR:-$root/build-asan}
jobs=${PELLORA_JOBS:-$(nproc)}
bash "$root/scripts/setup.sh"

# Test discovery runs the test programs while building, so the options apply from here on.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export QT_QPA_PLATFORM=offscreen

start=$SECONDS
# Unoptimised: the checked build compiles in half the time, which outweighs the slower tests.
# The generators and the benchmarks run in no test, so a checked copy of them would find
# nothing; the normal build still compiles them.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPELLORA_SANITIZE=ON \
  -DPELLORA_TOOLS=OFF -DPELLORA_BENCH=OFF >/dev/null
cmake --build "$build" -j"$jobs"
echo "sanitize: built in $((SECONDS - start)) s"

log=$build/sanitize-ctest.log
cd "$build"
status=0
# Tests that run nothing compiled (labelled no-compiled-code) give the same answer here as in
# the normal run.
ctest --output-on-failure -j"$jobs" --timeout 600 -LE no-compiled-code 2>&1 | tee "$log" || status=$?
# A report that a test let pass (a child process, a leak in a passing program) still counts.
if grep -Eq 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$log"; then
  echo "sanitize: sanitizer report in the test output" >&2
  status=1
fi
echo "sanitize: done in $((SECONDS - start)) s"
exit "$status"
