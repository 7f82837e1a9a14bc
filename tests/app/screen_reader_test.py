#!/usr/bin/python3
"""The main dialog as Orca speaks it: the real screen reader, driven by keys.

Run inside tests/desktop/headless-desktop.sh --sound with the program as the argument:

    headless-desktop.sh --sound -- /usr/bin/python3 screen_reader_test.py build/test/app/velmora-timer
    headless-desktop.sh --sound -- /usr/bin/python3 screen_reader_test.py build/test/app/velmora-timer --record

The test starts, in a private home, the accessibility bus, a window manager
(xfwm4), speech-dispatcher on the desktop's sound server and Orca with its debug
output going to a pseudo-terminal the test reads line by line. Then it starts the program,
presses keys as a user would (xdotool) and checks, key by key, what Orca said.

With --record it presses the same keys and only prints what Orca said at each step.
"""
import collections
import ctypes
import datetime
import os
import queue
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import tty
import unittest

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

from bus_waits import name_owned, run_until, watch_name  # noqa: E402

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
PR_SET_PDEATHSIG = 1
PROGRAM = None  # set from the command line

START_SECONDS = 60    # for a desktop part, Orca or the program to come up
STEP_SECONDS = 12     # the longest a step waits for its phrases
QUIET_SECONDS = 3     # a step without all its phrases ends after this long with nothing said
SETTLE_SECONDS = 0.7  # speech trailing a step still belongs to it until this long is quiet
IDLE_SECONDS = 3      # the dialog, left alone, is this long silent

# The help picture in the About box, as Orca reads its text alternative.
HELP_PICTURE = r"How Velmora Timer works|Minimum"

# Said about a container with no name: its role alone (matched per utterance).
UNNAMED_CONTAINER = r"^(frame|panel|filler|grouping)\W*$"

ORCA_ENDED = "(Orca ended"  # heard when Orca ends: "(Orca ended with status 1)"

Step = collections.namedtuple("Step", "name keys say never saved", defaults=((), (), None))
START = "start the program"  # keys of the first step: the program starts and takes the focus
IDLE = "leave it alone"      # keys of a step in which nothing may be said

# Key by key: what Orca must say (regular expressions, case ignored; a space
# matches any white space, also the gap between two utterances), what it must
# not say (matched against each utterance on its own), and what settings.ini
# holds afterwards.
STEPS = [
    Step("the dialog takes the focus", START,
         say=[r"Velmora Timer, Next Chime \d\d:\d\d:\d\d dialog", r"Minimum Time\(Min\)", r"\btext\b", r"\b23\b"],
         never=[r"^2\b"]),
    Step("idle, the countdown running", IDLE),
    Step("Tab to Maximum", ["Tab"], say=[r"Maximum Time\(Min\)", r"\b43\b"], never=[r"^4\b"]),
    Step("Tab to Enable Chime Sounds", ["Tab"], say=["Enable Chime Sounds check box checked"], never=["not checked"]),
    Step("space clears it", ["space"], say=["not checked"]),
    Step("space checks it again", ["space"], say=["checked"], never=["not checked"]),
    Step("Tab to the start PM box", ["Tab"], say=["Start PM check box not checked"]),
    Step("Tab to Start minute", ["Tab"], say=["Start minute combo box", r"\b00\b"]),
    Step("Tab to End minute", ["Tab"], say=["End minute combo box", r"\b30\b"]),
    Step("Tab to End hour", ["Tab"], say=["End hour combo box", r"\b6\b"]),
    Step("Tab to Start hour", ["Tab"], say=["Start hour combo box", r"\b8\b"]),
    Step("alt+Down opens the list", ["alt+Down"], say=["List with 12 items", r"\b8\b"]),
    Step("Down in the open list", ["Down"], say=[r"\b9\b"]),
    Step("Return chooses from the list", ["Return"], saved={"start_hour": "9"}),
    Step("Down on the closed list", ["Down"], say=[r"\b10\b"], saved={"start_hour": "10"}),
    Step("Up on the closed list", ["Up"], say=[r"\b9\b"], saved={"start_hour": "9"}),
    Step("where am I: the window's title", ["KP_Insert+KP_Enter"],
         say=[r"Velmora Timer, Next Chime \d\d:\d\d:\d\d"]),
    Step("Tab to the end PM box", ["Tab"], say=["End PM check box checked"], never=["not checked"]),
    Step("Tab to Show Chime Popup", ["Tab"], say=["Show Chime Popup check box checked"], never=["not checked"]),
    Step("Tab to Help", ["Tab"], say=["Help push button"]),
    Step("Return opens the About box", ["Return"], say=["About Velmora Timer dialog", HELP_PICTURE]),
    Step("Escape closes it", ["Escape"], say=["Help push button"]),
    Step("Tab from Help round to Minimum", ["Tab"], say=[r"Minimum Time\(Min\)", r"\b23\b"],
         never=[r"^2\b"]),
    Step("shift+Tab from Minimum back to Help", ["shift+Tab"], say=["Help push button"]),
]

