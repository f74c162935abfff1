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
