#!/usr/bin/python3
"""The Options window as a screen reader meets it: through AT-SPI on the session bus.

Run inside tests/desktop/headless-desktop.sh with the program as the argument:

    headless-desktop.sh -- /usr/bin/python3 options_accessibility_test.py build/test/app/velmora-timer

The test starts the accessibility bus and the program in a fresh folder, opens
the Options window from the main window's window menu (a right click on the
window's background, then the menu's "Options..." entry through its AT-SPI
action), and checks that every control there has the role and the name that
say what it is, that the labels name their fields, that the focus moves through
the controls in the order they are shown, and that a change made through
AT-SPI is in settings.ini at once.
"""
import os
import subprocess
import sys
import unittest
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

from atspi_program import ProgramOnAtSpi, children, watch_events, watch_popup_menus  # noqa: E402
from bus_waits import run_until  # noqa: E402
from screen_reader_test import read_settings, watch_folder  # noqa: E402

WAIT_SECONDS = 30
OPTIONS_TITLE = "Velmora Timer Options"

TEXT_FIELD = {Atspi.Role.TEXT, Atspi.Role.ENTRY}
# The C locale's week starts on Monday.
DAYS = ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"]

# Every control that takes the focus, in the order the Tab key visits them:
# the name a screen reader says, its role and the label that names it (None:
# the control's own text).
FOCUSABLE = [
    ("Sound", {Atspi.Role.COMBO_BOX}, "Sound:"),
    ("Play", {Atspi.Role.PUSH_BUTTON}, None),
    ("Volume", {Atspi.Role.SLIDER}, "Volume:"),
    ("Volume in percent", {Atspi.Role.SPIN_BUTTON}, None),
    *[(day, {Atspi.Role.CHECK_BOX}, None) for day in DAYS],
    ("Quiet while the screen is locked", {Atspi.Role.CHECK_BOX}, None),
    ("Quiet while the desktop is in do not disturb", {Atspi.Role.CHECK_BOX}, None),
    ("Quiet while a full-screen window has the focus", {Atspi.Role.CHECK_BOX}, None),
    ("Keep a record of chimes (chimes.csv)", {Atspi.Role.CHECK_BOX}, None),
    ("Open Chime Record", {Atspi.Role.PUSH_BUTTON}, None),
    ("Show the next chime beside the icon", {Atspi.Role.CHECK_BOX}, None),
    ("Close", {Atspi.Role.PUSH_BUTTON}, None),
]

# What ticking or unticking a box through AT-SPI writes to settings.ini:
# the box, the key, its value before and after.
TOGGLES = [
    ("Quiet while a full-screen window has the focus", "quiet_in_full_screen", "0", "1"),
    ("Quiet while the screen is locked", "quiet_when_locked", "1", "0"),
    ("Quiet while the desktop is in do not disturb", "quiet_in_do_not_disturb", "1", "0"),
    ("Keep a record of chimes (chimes.csv)", "keep_record", "1", "0"),
    ("Show the next chime beside the icon", "next_chime_beside_icon", "1", "0"),
    ("Saturday", "chime_days", "sun,mon,tue,wed,thu,fri,sat", "sun,mon,tue,wed,thu,fri"),
]

# The classic settings and the options as they are by default, written out
# so that each change shows as one key's new value.
SETTINGS = """[settings]
min_min=20
max_min=40
enabled_chime=0
show_tray_pops=0
start_hour=12
start_min=00
end_hour=12
end_min=00
start_pm_check=0
end_pm_check=0
sound_source=settings_folder
sound_name=
volume=80
chime_days=sun,mon,tue,wed,thu,fri,sat
quiet_when_locked=1
quiet_in_do_not_disturb=1
quiet_in_full_screen=0
keep_record=1
paused_until=0
next_chime_beside_icon=1
"""


def descendants(accessible):
    """Every accessible under this one, depth first in the order they are shown,
    without the items of a drop-down's list: the drop-down speaks for them."""
    found = []
    for child in children(accessible):
        if child is not None:
            found.append(child)
            if child.get_role() != Atspi.Role.COMBO_BOX:
                found += descendants(child)
    return found


