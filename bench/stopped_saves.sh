#!/usr/bin/env bash
# Kills the real program (kill -9) at moments spread over its saves of a large plot, and reads
# every name of the plot and a copy of its file after each kill; then saves the plot once more
# through another of its names and reads them all again.
#
#   bench/stopped_saves.sh BUILD_FOLDER [ITEMS] [MOMENTS]
#
# ITEMS (2000) is the plot's size, MOMENTS (6) the kills for each of four ways of saving: File >
# Save of a plot with one name, File > Save of a plot with a second name (a hard link in another
# folder), and File > Save As of each to a new name. Half the moments are spread from the key
# press to the first file the save writes, half from then to a little past the end of the
# writing, as an uninterrupted save of the same kind takes them (measured first).
# After each kill, every name of the file must open as the whole old plot, the whole new one, or
# a stopped save naming the complete plot, and a copy of the file made alone elsewhere as one of
# those or as a stopped save naming the plot's copy without offering it (it reads nothing outside
# its own folder); the folder renamed, and copied whole elsewhere, must open as the whole old or
# new plot or offer the complete copy beside it, which Restore puts back in the copied folder;
# the next good save, through the other name, must be what every name opens (no older state
# played over it) and leave no copy of a save beside any name. First, the real program opens the
# plot with another plot's journal beside it (a tool killed while writing that plot, this one
# moved over its name), with and without an old whole-mark: neither the plot nor the journal
# may change. Prints one line for each kill and the counts at the end; exits 1 when any kill or
# opening broke a rule. Runs under its own Xvfb; takes some minutes.
set -euo pipefail
build="$(cd "${1:?the build folder}" && pwd)"
items="${2:-2000}"
moments="${3:-6}"
here="$(cd "$(dirname "$0")" && pwd)"
checks="$here/../tests/wholeprogram"
. "$checks/xserver.sh"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export XDG_CONFIG_HOME="$tmp/config"
export BL_RESOURCES="${BL_RESOURCES:-$here/../resources}"
unset QT_QPA_PLATFORM
"$build/bin/make_test_prefs"

status=0
timeout 3600 xvfb-run -a -s "$xserver_args" bash -c '
set -uo pipefail
bin="$1/bin/bandlayouter"; tool="$1/bin/stopped_saves_tool"; tmp="$2"; items="$4"; moments="$5"
. "$3/find_window.sh"
fail() { echo "  (the program: $1)"; }
base="$tmp/base.bnx"
"$tool" make "$base" "$items"
echo "plot: $items items, $(stat -c %s "$base") bytes"
kills=0; whole_old=0; whole_new=0; stopped=0; broken=0; rolled_back=0; leftovers=0
named=0; moved_checks=0; missed=0; foreign=0; changed_by_opening=0

# Another plot (smaller than this one) with the journal a writer killed in it left, moved beside
# the plot; the real program opens the plot and is killed once it is on screen.
"$tool" make "$tmp/small.bnx" 200
for mark in "no whole-mark" "a whole-mark older than the journal, without its hash"; do
  rm -rf "$tmp/F"; mkdir -p "$tmp/F"
  cp "$base" "$tmp/F/plot.bnx"
  [ "$mark" = "no whole-mark" ] || "$tool" oldmark "$tmp/F/plot.bnx"
  cp "$tmp/small.bnx" "$tmp/F/other.bnx"
  "$tool" journal "$tmp/F/other.bnx"
  mv "$tmp/F/other.bnx-journal" "$tmp/F/plot.bnx-journal"
  rm "$tmp/F/other.bnx"
  plot_sum="$(md5sum <"$tmp/F/plot.bnx")"; journal_sum="$(md5sum <"$tmp/F/plot.bnx-journal")"
  "$bin" "$tmp/F/plot.bnx" >"$tmp/out.log" 2>&1 &
  pid=$!
  find_window "^plot\.bnx$" >/dev/null || echo "  no window"
  sleep 3
  kill -9 $pid; wait $pid 2>/dev/null || true
  foreign=$((foreign + 1))
  state="$("$tool" state "$tmp/F/plot.bnx")"
  line="opened with the journal of another plot beside it ($mark): $state"
  if [ "$(md5sum <"$tmp/F/plot.bnx")" != "$plot_sum" ] || [ ! -e "$tmp/F/plot.bnx-journal" ] ||
     [ "$(md5sum <"$tmp/F/plot.bnx-journal")" != "$journal_sum" ] || [ "$state" != "whole 0" ]; then
    changed_by_opening=$((changed_by_opening + 1)); line+="  CHANGED BY OPENING"
  else
    line+=", the file and the journal as they were"
  fi
  echo "$line"
