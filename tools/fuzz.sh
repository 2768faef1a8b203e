#!/usr/bin/env bash
# Runs the fuzz targets, one after another, each for a given time.
#   tools/fuzz.sh [TARGET|all] [SECONDS]     (default: all, 60 seconds each)
# Targets: datetext textdecode inifile richtext verticle readingargs picture people. They are built with
# clang in build-fuzz/ (or $PELLORA_FUZZ_DIR). What a run finds is kept in
# <build>/corpus/<target>/; an input that crashed or hung is saved in
# <build>/artifacts/<target>/ and makes the run fail.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PELLORA_FUZZ_DIR:-$root/build-fuzz}
jobs=${PELLORA_JOBS:-$(nproc)}
all=(datetext textdecode inifile richtext verticle readingargs picture people)
which=${1:-all}
seconds=${2:-60}

if [ "$which" = all ]; then
  targets=("${all[@]}")
elif [[ " ${all[*]} " == *" $which "* ]]; then
  targets=("$which")
else
  echo "usage: $0 [all|${all[*]// /|}] [seconds]" >&2
  exit 2
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DPELLORA_FUZZ=ON -DBUILD_TESTING=OFF -DPELLORA_BENCH=OFF >/dev/null
cmake --build "$build" -j"$jobs" --target "${targets[@]/#/fuzz_}"

export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

failed=()
summary=()
for t in "${targets[@]}"; do
  corpus=$build/corpus/$t
  artifacts=$build/artifacts/$t
  log=$build/fuzz-$t.log
  mkdir -p "$corpus" "$artifacts"
  args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
        -artifact_prefix="$artifacts/")
  [ -f "$root/fuzz/dict/$t.dict" ] && args+=(-dict="$root/fuzz/dict/$t.dict")
  echo "fuzz: $t for $seconds s"
  start=$SECONDS
  status=0
  "$build/fuzz/fuzz_$t" "${args[@]}" "$corpus" "$root/fuzz/corpus/$t" >"$log" 2>&1 || status=$?
  took=$((SECONDS - start))
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n1)
  runs=${runs:-?}
  if [ "$status" -ne 0 ]; then
    failed+=("$t")
    summary+=("$(printf '%-12s %10s runs %5s s  FAILED (exit %s), see %s' "$t" "$runs" "$took" "$status" "$log")")
    grep -E 'ERROR|SUMMARY|check failed|Test unit written|timeout' "$log" | head -n 20 >&2 || true
  else
    summary+=("$(printf '%-12s %10s runs %5s s  ok' "$t" "$runs" "$took")")
  fi
done

printf '%s\n' "${summary[@]}"
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: failed: ${failed[*]}" >&2
  exit 1
fi