# Chimes 23 to 43 minutes apart from 8:00 AM to 6:30 PM.
SETTINGS = """[settings]
min_min=23
max_min=43
enabled_chime=1
show_tray_pops=1
start_hour=8
start_min=00
end_hour=6
end_min=30
start_pm_check=0
end_pm_check=1
"""

# 19:04:02.344588 - SPEECH OUTPUT: 'Minimum Time(Min): text.'{'established': False}
SPEECH_LINE = re.compile(r"^[\d:.]+ - SPEECH OUTPUT: '(.*)'\s*(?:\{.*\}|None|voice=\w+.*)?\s*$", re.DOTALL)
SPEECH_START = re.compile(r"^[\d:.]+ - SPEECH OUTPUT: '")
# Orca has said it is on and taken the window that was active as its focus; from
# now on it hears every event. A program started before this may go unheard.
ORCA_LISTENING = " - ORCA: Starting ATSPI registry."
CONTINUED = " " * 18  # Orca indents the further lines of a line it stamps with the time


def noon_time_zone():
    """A fixed time zone in which it is about noon now: the program chimes then."""
    west = datetime.datetime.now(datetime.timezone.utc).hour - 12  # POSIX: local = UTC - offset
    return "VLM%s%d" % ("-" if west < 0 else "+", abs(west))


def watch_folder(folder):
    """Subscribes to the changes of the files in a folder."""
    def subscribe(check):
        monitor = Gio.File.new_for_path(folder).monitor_directory(Gio.FileMonitorFlags.WATCH_MOVES, None)
        monitor.set_rate_limit(0)
        handler = monitor.connect("changed", check)
        return lambda: (monitor.disconnect(handler), monitor.cancel())
    return subscribe


def watch_output(process, seen):
    """Subscribes to what a process writes to its standard output, adding it to seen."""
    def subscribe(check):
        def readable(_channel, _condition):
            chunk = os.read(process.stdout.fileno(), 65536).decode("utf-8", "replace")
            seen.append(chunk)
            check()
            return GLib.SOURCE_CONTINUE if chunk else GLib.SOURCE_REMOVE
        channel = GLib.IOChannel.unix_new(process.stdout.fileno())
        source = GLib.io_add_watch(channel, GLib.PRIORITY_DEFAULT, GLib.IOCondition.IN | GLib.IOCondition.HUP,
                                   readable)
        return lambda: GLib.source_remove(source)
    return subscribe


def read_settings(path):
    try:
        with open(path, encoding="ascii") as settings:
            return dict(line.strip().split("=", 1) for line in settings if "=" in line)
    except OSError:
        return {}


