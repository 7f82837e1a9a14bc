#!/usr/bin/env bash
# Runs the program inside sway 1.7 (headless wlroots backend, Wayland only) with
# swaybar's tray and mako as the notification server, and checks what the user
# sees. Qt runs on its Wayland platform, as it does in a Wayland session.
#
#   sway.sh --virtual-pointer PATH [--probes DIR] PROGRAM
#
# Headless sway has no input devices: the pointer is our own virtual-pointer
# client (velmora-virtual-pointer). swaybar draws no menus: a right click asks
# the program for its own menu. Qt shows that menu as a window of its own, or,
# once its main window has had the pointer, as a pop-up of the main window that
# sway's tree does not list; the lane finds it either way by what turned white
# on the screen, and picks its entries with the pointer. (Keys from wtype do not
# reach the menu reliably: its arrows and Return closed it without a pick.)
# sway refuses to run as root; it runs in a user namespace as uid 1000.
# With --probes (the folder of velmora-fullscreen-probe) the lane also checks that
# a chime passes silently while a window is full screen (swaymsg fullscreen
# enable; the program asks sway's IPC about the focused window). mako's
# do-not-disturb mode is not told to other programs: the program cannot follow it.
# With VELMORA_SCREENSHOT_DIR set, a screenshot is kept there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

pointer_tool=
probes=
while [ $# -gt 1 ]; do
  case "$1" in
    --probes) probes=$2; shift 2 ;;
    --virtual-pointer) pointer_tool=$2; shift 2 ;;
    *) echo "sway.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
program=${1:?the program to run}
lane_name=sway
# shellcheck source=lane.sh
source "$here/lane.sh"

lane_require sway swaymsg grim mako jq dbus-daemon unshare python3 foot
[ -x "$pointer_tool" ] || lane_abort "the virtual pointer client ($pointer_tool) was not built"
[ -e /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so ] ||
  lane_abort "Qt's Wayland platform is not installed (qt6-wayland)"
lane_init

cp "$here/sway/config.in" "$lane_dir/sway.config"
start_bus session
export WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman
if [ "$(id -u)" = 0 ]; then
  start_bg sway unshare --user --map-user=1000 --map-group=1000 sway -c "$lane_dir/sway.config"
else
  start_bg sway sway -c "$lane_dir/sway.config"
fi
sway_socket() { ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock 2>/dev/null | head -n1; }
wait_until "sway" 20 sway_socket || lane_abort "sway did not start (no IPC socket)"
export SWAYSOCK=$(sway_socket)
wait_until "sway's IPC" 10 swaymsg -t get_version || lane_abort "sway does not answer on its IPC socket"
export WAYLAND_DISPLAY=$(cd "$XDG_RUNTIME_DIR" && ls wayland-? | head -n1)
export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=sway
wait_until "swaybar's tray" 10 bus_has_name session org.kde.StatusNotifierWatcher ||
  lane_abort "swaybar's tray did not start its StatusNotifierWatcher"
start_bg mako mako
wait_until "mako" 10 bus_has_name session org.freedesktop.Notifications || lane_abort "mako did not start"

# The pointer: a co-process that takes one command a line and answers "done".
mkfifo "$lane_dir/pointer.in"
"$pointer_tool" 1280 800 <"$lane_dir/pointer.in" >"$lane_dir/pointer.out" 2>"$lane_dir/pointer.log" &
lane_pids+=("$!"); lane_names+=(virtual-pointer)
exec 7>"$lane_dir/pointer.in"
wait_until "the virtual pointer" 10 grep -q ready "$lane_dir/pointer.out" ||
  lane_abort "the virtual pointer could not be added to sway's seat"
pointer() {
  local answers
  answers=$(grep -c done "$lane_dir/pointer.out" || true)
  echo "$*" >&7
  wait_until "the pointer" 5 sh -c "[ \$(grep -c done '$lane_dir/pointer.out') -gt $answers ]"
}
lane_log "sway ready after $((SECONDS - lane_started))s"

tree() { swaymsg -t get_tree 2>/dev/null; }
# The program's windows: its main window, and its tray menu when a window of its own.
program_windows() { tree | jq -r --argjson pid "$program_pid" '.. | objects | select(.pid? == $pid and (.type == "con" or .type == "floating_con")) | .name // ""'; }
window_shown() { program_windows | grep -qx 'Velmora Timer'; }
window_hidden() { ! window_shown; }
registered_items() { sni_items | grep -c . || true; }
icon_shown() { [ "$(registered_items)" -ge 1 ]; }
icon_gone() { [ "$(registered_items)" -eq 0 ]; }
# mako keeps what it showed: in its history once gone, in its list while shown.
notified() {
  local list
  for list in ListHistory ListNotifications; do
    dbus-send --session --reply-timeout=3000 --print-reply --dest=org.freedesktop.Notifications \
      /fr/emersion/Mako "fr.emersion.Mako.$list" 2>/dev/null | grep -qF "$1" && return 0
  done
  return 1
}
# The bar's tray is at its right end; with one item, the icon is its last square.
icon_click() { pointer move 1266 12 && pointer move 1267 12 && pointer click "$@"; }

