#!/usr/bin/env bash
# Installs the Debian packages Velmora Timer needs.
#   install-deps.sh run    what building and running the program need (make run, make install)
#   install-deps.sh        that and everything the tests, benchmarks and the package need
# Only missing packages are installed; a machine that has them all is left alone.
set -euo pipefail

RUN_PACKAGES=(
  # build
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev
  gettext appstream   # the menu entry's and metainfo's translations (msgfmt, AppStream's ITS rules)
  # X11: told when a tray manager takes or leaves the system tray selection
  libxcb-xfixes0-dev
  # Qt on Wayland sessions
  qt6-wayland
  # the chime: libcanberra on the desktop's sound server, and its "bell"
  libcanberra-dev libcanberra-pulse sound-theme-freedesktop
  # GSettings (GIO, GLib): GNOME's do-not-disturb setting and the sound theme's name
  libglib2.0-dev
  # the catalogs of the program's languages (lupdate, lrelease, their CMake
  # functions) and Qt's own, for its standard buttons
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
)

TEST_PACKAGES=(
  # the icon's rendering checks
  librsvg2-bin
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev clang
  python3   # the idle benchmark's driver (scripts/idle-bench.py)
  # a headless desktop for the tests that need one
  xvfb xauth dbus-daemon dbus-bin dunst trayer x11-utils xdotool imagemagick
  pulseaudio pulseaudio-utils sox tzdata fonts-dejavu-core
  # the dialog's layout is tested in the Adwaita styles, with GNOME's platform theme and font
  adwaita-qt6 qt6-gtk-platformtheme fonts-cantarell
  # a screen reader's view of the running program: the accessibility bus and its Python client
  at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  # a headless Wayland compositor for the Wayland tests
  sway
  # checks of the autostart entry: desktop-file-validate, and gio to launch it as GNOME's session does
  desktop-file-utils
  libglib2.0-bin
  # the Debian package (make deb) and its checks: lintian, AppStream, desktop entry, manual page
  debhelper dpkg-dev fakeroot lintian appstream man-db
  # a window manager for the tests of how the window starts (minimised or shown)
  xfwm4
  # do-not-disturb as Xfce and GNOME keep it: xfconfd, and GSettings on dconf
  xfconf dconf-service dconf-gsettings-backend gsettings-desktop-schemas
  # GNOME's session manager and its inhibit tool, for the full-screen watch's idle inhibitors
  gnome-session-bin
  # the languages' tests: their locales (localedef) and Japanese and Chinese fonts
  locales fonts-wqy-microhei fonts-ipafont-gothic
)

# Real desktops for the tests that run the program inside them, without their
# recommended extras (measured on a fresh Debian 12: about 40 s for GNOME, 10 s
# for Xfce and sway together, 70 s for Plasma).
DESKTOP_PACKAGES=(
  # GNOME Shell 43, its notification helper (gjs), the AppIndicator tray, Xwayland
  gnome-shell gjs gnome-shell-extension-appindicator xwayland
  # Xfce 4.18 (its window manager is above): panel (with its notification area), notifications
  xfce4-panel xfce4-notifyd
  # sway 1.7 on Wayland (sway and Qt's Wayland platform are above): screenshots,
  # notifications, its window tree (jq), our virtual pointer's build, a window to
  # put full screen (foot)
  grim mako-notifier jq libwayland-dev foot
  # KDE Plasma 5.27 on X11
  plasma-workspace plasma-desktop kwin-x11
  # process lookups in the lanes
  procps
  # the screen reader the screen reader lane runs: Orca 43, speaking through
  # speech-dispatcher and eSpeak NG
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
)

missing_of() {
  local p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      echo "$p"
    fi
  done
}
PACKAGES=("${RUN_PACKAGES[@]}")
if [ "${1:-}" = run ]; then
  DESKTOP_PACKAGES=()
else
  PACKAGES+=("${TEST_PACKAGES[@]}")
fi
mapfile -t missing < <(missing_of "${PACKAGES[@]}")
mapfile -t missing_desktops < <(missing_of "${DESKTOP_PACKAGES[@]}")

if [ ${#missing[@]} -eq 0 ] && [ ${#missing_desktops[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]} ${missing_desktops[*]}"
SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    SUDO=(sudo)
  else
    echo "error: these packages are missing and this user cannot install them: ${missing[*]}" >&2
    exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get -o DPkg::Lock::Timeout=900 update -qq
if [ ${#missing[@]} -gt 0 ]; then
  "${SUDO[@]}" apt-get -o DPkg::Lock::Timeout=900 install -y -qq "${missing[@]}" </dev/null
fi
if [ ${#missing_desktops[@]} -gt 0 ]; then
  "${SUDO[@]}" apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends \
    "${missing_desktops[@]}" </dev/null
fi