class OrcaListener:
    """Reads Orca's debug output as it comes, keeps all of it in a file and
    hands on what Orca speaks, one utterance at a time.

    Orca writes its debug output through Python's own buffer, which holds
    8 KB for a pipe but a line for a terminal: the output goes to a
    pseudo-terminal, so that each line arrives as Orca writes it."""

    def __init__(self, log_path):
        self.utterances = queue.Queue()
        self.listening = threading.Event()
        self.log_path = log_path
        self._log = open(log_path, "w", encoding="utf-8")
        self._terminal, self._orca_end = os.openpty()
        tty.setraw(self._orca_end)  # lines as written, no carriage returns
        # Orca opens this end by name; holding it open here too keeps our end
        # from reading as ended before Orca opens it and after Orca closes it.
        self.path = os.ttyname(self._orca_end)
        self._stop_read, self._stop_write = os.pipe()
        self._thread = threading.Thread(target=self._read, daemon=True)
        self._thread.start()

    def _read(self):
        pending = b""
        utterance = None  # an utterance of several lines, until its last line
        while True:
            ready, _, _ = select.select([self._terminal, self._stop_read], [], [])
            if self._stop_read in ready:
                break
            pending += os.read(self._terminal, 65536)
            *lines, pending = pending.split(b"\n")
            for line in lines:
                text = line.decode("utf-8", "replace")
                self._log.write(text + "\n")
                if utterance is not None and text.startswith(CONTINUED):
                    utterance += "\n" + text[len(CONTINUED):]
                elif SPEECH_START.match(text):
                    utterance = text
                else:
                    utterance = None
                if text.endswith(ORCA_LISTENING):
                    self.listening.set()
                match = SPEECH_LINE.match(utterance or "")
                if match:
                    self.utterances.put(match.group(1))
                    utterance = None
            self._log.flush()

    def follow(self, process):
        """Tells, as an utterance of its own, when Orca ends."""
        def wait():
            self.utterances.put("%s with status %s)" % (ORCA_ENDED, process.wait()))
        threading.Thread(target=wait, daemon=True).start()

    def close(self):
        os.write(self._stop_write, b"x")
        self._thread.join(10)
        for fd in (self._terminal, self._orca_end, self._stop_read, self._stop_write):
            os.close(fd)
        self._log.close()

    def next(self, seconds):
        """The next utterance, or None when Orca says nothing for this long."""
        try:
            return self.utterances.get(timeout=max(seconds, 0))
        except queue.Empty:
            return None

    def tail(self, lines=80):
        with open(self.log_path, encoding="utf-8", errors="replace") as log:
            return "".join(collections.deque(log, lines))


def phrase_pattern(phrase):
    return re.compile(phrase.replace(" ", r"\s+"), re.IGNORECASE)


def all_said(phrases, utterances):
    spoken = "\n".join(utterances)
    return all(phrase_pattern(p).search(spoken) for p in phrases)


