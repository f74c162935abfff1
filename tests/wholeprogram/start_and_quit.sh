#!/usr/bin/env bash
# Starts the program under Xvfb with a fresh configuration, waits for its window titled
# "Stage", quits it with Ctrl+Q and checks that it ended cleanly.
set -euo pipefail
. "$(dirname "$0")/session.sh"

# The program's own output is shown whatever happened, a failure most of all.
status=0
timeout 90 xvfb-run -a -s "$xserver_args" bash -c '
  set -euo pipefail
  "$1" >"$2/out.log" 2>&1 &
  pid=$!
  wid="$(timeout 30 xdotool search --sync --onlyvisible --name "^Stage$" | head -n 1)"
  [ -n "$wid" ] || { echo "no window titled Stage"; kill $pid; exit 1; }
  sleep 2   # let the splash fade
  xdotool windowfocus --sync "$wid" key --clearmodifiers ctrl+q
  for _ in $(seq 1 100); do
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 $pid 2>/dev/null; then echo "still running after Ctrl+Q"; kill $pid; exit 1; fi
  wait $pid
' _ "$bin" "$tmp" || status=$?
echo "--- the program printed:"; cat "$tmp/out.log" || true
[ -f "$XDG_CONFIG_HOME/Bandlayouter/BandlayouterPrefs" ] || { echo "no preferences store"; exit 1; }
exit $status
