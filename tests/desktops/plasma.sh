#!/usr/bin/env bash
# A smoke lane: runs the program inside KDE Plasma 5.27 (plasmashell with its
# system tray and notifications, kded5's StatusNotifierWatcher, kwin_x11) on
# Xvfb, and checks that the icon is registered with Plasma's tray, that the
# start-up notification reaches plasmashell, and that the menu's commands work
# when Plasma's tray calls them. Plasma does not tell where it drew the icon, so
# the menu is driven over com.canonical.dbusmenu and the icon activated over D-Bus,
# as the tray itself does on a click.
#
#   plasma.sh [--probes DIR] PROGRAM
#
# With --probes (the folder of velmora-quiet-probe) the lane also checks that the
# quiet rules' watcher follows Plasma's notification server as it holds
# notifications back and lets them through (its Inhibited property, set while a
# program inhibits them, as the do-not-disturb switch of the notifications
# applet does for Plasma's own).
# Plasma's screen lock (kscreenlocker, started by ksmserver with a full Plasma
# session) is not started in the lane: the lock is not checked here.
#
# With VELMORA_SCREENSHOT_DIR set, a screenshot is kept there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
probes=
if [ "${1:-}" = --probes ]; then probes=$2; shift 2; fi
program=${1:?the program to run}
lane_name=plasma
# shellcheck source=lane.sh
source "$here/lane.sh"
# shellcheck source=x11-session.sh
source "$here/x11-session.sh"

lane_require Xvfb xdpyinfo xprop xdotool import dbus-daemon gdbus plasmashell kded5 kwin_x11
lane_init

start_xvfb
# kded's helpers need DISPLAY when the bus starts them: the bus comes after the X server.
# The bus starts KDE's own services on demand (plasmashell needs the activity
# manager, kglobalaccel...), and no other notification server than plasmashell.
mkdir -p "$lane_dir/services"
cp /usr/share/dbus-1/services/org.kde.*.service "$lane_dir/services/"
start_bus session "$lane_dir/services"
export XDG_CURRENT_DESKTOP=KDE KDE_FULL_SESSION=true KDE_SESSION_VERSION=5 XDG_SESSION_TYPE=x11
start_bg kwin kwin_x11 --replace
wait_until "kwin" 30 x_window_manager_running || lane_abort "kwin_x11 did not start"
start_bg kded5 kded5
wait_until "kded5's StatusNotifierWatcher" 30 bus_has_name session org.kde.StatusNotifierWatcher ||
  lane_abort "kded5 did not start the StatusNotifierWatcher"
start_bg plasmashell plasmashell --no-respawn
wait_until "plasmashell" 60 bus_has_name session org.freedesktop.Notifications ||
  lane_abort "plasmashell did not start (no notification server)"
wait_until "Plasma's tray" 30 sh -c "dbus-send --session --reply-timeout=3000 --print-reply --dest=org.kde.StatusNotifierWatcher \
  /StatusNotifierWatcher org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierWatcher \
  string:IsStatusNotifierHostRegistered | grep -q 'boolean true'" ||
  lane_abort "Plasma's system tray did not register as a StatusNotifierHost"
lane_log "Plasma ready after $((SECONDS - lane_started))s"

# Every notification that reaches the server, as dbus-monitor sees it.
start_bg notifications dbus-monitor --session "interface='org.freedesktop.Notifications',member='Notify'"
notified() { grep -qF "$1" "$lane_dir/notifications.log"; }
server_is_plasmashell() {
  local owner pid
  owner=$(dbus-send --session --reply-timeout=3000 --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.GetNameOwner string:org.freedesktop.Notifications | grep -o '":[^"]*"' | tr -d '"')
  pid=$(dbus-send --session --reply-timeout=3000 --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.GetConnectionUnixProcessID "string:$owner" | grep -o 'uint32 [0-9]*' | cut -d' ' -f2)
  [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = plasmashell ]
}