def field_labels(accessible):
    """The texts of the labels that name this control (its "labelled by" relation),
    without the group box around it, which Qt counts among them."""
    found = []
    for relation in accessible.get_relation_set():
        if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            targets = [relation.get_target(i) for i in range(relation.get_n_targets())]
            found += [t.get_name() for t in targets if t.get_role() == Atspi.Role.LABEL]
    return found


def focusable(accessible):
    return accessible.get_state_set().contains(Atspi.StateType.FOCUSABLE)


def action_names(accessible):
    # get_action_name's successor, get_name, is hidden by Accessible's own get_name.
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", DeprecationWarning)
        return [Atspi.Action.get_action_name(accessible, i).lower()
                for i in range(Atspi.Action.get_n_actions(accessible))]


def do_action(accessible, *names):
    """Does the first of these actions the accessible offers; fails when it offers none of them."""
    offered = action_names(accessible)
    for name in names:
        if name in offered:
            return Atspi.Action.do_action(accessible, offered.index(name))
    raise AssertionError("%r offers none of %s, only %s" % (accessible.get_name(), names, offered))


def describe(accessible):
    return "%s %r" % (accessible.get_role_name(), accessible.get_name())


class OptionsWindowForScreenReaders(ProgramOnAtSpi):
    SETTINGS = SETTINGS
    FOLDER_PREFIX = "velmora-a11y-options."

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.options = cls.open_options()

    @classmethod
    def open_options(cls):
        # A right click on the main window's background, as a user opens its window menu.
        main_window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Velmora Timer$"],
                                     capture_output=True, text=True, check=True, timeout=WAIT_SECONDS)
        window_id = main_window.stdout.split()[0]
        menus = []
        entry = []

        def right_click():
            subprocess.run(["xdotool", "mousemove", "--window", window_id, "4", "4", "click", "3"], check=True)

        def menu_open():
            entry[:] = [e for menu in menus for e in children(menu)
                        if e is not None and e.get_role() == Atspi.Role.MENU_ITEM and e.get_name() == "Options..."]
            return bool(entry)

        if not run_until(menu_open, WAIT_SECONDS, watch_popup_menus(menus, right_click)):
            raise RuntimeError("the window menu with \"Options...\" did not open")

        def choose(check):
            unsubscribe = watch_events("window:create", "window:activate", "object:children-changed")(check)
            do_action(entry[0], "click", "press", "activate")
            return unsubscribe

        if not run_until(lambda: cls.window(OPTIONS_TITLE) is not None, WAIT_SECONDS, choose):
            raise RuntimeError("\"Options...\" did not open the Options window")
        return cls.window(OPTIONS_TITLE)

    def controls(self):
        return [c for c in descendants(self.options) if focusable(c)]

    def control(self, name):
        found = [c for c in self.controls() if c.get_name() == name]
        self.assertEqual(len(found), 1, "one control is named %r, of %s" % (
            name, [describe(c) for c in self.controls()]))
        return found[0]

    def settings(self):
        return read_settings(os.path.join(self.folder, "settings.ini"))

    def wait_for_setting(self, key, value):
        return run_until(lambda: self.settings().get(key) == value, WAIT_SECONDS, watch_folder(self.folder))

    def test_window_is_a_dialog_named_by_its_title(self):
        self.assertEqual(self.options.get_role(), Atspi.Role.DIALOG)
        self.assertEqual(self.options.get_name(), OPTIONS_TITLE)

    def test_every_control_has_a_name_and_its_role(self):
        controls = self.controls()
        for control in controls:
            with self.subTest(control=describe(control)):
                name = control.get_name()
                self.assertTrue(name.strip(), "a control that takes the focus has no name")
                roles = [roles for expected, roles, _ in FOCUSABLE if expected == name]
                self.assertTrue(roles, "a control nobody expects: %s" % describe(control))
                self.assertIn(control.get_role(), roles[0])
        self.assertEqual(sorted(name for name, _, _ in FOCUSABLE), sorted(c.get_name() for c in controls))

    def test_labels_name_their_fields(self):
        for name, _, label in FOCUSABLE:
            if label is None:
                continue
            with self.subTest(control=name):
                labels = field_labels(self.control(name))
                self.assertIn(label, labels)
                # A screen reader may say the label in place of the name: it must say as much.
                for said in labels:
                    self.assertEqual(said.rstrip(":"), name)

    def test_groups_say_what_they_hold(self):
        groups = [c for c in descendants(self.options)
                  if c.get_role() in {Atspi.Role.PANEL, Atspi.Role.GROUPING, Atspi.Role.FILLER}
                  and c.get_name()]
        self.assertEqual([g.get_name() for g in groups], ["Sound", "Days", "Quiet", "Record", "Tray Icon"])
        for group, members in [("Sound", ["Sound", "Play", "Volume", "Volume in percent"]), ("Days", DAYS),
                               ("Quiet", [name for name, _, _ in FOCUSABLE if name.startswith("Quiet ")]),
                               ("Record", ["Keep a record of chimes (chimes.csv)", "Open Chime Record"]),
                               ("Tray Icon", ["Show the next chime beside the icon"])]:
            with self.subTest(group=group):
                held = [c.get_name() for c in descendants(groups[[g.get_name() for g in groups].index(group)])
                        if focusable(c)]
                self.assertEqual(sorted(held), sorted(members))

    def test_boxes_show_the_settings(self):
        for name, _, before, _ in TOGGLES:
            with self.subTest(control=name):
                checked = self.control(name).get_state_set().contains(Atspi.StateType.CHECKED)
                # Every day is chosen: each day box is ticked, as Saturday is.
                self.assertEqual(checked, name == "Saturday" or before == "1")

    def test_values_are_read_from_the_volume_controls(self):
        for name in ("Volume", "Volume in percent"):
            with self.subTest(control=name):
                control = self.control(name)
                self.assertEqual(Atspi.Value.get_current_value(control), 80)
                self.assertEqual(Atspi.Value.get_minimum_value(control), 0)
                self.assertEqual(Atspi.Value.get_maximum_value(control), 100)

    def test_tab_visits_the_controls_in_the_order_they_are_shown(self):
        def focused():
            return [c.get_name() for c in self.controls() if c.get_state_set().contains(Atspi.StateType.FOCUSED)]

        names = [name for name, _, _ in FOCUSABLE]
        start = focused()
        self.assertEqual(len(start), 1, "one control of the Options window has the focus")
        visited = start
        for _ in names:
            def press_tab(check):
                unsubscribe = watch_events("object:state-changed:focused")(check)
                subprocess.run(["xdotool", "key", "Tab"], check=True)
                return unsubscribe
            before = visited[-1]
            self.assertTrue(run_until(lambda: focused() and focused() != [before], WAIT_SECONDS, press_tab),
                            "Tab left the focus on %r" % before)
            visited += focused()
        first = names.index(visited[0])
        self.assertEqual(visited, (names[first:] + names[:first + 1]))

    def test_z_changes_through_atspi_are_saved_at_once(self):
        # Named to run last: it changes what the other tests read.
        for name, key, before, after in TOGGLES:
            with self.subTest(control=name):
                box = self.control(name)
                self.assertEqual(self.settings().get(key), before)
                do_action(box, "toggle", "click", "press")
                self.assertTrue(self.wait_for_setting(key, after),
                                "%s=%s after %r was toggled, not %s" % (key, self.settings().get(key), name, after))
                self.assertEqual(box.get_state_set().contains(Atspi.StateType.CHECKED),
                                 after == "1" or key == "chime_days" and name[:3].lower() in after)
        with self.subTest(control="Volume"):
            self.assertTrue(Atspi.Value.set_current_value(self.control("Volume"), 35))
            self.assertTrue(self.wait_for_setting("volume", "35"), "volume=%s" % self.settings().get("volume"))
            self.assertEqual(Atspi.Value.get_current_value(self.control("Volume in percent")), 35)


if __name__ == "__main__":
    ProgramOnAtSpi.program = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
