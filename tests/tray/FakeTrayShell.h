#pragma once
#include <cstdint>
#include <functional>
#include <optional>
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
    bool deferAnswers = false;  // AskTrayIconShown is answered by AnswerNow()
    std::optional<unsigned> pickedCommand;  // what the user picks in a popup
    std::optional<ScreenRect> iconRect;     // where the host says the icon is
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
    std::vector<TrayMenu> announcedMenus;  // SetHostMenu, kept out of the log
    std::vector<std::string> iconLabels;   // SetIconLabel, kept out of the log
    std::vector<unsigned> commands;        // posted to the main window
    ITrayEvents* events = nullptr;
    std::vector<std::function<void(bool)>> pendingAnswers;

    static std::string Name(const ScreenRect& r) {
        return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
               std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
    }

    bool NotifyIconsAvailable() override {
        log.emplace_back("NotifyIconsAvailable");
        return iconsAvailable;
    }
    bool BalloonsAvailable() override {
        log.emplace_back("BalloonsAvailable");
        return balloonsAvailable;
    }
    void Listen(ITrayEvents* target) override {
        log.emplace_back(target != nullptr ? "Listen" : "Listen none");
        events = target;
    }
    bool AddNotifyIcon(const NotifyIconData& record) override { return Icon("Add", record, acceptAdd); }
    bool ModifyNotifyIcon(const NotifyIconData& record) override { return Icon("Modify", record, acceptModify); }
    bool DeleteNotifyIcon(const NotifyIconData& record) override { return Icon("Delete", record, acceptDelete); }
    bool TrayIconShown() override { return iconShown; }
    void AskTrayIconShown(std::function<void(bool)> answer) override {
        log.emplace_back("AskTrayIconShown");
        if (deferAnswers) {
            pendingAnswers.push_back(std::move(answer));
        } else {
            answer(iconShown);
        }
    }
    // The desktop answers the questions still open, with iconShown.
    void AnswerNow() {
        auto answers = std::move(pendingAnswers);
        pendingAnswers.clear();
        for (auto& answer : answers) {
            answer(iconShown);
        }
    }
    void SetHostMenu(const TrayMenu& menu) override { announcedMenus.push_back(menu); }
    void SetIconLabel(std::string_view label) override { iconLabels.emplace_back(label); }
    void PopUpMenu(const TrayMenu& menu) override {
        log.emplace_back("PopUpMenu");
        shownMenus.push_back(menu);
        if (pickedCommand) {
            commands.push_back(*pickedCommand);
        }
    }
    void PostCommand(unsigned command) override {
        log.push_back("PostCommand " + std::to_string(command));
        commands.push_back(command);
    }
    void HideWindow(std::optional<ScreenRect> animateTo) override {
        log.push_back("HideWindow" + (animateTo ? " to " + Name(*animateTo) : std::string()));
    }
    void RestoreWindow(std::optional<ScreenRect> animateFrom) override {
        log.push_back("RestoreWindow" + (animateFrom ? " from " + Name(*animateFrom) : std::string()));
    }
    void MinimizeWindow() override { log.emplace_back("MinimizeWindow"); }
    bool MinimizeAnimationEnabled() override {
        log.emplace_back("MinimizeAnimationEnabled");
        return animationEnabled;
    }
    DesktopGeometry Geometry() override { return {iconRect, appBar, workArea}; }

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
