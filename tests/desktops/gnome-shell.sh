#!/usr/bin/env bash
# Runs the program inside a real GNOME Shell 43, headless, and checks what the
# user sees, driving the shell as a user would: the top bar's indicator through a
# virtual pointer, the window through the shell's own minimise, activate and close.
#
#   gnome-shell.sh --session wayland|x11 --appindicator on|off [--probes DIR] PROGRAM
#
# wayland: gnome-shell --headless --wayland with a virtual monitor (the program
#          runs as a Wayland client); x11: gnome-shell --x11 --replace on Xvfb.
# --appindicator on enables gnome-shell-extension-appindicator (the tray);
# off is Debian's default GNOME: no tray at all.
#
# The shell gets a private empty system bus (with /run/systemd/seats present it
# looks for logind and would abort without one) and a private session bus that
# starts only GNOME's own helpers. A test-only extension (gnome-test-access@...)
# opens org.gnome.Shell.Eval, through which the checks ask the shell.
# With --probes (the folder of velmora-quiet-probe) the lane also checks the quiet
# rules in the shell: a chime passes silently while GNOME's do-not-disturb is on
# (show-banners, as the message tray's switch sets it) and while the shell's own
# lock screen is up (org.gnome.ScreenSaver.Lock). The shell serves
# org.gnome.ScreenSaver only where a display manager answers: a stand-in for
# GDM's version (gnome-display-manager.js) is put on the private system bus.
# With VELMORA_SCREENSHOT_DIR set, a screenshot is kept there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

session=wayland
appindicator=on
probes=
while [ $# -gt 1 ]; do
  case "$1" in
    --probes) probes=$2; shift 2 ;;
    --session) session=$2; shift 2 ;;
    --appindicator) appindicator=$2; shift 2 ;;
    *) echo "gnome-shell.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
program=${1:?the program to run}
lane_name="gnome-$session-appindicator-$appindicator"
# shellcheck source=lane.sh
source "$here/lane.sh"
# shellcheck source=x11-session.sh
source "$here/x11-session.sh"

lane_require gnome-shell gjs gdbus dbus-daemon
[ "$session" = wayland ] || lane_require Xvfb xdpyinfo
lane_init

# ---- the shell's settings, its extensions and its helpers
extensions="'test-access@velmora.tests'"
if [ "$appindicator" = on ]; then
  [ -d /usr/share/gnome-shell/extensions/ubuntu-appindicators@ubuntu.com ] ||
    lane_abort "gnome-shell-extension-appindicator is not installed"
  extensions="$extensions, 'ubuntu-appindicators@ubuntu.com'"
fi
mkdir -p "$XDG_DATA_HOME/gnome-shell/extensions" "$XDG_CONFIG_HOME/glib-2.0/settings"
cp -r "$here/gnome-test-access@velmora.tests" "$XDG_DATA_HOME/gnome-shell/extensions/test-access@velmora.tests"
export GSETTINGS_BACKEND=keyfile
cat >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile" <<KEYS
[org/gnome/shell]
enabled-extensions=[$extensions]
welcome-dialog-last-shown-version='999'
KEYS
quiet_checks=
[ -z "$probes" ] || quiet_checks=1
# The lock screen comes only when the lane locks: never on idle.
[ -z "$quiet_checks" ] || printf '[org/gnome/desktop/session]\nidle-delay=uint32 0\n' \
  >>"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile"
mkdir -p "$lane_dir/services"
for service in org.gnome.Shell.Notifications org.gnome.Shell.CalendarServer org.gnome.ScreenSaver; do
  cp "/usr/share/dbus-1/services/$service.service" "$lane_dir/services/"
done

start_bus system
start_bus session "$lane_dir/services"
if [ -n "$quiet_checks" ]; then
  start_bg display-manager gjs "$here/gnome-display-manager.js"
  wait_until "the display manager's stand-in" 10 bus_has_name system org.gnome.DisplayManager ||
    lane_abort "the display manager's stand-in did not start"
fi