class Desktop:
    """The parts a screen reader user's desktop runs, each stopped by its own id."""

    def __init__(self):
        self.processes = []
        self.home = tempfile.mkdtemp(prefix="velmora-orca.")
        self.folder = os.path.join(self.home, "timer")
        os.mkdir(self.folder)
        self.environment = dict(os.environ, HOME=self.home,
                                XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                                XDG_DATA_HOME=os.path.join(self.home, ".local", "share"),
                                XDG_CACHE_HOME=os.path.join(self.home, ".cache"),
                                GSETTINGS_BACKEND="memory")
        self.orca = None
        self.program = None
        self.speech_socket = os.path.join(self.home, "speechd.sock")

    def start(self, argv, extra=None, stdout=subprocess.DEVNULL, log=None):
        """Starts a process; its errors (and with stdout=None its output) go to the log file."""
        stderr = open(os.path.join(self.home, log), "w") if log else subprocess.DEVNULL
        process = subprocess.Popen(argv, cwd=self.folder, env={**self.environment, **(extra or {})},
                                   stdin=subprocess.DEVNULL, stdout=stderr if stdout is None else stdout,
                                   stderr=stderr, preexec_fn=end_with_parent)
        if log:
            stderr.close()
        self.processes.append(process)
        return process

    def start_accessibility_bus(self):
        self.start([BUS_LAUNCHER, "--launch-immediately"], log="at-spi.log")
        if not run_until(lambda: name_owned("org.a11y.Bus"), START_SECONDS, watch_name("org.a11y.Bus")):
            raise RuntimeError("the accessibility bus did not start")
        # A screen reader is on, as the desktop says when the user switches one on:
        # programs that start from now on offer their accessibility to it.
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                      GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled", GLib.Variant("b", True))),
                      None, Gio.DBusCallFlags.NONE, -1, None)

    def start_window_manager(self):
        # The root window names its window manager once one runs; xprop -spy prints its
        # properties again at each change (the name is no atom before a window manager ran).
        spy = subprocess.Popen(["xprop", "-root", "-spy"], stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL)
        seen = []
        try:
            self.start(["xfwm4", "--compositor=off", "--sm-client-disable"], log="xfwm4.log")
            up = run_until(lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW): window id" in "".join(seen), START_SECONDS,
                           watch_output(spy, seen))
        finally:
            spy.kill()
            spy.wait()
            spy.stdout.close()
        if not up:
            raise RuntimeError("xfwm4 did not start")

    def start_speech_dispatcher(self):
        # Our own server on its own socket, speaking into the desktop's sound
        # server, so that Orca starts none and nothing outlives the test.
        config = os.path.join(self.home, "speech-dispatcher")
        os.makedirs(config)
        os.symlink("/etc/speech-dispatcher/modules", os.path.join(config, "modules"))
        with open(os.path.join(config, "speechd.conf"), "w", encoding="ascii") as conf:
            conf.write('AudioOutputMethod "pulse"\n'
                       'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                       'DefaultModule espeak-ng\n')
        self.environment["SPEECHD_ADDRESS"] = "unix_socket:" + self.speech_socket
        self.start(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", config,
                    "--communication-method", "unix_socket", "--socket-path", self.speech_socket,
                    "--pid-file", os.path.join(self.home, "speechd.pid"), "--log-dir", self.home],
                   log="speech-dispatcher.log")
        if not run_until(lambda: os.path.exists(self.speech_socket), START_SECONDS, watch_folder(self.home)):
            raise RuntimeError("speech-dispatcher did not start")

    def start_orca(self):
        self.orca = OrcaListener(os.path.join(self.home, "orca-debug.txt"))
        # Orca refuses to start beside another Orca of the same user, and says so on its output.
        orca = self.start(["orca", "--debug-file=" + self.orca.path], log="orca.log", stdout=None)
        self.orca.follow(orca)
        said = []
        while not any(re.search(r"Screen reader on", s) for s in said):
            utterance = self.orca.next(START_SECONDS)
            if utterance is None or utterance.startswith(ORCA_ENDED):
                raise RuntimeError("Orca did not say it is on; it said %r; its output:\n%s\n%s"
                                   % (said, self.log("orca.log"), self.orca.tail()))
            said.append(utterance)
        if not self.orca.listening.wait(START_SECONDS):
            raise RuntimeError("Orca said it is on but does not listen; its output:\n%s" % self.orca.tail())
        # What Orca says of the window manager's window as it starts belongs to no step.
        while self.orca.next(0) is not None:
            pass

    def start_program(self):
        with open(os.path.join(self.folder, "settings.ini"), "w", encoding="ascii") as settings:
            settings.write(SETTINGS)
        self.program = self.start([PROGRAM], {"ASAN_OPTIONS": "detect_leaks=0", "TZ": noon_time_zone()},
                                  log="program.log")
        # xfwm4 now and then leaves a new window without the focus (no active
        # window at all); the user then clicks it. Activating a window that has
        # the focus already changes nothing, and nothing is said for it.
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Velmora Timer$",
                        "windowactivate", "--sync"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=START_SECONDS, check=False)

    def report(self):
        """What the parts said on their own, for a run that went wrong."""
        status = "runs" if self.program.poll() is None else "ended with status %s" % self.program.returncode
        windows = subprocess.run(["xdotool", "getactivewindow", "getwindowname"], capture_output=True, text=True)
        return ("--- the end of Orca's debug output\n%s\n--- the program %s; the active window: %s\n%s"
                % (self.orca.tail(), status, (windows.stdout + windows.stderr).strip(),
                   "".join("--- %s\n%s\n" % (name, self.log(name))
                           for name in ("program.log", "xfwm4.log", "orca.log"))))

    def settings(self):
        return read_settings(os.path.join(self.folder, "settings.ini"))

    def wait_for_settings(self, wanted):
        def holds():
            settings = self.settings()
            return all(settings.get(key) == value for key, value in wanted.items())
        return run_until(holds, STEP_SECONDS, watch_folder(self.folder))

    def log(self, name):
        try:
            with open(os.path.join(self.home, name), encoding="utf-8", errors="replace") as log:
                return log.read()[-4000:]
        except OSError:
            return ""

    def stop(self):
        # One deadline for all: stopped from outside, everything gets the signal
        # at once and Orca's goodbye may hang on a bus that is already gone; all
        # is over before headless-desktop.sh's timeout kills us.
        deadline = time.monotonic() + 6
        for process in reversed(self.processes):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
            try:
                process.wait(timeout=max(deadline - time.monotonic(), 0.5))
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        if self.orca:
            self.orca.close()
        shutil.rmtree(self.home, ignore_errors=True)


