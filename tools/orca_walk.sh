#!/bin/sh
# Walks a stage layout by keyboard alone under the Orca screen reader and prints what Orca said:
# an X server, a D-Bus session with the AT-SPI bus, Orca writing its debug file, the program
# from the build, and the keys from xdotool. Not a CI check (Orca is not among CI's packages):
# run it by hand after a change to what a screen reader reads.
#   tools/orca_walk.sh [build/bin/bandlayouter] [keys-file]
# The keys file holds one xdotool key per line ("KEY*N" presses it N times), or "type:TEXT", or
# "sleep:SECONDS"; without one, the walk below agrees to the licence, places a drum kit, a bass
# amp, two guitar amps, a vocal mic and four wedges from the menus, spreads them with Shift and
# the arrows, walks them with ] and [, deletes one, takes that back (and puts it back and takes
# it back again), then opens the input list and types into it.
set -e
program=${1:-build/bin/bandlayouter}
keys=${2:-}
work=$(mktemp -d)
log=${ORCA_WALK_LOG:-} # keeps Orca's whole debug file there
trap 'rm -rf "$work"' EXIT
if [ -z "$keys" ]; then
    keys=$work/keys
    # Places the item a menu offers (the menu's key, then the keys to the item in it) with
    # Return, then moves it with the keys after "--".
    place() {
        while [ "$1" != -- ]; do
            echo "$1"
            shift
        done
        shift
        printf '%s\n' Return Return "$@"
    }
    {
        printf '%s\n' Tab Tab Return sleep:40
        place alt+p Right -- 'shift+Up*6'
        place alt+a Down Right -- 'shift+Left*8'
        place alt+a Right -- 'shift+Right*8'
        place alt+a Right -- 'shift+Right*4' 'shift+Up*4'
        place alt+m Right -- 'shift+Down*6'
        place alt+o Down Right -- 'shift+Down*10' 'shift+Left*6'
        place alt+o Down Right -- 'shift+Down*10' 'shift+Right*6'
        place alt+o Down Right -- 'shift+Down*4' 'shift+Left*12'
        place alt+o Down Right -- 'shift+Down*4' 'shift+Right*12'
        printf '%s\n' 'bracketright*10' bracketleft Delete ctrl+z ctrl+shift+z ctrl+z \
            alt+w 'Down*3' Return type:Kick sleep:2
    } >"$keys"
fi
HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run
export HOME XDG_CONFIG_HOME XDG_RUNTIME_DIR
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || launcher=/usr/lib/at-spi2-core/at-spi-bus-launcher
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" dbus-run-session -- sh -c '
    launcher=$1 program=$2 keys=$3 work=$4
    "$launcher" --launch-immediately >/dev/null 2>&1 &
    sleep 1
    gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true 2>/dev/null || true
    # There is no sound card: Orca writes what it would say to its debug file, without a
    # speech server (one with no audio output stalls it).
    orca --replace --disable=speech --disable=braille --debug --debug-file="$work/orca.log" >/dev/null 2>&1 &
    orca=$!
    sleep 25
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 &
    app=$!
    sleep 12
    while IFS= read -r k; do
        case $k in
        sleep:*) sleep "${k#sleep:}" ;;
        type:*) xdotool type --delay 120 "${k#type:}"; sleep 1 ;;
        *)
            times=1
            case $k in *\**) times=${k##*\*}; k=${k%\*"$times"} ;; esac
            while [ "$times" -gt 0 ]; do
                echo "KEY $k" >>"$work/orca.log"; xdotool key "$k"; sleep 2
                times=$((times - 1))
            done ;;
        esac
    done <"$keys"
    sleep 2
    kill "$app" "$orca" 2>/dev/null || true
' sh "$launcher" "$program" "$keys" "$work"
[ -z "$log" ] || cp "$work/orca.log" "$log"
grep -E "^KEY |SPEECH OUTPUT: '" "$work/orca.log" | sed -e "s/^.*SPEECH OUTPUT: /  said: /"