shell_eval() {
  local reply
  reply=$(gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
    --method org.gnome.Shell.Eval "$1" 2>/dev/null) || return 1
  case "$reply" in "(true, '"*) ;; *) return 1 ;; esac
  reply=${reply#"(true, '"}
  reply=${reply%"')"}
  reply=${reply#\"}
  printf '%s\n' "${reply%\"}"
}
# shell_says CALL [VALUE] : the test access call (parentheses may be left out) answers VALUE.
shell_says() {
  local call=$1
  case "$call" in *"("*) ;; *) call="$call()" ;; esac
  [ "$(shell_eval "global.velmoraTest.$call")" = "${2:-true}" ]
}
shell_do() { shell_says "$1" || lane_log "the shell could not do: $1"; }
# open_tray_menu : a right click on the icon, unless its menu is open already
# (a second right click would close it).
open_tray_menu() {
  shell_says menuOpen || shell_do rightClickIcon
  wait_until "the icon's menu" 5 shell_says menuOpen || lane_log "the icon's menu did not open"
}
menu_entries() { shell_eval "global.velmoraTest.menuEntries()"; }
menu_read() { [ -n "$(menu_entries)" ]; }
# The shell updates the menu's entries when the program brings the menu up
# to date as it opens (the default moves between Minimize and Maximize).
menu_still() {
  local earlier now
  earlier=$(menu_entries) && sleep 0.3 && now=$(menu_entries) && [ -n "$now" ] && [ "$earlier" = "$now" ]
}
# pick ENTRY : clicks an entry of the icon's menu and waits for the menu to close.
# A click in the midst of that update is lost and leaves the menu
# open: then the entry is clicked again.
pick() {
  local try
  open_tray_menu
  wait_until "the menu's entries" 5 menu_still || lane_log "the menu's entries kept changing"
  for try in 1 2 3; do
    shell_do "clickMenuEntry(\"$1\")"
    wait_until "the menu to close" 2 shell_says menuOpen false && return 0
    lane_log "the menu stayed open after a click on $1 (try $try)"
  done
}
# shell_screenshot NAME : the shell's own screenshot, kept as NAME.
shell_screenshot() {
  gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell/Screenshot \
    --method org.gnome.Shell.Screenshot.Screenshot false false "$lane_dir/screenshot.png" >/dev/null ||
    lane_log "the shell took no screenshot"
  save_screenshot "$lane_dir/screenshot.png" "$1"
}
# shell_screenshot_top_bar NAME : the top bar's right end (the indicators), kept as NAME.
shell_screenshot_top_bar() {
  local height
  height=$(shell_eval "imports.ui.main.panel.height") || height=32
  gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell/Screenshot \
    --method org.gnome.Shell.Screenshot.ScreenshotArea 880 0 400 "$height" false "$lane_dir/top-bar.png" >/dev/null ||
    lane_log "the shell took no screenshot of its top bar"
  save_screenshot "$lane_dir/top-bar.png" "$1"
}
shell_notified() { shell_eval "global.velmoraTest.notifications()" | grep -qF "$1"; }
# The words the shell shows beside the icon.
icon_label() { shell_eval "global.velmoraTest.iconLabel()"; }
# The label is the clock time of the next chime that the menu's line names.
label_names_next_chime() {
  local line label
  line=$(menu_entries | sed -n 's/.*(Next chime at \([^)]*\)).*/\1/p')
  label=$(icon_label)
  echo "menu: $line, label: $label" >"$lane_dir/label-read.log"
  [ -n "$line" ] && [ "$label" = "$line" ]
}
# "$program" --pause/--resume, in the program's folder, as a user types it.
tell_program() { (cd "$lane_dir/program" && "$program" "$@") >/dev/null 2>&1; }

# ---- the shell
case "$session" in
  wayland)
    start_bg gnome-shell gnome-shell --headless --wayland --no-x11 --virtual-monitor 1280x800
    export XDG_SESSION_TYPE=wayland
    ;;
  x11)
    start_xvfb
    start_bg gnome-shell gnome-shell --x11 --replace
    export XDG_SESSION_TYPE=x11
    ;;
  *) lane_abort "unknown session $session" ;;
esac
export XDG_CURRENT_DESKTOP=GNOME
wait_until "GNOME Shell" 60 shell_says ready ||
  lane_abort "GNOME Shell did not start (or its Eval interface did not open) within 60s"
