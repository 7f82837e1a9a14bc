# Shared by the lanes on an X server (sourced after lane.sh): Xvfb on a free
# display, and what a user does there with the pointer and the keyboard (xdotool).

# start_xvfb : sets DISPLAY.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$lane_dir/display" \
    >"$lane_dir/xvfb.log" 2>&1 &
  lane_pids+=("$!")
  lane_names+=(Xvfb)
  wait_until "Xvfb" 20 test -s "$lane_dir/display" || lane_abort "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$lane_dir/display")"
  wait_until "the X display" 20 xdpyinfo || lane_abort "the X display $DISPLAY does not answer"
}

x_window_manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# The program's main window, if it is mapped.
x_program_window() { xdotool search --onlyvisible --name '^Velmora Timer$' 2>/dev/null | head -n1; }
x_window_shown() { [ -n "$(x_program_window)" ]; }
x_window_hidden() { [ -z "$(x_program_window)" ]; }

# The window manager's list of windows (task bars, Alt+Tab) holds the program's window.
x_in_client_list() {
  local id
  for id in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-f]*'); do
    xprop -id "$id" WM_NAME 2>/dev/null | grep -q '"Velmora Timer"' && return 0
  done
  return 1
}

x_not_in_client_list() { ! x_in_client_list; }

# x_geometry WINDOW : sets x, y, w and h (the caller's locals) to where the window
# is on the screen; fails if there is no such window (any more).
x_geometry() {
  local geometry
  [ -n "$1" ] && geometry=$(xdotool getwindowgeometry --shell "$1" 2>/dev/null) || return 1
  eval "$(grep -E '^(X|Y|WIDTH|HEIGHT)=' <<<"$geometry" |
    sed 's/^X=/x=/; s/^Y=/y=/; s/^WIDTH=/w=/; s/^HEIGHT=/h=/')"
}

# x_centre WINDOW : prints "X Y", the centre of the window on the screen.
x_centre() {
  local x y w h
  x_geometry "$1" || return 1
  echo "$((x + w / 2)) $((y + h / 2))"
}

# x_click X Y BUTTON [REPEAT] : the pointer comes from elsewhere, as a hand moves
# it, so no tooltip left from the last click is standing over the target.
x_click() {
  xdotool mousemove 640 400 sleep 0.1 mousemove "$1" "$2" sleep 0.2 click --repeat "${4:-1}" --delay 80 "$3"
}

# x_menu_shown PID : the process shows a pop-up menu (Qt marks its pop-ups with
# the KDE override type).
x_menu_shown() {
  local id
  for id in $(xdotool search --all --onlyvisible --pid "$1" 2>/dev/null); do
    xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '_NET_WM_WINDOW_TYPE_\(POPUP\|DROPDOWN\)_MENU\|_KDE_NET_WM_WINDOW_TYPE_OVERRIDE' &&
      return 0
  done
  return 1
}

# x_screenshot FILE
x_screenshot() { import -window root "$1" 2>/dev/null; }
