#!/usr/bin/env bash
# Starts the program under Xvfb with a plot given on the command line, opens a second plot
# through File > Open (Ctrl+O, the path typed into the file dialog) and checks that a window
# showing the second plot is on screen; then quits with Ctrl+Q.
set -euo pipefail
. "$(dirname "$0")/session.sh"
make_plot="$3"
"$make_plot" "$tmp/first.bnx" "$tmp/second.bnx"

# The program's own output is shown whatever happened, a failure most of all.
status=0
timeout 120 xvfb-run -a -s "$xserver_args" bash -c '
  set -euo pipefail
  bin="$1"; tmp="$2"; . "$3/find_window.sh"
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
  xdotool windowfocus --sync "$second" key --clearmodifiers ctrl+q
  for _ in $(seq 1 100); do
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 $pid 2>/dev/null; then fail "still running after Ctrl+Q"; fi
  wait $pid
' _ "$bin" "$tmp" "$here" || status=$?
echo "--- the program printed:"; cat "$tmp/out.log" || true
[ -f "$tmp/fail.png" ] && cp "$tmp/fail.png" "${BL_FAIL_SHOT:-/tmp/open_second_plot_fail.png}"
exit $status