lane_log "GNOME Shell ready after $((SECONDS - lane_started))s"
if [ "$session" = wayland ]; then
  socket=$(cd "$XDG_RUNTIME_DIR" && ls wayland-? 2>/dev/null | head -n1)
  [ -n "$socket" ] || lane_abort "GNOME Shell made no Wayland socket"
  export WAYLAND_DISPLAY=$socket
fi
shell_do tidy
if [ "$appindicator" = on ]; then
  wait_until "the AppIndicator watcher" 10 bus_has_name session org.kde.StatusNotifierWatcher ||
    lane_abort "the AppIndicator extension did not start its StatusNotifierWatcher"
fi

# ---- the program
start_program "$program"
program_must_start 20 shell_says windowState shown
check_within 20 "the window is shown" shell_says windowState shown
check_within 10 "the start-up notification reaches GNOME's notification server" \
  shell_notified "Velmora Timer: Right click For Options"

if [ "$appindicator" = on ]; then
  check_within 10 "the icon is shown in the top bar" shell_says iconShown
  check_within 10 "beside the icon the shell shows the next chime's clock time" label_names_next_chime
  # The extension reads the item's menu only after it has put the icon up; a
  # right click before that finds an empty menu, which the shell does not open.
  wait_until "the icon's menu to be read" 10 menu_read || lane_log "the shell has not read the icon's menu"
  shell_do rightClickIcon
  check_within 5 "a right click opens the shell's menu of the icon" shell_says menuOpen
  check_within 5 "the menu shows Minimize (the default), Maximize, Disable and Exit, then the program's own entries" \
    menu_reads Minimize menu_entries
  shell_do tidy
  shell_screenshot "gnome-$session-appindicator.png"
  shell_screenshot_top_bar "gnome-$session-top-bar.png"

  pick Minimize
  check_within 5 "the menu's Minimize hides the window into the tray" shell_says windowState gone
  shell_do doubleClickIcon
  check_within 5 "a double click on the icon brings the window back" shell_says windowState shown

  if [ "$session" = x11 ]; then
    shell_do minimizeWindow
    check_within 5 "minimising the window hides it into the tray" shell_says windowState gone
    open_tray_menu
    check_within 5 "after hiding, the menu's default is Maximize, the program's own entries still after the six" \
      menu_reads Maximize menu_entries
  else
    # A Wayland client is not told that the compositor minimised it, and a window
    # the shell minimised comes back only where the shell grants the activation
    # (the lanes without a tray check that such a window stays in the dock).
    # Here the window goes into the tray through the menu once more.
    pick Minimize
    check_within 5 "the menu's Minimize hides the window into the tray again" shell_says windowState gone
  fi
  pick Maximize
  check_within 5 "the menu's Maximize brings the window back" shell_says windowState shown
  if [ "$session" = wayland ]; then
    # Under Wayland the shell puts a window in front only with an activation
    # token from the click that asked for it. The window either went into the
    # tray (the menu's Minimize: the program maps it afresh) or was minimised by
    # the shell (the title bar's button: the program is not told, and only the
    # token brings it out of the dock); every round trip must bring it to the front.
    round_trips() {
      local hide=$1 back=$2 round
      came_back=0
      shell_says iconShown || return 0  # failed above already
      for round in $(seq 20); do
        case "$hide" in
          tray) pick Minimize; wait_until "the window to go into the tray" 5 shell_says windowState gone ;;
          shell) shell_do minimizeWindow; wait_until "the window in the dock" 5 shell_says windowState minimized ;;
        esac || continue
        case "$back" in
          menu) pick Maximize ;;
          icon) shell_do doubleClickIcon ;;
        esac
        if wait_until "the window in front" 5 shell_says windowFocused; then came_back=$((came_back + 1)); fi
      done
    }
    round_trips tray menu
    check "the menu's Minimize, then its Maximize: the window is in front, 20 times out of 20 (got $came_back)" \
      test "$came_back" = 20
    round_trips shell menu
    check "the title bar's minimise, then the menu's Maximize: the window is in front, 20 times out of 20 (got $came_back)" \
      test "$came_back" = 20
    round_trips tray icon
    check "the menu's Minimize, then a double click on the icon: the window is in front, 20 times out of 20 (got $came_back)" \
      test "$came_back" = 20
  fi

  pick Disable
  check_within 5 "the menu's Disable switches the chime sound on (saved in settings.ini)" \
    grep -q '^enabled_chime=1' "$lane_dir/program/settings.ini"
