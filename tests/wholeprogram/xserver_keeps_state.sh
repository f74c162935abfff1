#!/usr/bin/env bash
# The whole-program checks' X server does not reset when its last client leaves: a mark set on
# the root window by one client is still there for the next.
set -euo pipefail
. "$(dirname "$0")/xserver.sh"
timeout 60 xvfb-run -a -s "$xserver_args" bash -c '
  set -euo pipefail
  xprop -root -f BL_XSERVER_MARK 8s -set BL_XSERVER_MARK kept
  sleep 0.5   # the first client has gone: a server that resets does so now
  for _ in $(seq 1 20); do
    out="$(xprop -root BL_XSERVER_MARK 2>/dev/null)" && break
    sleep 0.1
  done
  echo "${out:-no answer from the X server}"
  case "$out" in *\"kept\"*) exit 0 ;; *) echo "the X server reset between clients"; exit 1 ;; esac
'
