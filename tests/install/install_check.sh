#!/usr/bin/env bash
# Installs the program into a temporary prefix and checks it as a desktop sees it: the entry
# validates, the icon is there at every size, the plot document type is known by name and by
# contents, and the installed program starts from the prefix and finds its pictures; then the
# uninstall step takes it all away again and leaves no cache that still knows it.
#   install_check.sh <build dir> <app id> <svg icon ON|OFF> <install_probe> <make_test_prefs> <start_and_quit.sh>
#                    <uninstall.cmake> <project version>
set -euo pipefail
build="$1" id="$2" svg="$3" probe="$4" make_prefs="$5" start_and_quit="$6" uninstall="$7" version="$8"
plot_type="application/x-bandlayouter-plot"

for tool in desktop-file-validate update-mime-database xdg-mime mimetype appstreamcli xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (tools/bootstrap.sh installs it)"; exit 1; }
done

tmp="$(mktemp -d)"
# The check's install writes the build's install manifest: the user's own, naming their real
# install, is put back afterwards so that uninstalling still finds it.
manifest="$build/install_manifest.txt"
[ -f "$manifest" ] && cp -p "$manifest" "$tmp/users_manifest.txt"
restore_manifest() {
  if [ -f "$tmp/users_manifest.txt" ]; then cp -p "$tmp/users_manifest.txt" "$manifest"; else rm -f "$manifest"; fi
}
trap 'restore_manifest; rm -rf "$tmp"' EXIT
prefix="$tmp/prefix"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check_file() { [ -f "$prefix/$1" ] || fail "not installed: $1"; }

# Building the program alone makes all that its install takes: the desktop's icon too.
mv "$build/icons" "$tmp/icons.aside"
if ! cmake --build "$build" --target bandlayouter >"$tmp/build.log" 2>&1 || [ ! -d "$build/icons/hicolor" ]; then
  cat "$tmp/build.log"
  fail "building the program alone does not make the icon that the install takes"
  rm -rf "$build/icons"
  mv "$tmp/icons.aside" "$build/icons"
fi

# The run must find its pictures on its own, not through the build's variables.
unset BL_RESOURCES DESTDIR
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 || { cat "$tmp/install.log"; echo "FAIL: cmake --install"; exit 1; }

# ---- The files and where they go ----
check_file bin/bandlayouter
[ -x "$prefix/bin/bandlayouter" ] || fail "bin/bandlayouter is not executable"
for res in EULA.txt BandlayouterDocs.html tuning_up.wav eguitarist.png splashpic.png; do
  check_file "share/bandlayouter/Resources/$res"
done
check_file "share/applications/$id.desktop"
check_file "share/mime/packages/$id.xml"
check_file "share/metainfo/$id.metainfo.xml"

# Every icon size, each PNG exactly as large as its folder says.
png_size() { # width x height from the PNG header
  local b
  read -r -a b < <(od -An -tu1 -j16 -N8 "$1")
  echo "$(( (b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3] ))x$(( (b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7] ))"
}
for side in 16 22 24 32 48 64 128 256; do
  icon="share/icons/hicolor/${side}x${side}/apps/$id.png"
  if [ -f "$prefix/$icon" ]; then
    [ "$(png_size "$prefix/$icon")" = "${side}x${side}" ] || fail "$icon is $(png_size "$prefix/$icon")"
  else
    fail "not installed: $icon"
  fi
done
if [ "$svg" = ON ]; then
  check_file "share/icons/hicolor/scalable/apps/$id.svg"
  grep -q "<svg" "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "the scalable icon is no SVG"
fi

# ---- The desktop entry and the metadata ----
entry="$prefix/share/applications/$id.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the entry"
value() { sed -n "s/^$1=//p" "$entry"; }
[ "$(value GenericName)" = "Stage Plot Editor" ] || fail "GenericName is '$(value GenericName)'"
exec_line="$(value Exec)"
[ -x "$prefix/bin/${exec_line%% *}" ] || fail "Exec names '${exec_line%% *}', which is not installed in bin/"
case "$exec_line" in *%F*) ;; *) fail "Exec does not take the documents (%F): $exec_line" ;; esac
[ "$(value Icon)" = "$id" ] || fail "Icon is '$(value Icon)'"
case ";$(value Categories)" in *";Graphics;"*) ;; *) fail "Categories lack Graphics" ;; esac
case ";$(value MimeType)" in *";$plot_type;"*) ;; *) fail "MimeType lacks $plot_type" ;; esac
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$tmp/appstream.log" 2>&1 ||
  { cat "$tmp/appstream.log"; fail "appstreamcli rejects the metainfo"; }
# A software centre shows the newest release: there is one, and it is this version.
released="$(sed -n 's/.*<release [^>]*version="\([^"]*\)".*/\1/p' "$prefix/share/metainfo/$id.metainfo.xml" | head -1)"
case "$released" in
  "$version" | "$version".*) ;;
  *) fail "the metainfo's newest release is '$released', not version $version" ;;
esac

