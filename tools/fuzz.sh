#!/usr/bin/env bash
# Runs the fuzz targets, as many at once as there are cores ($PELLORA_JOBS), each for a
# given time.
#   tools/fuzz.sh [TARGET|all] [SECONDS]     (default: all, 60 seconds each)
# Targets: datetext textdecode inifile richtext verticle readingargs picture people texts. They are built with
# clang in build-fuzz/ (or $PELLORA_FUZZ_DIR). What a run finds is kept in
# <build>/corpus/<target>/; an input that crashed or hung is saved in
# <build>/artifacts/<target>/ and makes the run fail.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PELLORA_FUZZ_DIR:-$root/build-fuzz}
jobs=${PELLORA_JOBS:-$(nproc)}
all=(datetext textdecode inifile richtext verticle readingargs picture people texts)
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

# Line tables give a crash's stack its files and lines, and compile faster than full debug
# information.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DPELLORA_FUZZ=ON -DBUILD_TESTING=OFF -DPELLORA_BENCH=OFF >/dev/null
cmake --build "$build" -j"$jobs" --target "${targets[@]/#/fuzz_}"

export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

# The longest input each format needs: a settings value past its 2047-character limit, a
# whole data file and more, a people file of a few dozen people, a card text of a few
# paragraphs, a small picture or rich-text document.
declare -A max_len=([datetext]=64 [textdecode]=4096 [inifile]=6144 [richtext]=16384
  [verticle]=2048 [readingargs]=1024 [picture]=16384 [people]=16384 [texts]=8192)

# Each target runs on one core, so as many run side by side as there are cores; each still
# gets its full time. Their results are gathered in the order of the targets.
run_target() {
  local t=$1 corpus=$build/corpus/$1 artifacts=$build/artifacts/$1 log=$build/fuzz-$1.log
  mkdir -p "$corpus" "$artifacts"
  local args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
              -artifact_prefix="$artifacts/")
  [ -f "$root/fuzz/dict/$t.dict" ] && args+=(-dict="$root/fuzz/dict/$t.dict")
  args+=(-max_len="${max_len[$t]}")
  local start=$SECONDS status=0
  "$build/fuzz/fuzz_$t" "${args[@]}" "$corpus" "$root/fuzz/corpus/$t" >"$log" 2>&1 || status=$?
  echo "$status $((SECONDS - start))" >"$build/fuzz-$t.status"
}

running=0
for t in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  echo "fuzz: $t for $seconds s"
  rm -f "$build/fuzz-$t.status"
  run_target "$t" &
  running=$((running + 1))
done
wait

failed=()
summary=()
for t in "${targets[@]}"; do
  log=$build/fuzz-$t.log
  read -r status took <"$build/fuzz-$t.status" || { status=1 took=?; }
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
