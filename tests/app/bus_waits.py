"""Waiting for the session bus and GLib's events, for the tests that run in the headless desktop."""
import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402


def run_until(condition_met, seconds, subscribe):
    """Runs a GLib main loop until condition_met() holds or the time is up.

    subscribe(check) hooks `check` to the events that may change the answer and
    returns a function that unhooks it again."""
    loop = GLib.MainLoop()
    timed_out = []

    def check(*_):
        if condition_met():
            loop.quit()

    def time_up():
        timed_out.append(True)
        loop.quit()
        return GLib.SOURCE_REMOVE

    unsubscribe = subscribe(check)
    timeout = GLib.timeout_add(int(seconds * 1000), time_up)
    if not condition_met():
        loop.run()
    if not timed_out:
        GLib.source_remove(timeout)
    unsubscribe()
    return condition_met()


def watch_name(name):
    """Subscribes to the owner changes of a name on the session bus."""
    def subscribe(check):
        watch = Gio.bus_watch_name(Gio.BusType.SESSION, name, Gio.BusNameWatcherFlags.NONE, check, None)
        return lambda: Gio.bus_unwatch_name(watch)
    return subscribe


def name_owned(name):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
                          GLib.Variant("(s)", (name,)), GLib.VariantType("(b)"), Gio.DBusCallFlags.NONE, -1, None)
    return reply.unpack()[0]