def end_with_parent():
    """In a child: be told to end (SIGTERM) when this test ends, also when it is killed."""
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def press(keys):
    for key in keys:
        subprocess.run(["xdotool", "key", key], check=True)


def hear(orca, step):
    """Everything Orca says for a step: until its phrases are said, or a while
    passes with nothing said; then the speech that trails it."""
    said = []
    if step.keys == IDLE:
        end = time.monotonic() + IDLE_SECONDS
        while (utterance := orca.next(end - time.monotonic())) is not None:
            said.append(utterance)
        return said
    # A program just started may take a while to say anything at all.
    limit = START_SECONDS if step.keys == START else STEP_SECONDS
    end = time.monotonic() + limit
    quiet = limit if step.keys == START else QUIET_SECONDS
    while not (step.say and all_said(step.say, said)) and time.monotonic() < end:
        utterance = orca.next(min(quiet, end - time.monotonic()))
        if utterance is None:
            break
        said.append(utterance)
        quiet = QUIET_SECONDS
    # Speech that trails the step, unless it never stops.
    end = time.monotonic() + STEP_SECONDS
    while time.monotonic() < end and (utterance := orca.next(SETTLE_SECONDS)) is not None:
        said.append(utterance)
    return said


def problems_of(step, said, settings):
    """What is wrong with what Orca said at a step and with settings.ini after it."""
    problems = []
    if step.keys == IDLE and said:
        problems.append("Orca spoke while the dialog was left alone")
    spoken = "\n".join(said)
    problems += ["Orca did not say /%s/" % p for p in step.say if not phrase_pattern(p).search(spoken)]
    for phrase in list(step.never) + [UNNAMED_CONTAINER]:
        pattern = phrase_pattern(phrase)
        problems += ["Orca said %r, which matches /%s/" % (s, phrase) for s in said if pattern.search(s)]
    problems += ["settings.ini holds %s=%r, not %r" % (key, settings.get(key), value)
                 for key, value in (step.saved or {}).items() if settings.get(key) != value]
    return problems


def take_steps(desktop, each_step):
    """Takes the steps in order, handing each step, what Orca said and settings.ini to each_step."""
    for step in STEPS:
        if step.keys == START:
            desktop.start_program()
        elif step.keys != IDLE:
            press(step.keys)
        said = hear(desktop.orca, step)
        if step.saved:
            desktop.wait_for_settings(step.saved)
        each_step(step, said, desktop.settings())


def start_desktop():
    desktop = Desktop()
    try:
        desktop.start_accessibility_bus()
        desktop.start_window_manager()
        desktop.start_speech_dispatcher()
        desktop.start_orca()
    except BaseException:
        desktop.stop()
        raise
    return desktop


class OrcaSpeaksTheDialog(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.desktop = start_desktop()

    @classmethod
    def tearDownClass(cls):
        cls.desktop.stop()

    def test_each_key_is_spoken_as_expected(self):
        failed = []

        def check(step, said, settings):
            with self.subTest(step=step.name):
                problems = problems_of(step, said, settings)
                if problems:
                    failed.append(step.name)
                    heard = "\n".join("    %r" % s for s in said) or "    (nothing)"
                    self.fail("step %r:\n  %s\nOrca said:\n%s" % (step.name, "\n  ".join(problems), heard))

        take_steps(self.desktop, check)
        if failed:
            sys.stderr.write(self.desktop.report())


def record():
    """Prints what Orca says at each step, checking nothing."""
    desktop = start_desktop()

    def show(step, said, settings):
        print("== %s%s" % (step.name, "" if step.keys in (START, IDLE) else " [%s]" % " ".join(step.keys)))
        for utterance in said:
            print("   %s" % utterance)
        if step.saved:
            print("   (settings.ini: %s)" % ", ".join("%s=%s" % (k, settings.get(k)) for k in sorted(step.saved)))
        sys.stdout.flush()

    try:
        take_steps(desktop, show)
        if desktop.program.poll() is not None:
            sys.stderr.write(desktop.report())
    finally:
        desktop.stop()


if __name__ == "__main__":
    # Stopped from outside (headless-desktop.sh's deadline): stop what we started first.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    if "--record" in sys.argv:
        sys.argv.remove("--record")
        record()
    else:
        unittest.main(verbosity=2)
