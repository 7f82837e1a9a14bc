#!/usr/bin/env bash
# Runs a command inside a private headless desktop and tears the desktop down
# afterwards, also when the command fails or runs out of time.
#
#   headless-desktop.sh [options] [--] command [args...]
#
# Started in this order, each waited for before the next:
#   Xvfb on a free display (-displayfd), unix socket only (with --wayland: sway,
#   headless, started after the bus; with --tray sni its bar is the tray host);
#   a private session bus (dbus-daemon, no service activation) with DISPLAY set;
#   dunst as the notification server (unless --no-notifications);
#   the tray host: --tray sni (our own StatusNotifierWatcher, see --sni-watcher),
#                  --tray xembed (trayer), or --tray none (the default);
#   pulseaudio with a null sink (with --sound).
# The command sees DISPLAY, DBUS_SESSION_BUS_ADDRESS, XDG_RUNTIME_DIR,
# VELMORA_DESKTOP_DIR (a scratch folder of this desktop) and, with --sound,
# PULSE_SERVER. Only the processes started here are stopped, each by its own id.
# A command asked only to list its tests (--gtest_list_tests) runs without a desktop.
#
# Options:
#   --tray sni|xembed|none   tray host to start (default none)
#   --sni-watcher PATH       the velmora-sni-watcher program (or $VELMORA_SNI_WATCHER)
#   --no-notifications       start no notification server
#   --sound                  start pulseaudio with a null sink
#   --timeout SECONDS        stop the command after this long (default 600)
#   --screen WxHxD           Xvfb screen (default 1280x800x24)
#   --wayland                a headless sway instead of Xvfb: the command runs with
#                            QT_QPA_PLATFORM=wayland, WAYLAND_DISPLAY and SWAYSOCK, no DISPLAY
set -euo pipefail

tray=none
notifications=1
sound=0
timeout_s=600
screen=1280x800x24
sni_watcher=${VELMORA_SNI_WATCHER:-}
wayland=0

while [ $# -gt 0 ]; do
  case "$1" in
    --tray) tray=$2; shift 2 ;;
    --sni-watcher) sni_watcher=$2; shift 2 ;;
    --no-notifications) notifications=0; shift ;;
    --sound) sound=1; shift ;;
    --timeout) timeout_s=$2; shift 2 ;;
    --screen) screen=$2; shift 2 ;;
    --wayland) wayland=1; shift ;;
    --) shift; break ;;
    -*) echo "headless-desktop: unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || { echo "headless-desktop: no command given" >&2; exit 2; }

for arg in "$@"; do
  if [ "$arg" = "--gtest_list_tests" ]; then
    exec "$@"
  fi
done

log() { echo "headless-desktop: $*" >&2; }

workdir=$(mktemp -d "${TMPDIR:-/tmp}/velmora-desktop.XXXXXX")
pids=()      # every process started here, in start order
names=()

stop_all() {
  local i pid
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    pid=${pids[$i]}
    if kill -0 "$pid" 2>/dev/null; then
      kill -TERM "$pid" 2>/dev/null || true
    fi
  done
  # Give each a moment to go, then make sure.
  local deadline=$((SECONDS + 5))
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    pid=${pids[$i]}
    while kill -0 "$pid" 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.05; done
    if kill -0 "$pid" 2>/dev/null; then
      log "${names[$i]} ($pid) did not stop; killing it"
      kill -KILL "$pid" 2>/dev/null || true
    fi
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$workdir"
}
trap stop_all EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

started() { pids+=("$1"); names+=("$2"); }

