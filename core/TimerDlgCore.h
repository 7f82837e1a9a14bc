#pragma once
#include <cstdint>
#include <string>

#include "core/ChimePorts.h"
#include "core/ChimeSettings.h"
#include "core/ChimeStatus.h"

namespace velmora {

// Where the core reads time and draws random numbers.
struct ChimeEnvironment {
    const IClock& clock;
    const ILocalTime& localTime;
    IRandom& random;
};

// The platform-free heart of the main dialog: the ten settings, the next-chime
// value, scheduling, the status text and the one-second tick. The dialog derives
// from it and supplies the widgets, the tray, the sound and the save through the
// protected operations below; tests supply recording fakes.
class CTimerDlgCore : public ChimeSettings {
public:
    static constexpr const char* kChimeSoundFile = "Chime_Sound";
    static constexpr const char* kChimeBalloonText = "Velmora Chime";
    static constexpr unsigned kChimeBalloonSeconds = 10;

    explicit CTimerDlgCore(ChimeEnvironment environment);
    virtual ~CTimerDlgCore() = default;
    CTimerDlgCore(const CTimerDlgCore&) = delete;
    CTimerDlgCore& operator=(const CTimerDlgCore&) = delete;

    // 0 inside the daily window, -1 invalid window, -2 outside.
    int CheckPeriod() const;
    // Draws the next moment (or records why not) and refreshes the status.
    void ScheduleNextChime();
    // Reads the controls, shows the status text and sets the tray tooltip.
    void UpdateStatus();
    // The one-second tick: chimes when the moment has come.
    void OnTimer();
    // An interval or window control changed: schedule anew and save.
    void OnScheduleChange();
    // A chime option check box was clicked: save; the pending moment stays.
    void OnChimeOptionChange();
    // The tray menu's Disable: switch the sound over, show it, save.
    void OnDisable();

    ChimeMoment m_nextChime = STATUS_DISABLED;

protected:
    // true: every control's content into its setting; false: every setting into its control.
    virtual void UpdateData(bool saveAndValidate) = 0;
    // The text of the countdown label beside "Next Chime".
    virtual void SetStatusLabel(const std::string& text) = 0;
    virtual void SetTrayTip(const char* text) = 0;
    // title may be nullptr.
    virtual void PopupTrayBalloon(const char* text, const char* title, unsigned kind, unsigned seconds) = 0;
    // Starts the named sound file asynchronously; the default alert plays when it cannot.
    virtual void PlayChimeSound(const char* fileName) = 0;
    // Writes all ten settings to the settings file.
    virtual void SaveSettings() = 0;

private:
    ChimeEnvironment m_environment;
};

}  // namespace velmora