# ---- The plot document type ----
mkdir -p "$tmp/files"
"$probe" plot "$tmp/files/Gig.bnx" || fail "the program did not save a plot"
"$probe" prefs "$tmp/files/prefs.dat" || fail "the program did not write a preferences store"
cp "$tmp/files/Gig.bnx" "$tmp/files/Gig.dat"         # renamed: known by its contents
for ext in kvq zvq stg bnxm; do cp "$tmp/files/Gig.bnx" "$tmp/files/Gig.$ext"; done
printf 'not a plot\n' >"$tmp/files/notes.dat"
plots=(Gig.bnx Gig.dat Gig.kvq Gig.zvq Gig.stg Gig.bnxm)
others=(prefs.dat notes.dat) # an SQLite file of another kind, and a text file

# expect <how> <command...>: the plots are the plot type, the others are not.
expect_types() {
  local how="$1" f got
  shift
  for f in "${plots[@]}"; do
    got="$("$@" "$tmp/files/$f" 2>/dev/null)"
    [ "$got" = "$plot_type" ] || fail "$how: $f is '$got', not $plot_type"
  done
  for f in "${others[@]}"; do
    got="$("$@" "$tmp/files/$f" 2>/dev/null)"
    [ "$got" != "$plot_type" ] || fail "$how: $f is taken for a plot"
  done
}

# A user's own MIME database holding the installed package, asked as a desktop asks.
data="$tmp/user"
mkdir -p "$data/mime/packages"
cp "$prefix/share/mime/packages/$id.xml" "$data/mime/packages/"
update-mime-database "$data/mime" >/dev/null 2>&1 || fail "update-mime-database rejects the package"
xdg_mime() {
  env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
    XDG_DATA_HOME="$data" xdg-mime query filetype "$1"
}
expect_types "xdg-mime" xdg_mime

# The toolkit's view: Qt's database over the system's types and ours, in one database (Qt
# before 6.5 lets a later folder's magic overrule an earlier one, whatever the priorities).
shared="$tmp/shared"
mkdir -p "$shared/mime/packages"
cp /usr/share/mime/packages/freedesktop.org.xml "$prefix/share/mime/packages/$id.xml" "$shared/mime/packages/"
update-mime-database "$shared/mime" >/dev/null 2>&1 || fail "update-mime-database rejects the packages together"
qt_mime() { XDG_DATA_HOME="$tmp/none" XDG_DATA_DIRS="$shared" "$probe" mime "$1"; }
expect_types "QMimeDatabase" qt_mime
# Without the package the renamed plot is a plain SQLite file: the checks above saw the package.
got="$(XDG_DATA_HOME="$tmp/none" XDG_DATA_DIRS=/usr/share "$probe" mime "$tmp/files/Gig.dat" 2>/dev/null)"
[ "$got" != "$plot_type" ] || fail "the plot type is known without the installed package"

# ---- The installed program starts from the prefix and finds its pictures ----
# The catalogue logs each picture it cannot read; the start-up reads many.
run_installed() {
  QT_LOGGING_RULES="bandlayouter.catalogue.debug=true" "$start_and_quit" "$prefix/bin/bandlayouter" "$make_prefs" \
    >"$1" 2>&1
}
if run_installed "$tmp/run.log"; then
  if grep -q "cannot read" "$tmp/run.log"; then
    grep -m 5 "cannot read" "$tmp/run.log"
    fail "the installed program does not find its pictures"
  fi
else
  cat "$tmp/run.log"
  fail "the installed program did not start and quit cleanly"
fi
# The same run with the pictures moved away must notice it, or the check above proves nothing.
mv "$prefix/share/bandlayouter/Resources" "$prefix/share/bandlayouter/Resources.away"
run_installed "$tmp/run-away.log" || true
grep -q "cannot read" "$tmp/run-away.log" || fail "a run without pictures reports no missing picture"

mv "$prefix/share/bandlayouter/Resources.away" "$prefix/share/bandlayouter/Resources"

# ---- Taking the install away again ----
# The install refreshed the prefix's own caches: they know the entry and the plot type now.
prefix_mime() { XDG_DATA_HOME="$tmp/none" XDG_DATA_DIRS="$prefix/share" "$probe" mime "$1" 2>/dev/null; }
[ "$(prefix_mime "$tmp/files/Gig.bnx")" = "$plot_type" ] || fail "the prefix's MIME cache does not know the plot type"
grep -qs "$id.desktop" "$prefix/share/applications/mimeinfo.cache" ||
  fail "the prefix's desktop-entry cache does not name the entry"
cp "$manifest" "$tmp/manifest.txt"
cmake -DMANIFEST="$tmp/manifest.txt" -P "$uninstall" >"$tmp/uninstall.log" 2>&1 ||
  { cat "$tmp/uninstall.log"; fail "the uninstall step failed"; }
while IFS= read -r file; do
  [ ! -e "$file" ] || fail "left by the uninstall step: $file"
done <"$tmp/manifest.txt"
[ ! -e "$prefix/share/bandlayouter" ] || fail "the uninstall step left the empty folder share/bandlayouter"
[ "$(prefix_mime "$tmp/files/Gig.bnx")" != "$plot_type" ] || fail "the MIME cache still knows the plot type"
! grep -qs "$id.desktop" "$prefix/share/applications/mimeinfo.cache" ||
  fail "the desktop-entry cache still names the removed entry"

if [ "$failures" -gt 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "installed into a prefix: entry, icon, document type and program all check out, and uninstalled"