done

# A fresh plot at $tmp/A/plot.bnx, with its second name $tmp/B/other.bnx when $1 is "linked".
fresh() {
  rm -rf "$tmp/A" "$tmp/B" "$tmp/C" "$tmp/D" "$tmp/E" "$tmp/R"
  mkdir -p "$tmp/A" "$tmp/B" "$tmp/C" "$tmp/D"
  cp "$base" "$tmp/A/plot.bnx"
  if [ "$1" = linked ]; then ln "$tmp/A/plot.bnx" "$tmp/B/other.bnx"; fi
}

# Starts the program on $tmp/A/plot.bnx and selects every item and moves it one pixel right.
started() {
  "$bin" "$tmp/A/plot.bnx" >"$tmp/out.log" 2>&1 &
  pid=$!
  wid="$(find_window "^plot\.bnx$")" || { echo "no window"; kill -9 $pid; return 1; }
  sleep 2.5 # the splash fades
  xdotool windowfocus --sync "$wid" key --clearmodifiers ctrl+a Right
  sleep 0.3
}

# Starts the save of kind $1 (save, saveas); the moment the save itself begins is left in t0.
save_keys() {
  if [ "$1" = save ]; then
    t0=$(date +%s%N)
    xdotool key --clearmodifiers ctrl+s
  else
    xdotool key --clearmodifiers ctrl+shift+s
    sleep 1.5 # the file dialog opens with its name field focused
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 10 "$tmp/D/saved-as.bnx"
    t0=$(date +%s%N)
    xdotool key Return
  fi
}

# Whether the save into the folders is over: its file written, nothing of ours beside it.
settled() {
  local target="$1"
  [ -f "$target" ] && [ "$(stat -c %y "$target" 2>/dev/null)" != "$2" ] || return 1
  ! ls -A "$(dirname "$target")" | grep -q "^\.bandlayouter-sav"
}

ms() { echo $(( ($(date +%s%N) - t0) / 1000000 )); }

# Whether the save has begun writing beside $1: a file of its own is there.
writing() { ls -A "$(dirname "$1")" | grep -q "^\.bandlayouter-sav"; }

# The folder $1 ($2: renamed, copied) after a kill: its plot must open whole, or as a stopped save
# offering the complete copy beside it (whole); in a copied folder Restore must then put it back.
moved() {
  local folder="$1" how="$2" state after
  moved_checks=$((moved_checks + 1))
  state="$("$tool" state "$folder/plot.bnx")"
  case "$state" in
    "whole "*) echo "    folder $how: $state"; return ;;
    "stopped $folder/"*"(which"*) ;;
    "stopped $folder/"*)
      if [ "$how" = renamed ]; then echo "    folder $how: $state"; return; fi
      if after="$("$tool" next "$folder/plot.bnx" 2>&1)"; then
        echo "    folder $how: $state; put back and saved: $after"; return
      fi
      state+="; next save: $after" ;;
  esac
  missed=$((missed + 1))
  echo "    folder $how: $state  RESTORE MISSED"
}

# "W E": the ms an uninterrupted save of kind $1 of a plot $2 takes to its first file (W) and
# to its end (E).
calibrate() {
  fresh "$2"
  started || return 1
  local target="$tmp/A/plot.bnx"; [ "$1" = saveas ] && target="$tmp/D/saved-as.bnx"
  local was; was="$(stat -c %y "$target" 2>/dev/null || echo none)"
  save_keys "$1"
  for _ in $(seq 1 30000); do writing "$target" && break; sleep 0.001; done
  local w; w=$(ms)
  for _ in $(seq 1 3000); do settled "$target" "$was" && break; sleep 0.005; done
  echo "$w $(ms)"
  kill -9 $pid 2>/dev/null; wait $pid 2>/dev/null || true
}

