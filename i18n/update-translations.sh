#!/usr/bin/env bash
# Brings the catalogs up to date with the program's sources: every
# velmora-timer_<language>.ts (its language taken from the file name) and the
# template velmora-timer.ts that a new language starts from.
#   update-translations.sh [FOLDER]   the catalogs in FOLDER (default: this folder)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
folder=$(cd "${1:-$here}" && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
cd "$(dirname "$here")"
# Everything that shows text; Qt-free code marks its texts with VELMORA_TR_NOOP.
sources=(app platform res core settings cmdline tray)
options=(-silent -I . -locations none -no-obsolete -source-language en
         -tr-function-alias QT_TRANSLATE_NOOP+=VELMORA_TR_NOOP)
for catalog in "$folder"/velmora-timer.ts "$folder"/velmora-timer_*.ts; do
  [ -e "$catalog" ] || [ "$(basename "$catalog")" = velmora-timer.ts ] || continue
  language=$(basename "$catalog" .ts)
  language=${language#velmora-timer}
  language=${language#_}
  # A catalog copied from the template names no language yet: it takes the
  # one of its file name (lupdate would keep the template's none).
  if [ -n "$language" ] && [ -e "$catalog" ] && ! grep -q '<TS [^>]* language=' "$catalog"; then
    sed -i "s/<TS version=\"\([^\"]*\)\"/<TS version=\"\1\" language=\"$language\"/" "$catalog"
  fi
  "$lupdate" "${options[@]}" ${language:+-target-language "$language"} "${sources[@]}" -ts "$catalog"
done
