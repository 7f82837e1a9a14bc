#!/usr/bin/env bash
# Checks of the translations in po/ and of the files made from them.
#
#   check-translations.sh catalogs           every catalog of po/LINGUAS is complete and
#                                            valid, and LINGUAS names exactly po/*.po
#   check-translations.sh current            po/ is up to date with the English menu entry
#                                            and metainfo (update-po.sh on a copy changes
#                                            no message)
#   check-translations.sh desktop  ENTRY     the merged desktop entry validates and has
#                                            every language's Name, GenericName, Comment, Keywords
#   check-translations.sh metainfo METAINFO  the merged metainfo validates and has every
#                                            language's version of each translatable text
set -euo pipefail
export LC_ALL=C.UTF-8
unset LANGUAGE
root=$(cd "$(dirname "$0")/../.." && pwd)
po=$root/po
check=$1

fail() { echo "FAIL: $*" >&2; exit 1; }

languages() { grep -v '^[[:space:]]*#' "$po/LINGUAS" | tr -s ' \t' '\n\n' | sed '/^$/d'; }
mapfile -t langs < <(languages)
[ ${#langs[@]} -gt 0 ] || fail "po/LINGUAS names no language"

# A catalog's messages and comments, free of line wrapping and of the template's date.
messages() { msgcat --no-wrap "$1" | grep -v '^"POT-Creation-Date: '; }

case $check in
  catalogs)
    diff -u <(printf '%s\n' "${langs[@]}" | LC_ALL=C sort) \
            <(cd "$po" && ls -1 -- *.po | sed 's/\.po$//' | LC_ALL=C sort) ||
      fail "po/LINGUAS and the po/*.po files name different languages"
    failed=0
    for lang in "${langs[@]}"; do
      stats=$(msgfmt --check --statistics -o /dev/null "$po/$lang.po" 2>&1) || { echo "$stats"; failed=1; continue; }
      echo "$lang: $stats"
      if grep -qE 'fuzzy|untranslated' <<<"$stats"; then
        echo "  $lang.po has fuzzy or untranslated messages: find them with msgattrib --only-fuzzy / --untranslated"
        failed=1
      fi
    done
    [ $failed = 0 ] || fail "incomplete catalogs"
    ;;
  current)
    copy=$(mktemp -d "${TMPDIR:-/tmp}/velmora-po-check.XXXXXX")
    trap 'rm -rf "$copy"' EXIT
    cp "$po"/LINGUAS "$po"/*.pot "$po"/*.po "$copy"/
    "$po/update-po.sh" "$copy" >/dev/null
    stale=0
    for file in LINGUAS velmora-timer.pot $(cd "$copy" && ls -1 -- *.po); do
      if [ ! -f "$po/$file" ]; then
        echo "po/$file is missing"
        stale=1
      elif [ "$file" = LINGUAS ]; then
        diff -u "$po/$file" "$copy/$file" || stale=1
      elif ! diff -u <(messages "$po/$file") <(messages "$copy/$file"); then
        stale=1
      fi
    done
    [ $stale = 0 ] || fail "po/ is out of date with the desktop entry or the metainfo: run po/update-po.sh (make translations) and translate what it marks"
    ;;
  desktop)
    entry=$2
    output=$(desktop-file-validate "$entry" 2>&1) || { printf '%s\n' "$output"; fail "desktop-file-validate"; }
    [ -z "$output" ] || { printf '%s\n' "$output"; fail "desktop-file-validate has remarks"; }
    for lang in "${langs[@]}"; do
      for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$lang\]=." "$entry" || fail "no $key[$lang] in $entry"
      done
      # Search words stay a list: each word followed by a semicolon.
      grep -qE "^Keywords\[$lang\]=([^;]+;)+\$" "$entry" || fail "Keywords[$lang] is not a list of words each ending with ';'"
    done
    english=$(grep -c '^\(Name\|GenericName\|Comment\|Keywords\)=' "$entry")
    [ "$english" = 4 ] || fail "the English keys are not all in $entry"
    echo "ok: ${#langs[@]} languages in $entry"
    ;;
  metainfo)
    metainfo=$2
    output=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || { printf '%s\n' "$output"; fail "appstreamcli validate"; }
    printf '%s\n' "$output"
    # Pedantic remarks (P:) may stay, as in the package's own check.
    if grep -qE '^[[:space:]]*[EWI]: ' <<<"$output"; then fail "appstreamcli reports errors, warnings or infos"; fi
    # Each English text the software centre shows is followed by one version in
    # each language (and no language twice).
    python3 - "$metainfo" "${langs[@]}" <<'PY'
import sys
import xml.etree.ElementTree as ET

path, langs = sys.argv[1], set(sys.argv[2:])
LANG = '{http://www.w3.org/XML/1998/namespace}lang'
SHOWN = {'name', 'summary', 'p', 'li', 'caption'}
problems = []
texts = 0
for parent in ET.parse(path).iter():
    children = list(parent)
    for i, child in enumerate(children):
        if child.tag not in SHOWN or LANG in child.attrib:
            continue
        texts += 1
        found = []
        for sibling in children[i + 1:]:
            if sibling.tag != child.tag or LANG not in sibling.attrib:
                break
            found.append(sibling.attrib[LANG])
        english = ' '.join((child.text or '').split())[:50]
        missing = sorted(langs - set(found))
        if missing:
            problems.append(f'<{child.tag}> "{english}": no {", ".join(missing)}')
        if len(found) != len(set(found)):
            problems.append(f'<{child.tag}> "{english}": a language twice')
        if set(found) - langs:
            problems.append(f'<{child.tag}> "{english}": languages outside LINGUAS: {sorted(set(found) - langs)}')
if texts == 0:
    problems.append('no translatable text found')
for problem in problems:
    print('FAIL:', problem, file=sys.stderr)
if problems:
    sys.exit(1)
print(f'ok: {texts} texts in {len(langs)} languages')
PY
    ;;
  *)
    fail "unknown check $check"
    ;;
esac
echo "ok: $check"
