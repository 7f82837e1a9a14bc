#!/usr/bin/env bash
# The full-screen watch with GNOME's real session manager (gnome-session 43,
# its built-in mode, an empty session) where GNOME Shell on Wayland tells
# nothing about windows: applications inhibit through gnome-session-inhibit,
# as players and presentation programs do, and velmora-fullscreen-probe says
# what the watch learns. Runs inside headless-desktop.sh (the private session
# bus); gnome-session gets a private empty system bus, as it will not start
# without one.
#
#   fullscreen_gnome_session_test.sh PROBE
set -euo pipefail
probe=$1
dir=${VELMORA_DESKTOP_DIR:?run me inside headless-desktop.sh}

pids=()
cleanup() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[$i]}" 2>/dev/null || true
    wait "${pids[$i]}" 2>/dev/null || true
  done
}
trap cleanup EXIT
trap 'exit 143' TERM

fail() { echo "FAIL - $*" >&2; for f in "$dir"/gsm.log "$dir"/system-bus.log; do [ -s "$f" ] && tail -n 20 "$f" >&2; done; exit 1; }

has_owner() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}

# ---- a private system bus
cat >"$dir/system.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$dir/system_bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
dbus-daemon --config-file="$dir/system.conf" --nofork --nopidfile >"$dir/system-bus.log" 2>&1 &
pids+=($!)
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$dir/system_bus"

# ---- gnome-session with a session of no components, and no autostart but ours (none)
mkdir -p "$dir/xdg/gnome-session/sessions" "$dir/xdg/autostart"
printf '[GNOME Session]\nName=Velmora test\nRequiredComponents=\n' >"$dir/xdg/gnome-session/sessions/velmora.session"
until [ -S "$dir/system_bus" ]; do sleep 0.05; done
XDG_CONFIG_DIRS="$dir/xdg" XDG_CONFIG_HOME="$dir/xdg" XDG_CURRENT_DESKTOP=GNOME \
  /usr/libexec/gnome-session-binary --builtin --session=velmora --disable-acceleration-check \
  >"$dir/gsm.log" 2>&1 &
gsm=$!
pids+=($gsm)
deadline=$((SECONDS + 30))
until has_owner org.gnome.SessionManager; do
  [ $SECONDS -lt $deadline ] || fail "gnome-session did not take its name on the bus"
  kill -0 "$gsm" 2>/dev/null || fail "gnome-session ended"
  sleep 0.05
done

# ---- the probe, as a program of a Wayland session (no compositor needed: offscreen)
coproc PROBE { ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen WAYLAND_DISPLAY=wayland-velmora-none \
  exec "$probe" 2>"$dir/probe.log"; }
pids+=($PROBE_PID)

# Reads the probe's lines until one is `want`; the previous one must not skip
# over states: every line read before it must be one of `allowed` (a regular
# expression).
expect() {
  local want=$1 allowed=${2:-^$} line
  while IFS= read -r -t 30 line <&"${PROBE[0]}"; do
    [ "$line" = "$want" ] && { echo "ok - $want"; return 0; }
    [[ "$line" =~ $allowed ]] || fail "the probe said \"$line\" waiting for \"$want\""
  done
  fail "the probe did not say \"$want\""
}

expect "fullscreen=0 mechanism=gnome-idle-inhibitor" "^fullscreen=0 mechanism=$"

# An inhibitor of logging out and switching users is no idle inhibitor: the
# next thing the probe says must be the player's.
gnome-session-inhibit --inhibit logout:switch-user --reason "unsaved work" --inhibit-only >/dev/null &
pids+=($!)
deadline=$((SECONDS + 30))
until gnome-session-inhibit --list 2>/dev/null | grep -q "unsaved work"; do
  [ $SECONDS -lt $deadline ] || fail "gnome-session did not list the editor's inhibitor"
  sleep 0.05
done

gnome-session-inhibit --inhibit idle --reason "playing" --app-id velmora-player --inhibit-only >/dev/null &
player=$!
pids+=($player)
expect "fullscreen=1 mechanism=gnome-idle-inhibitor"

# The player ends: gnome-session drops the inhibitors of a client that left the bus.
kill "$player"
expect "fullscreen=0 mechanism=gnome-idle-inhibitor"

# An idle inhibitor again, and then the session manager goes away.
gnome-session-inhibit --inhibit idle --reason "presenting" --inhibit-only >/dev/null &
pids+=($!)
expect "fullscreen=1 mechanism=gnome-idle-inhibitor"
kill "$gsm"
expect "fullscreen=0 mechanism=" "^fullscreen=0 mechanism=gnome-idle-inhibitor$"
