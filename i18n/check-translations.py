#!/usr/bin/env python3
"""Checks the program's catalogs (i18n/velmora-timer_<language>.ts).

Fails on: a language of the list without its catalog; an unfinished, obsolete or
vanished entry; a translation that loses or adds a placeholder (%1..%99, %n),
an accelerator ('&'), an option's spelling (-min_min, --pause...), a file name or
the argument --help's synopsis names (MINUTES);
two texts of one context sharing an accelerator key where English does not, also
with a Qt button of the same window (Qt's own catalog); a catalog that
update-translations.sh would change (run on copies).

  check-translations.py [--languages de,fr,...]
"""
import argparse
import filecmp
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
# The languages the program ships; any other catalog present is checked too.
LANGUAGES = "de fr es it pt_BR nl pl ru ja zh_CN".split()
# File names, and the argument the synopsis of --help names.
KEPT_WORDS = ("settings.ini", "Chime_Sound", "chimes.csv", "velmora-timer", "MINUTES")

# Contexts whose texts share one menu: their accelerators must not clash either.
# The window menu: its own entries and the About entry of the string resources.
SHARED_MENUS = {"WindowMenu": "CTimerDlg"}

# Qt's own buttons in a window of a context, whose text and accelerator come
# from Qt's catalog: the Options window's Close, "&Close" in GNOME's theme.
QT_BUTTONS = {"velmora::OptionsDialog": [("QGnomeTheme", "&Close")]}
QT_CATALOGS = "/usr/share/qt6/translations"
LCONVERT = os.environ.get("LCONVERT", "/usr/lib/qt6/bin/lconvert")

PLACEHOLDER = re.compile(r"%(?:\d{1,2}|n|L\d{1,2})")
OPTION = re.compile(r"(?<![\w-])--?[a-z][a-z_-]*[a-z]")


def accelerators(text):
    """The keys marked with a single '&' ('&&' is a literal ampersand)."""
    keys = []
    i = 0
    while i < len(text):
        if text[i] == "&":
            if i + 1 < len(text) and text[i + 1] == "&":
                i += 2
                continue
            if i + 1 < len(text):
                keys.append(text[i + 1].lower())
        i += 1
    return keys


def forms_of(message):
    translation = message.find("translation")
    if translation is None:
        return translation, []
    numerus = translation.findall("numerusform")
    if numerus:
        return translation, [form.text or "" for form in numerus]
    return translation, [translation.text or ""]


def qt_texts(language):
    """Qt's own translations of QT_BUTTONS' texts for the language, as Qt loads
    them: qtbase_<language>.qm, else the language's without its country."""
    wanted = {button for buttons in QT_BUTTONS.values() for button in buttons}
    for name in (language, language.split("_")[0]):
        catalog = os.path.join(QT_CATALOGS, f"qtbase_{name}.qm")
        if os.path.exists(catalog):
            break
    else:
        return {}
    ts = subprocess.run([LCONVERT, "-i", catalog, "-of", "ts", "-o", "-"], capture_output=True, check=True).stdout
    texts = {}
    for context in ET.fromstring(ts).iter("context"):
        for message in context.iter("message"):
            key = (context.findtext("name"), message.findtext("source"))
            if key in wanted and message.findtext("translation"):
                texts[key] = message.findtext("translation")
    return texts


def check_catalog(path, qt=None):
    """qt: Qt's own texts of QT_BUTTONS, {(context, English): translation}."""
    problems = []
    tree = ET.parse(path)
    language = tree.getroot().get("language")
    expected = os.path.basename(path)[len("velmora-timer_"):-len(".ts")]
    if language != expected:
        problems.append(f"the catalog's language is {language!r}, its file name says {expected!r}")
    taken_in = {}  # menu -> accelerator key -> (source, English key)
    for name, buttons in QT_BUTTONS.items():
        for button in buttons:
            translated = (qt or {}).get(button)
            for key, english in zip(accelerators(translated or ""), accelerators(button[1])):
                taken_in.setdefault(name, {})[key] = (f"Qt's {button[1]} ({translated})", english)
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        taken = taken_in.setdefault(SHARED_MENUS.get(name, name), {})
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            where = f"{name}: {source!r}"
            translation, forms = forms_of(message)
            kind = translation.get("type") if translation is not None else "unfinished"
            if kind in ("unfinished", "obsolete", "vanished"):
                problems.append(f"{where} is {kind}")
                continue
            if not forms or any(not form for form in forms):
                problems.append(f"{where} has an empty translation")
                continue
            wanted = sorted(set(PLACEHOLDER.findall(source)))
            source_keys = accelerators(source)
            for form in forms:
                found = sorted(set(PLACEHOLDER.findall(form)))
                if found != wanted:
                    problems.append(f"{where}: placeholders {found} in {form!r}, English has {wanted}")
                keys = accelerators(form)
                if len(keys) != len(source_keys):
                    problems.append(f"{where}: {len(keys)} accelerator(s) in {form!r}, English has {len(source_keys)}")
                for option in OPTION.findall(source):
                    if option not in OPTION.findall(form):
                        problems.append(f"{where}: the option {option} is missing from {form!r}")
                for word in KEPT_WORDS:
                    if word in source and word not in form:
                        problems.append(f"{where}: the name {word} is missing from {form!r}")
            for key, english in zip(accelerators(forms[0]), source_keys):
                if key in taken and taken[key][1] != english:
                    problems.append(f"{where}: accelerator '{key}' is also {taken[key][0]!r}'s in this context")
                taken.setdefault(key, (source, english))
    return problems


def check_up_to_date():
    """The catalogs as update-translations.sh would leave them: run on copies."""
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        names = sorted(n for n in os.listdir(HERE) if n.startswith("velmora-timer") and n.endswith(".ts"))
        for name in names:
            shutil.copy(os.path.join(HERE, name), scratch)
        run = subprocess.run(["bash", os.path.join(HERE, "update-translations.sh"), scratch],
                             capture_output=True, text=True)
        if run.returncode != 0:
            return [f"update-translations.sh failed: {run.stderr.strip()}"]
        for name in names:
            if not filecmp.cmp(os.path.join(HERE, name), os.path.join(scratch, name), shallow=False):
                diff = subprocess.run(["diff", "-u", os.path.join(HERE, name), os.path.join(scratch, name)],
                                      capture_output=True, text=True).stdout
                problems.append(f"{name} is not up to date with the sources (run `make translations`):\n"
                                + "\n".join(diff.splitlines()[:40]))
    return problems


def main():
    parser = argparse.ArgumentParser()
    present = [n[len("velmora-timer_"):-len(".ts")] for n in sorted(os.listdir(HERE))
               if n.startswith("velmora-timer_") and n.endswith(".ts")]
    parser.add_argument("--languages", default=",".join(LANGUAGES + [p for p in present if p not in LANGUAGES]))
    args = parser.parse_args()
    problems = []
    if not os.path.exists(os.path.join(HERE, "velmora-timer.ts")):
        problems.append("the template velmora-timer.ts is missing")
    for language in args.languages.split(","):
        path = os.path.join(HERE, f"velmora-timer_{language}.ts")
        if not os.path.exists(path):
            problems.append(f"velmora-timer_{language}.ts is missing")
            continue
        problems += [f"{language}: {p}" for p in check_catalog(path, qt_texts(language))]
    problems += check_up_to_date()
    for problem in problems:
        print(problem)
    print(f"{len(problems)} problem(s) in the catalogs" if problems else "the catalogs are complete and up to date")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
