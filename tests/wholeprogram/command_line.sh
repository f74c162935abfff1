#!/usr/bin/env bash
# The command line answered on a terminal with no display: --help, -h and --version print their
# answer and end with status 0, an unknown option is named with a short usage and a non-zero
# status; none of them opens a window or touches the preferences.
set -u
bin="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export HOME="$tmp" XDG_CONFIG_HOME="$tmp/config"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

failed=0
# check <expected status: 0 or "fail"> <text the output must hold> <stream: out|err> <arguments...>
check() {
  local want="$1" text="$2" stream="$3"
  shift 3
  timeout 20 "$bin" "$@" >"$tmp/out" 2>"$tmp/err"
  local got=$?
  if [ "$want" = 0 ] && [ "$got" != 0 ]; then
    echo "FAIL: $* ended with $got, not 0"; cat "$tmp/err"; failed=1; return
  fi
  if [ "$want" = fail ] && { [ "$got" = 0 ] || [ "$got" -ge 124 ]; }; then
    echo "FAIL: $* ended with $got, not a plain failure"; cat "$tmp/err"; failed=1; return
  fi
  if ! grep -qF -- "$text" "$tmp/$stream"; then
    echo "FAIL: $* did not print \"$text\" on std$stream:"; cat "$tmp/out" "$tmp/err"; failed=1; return
  fi
  echo "ok: $*"
}

check 0 "--version" out --help
check 0 "Usage:" out -h
check 0 "[files...]" out --help
# The usage line names the program, not the path it was started from.
check 0 "Usage: bandlayouter [options] [files...]" out --help
check 0 "Usage: bandlayouter [options] [files...]" out --help-all
if grep -qF -- "$bin" "$tmp/out"; then
  echo "FAIL: --help-all printed the program's path:"; cat "$tmp/out"; failed=1
fi
check 0 "Bandlayouter 2.9.8.2" out --version
check 0 "--version" out --help-all
# The toolkit's own options are left to it, also in front of the question.
check 0 "Bandlayouter 2.9.8.2" out -platform offscreen --version
check fail "bogus" err --bogus
check fail "Usage: bandlayouter" err --bogus
check fail "bogus" err --bogus "$tmp/plot.bnx"

[ ! -e "$XDG_CONFIG_HOME/Bandlayouter" ] || { echo "FAIL: the preferences were touched"; failed=1; }
exit $failed
