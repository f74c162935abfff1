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

# Quits each window given with Ctrl+Q, then waits up to 10 seconds for the program to end. The
# check defines `fail` (and `running` where the default does not do).
quit_now() {
  for wid in "$@"; do
    xdotool windowfocus --sync "$wid" key --clearmodifiers ctrl+q
  done
  for _ in $(seq 1 100); do
    running || return 0
    sleep 0.1
  done
  fail "still running after Ctrl+Q${2:+ in every window}"
}

# The same, after the splashes have faded.
quit_windows() {
  sleep 2
  quit_now "$@"
}
