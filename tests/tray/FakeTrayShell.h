#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tray/ITrayShell.h"

namespace velmora::test {

// A desktop that records what the tray asks of it and answers as the test
// sets it up. Every call is logged in order as one line ("Name arg arg").
class FakeTrayShell : public ITrayShell {
public:
    // ---- Answers
    bool iconsAvailable = true;
    bool balloonsAvailable = true;
    bool acceptAdd = true;
    bool acceptModify = true;
    bool acceptDelete = true;
    bool animationEnabled = true;
    bool iconShown = true;  // a tray host shows the icon
    WindowHandle mainWindow = WindowHandle{7};
    ScreenPoint cursor{640, 700};
    std::optional<unsigned> pickedCommand;  // what the user picks in a popup
    std::optional<ScreenRect> iconRect;  // where the host says the icon is
    std::optional<AppBarPosition> appBar;
    ScreenRect workArea{0, 0, 800, 570};

    // ---- Records
    struct IconCall {
        std::string op;  // "Add", "Modify" or "Delete"
        NotifyIconData record;
    };
    std::vector<IconCall> iconCalls;
    std::vector<std::string> log;
    std::vector<TrayMenu> shownMenus;
    std::vector<TrayMenu> announcedMenus;  // MenuDefaultChanged, kept out of the log
    std::vector<std::pair<WindowHandle, unsigned>> commands;  // delivered or posted
    ITrayMessageSink* sink = nullptr;
    std::set<WindowHandle> liveWindows;

    static constexpr WindowHandle kMessageWindow{100};

    static std::string Name(WindowHandle window) {
        return std::to_string(static_cast<std::uintptr_t>(window));
    }
    static std::string Name(const ScreenRect& r) {
        return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
               std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
    }

    void MenuDefaultChanged(const NotifyIconData& /*record*/, const TrayMenu& menu) override {
        announcedMenus.push_back(menu);
    }

    bool NotifyIconsAvailable() override {
        log.emplace_back("NotifyIconsAvailable");
        return iconsAvailable;
    }
    bool BalloonsAvailable() override {
        log.emplace_back("BalloonsAvailable");
        return balloonsAvailable;
    }
    bool AddNotifyIcon(const NotifyIconData& record) override {
        return Icon("Add", record, acceptAdd);
    }
    bool ModifyNotifyIcon(const NotifyIconData& record) override {
        return Icon("Modify", record, acceptModify);
    }
    bool DeleteNotifyIcon(const NotifyIconData& record) override {
        return Icon("Delete", record, acceptDelete);
    }
    WindowHandle CreateMessageWindow(ITrayMessageSink& target) override {
        log.emplace_back("CreateMessageWindow");
        sink = &target;
        liveWindows.insert(kMessageWindow);
        return kMessageWindow;
    }
    void DestroyWindow(WindowHandle window) override {
        log.push_back("DestroyWindow " + Name(window));
        liveWindows.erase(window);
    }
    WindowHandle MainWindow() override {
        log.emplace_back("MainWindow");
        return mainWindow;
    }
    ScreenPoint CursorPosition() override {
        log.emplace_back("CursorPosition");
        return cursor;
    }
    void SetForegroundWindow(WindowHandle window) override {
        log.push_back("SetForegroundWindow " + Name(window));
    }
    void TrackPopupMenu(const TrayMenu& menu, ScreenPoint at, WindowHandle owner) override {
        log.push_back("TrackPopupMenu " + std::to_string(at.x) + "," + std::to_string(at.y) + " " +
                      Name(owner));
        shownMenus.push_back(menu);
        if (pickedCommand) {
            commands.emplace_back(owner, *pickedCommand);
        }
    }
    void PostCommand(WindowHandle window, unsigned command) override {
        log.push_back("PostCommand " + Name(window) + " " + std::to_string(command));
        commands.emplace_back(window, command);
    }
    bool TrayIconShown() override { return iconShown; }
    void MinimizeWindow(WindowHandle window) override { log.push_back("MinimizeWindow " + Name(window)); }
    bool MinimizeAnimationEnabled() override {
        log.emplace_back("MinimizeAnimationEnabled");
        return animationEnabled;
    }
    void HideWindow(WindowHandle window, std::optional<ScreenRect> animateTo) override {
        log.push_back("HideWindow " + Name(window) + (animateTo ? " to " + Name(*animateTo) : ""));
    }
    void RestoreWindow(WindowHandle window, std::optional<ScreenRect> animateFrom) override {
        log.push_back("RestoreWindow " + Name(window) + (animateFrom ? " from " + Name(*animateFrom) : ""));
    }
    std::optional<ScreenRect> IconRect() override {
        log.emplace_back("IconRect");
        return iconRect;
    }
    std::optional<AppBarPosition> TaskbarPosition() override {
        log.emplace_back("TaskbarPosition");
        return appBar;
    }
    ScreenRect WorkArea() override {
        log.emplace_back("WorkArea");
        return workArea;
    }
    // The icon calls of one kind.
    std::vector<NotifyIconData> Calls(const std::string& op) const {
        std::vector<NotifyIconData> found;
        for (const IconCall& call : iconCalls) {
            if (call.op == op) {
                found.push_back(call.record);
            }
        }
        return found;
    }
    // Forgets what was recorded so far, keeping the answers.
    void ClearRecords() {
        iconCalls.clear();
        log.clear();
        shownMenus.clear();
        commands.clear();
    }

private:
    bool Icon(const char* op, const NotifyIconData& record, bool accept) {
        log.push_back(std::string(op) + "NotifyIcon");
        iconCalls.push_back({op, record});
        return accept;
    }

};

}  // namespace velmora::test
