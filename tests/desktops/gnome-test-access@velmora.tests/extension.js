// Test-only extension: GNOME Shell 43 has no --unsafe-mode switch, so this opens
// org.gnome.Shell.Eval and the Screenshot interface, and puts on `global.velmoraTest`
// what the tests ask the shell through Eval. Input goes through a virtual pointer,
// so the top bar's indicators see the same events as from a real mouse.
'use strict';

const { Clutter, Meta } = imports.gi;
const Main = imports.ui.main;
const PopupMenu = imports.ui.popupMenu;

// The title of the program's window and of its tray item alike.
const kProgramTitle = 'Velmora Timer';

class TestAccess {
    constructor() {
        this._pointer = null;
    }

    ready() {
        return !Main.layoutManager._startingUp;
    }

    // The indicator that the AppIndicator extension put in the top bar for our
    // item, known by the item's Title. Not by its Id: the extension (46) forgets
    // the Id and Menu it read when it sees the item's bus name appear only after
    // its proxy was ready (seen once after an unlock) and fails to read them
    // again; the indicator stays in the top bar and works, menu and all.
    _trayButton() {
        for (const [key, button] of Object.entries(Main.panel.statusArea)) {
            if (key.startsWith('appindicator-') && button && button._indicator &&
                button._indicator.title === kProgramTitle)
                return button;
        }
        return null;
    }

    iconShown() {
        const button = this._trayButton();
        return button !== null && button.is_mapped() && button.get_transformed_size()[0] > 0;
    }

    menuOpen() {
        const button = this._trayButton();
        return button !== null && button.menu.isOpen;
    }

    // The tray menu's entries as the shell shows them, '---' for a separator.
    // An entry that cannot be picked is "(LABEL)", a submenu "LABEL[ENTRY,...]".
    menuEntries() {
        const button = this._trayButton();
        if (!button)
            return '';
        return button.menu._getMenuItems().map(item => this._entryText(item)).join('|');
    }

    _entryText(item) {
        if (item instanceof PopupMenu.PopupSeparatorMenuItem)
            return '---';
        let text = item.label.text;
        if (item instanceof PopupMenu.PopupSubMenuMenuItem)
            text += `[${item.menu._getMenuItems().map(entry => this._entryText(entry)).join(',')}]`;
        return item.sensitive ? text : `(${text})`;
    }

    _click(actor, button, count) {
        if (!this._pointer) {
            const seat = Clutter.get_default_backend().get_default_seat();
            this._pointer = seat.create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE);
        }
        const [x, y] = actor.get_transformed_position();
        const [width, height] = actor.get_transformed_size();
        this._pointer.notify_absolute_motion(Clutter.CURRENT_TIME, x + width / 2, y + height / 2);
        for (let i = 0; i < count; i++) {
            this._pointer.notify_button(Clutter.CURRENT_TIME, button, Clutter.ButtonState.PRESSED);
            this._pointer.notify_button(Clutter.CURRENT_TIME, button, Clutter.ButtonState.RELEASED);
        }
        return true;
    }

    rightClickIcon() {
        const button = this._trayButton();
        return button !== null && this._click(button, Clutter.BUTTON_SECONDARY, 1);
    }

    // The text the extension shows beside the icon (the item's label); empty for none.
    iconLabel() {
        const button = this._trayButton();
        if (!button)
            return '';
        const label = button._label;
        return label && label.get_parent() !== null && label.is_mapped() ? label.text : '';
    }

    doubleClickIcon() {
        const button = this._trayButton();
        return button !== null && this._click(button, Clutter.BUTTON_PRIMARY, 2);
    }

    // Clicks the open menu's entry whose text, less the default's mark, is `text`.
    clickMenuEntry(text) {
        const button = this._trayButton();
        if (!button || !button.menu.isOpen)
            return false;
        const item = button.menu._getMenuItems().find(entry =>
            entry.label && entry.label.text.replace(/^\u2022 /, '') === text);
        return item !== undefined && this._click(item, Clutter.BUTTON_PRIMARY, 1);
    }

    _window() {
        return global.get_window_actors().map(actor => actor.meta_window)
            .find(window => window.get_title() === kProgramTitle) || null;
    }

    // Where the user can find the window: 'shown', 'minimized' (in the dock,
    // overview and Alt+Tab) or 'gone' (not among the shell's windows at all).
    windowState() {
        const window = this._window();
        if (!window)
            return 'gone';
        return window.minimized ? 'minimized' : 'shown';
    }

    // The window has the keyboard focus: it came to the front, not only onto the screen.
    windowFocused() {
        const focused = global.display.get_focus_window();
        return focused !== null && focused.get_title() === kProgramTitle && !focused.minimized;
    }

    inWindowSwitcher() {
        return global.display.get_tab_list(Meta.TabList.NORMAL, null)
            .some(window => window.get_title() === kProgramTitle);
    }

    // What the title bar's button and the window menu do.
    minimizeWindow() {
        const window = this._window();
        return window !== null && (window.minimize(), true);
    }

    // What the dock, the overview and Alt+Tab do.
    activateWindow() {
        const window = global.display.get_tab_list(Meta.TabList.NORMAL, null)
            .find(w => w.get_title() === kProgramTitle);
        return window !== undefined && (Main.activateWindow(window), true);
    }

    // The title bar's close button.
    closeWindow() {
        const window = this._window();
        return window !== null && (window.delete(global.get_current_time()), true);
    }

    // Every notification in the message tray as 'title: body', one per line.
    notifications() {
        return Main.messageTray.getSources().flatMap(source =>
            source.notifications.map(n => `${n.title}: ${n.bannerBodyText}`)).join('\n');
    }

    // The shell's lock screen is up.
    screenLocked() {
        return Main.screenShield !== null && Main.screenShield.locked;
    }

    // A quiet desktop for the screenshot: no overview, no system notices.
    tidy() {
        Main.overview.hide();
        for (const source of Main.messageTray.getSources()) {
            if (source.title !== kProgramTitle)
                source.destroy();
        }
        return true;
    }
}

class Extension {
    enable() {
        global.context.unsafe_mode = true;
        global.velmoraTest = new TestAccess();
    }

    disable() {
        delete global.velmoraTest;
    }
}

function init() {
    return new Extension();
}
