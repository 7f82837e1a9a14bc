#!/usr/bin/env python3
"""The catalog check itself: each fault it exists for, in a small catalog, is found."""
import importlib.util
import os
import sys
import tempfile
import unittest
from unittest import mock

ROOT = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
spec = importlib.util.spec_from_file_location("check", os.path.join(ROOT, "i18n", "check-translations.py"))
check = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check)

CATALOG = """<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Menu</name>
{messages}
</context>
</TS>
"""


def message(source, translation, kind=None, numerus=False):
    attribute = f' type="{kind}"' if kind else ""
    if numerus:
        forms = "".join(f"<numerusform>{form}</numerusform>" for form in translation)
        return f'<message numerus="yes"><source>{source}</source><translation{attribute}>{forms}</translation></message>'
    return f"<message><source>{source}</source><translation{attribute}>{translation}</translation></message>"


class CatalogCheck(unittest.TestCase):
    def problems(self, *messages, qt=None):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "velmora-timer_de.ts")
            with open(path, "w", encoding="utf-8") as out:
                out.write(CATALOG.format(messages="\n".join(messages)))
            return check.check_catalog(path, qt)

    def test_a_sound_catalog_passes(self):
        self.assertEqual(self.problems(
            message("&amp;Pause", "&amp;Pausieren"),
            message("&amp;Resume", "&amp;Fortsetzen"),
            message("Paused until %1", "Pausiert bis %1"),
            message("%n minute(s)", ["%n Minute", "%n Minuten"], numerus=True),
            message("Usage: -min_min MINUTES", "Aufruf: -min_min MINUTES"),
            message("Chime_Sound in %1", "Chime_Sound in %1")), [])

    def test_each_fault_is_found(self):
        cases = [
            ("unfinished", message("Pause", "", kind="unfinished"), "unfinished"),
            ("obsolete", message("Old", "Alt", kind="vanished"), "vanished"),
            ("lost placeholder", message("Paused until %1", "Pausiert"), "placeholders"),
            ("added placeholder", message("Paused", "Pausiert %1"), "placeholders"),
            ("plural without %n", message("%n minute(s)", ["eine Minute", "%n Minuten"], numerus=True),
             "placeholders"),
            ("lost accelerator", message("&amp;Close", "Schließen"), "accelerator"),
            ("second accelerator", message("&amp;Close", "&amp;Schlie&amp;ßen"), "accelerator"),
            ("translated option", message("Usage: -min_min MINUTES", "Aufruf: -min_minuten MINUTES"), "option"),
            ("translated argument", message("Usage: -min_min MINUTES", "Aufruf: -min_min MINUTEN"), "MINUTES"),
            ("translated file name", message("Chime_Sound in %1", "Glockenklang in %1"), "Chime_Sound"),
            ("empty translation", message("Exit", ""), "empty"),
        ]
        for why, faulty, word in cases:
            with self.subTest(why):
                found = self.problems(faulty)
                self.assertEqual(len(found), 1, found)
                self.assertIn(word, found[0])

    def test_an_accelerator_clash_is_found_unless_english_has_it_too(self):
        clash = self.problems(message("&amp;Pause", "&amp;Pause"), message("&amp;Resume", "&amp;Pausenende"))
        self.assertEqual(len(clash), 1, clash)
        self.assertIn("accelerator 'p'", clash[0])
        # Two entries English already gives one key (in different menus of one context).
        self.assertEqual(self.problems(message("&amp;Play", "&amp;Abspielen"), message("&amp;Pick", "&amp;Auswählen")),
                         [])
        self.assertEqual(self.problems(message("&amp;Play", "&amp;Abspielen"), message("&amp;Stop", "&amp;Anhalten")),
                         ["Menu: '&Stop': accelerator 'a' is also '&Play''s in this context"])

    def test_a_clash_with_a_qt_button_of_the_same_window_is_found(self):
        qt = {("QGnomeTheme", "&Close"): "&Schließen"}
        with mock.patch.dict(check.QT_BUTTONS, {"Menu": [("QGnomeTheme", "&Close")]}):
            clash = self.problems(message("&amp;Sound:", "&amp;Signal:"), qt=qt)
            self.assertEqual(len(clash), 1, clash)
            self.assertIn("accelerator 's'", clash[0])
            self.assertIn("&Schließen", clash[0])
            self.assertEqual(self.problems(message("&amp;Sound:", "Si&amp;gnal:"), qt=qt), [])
        # A Qt button of another window is no clash.
        self.assertEqual(self.problems(message("&amp;Sound:", "&amp;Signal:"), qt=qt), [])

    def test_qts_own_catalog_is_read_for_the_language(self):
        self.assertEqual(check.qt_texts("pt_BR"), {("QGnomeTheme", "&Close"): "Fe&char"})
        # No regional catalog of Qt's: the language's own.
        self.assertEqual(check.qt_texts("de_AT"), check.qt_texts("de"))
        self.assertEqual(check.qt_texts("xx"), {})


if __name__ == "__main__":
    unittest.main()
