# The set-up every whole-program check shares, sourced with the check's own arguments: the
# program ($1) and the maker of a store in which the licence is accepted ($2). It gives the run a
# temporary folder ($tmp, removed at the end) holding that store, and x_session to run the
# check's X session.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/xserver.sh"
bin="$1"
make_prefs="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export XDG_CONFIG_HOME="$tmp/config"
unset QT_QPA_PLATFORM
"$make_prefs"

# Runs the check's X session: the bash script $2 under Xvfb for at most $1 seconds, with
# `set -euo pipefail`, $bin, $tmp and the functions of find_window.sh at hand, and the further
# arguments given here as its $1, $2, ... Then shows what the program printed (into $tmp/out.log),
# whatever happened and a failure most of all, and keeps the screenshot a failure took
# ($tmp/fail.png). Sets `status` to the session's exit status.
x_session() {
  local seconds="$1" script="$2"
  shift 2
  status=0
  timeout "$seconds" xvfb-run -a -s "$xserver_args" bash -c "set -euo pipefail
bin=\"\$1\"; tmp=\"\$2\"; . \"\$3/find_window.sh\"; shift 3
$script" _ "$bin" "$tmp" "$here" "$@" || status=$?
  echo "--- the program printed:"; cat "$tmp/out.log" || true
  if [ -f "$tmp/fail.png" ]; then
    cp "$tmp/fail.png" "${BL_FAIL_SHOT:-/tmp/$(basename "$0" .sh)_fail.png}"
  fi
}
