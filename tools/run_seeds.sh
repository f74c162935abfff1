#!/usr/bin/env bash
# Runs a seeded random test over a range of seeds, one seed a run, a few runs at a time, and
# prints each failing seed with the action it failed at and what it found.
#   tools/run_seeds.sh FIRST LAST [JOBS] [TEST] [PROGRAM]
# TEST is a GoogleTest filter (default PlotStateFlow.RandomActionsKeepTheMarkerAndTheHistoryTrue),
# PROGRAM the test program (default build/bin/edit_tests). Each seed's whole output is kept under
# build/seeds/. The exit status is 1 when any seed failed.
set -euo pipefail
cd "$(dirname "$0")/.."

first="${1:?first seed}"
last="${2:?last seed}"
jobs="${3:-4}"
test="${4:-PlotStateFlow.RandomActionsKeepTheMarkerAndTheHistoryTrue}"
program="${5:-build/bin/edit_tests}"
out=build/seeds
mkdir -p "$out"

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" test program out
run_one() {
  local seed="$1" log="$out/seed-$1.log"
  if BL_SEED="$seed" timeout 600 "$program" --gtest_filter="$test" >"$log" 2>&1; then
    rm -f "$log"
    return 0
  fi
  # The action it failed at, and the first failure's own words.
  local action found
  action=$(grep -m1 -o 'action [0-9]*: .*' "$log" || true)
  found=$(grep -m1 -E "seed $seed:|Failure|timeout" -A3 "$log" | grep -m1 -E "seed $seed:|reported:" || true)
  echo "seed $seed failed: ${action:-(no action named)} | ${found:0:300}"
  return 1
}
export -f run_one

failed=0
seq "$first" "$last" | xargs -P "$jobs" -I{} bash -c 'run_one {}' || failed=1
[ "$failed" -eq 0 ] && echo "seeds $first to $last: all passed"
exit "$failed"