# Reads each name given; every one must be whole old (0), whole new (1) or a stopped save.
judge() {
  local name state line ok=1
  for name in "$@"; do
    [ -e "$name" ] || continue
    state="$("$tool" state "$name")"
    line+=" $(basename "$name"): $state;"
    case "$state" in
      "whole 0") whole_old=$((whole_old + 1)) ;;
      "whole 1") whole_new=$((whole_new + 1)) ;;
      "stopped "*"(which"*) ok=0 ;;
      "stopped "*) stopped=$((stopped + 1)) ;;
      "refused “copy.bnx” holds only part of a plot"*"cannot be told to be this plot"*) named=$((named + 1)) ;;
      *) ok=0 ;;
    esac
  done
  [ $ok = 1 ] || { broken=$((broken + 1)); line+=" BROKEN"; }
  echo "   $line"
}

for kind in save saveas; do
  for setup in single linked; do
    times="$(calibrate $kind $setup)" || { echo "$kind $setup: could not start"; continue; }
    read -r w e <<<"$times"
    echo "$kind of a plot with $([ $setup = linked ] && echo two names || echo one name): an uninterrupted save writes its first file at $w ms and ends at $e ms"
    half=$((moments / 2))
    for i in $(seq 0 $((moments - 1))); do
      fresh $setup
      started || continue
      save_keys $kind
      target="$tmp/A/plot.bnx"; [ $kind = saveas ] && target="$tmp/D/saved-as.bnx"
      if [ $i -lt $half ]; then
        delay=$(( w * i / half ))
        into="into the save"
      else
        # from the first file of this save on, whenever it comes to it
        for _ in $(seq 1 30000); do writing "$target" && break; sleep 0.001; done
        t0=$(date +%s%N)
        delay=$(( (e - w) * 12 * (i - half) / (10 * (moments - half > 1 ? moments - half - 1 : 1)) ))
        into="after its first file"
      fi
      while [ "$(ms)" -lt $delay ]; do sleep 0.001; done
      kill -9 $pid; wait $pid 2>/dev/null || true
      kills=$((kills + 1))
      echo "  killed $delay ms $into:"
      cp "$tmp/A/plot.bnx" "$tmp/C/copy.bnx"
      judge "$tmp/A/plot.bnx" "$tmp/B/other.bnx" "$tmp/C/copy.bnx" "$tmp/D/saved-as.bnx"
      # the folder copied whole elsewhere (a backup, a stick), and renamed
      rm -rf "$tmp/E"; cp -a "$tmp/A" "$tmp/E"
      moved "$tmp/E" copied
      mv "$tmp/A" "$tmp/R"
      moved "$tmp/R" renamed
      mv "$tmp/R" "$tmp/A"
      # the next good save, through the other name (or the same one), of what it opens as
      # (a stopped save put back first); then every name must open as that save
      next="$tmp/A/plot.bnx"; [ $setup = linked ] && next="$tmp/B/other.bnx"
      after="$("$tool" next "$next" 2>&1)" || { echo "    next save: $after"; broken=$((broken + 1)); continue; }
      for name in "$tmp/A/plot.bnx" "$tmp/B/other.bnx"; do
        [ -e "$name" ] || continue
        state="$("$tool" state "$name")"
        if [ "$state" != "$after" ]; then
          echo "    after the next save ($after) $(basename "$name") opens as: $state  ROLLED BACK"
          rolled_back=$((rolled_back + 1))
        fi
      done
      left="$(ls -A "$tmp/A" "$tmp/B" | grep "^\.bandlayouter-saved-" || true)"
      if [ -n "$left" ]; then
        echo "    left after the next save: $left"
        leftovers=$((leftovers + 1))
      fi
    done
  done
done
echo "plots opened with the journal of another plot beside them: $foreign; changed by opening: $changed_by_opening"
echo "kills: $kills; names and copies read: whole old $whole_old, whole new $whole_new, stopped offering the complete plot $stopped, copies made alone naming the copy of the plot $named"
echo "kills with a name or copy neither whole nor naming the complete plot: $broken"
echo "folders renamed or copied after a kill: $moved_checks; Restores missed: $missed"
echo "kills after which the next save was not what every name opens: $rolled_back"
echo "kills after which a copy stayed beside a name after the next save: $leftovers"
[ $broken = 0 ] && [ $rolled_back = 0 ] && [ $leftovers = 0 ] && [ $missed = 0 ] && [ $changed_by_opening = 0 ]
' _ "$build" "$tmp" "$checks" "$items" "$moments" || status=$?
exit $status
