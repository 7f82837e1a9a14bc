# Shared by the desktop lanes (sourced, not run): a scratch folder, the processes
# a lane starts and their teardown, private D-Bus buses, the program under test
# in a folder of its own, and the lane's checks.
#
# A lane reports each check as "ok - ..." or "FAIL - ..." and exits non-zero if
# any failed. A desktop that cannot start ends the lane at once with a message
# that names what did not come up: a lane never skips.

lane_name=${lane_name:-desktop}
program_settings=()
lane_kit=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
lane_failures=0
lane_failed=()  # what each failed check said, repeated at the end
lane_pids=()
lane_names=()

lane_log() { echo "[$lane_name] $*" >&2; }

# Ends the lane now: the desktop (or a tool it needs) is not usable.
lane_abort() {
  lane_log "ERROR: $*"
  lane_dump_logs
  exit 1
}

lane_dump_logs() {
  local f
  for f in "$lane_dir"/*.log; do
    [ -s "$f" ] || continue
    lane_log "--- last lines of $(basename "$f")"
    tail -n 15 "$f" >&2
  done
}

lane_require() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 ||
      lane_abort "'$tool' is not installed (run scripts/install-deps.sh)"
  done
}

lane_stop_all() {
  local i pid deadline
  for ((i = ${#lane_pids[@]} - 1; i >= 0; i--)); do
    kill -TERM "${lane_pids[$i]}" 2>/dev/null || true
  done
  deadline=$((SECONDS + 5))
  for ((i = ${#lane_pids[@]} - 1; i >= 0; i--)); do
    pid=${lane_pids[$i]}
    while kill -0 "$pid" 2>/dev/null && [ $SECONDS -lt $deadline ]; do sleep 0.05; done
    if kill -0 "$pid" 2>/dev/null; then
      lane_log "${lane_names[$i]} ($pid) did not stop; killing it"
      kill -KILL "$pid" 2>/dev/null || true
    fi
    wait "$pid" 2>/dev/null || true
  done
  [ -n "${VELMORA_KEEP_LANE_DIR:-}" ] || rm -rf "$lane_dir"
}

lane_init() {
  lane_dir=$(mktemp -d "${TMPDIR:-/tmp}/velmora-$lane_name.XXXXXX")
  mkdir -p "$lane_dir/runtime" "$lane_dir/home"
  chmod 700 "$lane_dir/runtime"
  export XDG_RUNTIME_DIR="$lane_dir/runtime" HOME="$lane_dir/home"
  export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
  unset DISPLAY WAYLAND_DISPLAY SWAYSOCK DBUS_SESSION_BUS_ADDRESS XDG_CURRENT_DESKTOP XDG_SESSION_TYPE \
    QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME DESKTOP_SESSION || true
  trap lane_stop_all EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
  lane_started=$SECONDS
}

# start_bg NAME command... : runs a command in the background, its output in NAME.log.
start_bg() {
  local name=$1; shift
  "$@" </dev/null >"$lane_dir/$name.log" 2>&1 &
  lane_pids+=("$!")
  lane_names+=("$name")
  last_pid=$!
}

# wait_until WHAT SECONDS command... : polls until the command succeeds.
wait_until() {
  local what=$1 limit=$2; shift 2
  local deadline=$((SECONDS + limit))
  until "$@" >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

# output_within SECONDS command... : prints the command's output once it succeeds
# with some; fails if it has not within the time.
output_within() {
  local limit=$1 out deadline; shift
  deadline=$((SECONDS + limit))
  until out=$("$@" 2>/dev/null) && [ -n "$out" ]; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
  echo "$out"
}

lane_fail() {
  echo "FAIL - $1"
  lane_failed+=("$1")
  lane_failures=$((lane_failures + 1))
}

# check WHAT command... : one check, now.
check() {
  local what=$1; shift
  if "$@" >/dev/null 2>&1; then
    echo "ok - $what"
  else
    lane_fail "$what"
  fi
}

# check_within SECONDS WHAT command... : one check that may take a while to hold.
check_within() {
  local limit=$1 what=$2; shift 2
  if wait_until "$what" "$limit" "$@"; then
    echo "ok - $what"
  else
    lane_fail "$what (not within ${limit}s)"
  fi
}

lane_finish() {
  lane_log "finished in $((SECONDS - lane_started))s with $lane_failures failed check(s)"
  if [ "$lane_failures" -gt 0 ]; then
    lane_dump_logs
    # Again after the logs, where the end of a long output shows them.
    printf '[%s] failed: %s\n' "$lane_name" "${lane_failed[@]}"
    exit 1
  fi
  exit 0
}

# ---- D-Bus

# sni_items : the items the session's StatusNotifierWatcher lists, one a line.
sni_items() {
  dbus-send --session --reply-timeout=3000 --print-reply --dest=org.kde.StatusNotifierWatcher \
    /StatusNotifierWatcher org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierWatcher \
    string:RegisteredStatusNotifierItems 2>/dev/null | grep -o 'string "[^"]*"' | sed 's/^string "//; s/"$//'
}

bus_has_name() {
  dbus-send --"$1" --reply-timeout=3000 --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$2" 2>/dev/null | grep -q 'boolean true'
}

# start_bus session|system [SERVICE_DIR] [NAME] : a private bus; sets
# DBUS_SESSION_BUS_ADDRESS or DBUS_SYSTEM_BUS_ADDRESS. Without SERVICE_DIR the bus
# starts no service on demand. NAME tells apart two buses of a kind.
start_bus() {
  local kind=$1 services=${2:-} name=${3:-$1-bus}
  local socket="$lane_dir/$name"
  {
    echo '<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"'
    echo ' "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">'
    echo "<busconfig><type>$kind</type><listen>unix:path=$socket</listen><auth>EXTERNAL</auth>"
    [ -z "$services" ] || echo "<servicedir>$services</servicedir>"
    echo '<policy context="default"><allow user="*"/><allow own="*"/>'
    echo '<allow send_destination="*" eavesdrop="true"/><allow receive_sender="*"/><allow eavesdrop="true"/>'
    echo '</policy></busconfig>'
  } >"$lane_dir/$name.conf"
  start_bg "$name" dbus-daemon --config-file="$lane_dir/$name.conf" --nofork --nopidfile
  local address="unix:path=$socket"
  if [ "$kind" = system ]; then
    export DBUS_SYSTEM_BUS_ADDRESS=$address
  else
    export DBUS_SESSION_BUS_ADDRESS=$address
  fi
  wait_until "the $kind bus" 10 bus_has_name "$kind" org.freedesktop.DBus ||
    lane_abort "the private $kind bus did not start"
}

# ---- the program under test

# start_program PROGRAM [NAME=VALUE...] : starts it in a folder of its own whose
# settings.ini chimes all day, without sound, with its notification, between 0 and
# 1 minute apart (its random numbers start from a fixed seed: the first chime
# comes well within a minute). The lane's program_settings (key=value, one an
# element) are added to that settings.ini.
start_program() {
  local program=$1; shift
  mkdir -p "$lane_dir/program"
  printf '%s\r\n' '[settings]' min_min=0 max_min=1 enabled_chime=0 show_tray_pops=1 \
    start_hour=12 start_min=00 end_hour=12 end_min=00 start_pm_check=0 end_pm_check=0 \
    "${program_settings[@]}" >"$lane_dir/program/settings.ini"
  (cd "$lane_dir/program" &&
    exec env LSAN_OPTIONS="suppressions=$lane_kit/third-party-leaks.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
      ASAN_OPTIONS="fast_unwind_on_malloc=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}" \
      "$@" "$program") </dev/null >"$lane_dir/program.log" 2>&1 &
  program_pid=$!
  lane_pids+=("$program_pid")
  lane_names+=("the program")
}

# A program that ended but is not yet reaped still answers kill -0: look at its state.
program_running() {
  kill -0 "$program_pid" 2>/dev/null && ! grep -q "^[0-9]* ([^)]*) Z" "/proc/$program_pid/stat" 2>/dev/null
}

program_stopped() { ! program_running; }

# program_wait_exit SECONDS : waits for the program to end; sets program_status to
# its exit status ("still running" if it did not end in time).
program_wait_exit() {
  program_status="still running"
  wait_until "the program to end" "$1" program_stopped || return 0
  program_status=0
  wait "$program_pid" || program_status=$?
}

# save_screenshot FILE NAME : keeps a screenshot in VELMORA_SCREENSHOT_DIR when set.
save_screenshot() {
  [ -s "$1" ] || { lane_log "no screenshot was taken"; return 1; }
  if [ -n "${VELMORA_SCREENSHOT_DIR:-}" ]; then
    mkdir -p "$VELMORA_SCREENSHOT_DIR"
    cp "$1" "$VELMORA_SCREENSHOT_DIR/$2"
    lane_log "screenshot: $VELMORA_SCREENSHOT_DIR/$2"
  fi
}

# program_must_start SECONDS command... : waits for the program's window (the
# command checks it); ends the lane if the program died on the way.
program_must_start() {
  local limit=$1; shift
  wait_until "the program's window" "$limit" "$@" && return 0
  program_running || lane_abort "the program ended at start-up"
  return 0
}

# ---- the program's tray menu
#
# A lane reads the menu as its desktop shows it, into one line: the entries
# joined by "|", "---" for a separator, "(LABEL)" for an entry that cannot be
# picked, "LABEL[ENTRY,...]" for a submenu; the default entry's label has "• "
# in front. The six classic entries come first, then the program's own: a
# separator, the line that tells what comes next (never to be picked), the
# Pause submenu and Options... (Resume is there only while paused).

# classic_menu DEFAULT : the six classic entries with DEFAULT (Minimize or Maximize) the default.
classic_menu() {
  case "$1" in
    Minimize) echo '• Minimize|Maximize|---|Disable|---|Exit' ;;
    Maximize) echo 'Minimize|• Maximize|---|Disable|---|Exit' ;;
  esac
}
own_menu_pattern='^\|---\|\([^|()]+\)\|Pause\[15 minutes,30 minutes,1 hour,2 hours,Until the next period\]\|Options\.\.\.$'
# menu_is DEFAULT MENU : MENU (as read above) is the classic six entries with
# DEFAULT the default, followed by the program's own entries.
menu_is() {
  local classic
  classic=$(classic_menu "$1")
  [ -n "$classic" ] && [ "${2:0:${#classic}}" = "$classic" ] && [[ ${2:${#classic}} =~ $own_menu_pattern ]]
}
# menu_reads DEFAULT command... : the command prints the menu as read above, and it is right.
menu_reads() {
  local default=$1 menu; shift
  menu=$("$@" 2>/dev/null) || return 1
  echo "$menu" >"$lane_dir/menu-read.log"  # shown with the logs when a check fails
  menu_is "$default" "$menu"
}

# ---- the quiet rules, as the program's record (chimes.csv) tells them
#
# chime_notifications tells how many chime notifications the desktop's
# notification server has had so far: by default the Notify calls that
# watch_notify_calls saw; a lane whose server keeps a log may read that. A check
# switches the desktop's state on, waits until the program's watchers see it (a
# probe, or the desktop's own word), and then:
#   check_chime_passes_silently "do not disturb" "Xfce's do-not-disturb"
# which marks where things stand once the program itself says it is quiet;
# switches the state off, calls quiet_mark, and:
#   check_chime_comes_again "Xfce's do-not-disturb is off"
# With min_min=0 max_min=1 a chime falls due within a minute.

# watch_notify_calls : every Notify call that reaches the session's notification
# server, as dbus-monitor sees it.
watch_notify_calls() {
  start_bg notify-calls dbus-monitor --session "interface='org.freedesktop.Notifications',member='Notify'"
}
chime_notifications() { grep -c 'string "Velmora Chime"' "$lane_dir/notify-calls.log" 2>/dev/null || true; }

record_lines() { if [ -f "$lane_dir/program/chimes.csv" ]; then wc -l <"$lane_dir/program/chimes.csv"; else echo 0; fi; }
# The record's lines after the mark whose chime fell due after the mark's second
# (a line is written a little after its chime), without the line ends of a
# Windows-style file.
record_since_mark() {
  local line
  tail -n +$((quiet_record_mark + 1)) "$lane_dir/program/chimes.csv" 2>/dev/null | tr -d '\r' |
    while IFS= read -r line; do
      [ "$(date -d "${line%%,*}" +%s 2>/dev/null || echo 0)" -gt "$quiet_mark_time" ] && echo "$line"
    done
}

# quiet_mark : where the record, the clock and the notification server stand now.
quiet_mark() {
  quiet_record_mark=$(($(record_lines) > 0 ? $(record_lines) - 1 : 0))
  quiet_mark_time=$(date +%s)
  quiet_notified_mark=$(chime_notifications)
}

# start_quiet_probe PROBE : velmora-quiet-probe in the background, in the
# program's session; quiet_probe_says STATE : its last word on the state is
# STATE ("dnd=1", "locked=0").
start_quiet_probe() { start_bg quiet-probe "$1"; }
quiet_probe_says() { grep "^${1%%=*}=" "$lane_dir/quiet-probe.log" 2>/dev/null | tail -n 1 | grep -q "^$1"; }

# program_menu_has TEXT : the tray menu the program exports (com.canonical.dbusmenu)
# has an entry TEXT, read as a host reads it: the program's own word on what
# comes next ("Quiet: full screen", "Next chime at 10:44").
program_menu_has() {
  local item menu
  item=$(dbus-send --session --reply-timeout=3000 --print-reply --dest=org.freedesktop.DBus \
    /org/freedesktop/DBus org.freedesktop.DBus.ListNames 2>/dev/null |
    grep -o "org\.kde\.StatusNotifierItem-$program_pid-[0-9]*" | head -n 1)
  [ -n "$item" ] || return 1
  menu=$(dbus-send --session --reply-timeout=3000 --print-reply --dest="$item" /StatusNotifierItem \
    org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierItem string:Menu 2>/dev/null |
    grep -o 'object path "[^"]*"' | sed 's/^object path "//; s/"$//')
  [ -n "$menu" ] || return 1
  dbus-send --session --reply-timeout=3000 --print-reply --dest="$item" "$menu" \
    com.canonical.dbusmenu.GetLayout int32:0 int32:1 array:string:label 2>/dev/null |
    grep -qF "string \"$1\""
}

passed_silently_since_mark() { record_since_mark | grep -q ",passed silently,$1\$"; }
only_silent_since_mark() { ! chimed_since_mark; }
chimed_since_mark() { record_since_mark | grep -v '^time,\|,passed silently,' | grep -q .; }

# check_chime_passes_silently REASON WHAT : since the mark a chime fell due and
# passed silently for REASON, and no chime notification reached the server.
check_chime_passes_silently() {
  local reason=$1 what=$2
  # A probe sees the state a moment before the program may: a chime due in
  # between is not yet the program's to hold back.
  check_within 10 "$what: the program's tray menu says \"Quiet: $reason\"" program_menu_has "Quiet: $reason"
  quiet_mark
  check_within 75 "$what: a chime passes silently (\"passed silently,$reason\" in chimes.csv)" \
    passed_silently_since_mark "$reason"
  check "$what: nothing but silent chimes were recorded meanwhile" only_silent_since_mark
  check "$what: no chime notification reached the notification server meanwhile" \
    test "$(chime_notifications)" = "$quiet_notified_mark"
}

# check_chime_comes_again WHAT : since the mark a chime was recorded as sounded or
# shown, and its notification reached the server.
check_chime_comes_again() {
  local what=$1
  check_within 75 "$what: the next chime is no longer silent (chimes.csv)" chimed_since_mark
  notified_since_mark() { [ "$(chime_notifications)" -gt "$quiet_notified_mark" ]; }
  check_within 10 "$what: its notification reaches the notification server" notified_since_mark
}
