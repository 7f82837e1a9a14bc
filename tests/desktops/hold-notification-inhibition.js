// Asks the session's notification server to hold notifications back
// (org.freedesktop.Notifications.Inhibit, as a presentation program or a
// do-not-disturb switch does) and keeps the inhibition until it is stopped:
// the server lifts it when this caller leaves the bus.
//
//   gjs hold-notification-inhibition.js
const { Gio, GLib } = imports.gi;

const reply = Gio.DBus.session.call_sync('org.freedesktop.Notifications', '/org/freedesktop/Notifications',
    'org.freedesktop.Notifications', 'Inhibit',
    new GLib.Variant('(ssa{sv})', ['velmora-desktop-tests', 'Testing the quiet rules', {}]),
    new GLib.VariantType('(u)'), Gio.DBusCallFlags.NONE, -1, null);
print(`inhibited cookie=${reply.deepUnpack()[0]}`);
new GLib.MainLoop(null, false).run();
