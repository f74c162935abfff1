#!/usr/bin/env bash
# Runs every benchmark of a RelWithDebInfo build; each figure is printed beside its bound.
#   bench/run_all.sh [build folder]      (default: build)
# Quiet machine wanted: the load average is printed first, and each figure is a median or best
# of several runs.
set -euo pipefail
build="${1:-build}"
bin="$build/bin"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg), cores: $(nproc)"
echo "--- start-up to first paint (<= 1.0 x a plain Qt window with the same menu bar; a 5,000-item plot on the command line <= 600 ms)"
"$bin/bench_startup" "$bin/bandlayouter" "$bin/minimal_window" "$bin/menu_window" 15
echo "--- printing and export (memory <= 400 MB at any resolution; print and PDF <= 1.5 x, JPEG <= 2 x encoding; dialog before render)"
"$bin/bench_output" 2>/dev/null
echo "--- painting and pointer work (full paint <= 1.5 x plain drawImage; Shift-drag over 300 and 5,000 items <= 4 ms a move)"
"$bin/bench_paint" 2>/dev/null
echo "--- document save and open (save <= 1.3 x raw SQLite at 1,000 items, <= 1.5 x at 5,000; open <= 1.5 x raw read + each distinct picture decoded once)"
"$bin/bench_document" 2>/dev/null
echo "--- opening a plot with a 1 MB input list (<= 1.5 x the same plot without it)"
"$bin/bench_open_list" 2>/dev/null
echo "--- view loading threads (<= 1.2 x a plain loop)"
"$bin/bench_catalogue" 2>/dev/null
echo "--- the end of a user action: changed state and history (<= 1 ms with 1,000 items)"
"$bin/bench_settle" 2>/dev/null
