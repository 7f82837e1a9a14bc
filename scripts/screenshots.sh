#!/usr/bin/env bash
# Takes screenshots of Velmora Timer in the headless desktop of the tests:
# the main dialog, its window menu, the About box, the Options window and the
# tray menu with its Pause submenu open (XEmbed tray, where the menu is our
# own), as PNG files.
#
#   scripts/screenshots.sh [--language LANG] [BUILD_DIR] [OUT_DIR]
#
# BUILD_DIR holds app/velmora-timer (default build/release); OUT_DIR receives
# dialog.png, window-menu.png, about.png, options.png and tray-menu.png
# (default build/screenshots). With --language (de, ja, pt_BR...) the program
# speaks that language, with its country's formats (de_DE, ja_JP, pt_BR), and
# the pictures are main-dialog-LANG.png, window-menu-LANG.png, about-LANG.png,
# options-LANG.png and tray-menu-LANG.png. The windows are found by the
# program's window class and the menus worked by their order, not by titles or
# mnemonics, so every language takes the same way.
# Needs the desktop packages of scripts/install-deps.sh (xvfb, dbus, dunst, trayer,
# xdotool, imagemagick).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [ "${1:-}" != "--inside" ]; then
  language=""
  if [ "${1:-}" = "--language" ]; then
    language=$2
    shift 2
  fi
  build=$(cd "${1:-$root/build/release}" && pwd)
  mkdir -p "${2:-$root/build/screenshots}"
  out=$(cd "${2:-$root/build/screenshots}" && pwd)
  exec "$root/tests/desktop/headless-desktop.sh" --timeout 120 -- \
    bash ${SCREENSHOTS_TRACE:+-x} "$0" --inside "$build" "$out" "$language"
fi

# ---- inside the headless desktop
build=$2
out=$3
language=$4
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

wait_for() {  # seconds command...
  local deadline=$((SECONDS + $1)); shift
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || { echo "screenshots: timed out waiting for: $*" >&2; return 1; }
    sleep 0.2
  done
}
picture() {  # picture's name: its file, with the language when one is asked for
  if [ -z "$language" ]; then
    echo "$1.png"
  elif [ "$1" = dialog ]; then
    echo "main-dialog-$language.png"
  else
    echo "$1-$language.png"
  fi
}
shot() {  # window picture
  import -window "$1" "$out/$(picture "$2")"
  echo "screenshots: $out/$(picture "$2")"
}
in_panel() {  # window: true when one of its ancestors is trayer's "panel"
  local w=$1 parent
  for _ in 1 2 3 4 5 6; do
    parent=$(xwininfo -tree -id "$w" | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
    [ -n "$parent" ] && [ "$parent" != 0x0 ] || return 1
    xwininfo -id "$parent" | grep -q '"panel"' && return 0
    w=$parent
  done
  return 1
}
window_besides() {  # windows...: the first visible window of the program with a title, other than these
  local w known
  for w in $(xdotool search --onlyvisible --class '^velmora-timer$'); do
    for known in "$@"; do [ "$w" = "$known" ] && continue 2; done
    [ -n "$(xdotool getwindowname "$w" 2>/dev/null)" ] || continue
    in_panel "$w" && continue
    echo "$w"
    return 0
  done
  return 1
}

trayer --edge bottom --align right --widthtype request --height 24 \
  --SetDockType true --SetPartialStrut true --transparent false >"$work/trayer.log" 2>&1 &
pids+=($!)
wait_for 20 xdotool search --name '^panel$'

# The example values of the help picture; the time zone makes it noon, inside the window.
cat >"$work/settings.ini" <<INI
[settings]
min_min=23
max_min=43
enabled_chime=1
show_tray_pops=1
start_hour=8
start_min=05
end_hour=6
end_min=00
start_pm_check=0
end_pm_check=1
INI
west=$(( $(date -u +%-H) - 12 ))
tz="VLM$( [ $west -lt 0 ] && echo "-$(( -west ))" || echo "+$west" )"
# English as in the United States, as the window speaks of AM and PM; another
# language as in its country (de → de_DE).
locale=en_US
if [ -n "$language" ]; then
  locale=$language
  [[ $locale == *_* ]] || locale=${language}_${language^^}
fi
(cd "$work" && TZ=$tz LANG=$locale.UTF-8 LC_ALL= LANGUAGE=$language ASAN_OPTIONS=detect_leaks=0 \
  exec "$build/app/velmora-timer" >/dev/null 2>&1) &
pids+=($!)

wait_for 30 window_besides
dialog=$(window_besides)
sleep 2
# The start-up notification would cover part of the pictures.
dunstctl close-all 2>/dev/null || true
sleep 0.5
shot "$dialog" dialog

# The tray menu: a right-click on the icon in the panel.
icon=""
for w in $(xdotool search --class velmora-timer); do
  if in_panel "$w"; then icon=$w; fi
done
[ -n "$icon" ] || { echo "screenshots: the tray icon is not in the panel" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$icon")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 3
sleep 1
# Up goes round to the last entry, Options..., and once more to Pause (Resume
# shows only while paused); Right opens its submenu.
xdotool key Up Up Right
sleep 1
# The picture holds the open menus and the icon under them, with a margin.
menus=$(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) "velmora-timer": ("velmora-timer".*/\1/p')
left=$X; top=$Y; right=$((X + WIDTH)); bottom=$((Y + HEIGHT))
for w in $menus; do
  xwininfo -id "$w" | grep -q 'Map State: IsViewable' || continue
  eval "$(xdotool getwindowgeometry --shell "$w")"
  left=$((X < left ? X : left)); top=$((Y < top ? Y : top))
  right=$((X + WIDTH > right ? X + WIDTH : right)); bottom=$((Y + HEIGHT > bottom ? Y + HEIGHT : bottom))
done
screen=$(xdpyinfo | awk '/dimensions:/ {print $2}')
sw=${screen%x*}; sh=${screen#*x}
left=$((left > 16 ? left - 16 : 0)); top=$((top > 16 ? top - 16 : 0))
right=$((right + 16 < sw ? right + 16 : sw)); bottom=$((bottom + 16 < sh ? bottom + 16 : sh))
import -window root -crop "$((right - left))x$((bottom - top))+$left+$top" "$out/$(picture tray-menu)"
echo "screenshots: $out/$(picture tray-menu)"
xdotool key Escape
xdotool key Escape
sleep 0.5

# The window menu: a right-click on the dialog's background.
eval "$(xdotool getwindowgeometry --shell "$dialog")"
xdotool mousemove $((X + 4)) $((Y + 4)) click 3
sleep 1
import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" "$out/$(picture window-menu)"
echo "screenshots: $out/$(picture window-menu)"
# Its last entry, About, opens the About box (Up goes round to it).
xdotool key Up Return
wait_for 20 window_besides "$dialog"
about=$(window_besides "$dialog")
sleep 1
shot "$about" about

xdotool key Escape
wait_for 20 bash -c "! xdotool search --onlyvisible --class '^velmora-timer\$' | grep -qx '$about'"

# The Options window, from the window menu's Options... entry, the one above
# the separator before About.
eval "$(xdotool getwindowgeometry --shell "$dialog")"
xdotool mousemove $((X + 4)) $((Y + 4)) click 3
sleep 1
xdotool key Up Up Return
wait_for 20 window_besides "$dialog"
sleep 1
shot "$(window_besides "$dialog")" options
