#!/usr/bin/python3
"""The main dialog in the user's language as a screen reader meets it, through
AT-SPI on the session bus: the names of its controls, frames and labels, their
descriptions and the window's name with the countdown.

Run inside tests/desktop/headless-desktop.sh:

    headless-desktop.sh -- /usr/bin/python3 language_accessibility_test.py PROGRAM CATALOGS \\
        LANGUAGE LANG [LOCPATH]

LANGUAGE and LANG are given to the program as a session sets them (LOCPATH: a
folder with the compiled locale LANG names). The expected texts come from the
language's catalog in CATALOGS ("C": the English of the template); a few key
texts are written out here, so that a catalog of the wrong language cannot pass.
"""
import os
import re
import sys
import unittest

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

from atspi_program import COUNTING_SETTINGS, ProgramOnAtSpi, children, labels_of  # noqa: E402
from catalog_file import CatalogFile, pattern_of  # noqa: E402

COUNTDOWN = r"\d\d:\d\d:\d\d"
PRODUCT = "Velmora Timer"

# Every control that takes the focus: its English name and the English text of
# the label that names it (None: the control's own text).
FOCUSABLE = [
    ("Minimum Time(Min)", "Minimum Time(Min):"),
    ("Maximum Time(Min)", "Maximum Time(Min):"),
    ("Enable Chime Sounds", None),
    ("Start PM", None),
    ("Start minute", None),
    ("End minute", None),
    ("End hour", None),
    ("Start hour", None),
    ("End PM", None),
    ("Show Chime Popup", None),
    ("Help", None),
]
# The descriptions a screen reader reads after a control's name.
DESCRIPTIONS = [
    ("Start PM", "The start hour is in the afternoon"),
    ("End PM", "The end hour is in the afternoon"),
    ("Help", "How Velmora Timer works"),
]
FRAMES = ["Chime interval", "Chime period"]
# The texts of the dialog's labels, other than the countdown.
LABELS = [
    "Minimum Time(Min):", "Maximum Time(Min):", "Next Chime", "Start:", "End:", "Hour", "Min",
    "Chime Only During This Period",
    "Chime at a random interval between the Minimum and Maximum minutes below",
]
# Key texts written out per language: a field's name and the label of the countdown.
MINIMUM_NAME = {"de": "Mindestzeit (Min.)", "ja": "最小時間(分)", "C": "Minimum Time(Min)"}
NEXT_CHIME = {"de": "Nächster Klang", "ja": "次回", "C": "Next Chime"}

class DialogInTheLanguage(ProgramOnAtSpi):
    SETTINGS = COUNTING_SETTINGS
    FOLDER_PREFIX = "velmora-a11y-language."
    language = None  # set from the command line, with catalog and ENVIRONMENT

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.dialog = cls.window(cls.MAIN_WINDOW)

    def tr(self, english):
        return self.catalog.tr(english)

    def controls(self):
        return [c for c in children(self.dialog) if c is not None]

    def focusable(self):
        return [c for c in self.controls() if c.get_state_set().contains(Atspi.StateType.FOCUSABLE)]

    def test_window_name_with_the_countdown(self):
        caption = self.catalog.translations_of(PRODUCT) or {PRODUCT}
        name = self.dialog.get_name()
        self.assertTrue(any(re.match(pattern_of(self.tr("%1, %2 %3"), re.escape(c), re.escape(self.tr("Next Chime")),
                                                COUNTDOWN), name) for c in caption), name)

    def test_every_focusable_control_is_named_in_the_language(self):
        found = sorted(c.get_name() for c in self.focusable())
        self.assertEqual(len(found), len(FOCUSABLE), found)
        for name, _ in FOCUSABLE:
            with self.subTest(control=name):
                self.assertIn(self.tr(name), found)
        self.assertIn(MINIMUM_NAME[self.language], found)

    def test_labels_name_their_fields(self):
        by_name = {c.get_name(): c for c in self.focusable()}
        for name, label in FOCUSABLE:
            if label is None:
                continue
            with self.subTest(control=name):
                self.assertIn(self.tr(name), by_name)
                self.assertIn(self.tr(label), labels_of(by_name[self.tr(name)]))

    def test_descriptions(self):
        by_name = {c.get_name(): c for c in self.focusable()}
        for name, description in DESCRIPTIONS:
            with self.subTest(control=name):
                self.assertIn(self.tr(name), by_name)
                self.assertEqual(by_name[self.tr(name)].get_description(), self.tr(description))

    def test_frames_say_what_they_hold(self):
        frames = [c for c in self.controls() if c.get_role() not in {Atspi.Role.LABEL, Atspi.Role.STATIC}
                  and not c.get_state_set().contains(Atspi.StateType.FOCUSABLE)]
        names = sorted(f.get_name() for f in frames)
        self.assertEqual(len(names), len(FRAMES), names)
        for frame in FRAMES:
            with self.subTest(frame=frame):
                self.assertIn(self.tr(frame), names)

    def test_labels_and_the_countdown(self):
        labels = [c for c in self.controls() if c.get_role() in {Atspi.Role.LABEL, Atspi.Role.STATIC}]
        countdowns = [c for c in labels if re.fullmatch(COUNTDOWN, c.get_name())]
        self.assertEqual(len(countdowns), 1, [c.get_name() for c in labels])
        with self.subTest(countdown="description"):
            self.assertEqual(countdowns[0].get_description(), self.tr("Time to the next chime"))
        with self.subTest(countdown="label"):
            self.assertIn(self.tr("Next Chime"), labels_of(countdowns[0]))
            self.assertIn(NEXT_CHIME[self.language], labels_of(countdowns[0]))
        names = sorted(c.get_name() for c in labels if c not in countdowns)
        self.assertEqual(len(names), len(LABELS), names)
        for text in LABELS:
            with self.subTest(label=text):
                self.assertIn(self.tr(text), names)


if __name__ == "__main__":
    program, catalogs, language, lang = sys.argv[1:5]
    locales = sys.argv[5] if len(sys.argv) > 5 else None
    del sys.argv[1:6 if locales else 5]
    ProgramOnAtSpi.program = os.path.abspath(program)
    DialogInTheLanguage.language = language
    DialogInTheLanguage.catalog = CatalogFile(catalogs, language)
    # The window's name begins with its title: the product's name, or what the catalog makes of it.
    DialogInTheLanguage.MAIN_WINDOW = tuple(DialogInTheLanguage.catalog.translations_of(PRODUCT) | {PRODUCT})
    environment = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "ASAN_OPTIONS": "detect_leaks=0",
                   "LANGUAGE": language, "LANG": lang}
    if locales:
        environment["LOCPATH"] = locales
    for variable in ("LC_ALL", "LC_MESSAGES", "LOCPATH"):
        os.environ.pop(variable, None)
    DialogInTheLanguage.ENVIRONMENT = environment
    unittest.main(verbosity=2)
