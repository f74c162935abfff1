#!/usr/bin/env bash
# Starts the program under Xvfb with a fresh configuration, waits for its window titled
# "Stage", quits it with Ctrl+Q and checks that it ended cleanly.
set -euo pipefail
. "$(dirname "$0")/session.sh"

x_session 90 '
  "$bin" >"$tmp/out.log" 2>&1 &
  pid=$!
  fail() { echo "$1"; kill $pid 2>/dev/null || true; exit 1; }
  wid="$(timeout 30 xdotool search --sync --onlyvisible --name "^Stage$" | head -n 1)"
  [ -n "$wid" ] || fail "no window titled Stage"
  quit_windows "$wid"
  wait $pid
'
[ -f "$XDG_CONFIG_HOME/Bandlayouter/BandlayouterPrefs" ] || { echo "no preferences store"; exit 1; }
exit $status