# ---- the program's menu on the screen
finder="$here/sway/menu_on_screen.py"
# A still screen: nothing white came or went in a fifth of a second (the last
# menu is gone, the window drawn). Its shot is what the next menu is told from.
screen_still() {
  grim -t ppm "$lane_dir/earlier.ppm" && sleep 0.2 && grim -t ppm "$lane_dir/before.ppm" &&
    ! python3 "$finder" "$lane_dir/earlier.ppm" "$lane_dir/before.ppm" >/dev/null &&
    ! python3 "$finder" "$lane_dir/before.ppm" "$lane_dir/earlier.ppm" >/dev/null
}
# menu_box : prints "X Y WIDTH HEIGHT" of the open menu's face, once it is drawn.
menu_box() {
  grim -t ppm "$lane_dir/menu.ppm" && python3 "$finder" "$lane_dir/before.ppm" "$lane_dir/menu.ppm"
}
# open_menu : a right click on the icon; sets menu_at to the menu's box.
open_menu() {
  menu_at=
  wait_until "a still screen" 5 screen_still || lane_log "the screen did not come to rest"
  icon_click right
  menu_at=$(output_within 5 menu_box)
}
menu_floats() {
  local width height
  read -r _ _ width height <<<"$menu_at"
  [ "$width" -lt 640 ] && [ "$height" -lt 400 ]
}
# The middle of each entry below the menu's top, in Qt's Fusion style and the
# lane's font: Minimize, Maximize, -, Disable, -, Exit. These six come first in
# the menu: the program's own entries below them (-, the next chime, Pause,
# Options...) make the menu taller and wider, but do not move them.
entry_offset() {
  case "$1" in Minimize) echo 10 ;; Maximize) echo 32 ;; Disable) echo 56 ;; Exit) echo 80 ;; esac
}
# choose ENTRY : clicks the entry of the open menu, coming in from its edge.
choose() {
  local x y
  [ -n "$menu_at" ] || { lane_log "no menu is open to choose $1 from"; return 0; }
  lane_log "the menu is at $menu_at (x y width height) for $1"
  read -r x y _ <<<"$menu_at"
  y=$((y + $(entry_offset "$1")))
  pointer move $((x + 20)) "$y" && pointer move $((x + 50)) "$y" && pointer click left
}
# pick ENTRY : opens the menu and chooses the entry.
pick() {
  if open_menu; then
    choose "$1"
  else
    lane_log "the icon's menu did not open for $1"
    grim "$lane_dir/no-menu-for-$1.png" 2>/dev/null || true
  fi
}

# ---- the program
[ -z "$probes" ] || program_settings=(quiet_in_full_screen=1)
start_program "$program" QT_QPA_PLATFORM=wayland
program_must_start 20 window_shown
check_within 20 "the window is shown" window_shown
check_within 10 "the start-up notification reaches mako" notified "Right click For Options"
check_within 10 "swaybar's tray shows the icon (StatusNotifierItem)" icon_shown
check "a right click on the icon opens the program's menu" open_menu
grim "$lane_dir/screenshot.png" 2>/dev/null || lane_log "grim took no screenshot"
save_screenshot "$lane_dir/screenshot.png" "sway.png"
choose Minimize
check_within 5 "the menu's Minimize hides the window into the tray" window_hidden
icon_click left
check_within 5 "a click on the icon brings the window back" window_shown
pick Minimize
check_within 5 "the menu's Minimize hides it again" window_hidden
check "a right click opens the menu while the window is hidden" open_menu
check "that menu floats: it is no tile of the whole screen" menu_floats
choose Maximize
check_within 5 "the menu's Maximize brings the window back" window_shown

pick Disable
check_within 5 "the menu's Disable switches the chime sound on (saved in settings.ini)" \
  grep -q '^enabled_chime=1' "$lane_dir/program/settings.ini"

check_within 75 "the chime's notification reaches mako" notified "Velmora Chime"

if [ -n "$probes" ]; then
  quiet_started=$SECONDS
  watch_notify_calls
  fullscreen_probe_says() { grep '^fullscreen=' "$lane_dir/fullscreen-probe.log" 2>/dev/null | tail -n 1 | grep -q "^$1 "; }
  # What the program's watch sees, from another process.
  start_bg fullscreen-probe env QT_QPA_PLATFORM=wayland "$probes/velmora-fullscreen-probe"
  # A window of another program (a terminal), which the user puts full screen and back.
  start_bg terminal foot --app-id velmora-lane-terminal sleep 600
  terminal_pid=$last_pid
  probe_window='[app_id="^velmora-lane-terminal$"]'
  probe_shown() { tree | jq -e '.. | objects | select(.app_id? == "velmora-lane-terminal")' >/dev/null; }
  wait_until "the terminal's window" 15 probe_shown || lane_log "the terminal's window did not come"
  swaymsg "$probe_window focus" >/dev/null || true
  swaymsg "$probe_window fullscreen enable" >/dev/null || lane_log "swaymsg fullscreen enable failed"
  check_within 10 "a window full screen in sway is seen (sway IPC)" fullscreen_probe_says fullscreen=1
  check_chime_passes_silently "full screen" "A window full screen in sway"
  swaymsg "$probe_window fullscreen disable" >/dev/null || lane_log "swaymsg fullscreen disable failed"
  check_within 10 "the window is seen out of full screen" fullscreen_probe_says fullscreen=0
  quiet_mark
  check_chime_comes_again "The window is out of full screen"
  kill "$terminal_pid"  # the menus are told from the screen: the window goes
  lane_log "the quiet checks took $((SECONDS - quiet_started))s"
fi

pick Exit
program_wait_exit 10
check "the menu's Exit ends the program with status 0 (got: $program_status)" test "$program_status" = 0
check_within 5 "the icon is gone from the bar" icon_gone
check "the program wrote nothing to stderr but the session's own notices" \
  sh -c "! grep -v 'AT-SPI\|^\$' '$lane_dir/program.log'"

lane_finish
