#!/usr/bin/env bash
# Two copies of the program on one preferences store, both started before either saves: B
# saves the stage floor it creates as "Beta"; then A creates another and saves it as "Beta"
# too. A is refused with a message and its Save Stage sheet stays open for another name; the
# store keeps B's floor under "Beta", listed once.
set -euo pipefail
. "$(dirname "$0")/session.sh"
show="$3"

x_session 150 '
  show="$1"
  "$bin" >"$tmp/out.log" 2>&1 &
  pid=$!
  "$bin" >"$tmp/out_b.log" 2>&1 &
  pid_b=$!
  fail() { echo "$1"; import -window root "$tmp/fail.png" 2>/dev/null || true; kill $pid $pid_b 2>/dev/null || true; exit 1; }
  # The id of the visible window of the copy with pid $1 titled $2, once it shows.
  window_of() {
    for _ in $(seq 1 120); do
      xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null | head -n 1 | grep . && return 0
      sleep 0.25
    done
    return 1
  }
  a="$(window_of "$pid" Stage)" || fail "copy A showed no window titled Stage"
  b="$(window_of "$pid_b" Stage)" || fail "copy B showed no window titled Stage"
  sleep 2   # let the splashes fade

  # Ziviziveve > Stage > Create in the copy with pid $1 (window $2), OK on the alignment, the
  # width $3 and depth $4, and "Beta" saved in "Save Stage".
  save_stage() {
    local sheet
    xdotool windowfocus --sync "$2" key --clearmodifiers alt+z
    sleep 0.5
    xdotool key Right Return
    sheet="$(window_of "$1" "Align Stage")" || fail "no Align Stage sheet"
    xdotool windowfocus --sync "$sheet" key Return
    sheet="$(window_of "$1" Create)" || fail "no Create sheet"
    xdotool windowfocus --sync "$sheet"
    xdotool type --delay 20 "$3"
    xdotool key Tab
    xdotool type --delay 20 "$4"
    xdotool key Return
    sheet="$(window_of "$1" "Save Stage")" || fail "no Save Stage sheet"
    xdotool windowfocus --sync "$sheet"
    xdotool type --delay 20 "Beta"
    xdotool key Return
    sleep 1
  }

  save_stage "$pid_b" "$b" 20 12
  theirs="$("$show" Beta)"
  [ "$theirs" != none ] || fail "copy B saved no Beta"
  [ "$("$show" stagefile)" != none ] || fail "copy B listed no stage"
  list="$("$show" stagefile)"

  save_stage "$pid" "$a" 30 20
  [ -n "$(xdotool search --all --onlyvisible --pid "$pid" --name "^Save Stage$" 2>/dev/null)" ] ||
    fail "copy A took the name: its Save Stage sheet closed"
  [ "$("$show" Beta)" = "$theirs" ] || fail "copy B'"'"'s Beta was replaced"
  [ "$("$show" stagefile)" = "$list" ] || fail "the list of stages changed"

  # The refusal answered, A saves its floor under a free name.
  message="$(window_of "$pid" "")" || fail "copy A said nothing"   # a message box has no title
  xdotool windowfocus --sync "$message" key Return
  sheet="$(window_of "$pid" "Save Stage")" || fail "the Save Stage sheet went"
  xdotool windowfocus --sync "$sheet" key ctrl+a
  xdotool type --delay 20 "Hall"
  xdotool key Return
  sleep 1
  [ "$("$show" Hall)" != none ] || fail "copy A could not save its floor under another name"
  [ "$("$show" Beta)" = "$theirs" ] || fail "copy B'"'"'s Beta was replaced"

  # Both plots hold a new floor, so a quit would ask to save them: the copies are ended here.
  kill $pid $pid_b
  wait $pid || true
  wait $pid_b || true
' "$show"
exit $status
