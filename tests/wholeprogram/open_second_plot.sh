#!/usr/bin/env bash
# Starts the program under Xvfb with a plot given on the command line, opens a second plot
# through File > Open (Ctrl+O, the path typed into the file dialog) and checks that a window
# showing the second plot is on screen; then quits with Ctrl+Q.
set -euo pipefail
. "$(dirname "$0")/session.sh"
make_plot="$3"
"$make_plot" "$tmp/first.bnx" "$tmp/second.bnx"

x_session 120 '
  "$bin" "$tmp/first.bnx" >"$tmp/out.log" 2>&1 &
  pid=$!
  fail() { echo "$1"; import -window root "$tmp/fail.png" 2>/dev/null || true; kill $pid 2>/dev/null || true; exit 1; }
  wid="$(find_window "^first\.bnx$")" || true
  [ -n "$wid" ] || fail "no window showing first.bnx"
  sleep 2   # let the splash fade
  xdotool windowfocus --sync "$wid" key --clearmodifiers ctrl+o
  sleep 2   # the file dialog opens with its name field focused
  xdotool type --delay 20 "$tmp/second.bnx"
  xdotool key Return
  second="$(find_window "^second\.bnx$")" || true
  [ -n "$second" ] || fail "no window showing second.bnx after File > Open"
  if [ -n "$(xdotool search --onlyvisible --name "^first\.bnx$" 2>/dev/null)" ]; then
    fail "the first plot is still on screen"
  fi
  quit_now "$second"
  wait $pid
'
exit $status
