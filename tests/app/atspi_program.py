"""The program in a fresh folder on the accessibility bus, for the tests that meet it through AT-SPI."""
import os
import shutil
import signal
import subprocess
import tempfile
import unittest

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

from bus_waits import name_owned, run_until, watch_name  # noqa: E402

# The main window's settings for the tests that read it: a chime between one and
# twenty minutes after start, all day long, so that the countdown counts.
COUNTING_SETTINGS = """[settings]
min_min=1
max_min=20
enabled_chime=0
show_tray_pops=0
start_hour=12
start_min=00
end_hour=12
end_min=00
start_pm_check=0
end_pm_check=0
"""

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
WAIT_SECONDS = 30


def watch_events(*event_types):
    """Subscribes to AT-SPI events of these types from every application."""
    def subscribe(check):
        listener = Atspi.EventListener.new(lambda event: check())
        for event_type in event_types:
            listener.register(event_type)
        return lambda: [listener.deregister(t) for t in event_types]
    return subscribe


def labels_of(accessible):
    """The names of the labels that name this control (its "labelled by" relation)."""
    names = []
    for relation in accessible.get_relation_set():
        if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            names += [relation.get_target(i).get_name() for i in range(relation.get_n_targets())]
    return names


def children(accessible):
    return [accessible.get_child_at_index(i) for i in range(accessible.get_child_count())]



def watch_popup_menus(menus, open_menu):
    """Subscribes to the popup menus that show, adding each to menus, and then
    calls open_menu(). A popup menu is no window of the application on AT-SPI:
    it is met through the events it sends as it shows."""
    def subscribe(check):
        def heard(event):
            if event.source is not None and event.source.get_role() == Atspi.Role.POPUP_MENU:
                menus.append(event.source)
            check()
        listener = Atspi.EventListener.new(heard)
        listener.register("object:state-changed:showing")
        open_menu()
        return lambda: listener.deregister("object:state-changed:showing")
    return subscribe

class ProgramOnAtSpi(unittest.TestCase):
    """Starts the accessibility bus, then the program with settings.ini holding
    SETTINGS, and waits for its main dialog on the bus; stops both at the end."""
    program = None  # the program's path, set from the command line
    MAIN_WINDOW = "Velmora Timer,"  # how the main dialog's name begins (or a tuple of beginnings)
    SETTINGS = ""
    FOLDER_PREFIX = "velmora-a11y."
    ENVIRONMENT = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "ASAN_OPTIONS": "detect_leaks=0",
                   "LC_ALL": "C.UTF-8", "LANGUAGE": ""}

    @classmethod
    def setUpClass(cls):
        cls.processes = []
        cls.folder = tempfile.mkdtemp(prefix=cls.FOLDER_PREFIX)
        cls.start([BUS_LAUNCHER, "--launch-immediately"], {})
        if not run_until(lambda: name_owned("org.a11y.Bus"), WAIT_SECONDS, watch_name("org.a11y.Bus")):
            raise RuntimeError("the accessibility bus did not start")
        Atspi.init()

        with open(os.path.join(cls.folder, "settings.ini"), "w", encoding="ascii") as settings:
            settings.write(cls.SETTINGS)
        # Listen before the program starts, so that its first window is heard.
        listen = watch_events("window:create", "window:activate", "object:children-changed")

        def start(check):
            unsubscribe = listen(check)
            cls.start([ProgramOnAtSpi.program], cls.ENVIRONMENT)
            return unsubscribe

        if not run_until(lambda: cls.window(cls.MAIN_WINDOW) is not None, WAIT_SECONDS, start):
            raise RuntimeError("the program's dialog did not appear on the accessibility bus")

    @classmethod
    def tearDownClass(cls):
        for process in reversed(cls.processes):
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        shutil.rmtree(cls.folder, ignore_errors=True)

    @classmethod
    def start(cls, argv, environment):
        cls.processes.append(subprocess.Popen(argv, cwd=cls.folder, env={**os.environ, **environment},
                                              stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL))

    @classmethod
    def application(cls):
        for application in children(Atspi.get_desktop(0)):
            if application is not None and application.get_name() == "velmora-timer":
                return application
        return None

    @classmethod
    def window(cls, title_start):
        """The program's window whose name starts so and that holds its controls."""
        application = cls.application()
        for window in children(application) if application is not None else []:
            if window is not None and window.get_name().startswith(title_start) and window.get_child_count() > 0:
                return window
        return None
