#!/usr/bin/env bash
# Walks the random user over a long range of seeds and lists the seeds that fail, each with its
# first failing step; the failures' full paths are in the logs. A seed found failing here becomes
# a fixed seed of the CI set (tests/randomuser/RandomUserTest.cpp).
#
#   tools/random_user.sh [first] [last] [steps] [jobs]     (defaults: 1 200 120 4)
#
# Run from the source folder after building randomuser_tests into build/ (or set BUILD).
set -euo pipefail
cd "$(dirname "$0")/.."
first=${1:-1}
last=${2:-200}
steps=${3:-120}
jobs=${4:-4}
build=${BUILD:-build}
binary="$build/bin/randomuser_tests"
[[ -x "$binary" ]] || { echo "no $binary: build the target randomuser_tests first" >&2; exit 2; }
logs=$(mktemp -d "${TMPDIR:-/tmp}/random_user.XXXXXX")
export QT_QPA_PLATFORM=offscreen
export BL_RESOURCES=${BL_RESOURCES:-$PWD/$build/Resources}
export BL_STEPS=$steps

# The range cut into one piece a job, each walked by a program of its own.
count=$((last - first + 1))
per=$(((count + jobs - 1) / jobs))
pids=()
for ((from = first; from <= last; from += per)); do
    to=$((from + per - 1 > last ? last : from + per - 1))
    BL_SEEDS="$from-$to" BL_FAIL_DIR="$logs/pictures" "$binary" >"$logs/seeds-$from-$to.log" 2>&1 &
    pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || true; done

failed=$(grep -h '^seed [0-9]* failed' "$logs"/seeds-*.log | awk '{print $2}' | sort -n | tr '\n' ' ' || true)
walked=$(grep -h '^walked ' "$logs"/seeds-*.log | awk '{s += $2} END {print s + 0}')
echo "walked $walked seeds of $steps steps each (twice: once with a Save and a reopen in the middle)"
if [[ -z "$failed" ]]; then
    echo "no failures"
else
    echo "failed seeds: $failed"
    grep -h -E '^seed [0-9]+( \(reopened before step [0-9]+\))?[,:] ' "$logs"/seeds-*.log | cut -c1-240 || true
fi
echo "logs: $logs"
[[ -z "$failed" ]]