else
  no_watcher() { ! bus_has_name session org.kde.StatusNotifierWatcher; }
  check "no tray watcher runs (the program cannot show an icon)" no_watcher
  shell_screenshot "gnome-$session.png"

  # Without a tray, a minimised window must stay where the user finds it again.
  shell_do minimizeWindow
  check_within 5 "minimising leaves the window minimised among the shell's windows" \
    shell_says windowState minimized
  check "the minimised window stays in the window switcher (Alt+Tab, dock, overview)" \
    shell_says inWindowSwitcher
  shell_do activateWindow
  check_within 5 "activating it from the window list brings it back" shell_says windowState shown
fi

check_within 75 "the chime's notification reaches GNOME's notification server" \
  shell_notified "Velmora Chime"
if [ "$appindicator" = on ]; then
  check_within 10 "after the chime the label names the next one" label_names_next_chime
  tell_program --pause 15 || lane_log "velmora-timer --pause 15 failed"
  check_within 10 "paused from the command line, the label says Paused" shell_says iconLabel Paused
  tell_program --resume || lane_log "velmora-timer --resume failed"
  check_within 10 "resumed, the label names the next chime again" label_names_next_chime
fi

if [ -n "$quiet_checks" ]; then
  quiet_started=$SECONDS
  watch_notify_calls
  start_quiet_probe "$probes/velmora-quiet-probe"
  wait_until "the quiet probe" 10 quiet_probe_says dnd=0 || lane_log "the quiet probe did not start"

  gsettings set org.gnome.desktop.notifications show-banners false
  check_within 10 "GNOME's do-not-disturb is seen (show-banners)" quiet_probe_says "dnd=1 sources=.*gnome"
  check_chime_passes_silently "do not disturb" "GNOME's do-not-disturb"
  # Do-not-disturb ends as the screen locks: the lane has time for three chimes,
  # the last of which shows that the program chimes again once both are over.
  gsettings set org.gnome.desktop.notifications show-banners true
  gdbus call --session --dest org.gnome.ScreenSaver --object-path /org/gnome/ScreenSaver \
    --method org.gnome.ScreenSaver.Lock >/dev/null 2>&1 || lane_log "org.gnome.ScreenSaver.Lock failed"
  check_within 10 "GNOME's do-not-disturb is seen to end" quiet_probe_says dnd=0
  check_within 15 "the shell shows its lock screen" shell_says screenLocked
  check_within 10 "the screen lock is seen (org.gnome.ScreenSaver)" quiet_probe_says locked=1
  check_chime_passes_silently "screen locked" "The shell's lock screen"
  gdbus call --session --dest org.gnome.ScreenSaver --object-path /org/gnome/ScreenSaver \
    --method org.gnome.ScreenSaver.SetActive false >/dev/null 2>&1 || lane_log "SetActive(false) failed"
  check_within 15 "the shell takes its lock screen away" shell_says screenLocked false
  wait_until "the lock to end" 10 quiet_probe_says locked=0 || lane_log "the probe still sees the lock"
  quiet_mark
  check_chime_comes_again "The screen is unlocked"
  lane_log "the quiet checks took $((SECONDS - quiet_started))s"
  [ "$appindicator" = off ] || wait_until "the icon after the lock" 15 shell_says iconShown ||
    lane_log "the icon did not come back after the lock"
fi

if [ "$appindicator" = on ]; then
  pick Exit
  program_wait_exit 10
  check "the menu's Exit ends the program with status 0 (got: $program_status)" test "$program_status" = 0
  check_within 5 "the icon is gone from the top bar" shell_says iconShown false
else
  shell_do closeWindow
  program_wait_exit 10
  check "closing the window ends the program with status 0 (got: $program_status)" test "$program_status" = 0
fi
check "the window is gone" shell_says windowState gone

lane_finish
