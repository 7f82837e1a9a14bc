#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tray/Handles.h"
#include "tray/ITrayEvents.h"
#include "tray/ITrayShell.h"
#include "tray/NotifyIconData.h"
#include "tray/ScreenGeometry.h"
#include "tray/TrayMenu.h"
#include "tray/TrayMessages.h"

namespace velmora {

// The program's notification icon: its record, its tooltip and balloons, its
// re-adding after a tray host restart, its mouse events and menu, and moving a
// window into the tray and back.
//
// The object talks to the desktop only through the ITrayShell given at
// construction, which must outlive it. Hiding and restoring need no tray
// object: they take the shell as their first argument. All state is the
// object's own.
class CSystemTray : public ITrayEvents {
public:
    explicit CSystemTray(ITrayShell& shell);
    // Removes the icon and stops listening to the desktop.
    ~CSystemTray() override;
    CSystemTray(const CSystemTray&) = delete;
    CSystemTray& operator=(const CSystemTray&) = delete;
    CSystemTray(CSystemTray&&) = delete;
    CSystemTray& operator=(CSystemTray&&) = delete;

    // ---- The icon

    // Starts listening to the desktop and adds the icon, with a first balloon
    // where balloons are available. 0 when icons are unavailable; 1 for a hidden
    // creation without icon states; else the shell's answer to the add (1 or 0).
    int CreateIcon(unsigned message, std::string_view tip, IconHandle icon,
                   unsigned id, bool hidden, std::optional<std::string_view> balloonText,
                   std::optional<std::string_view> balloonTitle, std::uint32_t balloonKind,
                   unsigned timeoutSeconds);
    // Replaces the tooltip. 0 when icons are unavailable; 1 while the icon does
    // not count as present (the text goes into the record only); else the shell's answer.
    int SetTip(std::string_view text);
    // Replaces the icon's image (a paused look, say). The record keeps it, so
    // a re-add after a tray host restart shows this image. 0 when icons are
    // unavailable; 1 while the icon does not count as present; else the shell's answer.
    int SetIcon(IconHandle icon);
    // Replaces the words beside the icon, where the host shows them; an empty
    // text shows none. Equal words send nothing.
    void SetIconLabel(std::string_view text);
    const std::string& IconLabel() const { return m_iconLabel; }
    // Shows a balloon. 0 when balloons are unavailable; else the shell's answer.
    int PopupBalloon(std::string_view text, std::optional<std::string_view> title,
                     std::uint32_t kind, unsigned seconds);
    // Removes the icon. 1 when it is gone or there was nothing to remove; 0 when
    // the shell refused (a later call tries again).
    int DeleteIcon();

    // ---- What the desktop tells the tray

    // Re-adds a present icon with its creation flags; always 0.
    virtual int OnShellRestarted(std::uintptr_t first, std::intptr_t second);
    // Re-adds a present icon when the work area changed (SPI_SETWORKAREA).
    virtual void OnSettingChange(unsigned code, std::string_view section);
    void OnHostAppeared() override { OnShellRestarted(0, 0); }
    void OnIconActivated() override { OnTrayMessage(m_nid.uID, WM_LBUTTONDBLCLK); }
    void OnMenuRequested() override { OnTrayMessage(m_nid.uID, WM_RBUTTONUP); }
    void OnWorkAreaChanged() override { OnSettingChange(SPI_SETWORKAREA, ""); }

    // ---- Mouse events and menu

    // A mouse event of the icon: id is the icon id, the mouse message is in the
    // low 16 bits of event. Right button released: the tray menu at the cursor,
    // the pick goes to the main window. Double-click: the default command is
    // posted to the main window. 0 when the event is for another icon or nothing
    // could be done; else 1.
    virtual int OnTrayMessage(std::uintptr_t id, std::intptr_t event);
    // Called with the popup just before it is shown; does nothing here.
    virtual void PrepareTrayMenu(TrayMenu& popup);
    // Sets the menu's default item: a position when byPosition is 1, else a
    // command id. 1 when set or unchanged; 0 when the menu cannot be loaded
    // (the new values are kept all the same).
    int SetDefaultMenuItem(unsigned item, int byPosition);
    // The program's own entries, shown after the menu resource's in every use
    // of the menu: our popup, the menu a tray host draws, and the default
    // command's lookup (the resource's positions stay as they are). A host that
    // draws the menu is told at once when they differ from the current ones;
    // equal ones change nothing and send nothing.
    void SetExtraMenuItems(std::vector<TrayMenuItem> items);
    const std::vector<TrayMenuItem>& ExtraMenuItems() const { return m_extraItems; }

    // ---- Hiding a window into the tray and restoring it (no tray object needed)

    // Takes the main window off the screen and off the taskbar, after an outline of
    // it has moved towards the tray (when the animation setting is on or force is
    // nonzero). Only while a tray host shows our icon: otherwise nothing could
    // bring the window back, and it is minimised the ordinary way instead (also
    // when the desktop does not say in good time). Decided once the desktop has
    // answered, which may be a moment after the call.
    static void HideToTray(ITrayShell& shell, int force);
    // The reverse: an outline from the tray to the window (same test), then the
    // window shown, repainted, raised and active.
    static void RestoreFromTray(ITrayShell& shell, int force);
    // Where the icon sits: its own rectangle where the host tells it, else a
    // stand-in at the panel's end or the work area's corner.
    static ScreenRect FindTrayRect(ITrayShell& shell);

    // Bytes a tooltip may hold, its terminating zero included: 64 until an icon
    // has been created, 128 from then on.
    int TooltipCapacity() const { return m_tooltipCapacity; }

    // ---- State, read-only

    const NotifyIconData& IconData() const { return m_nid; }
    bool Listening() const { return m_listening; }
    int Available() const { return m_bAvailable; }
    int IconHidden() const { return m_bIconHidden; }
    int IconRemoved() const { return m_bIconRemoved; }
    int BalloonCapable() const { return m_bBalloonCapable; }
    unsigned DefaultItem() const { return m_nDefaultItem; }
    int DefaultByPosition() const { return m_bDefaultByPosition; }
    unsigned AddFlags() const { return m_uAddFlags; }

private:
    // Adds the icon again with its creation flags when it counts as present.
    void ReAddIcon();
    // The tray menu's popup, loaded afresh: menu resource (icon id & 0xFFFF)
    // followed by the extra entries; the default not yet marked.
    std::optional<TrayMenu> LoadTrayMenu() const;
    // Tells the desktop the tray menu as it is now, default marked (for
    // host-drawn menus). False when the menu cannot be loaded.
    bool AnnounceMenu();
    // Copies the balloon fields into the record.
    void FillBalloon(std::string_view text, std::optional<std::string_view> title,
                     std::uint32_t kind, unsigned seconds);

    ITrayShell& m_shell;
    bool m_listening = false;  // the desktop's events come here
    NotifyIconData m_nid{};
    int m_bAvailable = 0;
    int m_bIconHidden = 1;
    int m_bIconRemoved = 1;
    int m_bBalloonCapable = 0;
    unsigned m_nDefaultItem = 0;
    int m_bDefaultByPosition = 1;
    unsigned m_uAddFlags = 0;
    std::vector<TrayMenuItem> m_extraItems;
    std::string m_iconLabel;

    int m_tooltipCapacity = 64;
};

}  // namespace velmora
