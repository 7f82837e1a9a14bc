#pragma once
// Fakes for driving the main dialog from tests: a settable clock, local time
// equal to UTC, scripted random numbers, a tray desktop that records what the
// tray asks of it and hides or shows the real dialog widget, a recording chime
// player and a recording message box.
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "app/IChimePlayer.h"
#include "cmdline/IMessageBox.h"
#include "core/ChimePorts.h"
#include "core/LocalCalendar.h"
#include "tray/ITrayShell.h"

namespace velmora::apptest {

class FakeClock final : public IClock {
public:
    explicit FakeClock(std::int64_t now) : m_now(now) {}
    std::int64_t Time() const override { return m_now; }
    void Advance(std::int64_t seconds) { m_now += seconds; }

private:
    std::int64_t m_now;
};

class UtcLocalTime final : public ILocalTime {
public:
    LocalClockTime Breakdown(std::int64_t time) const override {
        return LocalClockTimeAt(time, 0);
    }
};

// The scripted numbers in order, then 0.
class ScriptedRandom final : public IRandom {
public:
    int Rand() override {
        ++draws;
        if (values.empty()) {
            return 0;
        }
        const int value = values.front();
        values.pop_front();
        return value;
    }
    std::deque<int> values;
    int draws = 0;
};

class RecordingChimePlayer final : public IChimePlayer {
public:
    void Play(const char* fileName) override { played.emplace_back(fileName); }
    void PlayChoice(const ChimeOptions& options) override { playedChoices.push_back(options); }
    std::vector<std::string> played;
    std::vector<ChimeOptions> playedChoices;
};

class RecordingMessageBox final : public IMessageBox {
public:
    void ShowMessage(const std::string& text, const std::string& caption) override {
        shown.push_back({text, caption, window != nullptr && window->isVisible()});
    }
    struct Shown {
        std::string text;
        std::string caption;
        bool windowVisible;
    };
    std::vector<Shown> shown;
    const QWidget* window = nullptr;  // the main window, to see whether it was visible
};

// A desktop with a tray that takes every icon. The main window is `window`: the
// tray's hiding and restoring hide and show it. Calls are logged in order. With
// answersLater, the window is hidden, minimised or restored on a later turn of
// the event loop, as when the desktop is asked first.
class FakeTrayShell final : public ITrayShell {
public:
    QWidget* window = nullptr;
    std::vector<std::string> log;
    std::vector<NotifyIconData> added;
    std::vector<NotifyIconData> modified;
    int deletes = 0;
    bool iconShown = false;
    bool trayIconShown = true;  // a tray host shows the icon
    bool answersLater = false;
    int hostMenus = 0;  // menus handed to a host that draws them
    std::vector<std::string> iconLabels;  // the words beside the icon, as set

    // The tooltip last set, "" before any.
    std::string Tip() const {
        for (auto it = modified.rbegin(); it != modified.rend(); ++it) {
            if ((it->uFlags & NIF_TIP) != 0) {
                return it->szTip.data();
            }
        }
        return added.empty() ? std::string() : std::string(added.back().szTip.data());
    }
    // Balloons shown after the icon was added, in order.
    std::vector<NotifyIconData> Balloons() const {
        std::vector<NotifyIconData> balloons;
        for (const NotifyIconData& record : modified) {
            if ((record.uFlags & NIF_INFO) != 0) {
                balloons.push_back(record);
            }
        }
        return balloons;
    }
    int Count(const std::string& entry) const {
        int n = 0;
        for (const std::string& line : log) {
            n += line == entry ? 1 : 0;
        }
        return n;
    }

    bool NotifyIconsAvailable() override { return true; }
    bool BalloonsAvailable() override { return true; }
    bool AddNotifyIcon(const NotifyIconData& record) override {
        log.emplace_back("AddIcon");
        added.push_back(record);
        iconShown = true;
        return true;
    }
    bool ModifyNotifyIcon(const NotifyIconData& record) override {
        modified.push_back(record);
        return iconShown;
    }
    bool DeleteNotifyIcon(const NotifyIconData&) override {
        log.emplace_back("DeleteIcon");
        ++deletes;
        const bool was = iconShown;
        iconShown = false;
        return was;
    }
    void Listen(ITrayEvents*) override {}
    void SetHostMenu(const TrayMenu&) override { ++hostMenus; }
    void SetIconLabel(std::string_view label) override { iconLabels.emplace_back(label); }
    void PopUpMenu(const TrayMenu&) override {}
    void PostCommand(unsigned) override {}
    bool TrayIconShown() override { return trayIconShown; }
    void AskTrayIconShown(std::function<void(bool)> answer) override { answer(trayIconShown); }
    void MinimizeWindow() override {
        if (window != nullptr) {
            log.emplace_back("Minimize");
            Act([w = window] { w->showMinimized(); });
        }
    }
    bool MinimizeAnimationEnabled() override { return false; }
    DesktopGeometry Geometry() override { return {std::nullopt, std::nullopt, {0, 0, 800, 600}}; }
    void HideWindow(std::optional<ScreenRect>) override {
        if (window != nullptr) {
            log.emplace_back("Hide");
            Act([w = window] { w->hide(); });
        }
    }
    void RestoreWindow(std::optional<ScreenRect>) override {
        if (window != nullptr) {
            log.emplace_back("Restore");
            Act([w = window] { w->show(); });
        }
    }

private:
    template <class F>
    void Act(F action) {
        if (answersLater) {
            QTimer::singleShot(0, window, action);
        } else {
            action();
        }
    }
};

}  // namespace velmora::apptest
