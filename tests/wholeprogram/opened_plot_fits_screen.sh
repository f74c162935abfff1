#!/usr/bin/env bash
# Under a window manager on a 1600 x 1000 screen, a plot 975 and then one 1100 pixels tall opened
# through File > Open (Ctrl+O, the path typed into the file dialog) over a plot given on the
# command line: each time, once the manager has framed the window, the whole window, title bar
# included, lies on the screen. Each plot is opened in a run of its own.
set -euo pipefail
. "$(dirname "$0")/session.sh"
make_plot="$3"
"$make_plot" "$tmp/first.bnx"
"$make_plot" --size 886x975 "$tmp/tall975.bnx"
"$make_plot" --size 886x1100 "$tmp/tall1100.bnx"
xserver_args="-screen 0 1600x1000x24 -noreset"

x_session 150 '
  # The manager owns the screen before the program starts.
  start_window_manager
  for name in tall975 tall1100; do
    "$bin" "$tmp/first.bnx" >>"$tmp/out.log" 2>&1 &
    pid=$!
    fail() { echo "$1"; import -window root "$tmp/fail.png" 2>/dev/null || true; kill $pid $wm 2>/dev/null || true; exit 1; }
    wid="$(find_window "^first\.bnx")" || true
    [ -n "$wid" ] || fail "no window showing first.bnx"
    sleep 3   # the splash fades
    xdotool windowfocus --sync "$wid" key --clearmodifiers ctrl+o
    sleep 2   # the file dialog opens with its name field focused
    xdotool type --delay 20 "$tmp/$name.bnx"
    xdotool key Return
    wid="$(find_window "^$name\.bnx")" || true
    [ -n "$wid" ] || fail "no window showing $name.bnx after File > Open"
    sleep 3   # the manager frames the window
    frame_on_screen "$wid" "$name" 1600 1000
    # A plot the screen holds smaller counts as changed: the program is ended without the question.
    kill $pid
    wait $pid || true
  done
  kill $wm 2>/dev/null || true
'
exit $status
