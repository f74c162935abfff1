# Sourced inside a whole-program check's X session.
# The id of a visible window whose title matches $1. Windows come and go meanwhile, so it asks
# again until one is found, for up to 30 seconds.
find_window() {
  for _ in $(seq 1 120); do
    xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 && return 0
    sleep 0.25
  done
  return 1
}

# Whether the program is still up; a check whose program starts copies of itself asks after them too.
running() { kill -0 "$pid" 2>/dev/null; }

# Quits each window given with Ctrl+Q, then waits up to 10 seconds for the program to end. A
# key pressed while a busy machine is still settling a window's focus can be lost on the way, so
# a window still on screen after that wait gets its Ctrl+Q once more, as a user would press it
# again, and the program has another 10 seconds. The check defines `fail` (and `running` where
# the default does not do).
quit_now() {
  local round wid
  for round in 1 2; do
    for wid in "$@"; do
      if [ "$round" -eq 1 ] || xdotool getwindowname "$wid" >/dev/null 2>&1; then
        [ "$round" -eq 1 ] || echo "window $wid still open after Ctrl+Q: pressing it again"
        xdotool windowfocus --sync "$wid" key --clearmodifiers ctrl+q || true
      fi
    done
    for _ in $(seq 1 100); do
      running || return 0
      sleep 0.1
    done
  done
  fail "still running after Ctrl+Q${2:+ in every window}"
}

# The same, after the splashes have faded.
quit_windows() {
  sleep 2
  quit_now "$@"
}

# Fails (through the check's `fail`) unless window $1, with the frame its manager gave it, lies
# whole on a screen $3 x $4: title bar included. $2 names it in the messages. Leaves the
# window's height in `h`.
frame_on_screen() {
  local info x y w left right top bottom
  info="$(xwininfo -id "$1")"
  y=$(sed -n "s/.*Absolute upper-left Y: *//p" <<<"$info")
  x=$(sed -n "s/.*Absolute upper-left X: *//p" <<<"$info")
  w=$(sed -n "s/^ *Width: *//p" <<<"$info")
  h=$(sed -n "s/^ *Height: *//p" <<<"$info")
  read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed "s/.*= *//; s/,//g")
  echo "$2: window ${w}x${h} at $x,$y; frame left $left right $right top $top bottom $bottom"
  [ "$top" -gt 0 ] || fail "$2: the window manager gave the window no frame"
  [ $((y - top)) -ge 0 ] || fail "$2: the title bar is off the top of the screen (frame at $((y - top)))"
  [ $((y + h + bottom)) -le "$4" ] || fail "$2: the window ends at $((y + h + bottom)), past the screen bottom"
  [ $((x - left)) -ge 0 ] && [ $((x + w + right)) -le "$3" ] || fail "$2: the window is off the side of the screen"
}

# Starts a window manager (openbox) and waits until it owns the screen; its pid is left in `wm`.
start_window_manager() {
  openbox >"$tmp/wm.log" 2>&1 &
  wm=$!
  for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
    sleep 0.1
  done
}
