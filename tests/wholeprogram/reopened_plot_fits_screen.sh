#!/usr/bin/env bash
# Opens a plot as tall as a 1600 x 1000 screen allows, without its frame, under a window manager
# (whose frame is known only once the window is shown), and checks that the whole window, frame
# and input-list band included, lies on the screen; then quits with Ctrl+Q.
set -euo pipefail
. "$(dirname "$0")/session.sh"
make_plot="$3"
"$make_plot" --size 886x950 "$tmp/tall.bnx"
xserver_args="-screen 0 1600x1000x24 -noreset"

x_session 120 '
  # The manager owns the screen before the program starts.
  start_window_manager
  "$bin" "$tmp/tall.bnx" >"$tmp/out.log" 2>&1 &
  pid=$!
  fail() { echo "$1"; kill $pid $wm 2>/dev/null || true; exit 1; }
  wid="$(find_window "^tall\.bnx")" || true
  [ -n "$wid" ] || fail "no window showing tall.bnx"
  sleep 3   # the manager frames the window, the splash fades
  frame_on_screen "$wid" tall.bnx 1600 1000
  [ "$h" -ge 950 ] || fail "the window shrank to $h though it fits"
  quit_now "$wid"
  wait $pid
  kill $wm 2>/dev/null || true
'
exit $status