# The program's item as the tray knows it: "bus-name/path".
item() { sni_items | head -n1; }
icon_registered() { [ -n "$(item)" ]; }
icon_gone() { [ -z "$(item)" ]; }
# look_up_item : where the registered item and its menu are (they stay put while
# the program runs): sets item_service, item_path and menu_path.
look_up_item() {
  local registered
  registered=$(item)
  item_service=${registered%%/*}
  item_path=/${registered#*/}
  menu_path=$(gdbus call --session --dest "$item_service" --object-path "$item_path" \
    --method org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierItem Menu | grep -o "'/[^']*'" | tr -d "'")
}
# menu_entries : the menu as the tray reads it, one "ID LABEL" a line ("ID ---" for a separator).
menu_entries() {
  gdbus call --session --dest "$item_service" --object-path "$menu_path" \
    --method com.canonical.dbusmenu.GetLayout -- 0 -1 "['label', 'type']" |
    grep -o "<([0-9]*, {[^}]*}" | while read -r entry; do
      local id=${entry#"<("}
      id=${id%%,*}
      case "$entry" in
        *"'separator'"*) echo "$id ---" ;;
        *) echo "$id $(echo "$entry" | grep -o "'label': <'[^']*'" | sed "s/'label': <'//; s/'$//")" ;;
      esac
    done
}
# menu_read [ID] : the entries under entry ID (the whole menu without one) as
# lane.sh's menu_reads takes them, each submenu read in turn as the tray does.
menu_read() {
  local entry id text
  gdbus call --session --dest "$item_service" --object-path "$menu_path" \
    --method com.canonical.dbusmenu.GetLayout -- "${1:-0}" 1 "['label', 'type', 'enabled', 'children-display']" |
    grep -o "<([0-9]*, {[^}]*}" | while read -r entry; do
      id=${entry#"<("}
      id=${id%%,*}
      case "$entry" in *"'separator'"*) echo '---'; continue ;; esac
      text=$(echo "$entry" | grep -o "'label': <'[^']*'" | sed "s/'label': <'//; s/'$//")
      case "$entry" in *"'submenu'"*) text="$text[$(menu_read "$id" | paste -sd,)]" ;; esac
      case "$entry" in *"'enabled': <false>"*) text="($text)" ;; esac
      echo "$text"
    done
}
menu_labels() { menu_read | paste -sd'|'; }
# menu_click LABEL : what the tray does when the user clicks an entry (the
# default entry's label carries a mark in front).
menu_click() {
  local id
  id=$(menu_entries | grep -E "^[0-9]+ (• )?$1\$" | cut -d' ' -f1)
  [ -n "$id" ] || { lane_log "no menu entry $1"; return 0; }
  gdbus call --session --dest "$item_service" --object-path "$menu_path" \
    --method com.canonical.dbusmenu.Event -- "$id" clicked "<int32 0>" 0 >/dev/null
}
activate_icon() {
  gdbus call --session --dest "$item_service" --object-path "$item_path" \
    --method org.kde.StatusNotifierItem.Activate -- 0 0 >/dev/null
}

# ---- the program
start_program "$program" QT_QPA_PLATFORM=xcb
program_must_start 20 x_window_shown
check_within 20 "the window is shown" x_window_shown
check_within 15 "the icon is registered with Plasma's tray" icon_registered
look_up_item || lane_log "the item's menu was not found"
check "the notification server is plasmashell" server_is_plasmashell
check_within 10 "the start-up notification reaches plasmashell" notified "Right click For Options"
check "the menu the tray reads is Minimize (the default), Maximize, Disable and Exit, then the program's own entries" \
  menu_reads Minimize menu_labels

sleep 1
x_screenshot "$lane_dir/screenshot.png"
save_screenshot "$lane_dir/screenshot.png" "plasma.png"

menu_click Minimize
check_within 5 "the menu's Minimize hides the window into the tray" x_window_hidden
activate_icon
check_within 5 "activating the icon brings the window back" x_window_shown
menu_click Disable
check_within 5 "the menu's Disable switches the chime sound on (saved in settings.ini)" \
  grep -q '^enabled_chime=1' "$lane_dir/program/settings.ini"
if [ -n "$probes" ]; then
  quiet_started=$SECONDS
  server_inhibited() {
    gdbus call --session --dest org.freedesktop.Notifications --object-path /org/freedesktop/Notifications \
      --method org.freedesktop.DBus.Properties.Get org.freedesktop.Notifications Inhibited | grep -q true
  }
  server_free() { ! server_inhibited; }
  start_quiet_probe "$probes/velmora-quiet-probe"
  wait_until "the quiet probe" 10 quiet_probe_says dnd=0 || lane_log "the quiet probe did not start"
  start_bg inhibition gjs "$here/hold-notification-inhibition.js"
  inhibition_pid=$last_pid
  check_within 10 "plasmashell holds notifications back (Inhibited)" server_inhibited
  # plasmashell 5.27 lets an inhibition go within seconds of Inhibit, with the
  # inhibiting program still running, so no chime can be waited for under it
  # here: the lane shows that the quiet rules' watcher, the program's own code,
  # follows Inhibited as plasmashell sets and clears it.
  probe_saw_plasma() { grep -q '^dnd=1 sources=.*plasma' "$lane_dir/quiet-probe.log"; }
  check_within 10 "Plasma's do-not-disturb is seen by the quiet probe (Inhibited)" probe_saw_plasma
  kill "$inhibition_pid"
  check_within 15 "plasmashell lets notifications through once the inhibiting program ends" server_free
  probe_saw_it_end() { grep -A100 '^dnd=1 sources=.*plasma' "$lane_dir/quiet-probe.log" | grep -q '^dnd=0'; }
  check_within 10 "the end of Plasma's do-not-disturb is seen by the quiet probe" probe_saw_it_end
  lane_log "the quiet checks took $((SECONDS - quiet_started))s"
fi

menu_click Exit
program_wait_exit 10
check "the menu's Exit ends the program with status 0 (got: $program_status)" test "$program_status" = 0
check_within 5 "the icon is gone from Plasma's tray" icon_gone

lane_finish
