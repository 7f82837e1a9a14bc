#pragma once
#include <cstdint>
#include <string>

#include "core/ChimeEvent.h"
#include "core/ChimeOptions.h"
#include "core/ChimePorts.h"
#include "core/ChimeSettings.h"
#include "core/ChimeStatus.h"
#include "core/ShownWords.h"
#include "res/TranslatableText.h"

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
    // The chime balloon's text, said through the words (context "CTimerDlgCore").
    static constexpr const char* kChimeBalloonText = VELMORA_TR_NOOP("CTimerDlgCore", "Velmora Chime");
    static constexpr unsigned kChimeBalloonSeconds = 10;

    // words: how the status, the tooltips and the chime balloon are said; they
    // must outlive the core.
    explicit CTimerDlgCore(ChimeEnvironment environment, const IShownWords& words = EnglishWords());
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

    // ---- Pause: nothing chimes until its end, which is saved with the options.
    // When it ends (by itself or by Resume) the next moment is drawn afresh from
    // then on: a moment that fell due meanwhile does not chime.

    // Pauses until `end` (seconds since 1970 UTC); an end that has passed resumes.
    void PauseUntil(std::int64_t end);
    // Pauses for this many minutes from now.
    void PauseForMinutes(int minutes);
    // Pauses until the period starts on the next chosen day. False, and nothing
    // paused, when the period is invalid.
    bool PauseUntilNextDaysPeriod();
    void Resume();
    // The end of the pause in force now; 0 when not paused.
    std::int64_t PausedUntil() const;

    // Why a chime falling due now would pass silently (the desktop's quiet under
    // the options' rules), as the dialog learns it.
    void SetQuiet(QuietReason why) { m_quiet = why; }
    QuietReason Quiet() const { return m_quiet; }

    ChimeMoment m_nextChime = STATUS_DISABLED;
    // The options beyond the ten settings; the dialog loads and saves them with those.
    ChimeOptions m_options;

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
    // The countdown's text while paused: "Paused until 15:30" here; the dialog
    // says it in the user's language and clock format.
    virtual std::string PausedText(std::int64_t until) const;
    // A chime moment fell due and became `event`.
    virtual void RecordChime(const ChimeEvent& /*event*/) {}

    const ChimeEnvironment& Environment() const { return m_environment; }
    const IShownWords& Words() const { return m_words; }

private:
    ChimeEnvironment m_environment;
    const IShownWords& m_words;
    QuietReason m_quiet = QuietReason::None;
};

}  // namespace velmora
