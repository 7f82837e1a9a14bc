#!/usr/bin/python3
"""The main dialog as a screen reader meets it: through AT-SPI on the session bus.

Run inside tests/desktop/headless-desktop.sh with the program as the argument:

    headless-desktop.sh -- /usr/bin/python3 accessibility_test.py build/test/app/velmora-timer

The test starts the accessibility bus itself (at-spi-bus-launcher), then the
program in a fresh folder, and checks that every control that takes the focus
has a name and the right role, that labels name their fields, and that the
countdown can be read and changes.
"""
import os
import sys
import unittest

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

from atspi_program import COUNTING_SETTINGS, ProgramOnAtSpi, children, labels_of, watch_events  # noqa: E402
from bus_waits import run_until  # noqa: E402

WAIT_SECONDS = 30

# Every control that takes the focus, by the name a screen reader says, with
# its role and the text of the label that names it (None: the control's own text).
FOCUSABLE = [
    ("Minimum Time(Min)", {Atspi.Role.TEXT, Atspi.Role.ENTRY}, "Minimum Time(Min):"),
    ("Maximum Time(Min)", {Atspi.Role.TEXT, Atspi.Role.ENTRY}, "Maximum Time(Min):"),
    ("Enable Chime Sounds", {Atspi.Role.CHECK_BOX}, None),
    ("Start PM", {Atspi.Role.CHECK_BOX}, None),
    ("Start minute", {Atspi.Role.COMBO_BOX}, None),
    ("End minute", {Atspi.Role.COMBO_BOX}, None),
    ("End hour", {Atspi.Role.COMBO_BOX}, None),
    ("Start hour", {Atspi.Role.COMBO_BOX}, None),
    ("End PM", {Atspi.Role.CHECK_BOX}, None),
    ("Show Chime Popup", {Atspi.Role.CHECK_BOX}, None),
    ("Help", {Atspi.Role.PUSH_BUTTON}, None),
]

class MainDialogForScreenReaders(ProgramOnAtSpi):
    SETTINGS = COUNTING_SETTINGS
    FOLDER_PREFIX = "velmora-a11y."
    # In the locale the test itself runs in.
    ENVIRONMENT = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "ASAN_OPTIONS": "detect_leaks=0"}

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.dialog = cls.window("Velmora Timer,")

    def controls(self):
        return [c for c in children(self.dialog) if c is not None]

    def test_every_focusable_control_has_a_name_and_its_role(self):
        self.assertEqual(self.dialog.get_role(), Atspi.Role.DIALOG)
        focusable = [c for c in self.controls() if c.get_state_set().contains(Atspi.StateType.FOCUSABLE)]
        found = sorted((c.get_name(), c.get_role_name()) for c in focusable)
        for control in focusable:
            name = control.get_name()
            with self.subTest(control=name, role=control.get_role_name()):
                self.assertTrue(name, "a control that takes the focus has no name")
                roles = [roles for expected, roles, _ in FOCUSABLE if expected == name]
                self.assertTrue(roles, "a control nobody expects: %r" % name)
                self.assertIn(control.get_role(), roles[0])
        self.assertEqual(sorted(name for name, _, _ in FOCUSABLE), sorted(name for name, _ in found))

    def test_labels_name_their_fields(self):
        by_name = {c.get_name(): c for c in self.controls()}
        for name, _, label in FOCUSABLE:
            if label is None:
                continue
            with self.subTest(control=name):
                self.assertIn(name, sorted(by_name))
                self.assertIn(label, labels_of(by_name[name]))

    def test_no_label_speaks_for_a_control_in_place_of_its_name(self):
        # A screen reader says a field's label instead of its name: a label
        # must say all that the name says ("Min" would stand for "Start minute").
        for control in self.controls():
            if not control.get_state_set().contains(Atspi.StateType.FOCUSABLE):
                continue
            for label in labels_of(control):
                with self.subTest(control=control.get_name(), label=label):
                    self.assertEqual(label.rstrip(":"), control.get_name())

    def test_values_are_one_run_of_text(self):
        # A screen reader speaks a text run by run of attributes: a field whose
        # runs are empty is read by its first character ("2" for 23).
        fields = [c for c in self.controls() if c.get_role() in {Atspi.Role.TEXT, Atspi.Role.ENTRY,
                                                                   Atspi.Role.COMBO_BOX}]
        self.assertEqual(len(fields), 6)
        for field in fields:
            with self.subTest(control=field.get_name()):
                length = field.get_character_count()
                self.assertGreater(length, 0)
                _, start, end = Atspi.Text.get_attribute_run(field, length - 1, False)
                self.assertEqual((start, end), (0, length))

    def test_values_are_drawn_inside_their_fields(self):
        # Flat review reads a field by where its characters are drawn; a field
        # without them is read by its name ("Start hour" in place of "8").
        for field in self.controls():
            if field.get_role() not in {Atspi.Role.TEXT, Atspi.Role.ENTRY, Atspi.Role.COMBO_BOX}:
                continue
            with self.subTest(control=field.get_name()):
                box = field.get_extents(Atspi.CoordType.SCREEN)
                char = Atspi.Text.get_character_extents(field, 0, Atspi.CoordType.SCREEN)
                self.assertGreater(char.width, 0)
                self.assertGreaterEqual(char.x, box.x)
                self.assertLessEqual(char.x + char.width, box.x + box.width)
                self.assertGreaterEqual(char.y, box.y)
                self.assertLessEqual(char.y + char.height, box.y + box.height)

    def test_frames_say_what_they_hold(self):
        frames = [c for c in self.controls() if c.get_role() not in {Atspi.Role.LABEL, Atspi.Role.STATIC}
                  and not c.get_state_set().contains(Atspi.StateType.FOCUSABLE)]
        self.assertEqual(sorted(f.get_name() for f in frames), ["Chime interval", "Chime period"])

    def test_window_name_carries_the_countdown(self):
        self.assertRegex(self.dialog.get_name(), r"^Velmora Timer, Next Chime \d\d:\d\d:\d\d$")

    def test_lists_are_read_by_their_current_item(self):
        by_name = {c.get_name(): c for c in self.controls()}
        for name, value in [("Start hour", "12"), ("Start minute", "00"), ("End hour", "12"), ("End minute", "00")]:
            with self.subTest(control=name):
                self.assertIn(name, sorted(by_name))
                self.assertEqual(by_name[name].get_text(0, -1), value)

    def test_countdown_is_read_as_text_and_changes(self):
        countdowns = [c for c in self.controls() if "Next Chime" in labels_of(c)]
        self.assertEqual(len(countdowns), 1, "one control is labelled \"Next Chime\"")
        countdown = countdowns[0]
        self.assertEqual(countdown.get_role(), Atspi.Role.LABEL)
        first = countdown.get_name()
        self.assertRegex(first, r"^\d\d:\d\d:\d\d$")
        changed = run_until(lambda: countdown.get_name() != first, 10,
                            watch_events("object:property-change:accessible-name"))
        self.assertTrue(changed, "the countdown still reads %r" % first)
        self.assertRegex(countdown.get_name(), r"^\d\d:\d\d:\d\d$")


if __name__ == "__main__":
    ProgramOnAtSpi.program = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
