#!/usr/bin/env bash
# Runs the program inside a real Xfce 4.18 desktop (xfwm4, xfce4-panel with its
# notification area, xfce4-notifyd) on Xvfb, and checks what the user sees,
# clicking the panel's icon and picking from its menu with a synthetic pointer and
# keyboard (xdotool).
#
#   xfce.sh --tray sni|xembed [--probes DIR] PROGRAM
#
# The panel's notification area (a wrapper-2.0 process) is at once a
# StatusNotifierWatcher and the XEmbed tray manager. sni: the program shares the
# panel's session bus and shows a StatusNotifierItem; xembed: the program gets a
# session bus of its own where no watcher is seen, so it docks into the XEmbed tray.
# With --probes (the folder of velmora-quiet-probe and velmora-fullscreen-probe)
# the sni lane also checks the quiet rules: a chime passes silently while Xfce's
# do-not-disturb is on (xfconf, as the notifications' settings and the panel's
# plugin switch it) and while a window is full screen under xfwm4.
# With VELMORA_SCREENSHOT_DIR set, a screenshot is kept there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

tray=sni
probes=
while [ $# -gt 1 ]; do
  case "$1" in
    --tray) tray=$2; shift 2 ;;
    --probes) probes=$2; shift 2 ;;
    *) echo "xfce.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
program=${1:?the program to run}
lane_name="xfce-$tray"
# shellcheck source=lane.sh
source "$here/lane.sh"
# shellcheck source=x11-session.sh
source "$here/x11-session.sh"

xfce_libexec=/usr/lib/x86_64-linux-gnu/xfce4
lane_require Xvfb xdpyinfo xprop xdotool import dbus-daemon xfwm4 xfce4-panel
for tool in xfconf/xfconfd notifyd/xfce4-notifyd; do
  [ -x "$xfce_libexec/$tool" ] || lane_abort "$xfce_libexec/$tool is missing (run scripts/install-deps.sh)"
done
lane_init

# ---- the desktop's settings: a fixed panel, notifications logged
channels="$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml"
mkdir -p "$channels"
cp "$here/xfce4-panel.xml" "$channels/"
cat >"$channels/xfce4-notifyd.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-notifyd" version="1.0">
  <property name="notification-log" type="bool" value="true"/>
  <property name="log-level" type="uint" value="1"/>
  <property name="log-level-apps" type="uint" value="0"/>
</channel>
XML

start_xvfb
start_bus session
start_bg xfconfd "$xfce_libexec/xfconf/xfconfd"
wait_until "xfconfd" 10 bus_has_name session org.xfce.Xfconf || lane_abort "xfconfd did not start"
start_bg xfwm4 xfwm4 --compositor=off
wait_until "xfwm4" 15 x_window_manager_running || lane_abort "xfwm4 did not start"
start_bg xfce4-panel xfce4-panel --disable-wm-check
wait_until "the panel's notification area" 20 bus_has_name session org.kde.StatusNotifierWatcher ||
  lane_abort "xfce4-panel's notification area did not start (no StatusNotifierWatcher)"
panel_bus=$DBUS_SESSION_BUS_ADDRESS
wrapper_pid=$(pgrep -n -f "wrapper-2.0 .*systray" || true)
[ -n "$wrapper_pid" ] || lane_abort "the notification area's wrapper-2.0 process was not found"

if [ "$tray" = xembed ]; then
  # The program's own bus, without the panel's watcher: it must dock by XEmbed.
  start_bus session "" program-bus
  # The notification server reads its settings there.
  start_bg program-xfconfd "$xfce_libexec/xfconf/xfconfd"
  wait_until "xfconfd" 10 bus_has_name session org.xfce.Xfconf || lane_abort "xfconfd did not start"
fi
start_bg xfce4-notifyd "$xfce_libexec/notifyd/xfce4-notifyd"
wait_until "xfce4-notifyd" 15 bus_has_name session org.freedesktop.Notifications ||
  lane_abort "xfce4-notifyd did not start"
lane_log "Xfce ready after $((SECONDS - lane_started))s"
export XDG_CURRENT_DESKTOP=XFCE XDG_SESSION_TYPE=x11

notified() { grep -qF "$1" "$XDG_CACHE_HOME/xfce4/notifyd/log" 2>/dev/null; }

registered_items() { DBUS_SESSION_BUS_ADDRESS=$panel_bus sni_items | grep -c . || true; }
# The program's icon window docked in the panel (XEmbed): a small mapped window of
# the program inside the panel's strip at the bottom of the screen.
docked_icon() {
  local id x y w h
  for id in $(xdotool search --all --onlyvisible --pid "$program_pid" 2>/dev/null); do
    x_geometry "$id" || continue
    [ "$w" -le 48 ] && [ "$y" -ge 760 ] && { echo "$id"; return 0; }
  done
  return 1
}
icon_shown() {
  if [ "$tray" = sni ]; then [ "$(registered_items)" -ge 1 ]; else docked_icon >/dev/null; fi
}
icon_gone() {
  if [ "$tray" = sni ]; then [ "$(registered_items)" -eq 0 ]; else ! docked_icon >/dev/null; fi
}
# The notification area's window in the panel's strip (one icon in it). The
# notification area's process also shows the panel's tooltip for the icon (our
# countdown), which stands above the panel while the pointer rests on the icon.
notification_area() {
  local id x y w h
  for id in $(xdotool search --all --onlyvisible --pid "$wrapper_pid" 2>/dev/null); do
    x_geometry "$id" || continue
    [ "$y" -ge 760 ] && { echo "$id"; return 0; }
  done
  return 1
}
# Where the icon is: the notification area or our docked window.
icon_centre() {
  if [ "$tray" = sni ]; then
    x_centre "$(notification_area)"
  else
    x_centre "$(docked_icon)"
  fi
}
# icon_click BUTTON [REPEAT] : clicks the icon. A search of the window tree that
# meets a window going away (a menu or tooltip that just closed) finds nothing,
# so the icon is looked for again until it is found.
icon_click() {
  local at
  at=$(output_within 5 icon_centre) || { lane_log "the icon was not found on the screen"; return 1; }
  # shellcheck disable=SC2086
  x_click $at "$@"
}
# Who draws the icon's menu: the panel for a StatusNotifierItem, the program for XEmbed.
menu_owner() { if [ "$tray" = sni ]; then echo "$wrapper_pid"; else echo "$program_pid"; fi; }
menu_open() { x_menu_shown "$(menu_owner)"; }
# open_menu : a right click on the icon.
open_menu() {
  icon_click 3 && wait_until "the icon's menu" 5 menu_open
}
# pick ENTRY : opens the menu and picks an entry with the keyboard, as its
# position in Minimize, Maximize, -, Disable, -, Exit.
pick() {
  local downs
  case "$1" in Minimize) downs=1 ;; Maximize) downs=2 ;; Disable) downs=3 ;; Exit) downs=4 ;; esac
  open_menu || {
    lane_log "the icon's menu did not open for $1"
    x_screenshot "$lane_dir/no-menu-for-$1.png"
    return 0
  }
  xdotool key --delay 60 $(printf 'Down %.0s' $(seq "$downs")) Return
}

