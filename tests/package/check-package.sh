#!/usr/bin/env bash
# Checks of the Debian package that build-and-unpack.sh made, and of `make install`.
#
#   check-package.sh lintian  OUTDIR     lintian finds no error and no warning
#   check-package.sh files    OUTDIR     the unpacked tree holds exactly expected-files.txt
#   check-package.sh metadata OUTDIR     AppStream metainfo and desktop entry validate cleanly
#                                        and carry their translations
#   check-package.sh manpage  OUTDIR     the manual page renders without a warning
#   check-package.sh languages OUTDIR    the packaged program carries its ten languages
#   check-package.sh install  BUILDDIR   cmake --install puts the package's files under the
#                                        prefix, and the uninstall target takes them away again
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
check=$1
dir=$2
root=$dir/root
expected=$here/expected-files.txt

fail() { echo "FAIL: $*" >&2; exit 1; }

# Files and symbolic links below a folder, as absolute paths of the installed system.
file_list() { (cd "$1" && find . \( -type f -o -type l \) -printf '/%P\n' | LC_ALL=C sort); }

# Validator output must hold no error (E:), warning (W:) or info (I:) line; pedantic
# remarks (P:) may stay (the id's capitals, which the desktop entry's name fixes).
clean_output() {
  local what=$1 output=$2
  printf '%s\n' "$output"
  if grep -qE '^[[:space:]]*[EWI]: ' <<<"$output"; then
    fail "$what reports errors, warnings or infos"
  fi
}

case $check in
  lintian)
    output=$(lintian --fail-on error,warning "$dir"/velmora-timer_*.deb "$dir"/velmora-timer-dbgsym_*.deb 2>&1) ||
      { printf '%s\n' "$output"; fail "lintian"; }
    clean_output lintian "$output"
    ;;
  files)
    diff -u "$expected" <(file_list "$root") || fail "the package's files differ from $expected"
    ;;
  metadata)
    metainfo=$root/usr/share/metainfo/io.github.velmora.Timer.metainfo.xml
    desktop=$root/usr/share/applications/io.github.velmora.Timer.desktop
    output=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || { printf '%s\n' "$output"; fail "appstreamcli validate"; }
    clean_output "appstreamcli validate" "$output"
    # As a software centre sees the install: the component, its desktop entry and icon.
    output=$(appstreamcli validate-tree --pedantic --no-net "$root" 2>&1) || { printf '%s\n' "$output"; fail "appstreamcli validate-tree"; }
    clean_output "appstreamcli validate-tree" "$output"
    grep -q 'io.github.velmora.Timer' <<<"$output" || fail "validate-tree found no component"
    output=$(desktop-file-validate "$desktop" 2>&1) || { printf '%s\n' "$output"; fail "desktop-file-validate"; }
    [ -z "$output" ] || { printf '%s\n' "$output"; fail "desktop-file-validate has remarks"; }
    # The entry's command and icon are in the package.
    exec_path=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
    [ -x "$root$exec_path" ] || fail "Exec=$exec_path is not an executable of the package"
    # A second start from the menu hands over to the running timer.
    grep -qx 'Exec=[^ ]* --single-instance' "$desktop" || fail "the menu entry does not start the program with --single-instance"
    icon=$(sed -n 's/^Icon=//p' "$desktop")
    [ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "Icon=$icon has no scalable icon"
    # The installed files carry the translations of po/ (German as the sample).
    grep -q '^Name\[de\]=.' "$desktop" || fail "the desktop entry has no German name (Name[de])"
    grep -q '<summary xml:lang="de">[^<]' "$metainfo" || fail "the metainfo has no German summary"
    ;;
  languages)
    # The packaged program finds its catalogs where the package puts them: it
    # speaks each language, and English where none is asked for.
    program=$root/usr/bin/velmora-timer
    english=$(env -u LANGUAGE LANG=C.UTF-8 "$program" --help | head -n 1)
    [ "${english%% *}" = Usage: ] || fail "the packaged program's --help begins \"$english\""
    for language in de fr es it pt_BR nl pl ru ja zh_CN; do
      first=$(LANGUAGE=$language LANG=C.UTF-8 "$program" --help | head -n 1)
      [ "$first" != "$english" ] || fail "the packaged program's --help is English under LANGUAGE=$language"
    done
    LANGUAGE=de LANG=C.UTF-8 "$program" --help | grep -q '^Aufruf: velmora-timer' ||
      fail "the packaged program's --help is not German under LANGUAGE=de"
    ;;
  manpage)
    page=$root/usr/share/man/man1/velmora-timer.1.gz
    [ -f "$page" ] || fail "no manual page at ${page#"$root"}"
    warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { printf '%s\n' "$warnings"; fail "man reports warnings"; }
    ;;
  install)
    build=$dir
    prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
    stage=$(mktemp -d "${TMPDIR:-/tmp}/velmora-install.XXXXXX")
    trap 'rm -rf "$stage"' EXIT
    DESTDIR=$stage cmake --install "$build" >/dev/null
    # The package adds only Debian's own documents and compresses the manual page.
    diff -u <(grep -v '^/usr/share/doc/' "$expected" | sed -e 's|^/usr/|/|' -e 's|\.1\.gz$|.1|') \
            <(file_list "$stage$prefix") || fail "make install's files differ from the package's"
    DESTDIR=$stage cmake --build "$build" --target uninstall >/dev/null
    left=$(file_list "$stage")
    [ -z "$left" ] || { printf '%s\n' "$left"; fail "files left after uninstall"; }
    [ ! -e "$stage$prefix/libexec/velmora-timer" ] || fail "the launcher's folder is left after uninstall"
    [ ! -e "$stage$prefix/share/velmora-timer" ] || fail "the data folder (bells, catalogs) is left after uninstall"
    ;;
  *)
    fail "unknown check $check"
    ;;
esac
echo "ok: $check"
