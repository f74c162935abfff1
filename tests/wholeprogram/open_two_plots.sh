#!/usr/bin/env bash
# Starts the program with two plots on the command line, as a file manager does for a selection,
# and checks that both are on screen, each in a window of its own; then quits both with Ctrl+Q.
set -euo pipefail
. "$(dirname "$0")/session.sh"
make_plot="$3"
"$make_plot" "$tmp/first.bnx" "$tmp/second one.bnx"

x_session 120 '
  cd "$tmp"
  "$bin" first.bnx "second one.bnx" >"$tmp/out.log" 2>&1 &
  pid=$!
  # The second copy is started by the first, with the plot'"'"'s full path: that names it alone.
  copy="$tmp/second one.bnx"
  running() { kill -0 $pid 2>/dev/null || pgrep -f "$copy" >/dev/null; }
  fail() { echo "$1"; import -window root "$tmp/fail.png" 2>/dev/null || true; kill $pid 2>/dev/null || true; pkill -f "$copy" || true; exit 1; }
  first="$(find_window "^first\.bnx$")" || true
  [ -n "$first" ] || fail "no window showing first.bnx"
  second="$(find_window "^second one\.bnx$")" || true
  [ -n "$second" ] || fail "no window showing \"second one.bnx\" beside first.bnx"
  quit_windows "$first" "$second"
  wait $pid
'
exit $status
