# The set-up every whole-program check shares, sourced with the check's own arguments: the
# program ($1) and the maker of a store in which the licence is accepted ($2). It gives the run a
# temporary folder ($tmp, removed at the end) holding that store. The check's X session sources
# "$here/find_window.sh" for find_window.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/xserver.sh"
bin="$1"
make_prefs="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export XDG_CONFIG_HOME="$tmp/config"
unset QT_QPA_PLATFORM
"$make_prefs"
