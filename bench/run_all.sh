#!/usr/bin/env bash
# Runs every benchmark of a RelWithDebInfo build and prints each figure beside its goal.
#   bench/run_all.sh [build folder]      (default: build)
# Quiet machine wanted: the load average is printed first, and each figure is a median or best
# of several runs.
set -euo pipefail
build="${1:-build}"
bin="$build/bin"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg), cores: $(nproc)"
echo "--- start-up to first paint (goal <= 1.5 x a minimal Qt window)"
"$bin/bench_startup" "$bin/bandlayouter" "$bin/minimal_window" 15
echo "--- printing and export (memory <= 400 MB at any resolution; time <= 1.3 x encoding; dialog before render)"
"$bin/bench_output" 2>/dev/null
echo "--- painting and pointer work (Shift-drag over 300 items <= 4 ms a move)"
"$bin/bench_paint" 2>/dev/null
echo "--- document save and open (open <= 1.5 x raw read + each distinct picture decoded once)"
"$bin/bench_document" 2>/dev/null
echo "--- opening a plot with a 1 MB input list (goal <= 1.5 x the same plot without it)"
"$bin/bench_open_list" 2>/dev/null
echo "--- view loading threads (goal <= 1.2 x a plain loop)"
"$bin/bench_catalogue" 2>/dev/null
echo "--- the end of a user action: changed state and history (goal <= 2 ms with 1,000 items)"
"$bin/bench_settle" 2>/dev/null