# Polls a condition (a shell command) until it holds; fails after $2 seconds.
wait_for() {
  local what=$1 limit=$2; shift 2
  local deadline=$((SECONDS + limit))
  until "$@" >/dev/null 2>&1; do
    if [ $SECONDS -ge $deadline ]; then
      log "timed out waiting for $what"
      for f in "$workdir"/*.log; do [ -s "$f" ] && { log "--- $f"; tail -n 20 "$f" >&2; }; done
      return 1
    fi
    sleep 0.05
  done
}

name_owned() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}

# ---- X server on a free display
if [ "$wayland" = 0 ]; then
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$workdir/display" \
    >"$workdir/xvfb.log" 2>&1 &
  started $! Xvfb
  wait_for "Xvfb" 20 test -s "$workdir/display"
  export DISPLAY=":$(head -n1 "$workdir/display")"
  wait_for "the X display" 20 xdpyinfo
fi

# ---- a private session bus, started after DISPLAY is known
mkdir -p "$workdir/runtime"
chmod 700 "$workdir/runtime"
export XDG_RUNTIME_DIR="$workdir/runtime"
cat >"$workdir/session.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$workdir/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
dbus-daemon --config-file="$workdir/session.conf" --nofork --nopidfile \
  >"$workdir/dbus.log" 2>&1 &
started $! dbus-daemon
export DBUS_SESSION_BUS_ADDRESS="unix:path=$workdir/bus"
wait_for "the session bus" 20 name_owned org.freedesktop.DBus

# ---- sway, headless, on the bus; with --tray sni its bar hosts the tray
if [ "$wayland" = 1 ]; then
  size=${screen%x*}
  {
    echo "xwayland disable"
    echo "output HEADLESS-1 resolution $size"
    if [ "$tray" = sni ]; then
      echo "bar {"
      echo "  tray_output *"
      echo "  status_command while :; do sleep 3600; done"
      echo "}"
    fi
  } >"$workdir/sway.conf"
  unset SWAYSOCK WAYLAND_DISPLAY DISPLAY || true
  as_user=()
  # sway refuses to run as root: a user namespace makes it an ordinary user.
  [ "$(id -u)" = 0 ] && as_user=(unshare --user --map-user=1000 --map-group=1000)
  WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    "${as_user[@]}" sway -c "$workdir/sway.conf" >"$workdir/sway.log" 2>&1 &
  started $! sway
  wait_for "sway" 20 sh -c 'ls "$XDG_RUNTIME_DIR" | grep -q "^sway-ipc" && ls "$XDG_RUNTIME_DIR" | grep -q "^wayland-[0-9]*$"'
  WAYLAND_DISPLAY=$(ls "$XDG_RUNTIME_DIR" | grep '^wayland-[0-9]*$' | head -n1)
  SWAYSOCK=$XDG_RUNTIME_DIR/$(ls "$XDG_RUNTIME_DIR" | grep '^sway-ipc' | head -n1)
  export WAYLAND_DISPLAY SWAYSOCK
  wait_for "sway's output" 20 swaymsg -t get_outputs
fi

# ---- notification server, started explicitly (the bus activates nothing)
if [ "$notifications" = 1 ]; then
  : >"$workdir/dunstrc"
  dunst -config "$workdir/dunstrc" >"$workdir/dunst.log" 2>&1 &
  started $! dunst
  wait_for "dunst" 20 name_owned org.freedesktop.Notifications
fi

# ---- tray host
case "$tray" in
  none) ;;
  sni)
    if [ "$wayland" = 1 ]; then
      wait_for "the bar's StatusNotifierWatcher" 20 name_owned org.kde.StatusNotifierWatcher
    else
      [ -x "$sni_watcher" ] || { log "--tray sni needs --sni-watcher PATH"; exit 2; }
      "$sni_watcher" >"$workdir/sni-watcher.log" 2>&1 &
      started $! sni-watcher
      wait_for "the StatusNotifierWatcher" 20 name_owned org.kde.StatusNotifierWatcher
    fi
    ;;
  xembed)
    [ "$wayland" = 0 ] || { log "--tray xembed needs X11"; exit 2; }
    trayer --edge bottom --align right --widthtype request --height 24 \
      --SetDockType true --SetPartialStrut true --transparent false \
      >"$workdir/trayer.log" 2>&1 &
    started $! trayer
    wait_for "trayer" 20 sh -c 'xwininfo -root -tree | grep -q "(\"panel\" \"trayer\")"'
    ;;
  *) log "unknown tray host $tray"; exit 2 ;;
esac

# ---- sound server with a null sink
if [ "$sound" = 1 ]; then
  mkdir -p "$workdir/pulse"
  cat >"$workdir/pulse/default.pa" <<PA
load-module module-native-protocol-unix auth-anonymous=1 socket=$workdir/pulse/native
load-module module-null-sink sink_name=velmora_null
set-default-sink velmora_null
PA
  HOME="$workdir" pulseaudio --daemonize=no --exit-idle-time=-1 --system=false \
    --disallow-exit --use-pid-file=false -n -F "$workdir/pulse/default.pa" \
    >"$workdir/pulse.log" 2>&1 &
  started $! pulseaudio
  export PULSE_SERVER="unix:$workdir/pulse/native"
  wait_for "pulseaudio" 20 pactl info
fi

export VELMORA_DESKTOP_DIR="$workdir"
if [ "$wayland" = 1 ]; then
  export QT_QPA_PLATFORM=wayland
else
  unset WAYLAND_DISPLAY || true
  export QT_QPA_PLATFORM=xcb
fi

# ---- the command, with a deadline; it runs in the background so that our traps fire
timeout --signal=TERM --kill-after=10 "$timeout_s" "$@" </dev/null &
cmd=$!
started $cmd "$1"
set +e
wait "$cmd"
status=$?
set -e
[ "$status" = 124 ] && log "command timed out after ${timeout_s}s"
exit "$status"
