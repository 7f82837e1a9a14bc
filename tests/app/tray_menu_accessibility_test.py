#!/usr/bin/python3
"""The tray menu we draw ourselves, chosen from by a screen reader over AT-SPI.

Run inside tests/desktop/headless-desktop.sh with an XEmbed tray and the program
as the argument:

    headless-desktop.sh --tray xembed -- /usr/bin/python3 tray_menu_accessibility_test.py build/test/app/velmora-timer

In an XEmbed tray the menu of the tray icon is our own popup. The test starts
the accessibility bus and the program in a fresh folder, opens that menu with a
right click on the icon in the panel, and chooses an entry through its AT-SPI
action, as a screen reader's "press" does: the entry's command is carried out
and the menu closes, as after a click.
"""
import os
import subprocess
import sys
import unittest

import gi

gi.require_version("Atspi", "2.0")
gi.require_version("GLib", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from atspi_program import ProgramOnAtSpi, children, watch_events, watch_popup_menus  # noqa: E402
from bus_waits import run_until  # noqa: E402
from options_accessibility_test import OPTIONS_TITLE, SETTINGS, do_action  # noqa: E402
from screen_reader_test import read_settings, watch_folder  # noqa: E402

WAIT_SECONDS = 30
MENU_ROLES = {Atspi.Role.MENU_ITEM, Atspi.Role.MENU, Atspi.Role.CHECK_MENU_ITEM, Atspi.Role.RADIO_MENU_ITEM}


def every(seconds):
    """Subscribes to a clock, for what tells no one when it changes: the window the icon sits in."""
    def subscribe(check):
        source = GLib.timeout_add(int(seconds * 1000), lambda: check() or GLib.SOURCE_CONTINUE)
        return lambda: GLib.source_remove(source)
    return subscribe


def x_parent(window):
    tree = subprocess.run(["xwininfo", "-tree", "-id", window], capture_output=True, text=True, check=False)
    for line in tree.stdout.splitlines():
        if line.strip().startswith("Parent window id:"):
            parent = line.split(":", 1)[1].split()[0]
            return None if parent == "0x0" else parent
    return None


def in_panel(window):
    """True when one of the window's ancestors is the tray's panel (trayer names it "panel")."""
    for _ in range(8):
        window = x_parent(window)
        if window is None:
            return False
        info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True, check=False)
        if '"panel"' in info.stdout:
            return True
    return False


def tray_icon():
    """The X window of the program's icon in the panel, or None while it is not there."""
    found = subprocess.run(["xdotool", "search", "--class", "velmora-timer"], capture_output=True, text=True,
                           check=False)
    icons = [w for w in found.stdout.split() if in_panel(w)]
    return icons[0] if icons else None


def find_entry(accessible, path):
    """The menu entry reached by this path of names (a submenu's name, then its entry's)."""
    for child in children(accessible):
        if child is None:
            continue
        if child.get_role() in MENU_ROLES and child.get_name() == path[0]:
            if len(path) == 1:
                return child
            found = find_entry(child, path[1:])
            if found is not None:
                return found
        elif child.get_role() == Atspi.Role.POPUP_MENU:
            found = find_entry(child, path)
            if found is not None:
                return found
    return None


class TrayMenuForScreenReaders(ProgramOnAtSpi):
    SETTINGS = SETTINGS
    FOLDER_PREFIX = "velmora-a11y-tray."
    clicks = 0

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.icon = None

        def icon_in_panel():
            cls.icon = tray_icon()
            return cls.icon is not None

        if not run_until(icon_in_panel, WAIT_SECONDS, every(0.2)):
            raise RuntimeError("the program's icon is not in the panel")

    def open_tray_menu(self, path):
        """Right-clicks the icon in the panel; returns the shown menu and its entry at path."""
        menus = []
        entry = []

        def right_click():
            geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", self.icon],
                                      capture_output=True, text=True, check=True)
            at = dict(line.split("=", 1) for line in geometry.stdout.split())
            # Two right clicks in one spot soon after each other are a double
            # click, which the icon does not answer with its menu: each click
            # lands on the other half of the icon from the one before.
            TrayMenuForScreenReaders.clicks += 1
            x = int(at["X"]) + int(at["WIDTH"]) * (1 + 2 * (self.clicks % 2)) // 4
            y = int(at["Y"]) + int(at["HEIGHT"]) // 2
            subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "3"], check=True)

        def menu_open():
            shown = [m for m in menus if m.get_state_set().contains(Atspi.StateType.SHOWING)]
            found = [e for e in (find_entry(m, path) for m in shown) if e is not None]
            entry[:] = [(shown[0], found[0])] if found else []
            return bool(entry)

        self.assertTrue(run_until(menu_open, WAIT_SECONDS, watch_popup_menus(menus, right_click)),
                        "the tray menu with %s did not open" % " > ".join(path))
        return entry[0]

    def press(self, path, done, subscribe):
        """Opens the tray menu, presses the entry at path through AT-SPI and waits for done()."""
        menu, entry = self.open_tray_menu(path)

        def choose(check):
            unsubscribe = subscribe(check)
            do_action(entry, "click", "press", "activate")
            return unsubscribe

        self.assertTrue(run_until(done, WAIT_SECONDS, choose),
                        "pressing %s through AT-SPI did nothing" % " > ".join(path))
        closed = run_until(lambda: not menu.get_state_set().contains(Atspi.StateType.SHOWING), WAIT_SECONDS,
                           watch_events("object:state-changed:showing"))
        self.assertTrue(closed, "the tray menu stays open after %s" % " > ".join(path))

    def settings(self):
        return read_settings(os.path.join(self.folder, "settings.ini"))

    def test_a_pause_submenu_entry_pauses_the_chimes(self):
        self.assertEqual(self.settings().get("paused_until"), "0")
        self.press(["Pause", "15 minutes"], lambda: self.settings().get("paused_until", "0") != "0",
                   watch_folder(self.folder))
        self.assertRegex(self.settings()["paused_until"], r"^[1-9]\d*$")

    def test_b_options_entry_opens_the_options_window(self):
        listen = watch_events("window:create", "window:activate", "object:children-changed")
        self.press(["Options..."], lambda: self.window(OPTIONS_TITLE) is not None, listen)


if __name__ == "__main__":
    ProgramOnAtSpi.program = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
