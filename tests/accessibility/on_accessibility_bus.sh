#!/bin/sh
# Runs a test program as under a desktop with a screen reader: an X server, a D-Bus session and
# the AT-SPI accessibility bus, so that Qt's bridge is on and the events a reader is sent can be
# heard. Arguments: the bus launcher, then the program and its arguments (a Qt program that
# chooses its own platform is handed "-platform xcb" among them).
set -e
launcher=$1
shift
. "$(dirname "$0")/../wholeprogram/xserver.sh"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 BL_EXPECT_ACCESSIBILITY_BUS=1
exec xvfb-run -a -s "$xserver_args" dbus-run-session -- sh -c '
    launcher=$1
    shift
    "$launcher" --launch-immediately >/dev/null 2>&1 &
    bus=$!
    sleep 1
    status=0
    "$@" || status=$?
    kill "$bus" 2>/dev/null || true
    exit "$status"' sh "$launcher" "$@"