quiet_checks=
[ "$tray" = sni ] && [ -n "$probes" ] && quiet_checks=1
chime_notifications() { grep -c "Velmora Chime" "$XDG_CACHE_HOME/xfce4/notifyd/log" 2>/dev/null || true; }
do_not_disturb() { xfconf-query -c xfce4-notifyd -p /do-not-disturb -n -t bool -s "$1"; }
fullscreen_probe_says() { grep '^fullscreen=' "$lane_dir/fullscreen-probe.log" 2>/dev/null | tail -n 1 | grep -q "^$1 "; }

# ---- the program
[ -z "$quiet_checks" ] || program_settings=(quiet_in_full_screen=1)
start_program "$program" QT_QPA_PLATFORM=xcb
program_must_start 20 x_window_shown
check_within 20 "the window is shown" x_window_shown
check_within 10 "the start-up notification is shown by xfce4-notifyd" notified "Right click For Options"
if [ "$tray" = sni ]; then
  check_within 10 "the panel's notification area shows the icon (StatusNotifierItem)" icon_shown
else
  check_within 10 "the icon is docked in the panel's notification area (XEmbed)" icon_shown
fi

check "a right click on the icon opens its menu" open_menu
x_screenshot "$lane_dir/screenshot.png"
save_screenshot "$lane_dir/screenshot.png" "xfce-$tray.png"
xdotool key Escape

pick Minimize
check_within 5 "the menu's Minimize hides the window into the tray" x_window_hidden
check "the hidden window is off the task list" x_not_in_client_list
if [ "$tray" = sni ]; then
  icon_click 1 || true
  check_within 5 "a click on the icon brings the window back" x_window_shown
else
  icon_click 1 2 || true
  check_within 5 "a double click on the icon brings the window back" x_window_shown
fi

if window=$(output_within 5 x_program_window); then
  xdotool windowminimize "$window"
else
  lane_log "the window was not found to minimise"
fi
check_within 5 "minimising the window hides it into the tray" x_window_hidden
pick Maximize
check_within 5 "the menu's Maximize brings the window back" x_window_shown

pick Disable
check_within 5 "the menu's Disable switches the chime sound on (saved in settings.ini)" \
  grep -q '^enabled_chime=1' "$lane_dir/program/settings.ini"

check_within 75 "the chime's notification is shown by xfce4-notifyd" notified "Velmora Chime"

if [ -n "$quiet_checks" ]; then
  quiet_started=$SECONDS
  start_quiet_probe "$probes/velmora-quiet-probe"
  wait_until "the quiet probe" 10 quiet_probe_says dnd=0 || lane_log "the quiet probe did not start"
  do_not_disturb true
  check_within 10 "Xfce's do-not-disturb is seen (xfconf)" quiet_probe_says "dnd=1 sources=.*xfce"
  check_chime_passes_silently "do not disturb" "Xfce's do-not-disturb"
  # Do-not-disturb ends as a window goes full screen (the probe's own, which asks
  # for it as a player does): the lane has time for three chimes, the last of
  # which shows that the program chimes again once both are over.
  do_not_disturb false
  start_bg fullscreen-probe env QT_QPA_PLATFORM=xcb "$probes/velmora-fullscreen-probe" --full-screen-window
  check_within 10 "Xfce's do-not-disturb is seen to end" quiet_probe_says dnd=0
  check_within 15 "a window full screen under xfwm4 is seen (X11)" fullscreen_probe_says "fullscreen=1"
  check_chime_passes_silently "full screen" "A window full screen under xfwm4"
  # The user leaves full screen with xfwm4's Alt+F11.
  if window=$(output_within 5 xdotool search --onlyvisible --name '^velmora-fullscreen-probe$'); then
    xdotool windowactivate --sync "$window" key --clearmodifiers alt+F11
  fi
  check_within 10 "xfwm4's Alt+F11 takes the window out of full screen" fullscreen_probe_says "fullscreen=0"
  quiet_mark
  check_chime_comes_again "The window is out of full screen"
  lane_log "the quiet checks took $((SECONDS - quiet_started))s"
fi

pick Exit
program_wait_exit 10
check "the menu's Exit ends the program with status 0 (got: $program_status)" test "$program_status" = 0
check_within 5 "the icon is gone from the panel" icon_gone

lane_finish
