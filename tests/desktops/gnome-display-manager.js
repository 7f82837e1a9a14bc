// Stands in for GDM on the lane's private system bus: GNOME Shell builds its
// lock screen (and serves org.gnome.ScreenSaver) only where a display manager
// answers its version. Nothing else of GDM is offered.
const { Gio, GLib } = imports.gi;

const kInterface = `<node>
  <interface name="org.gnome.DisplayManager.Manager">
    <property name="Version" type="s" access="read"/>
  </interface>
</node>`;

const manager = Gio.DBusExportedObject.wrapJSObject(kInterface, { Version: '43.0' });
manager.export(Gio.DBus.system, '/org/gnome/DisplayManager/Manager');
Gio.bus_own_name_on_connection(Gio.DBus.system, 'org.gnome.DisplayManager',
    Gio.BusNameOwnerFlags.NONE, null, null);
new GLib.MainLoop(null, false).run();
