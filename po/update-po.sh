#!/usr/bin/env bash
# Brings the translations of the desktop entry and the AppStream metainfo up to
# date with their English sources:
#   - extracts po/velmora-timer.pot from the two files (the .pot is rewritten only
#     when a message changed, not for a new date alone),
#   - starts po/<xx>.po for a language that i18n/velmora-timer_<xx>.ts or
#     po/LINGUAS names and that has none yet, and adds it to po/LINGUAS,
#   - merges every po/<xx>.po with the .pot (new texts arrive untranslated,
#     changed ones fuzzy, for the translator to finish).
#
#   update-po.sh [PO_DIR]    PO_DIR defaults to the tree's po/ folder; the check
#                            of the translations runs it on a copy.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
po_dir=${1:-$root/po}
po_dir=$(cd "$po_dir" && pwd)
domain=velmora-timer
# msginit writes the catalog in the charset of the locale it runs in.
export LC_ALL=C.UTF-8
unset LANGUAGE

# The English sources, as the .pot's references name them.
sources=(app/io.github.velmora.Timer.desktop.in app/io.github.velmora.Timer.metainfo.xml)

work=$(mktemp -d "${TMPDIR:-/tmp}/velmora-po.XXXXXX")
trap 'rm -rf "$work"' EXIT

# A catalog's text without the date it was made, to compare two catalogs.
undated() { grep -v '^"POT-Creation-Date: ' "$1"; }

(cd "$root" && xgettext --from-code=UTF-8 --add-comments=TRANSLATORS --add-location=file \
   --package-name=velmora-timer --msgid-bugs-address=https://github.com/velmora/velmora-timer/issues \
   --copyright-holder="Velmora Timer Developers" \
   -k -kName -kGenericName -kComment -kKeywords \
   -o "$work/$domain.pot" "${sources[@]}")
# A fresh template names no charset (the catalogs are UTF-8) and no title.
sed -i -e 's/charset=CHARSET/charset=UTF-8/' \
       -e "1s/.*/# The menu entry and AppStream metainfo of Velmora Timer./" "$work/$domain.pot"
pot=$po_dir/$domain.pot
if [ ! -f "$pot" ] || ! cmp -s <(undated "$pot") <(undated "$work/$domain.pot"); then
  cp "$work/$domain.pot" "$pot"
fi

# The languages: those listed, then those the program's own catalogs have.
touch "$po_dir/LINGUAS"
mapfile -t languages < <(grep -v '^[[:space:]]*#' "$po_dir/LINGUAS" | tr -s ' \t' '\n\n' | sed '/^$/d')
for ts in "$root"/i18n/"$domain"_*.ts; do
  [ -e "$ts" ] || continue
  lang=${ts##*/"$domain"_}
  lang=${lang%.ts}
  if ! printf '%s\n' "${languages[@]}" | grep -qxF "$lang"; then
    languages+=("$lang")
    echo "$lang" >>"$po_dir/LINGUAS"
  fi
done

for lang in "${languages[@]}"; do
  po=$po_dir/$lang.po
  if [ ! -f "$po" ]; then
    msginit --no-translator --locale="$lang.UTF-8" --input="$pot" --output-file="$po" 2>/dev/null
    echo "started $po"
  fi
  msgmerge --quiet --update --backup=none --previous "$po" "$pot"
done
