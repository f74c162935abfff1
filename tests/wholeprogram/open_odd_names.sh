#!/usr/bin/env bash
# Starts the program with two plots whose file names are not UTF-8 (Latin-1 bytes), as a file
# manager hands over a selection: both are on screen, each in a copy of its own; after Ctrl+Q in
# both, the folder holds the two plots under their own bytes and nothing else.
set -euo pipefail
. "$(dirname "$0")/session.sh"
make_plot="$3"
mkdir "$tmp/plots"
"$make_plot" "$tmp/plots/a.bnx" "$tmp/plots/b.bnx"
first="$(printf 'name_\xff\xfe_\xe9.bnx')"
second="$(printf 'caf\xe9.bnx')"
mv "$tmp/plots/a.bnx" "$tmp/plots/$first"
mv "$tmp/plots/b.bnx" "$tmp/plots/$second"

x_session 120 '
  first="$1"; second="$2"
  cd "$tmp/plots"
  "$bin" "$first" "$second" >"$tmp/out.log" 2>&1 &
  pid=$!
  # The second copy is started by the first with the plot'"'"'s full path, in this check'"'"'s own
  # folder: that names it alone, and leaves the programs of checks running beside this one be.
  copies="$tmp/plots/"
  running() { kill -0 $pid 2>/dev/null || pgrep -f "$copies" >/dev/null; }
  fail() { echo "$1"; import -window root "$tmp/fail.png" 2>/dev/null || true; kill $pid 2>/dev/null || true; pkill -f "$copies" || true; exit 1; }
  one="$(find_window "^name_")" || true
  [ -n "$one" ] || fail "no window showing the first plot"
  two="$(find_window "^caf")" || true
  [ -n "$two" ] || fail "no window showing the second plot beside the first"
  quit_windows "$one" "$two"
  wait $pid
' "$first" "$second"
if [ $status -eq 0 ]; then
  expected="$(printf '%s\n' "$second" "$first" | LC_ALL=C sort)"
  found="$(cd "$tmp/plots" && LC_ALL=C ls -A | LC_ALL=C sort)"
  if [ "$found" != "$expected" ]; then
    echo "the folder holds other files than the two plots:"; printf '%s\n' "$found" | od -c | head; status=1
  fi
fi
exit $status
