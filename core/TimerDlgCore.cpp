/*
 * Drives the chime from a periodic tick: OnTimer compares the clock with m_nextChime, acts when
 * that moment is reached and has ScheduleNextChime draw another. m_nextChime holds either a moment
 * or a code that tells why there is none, and the status text is made from it. A pause is kept
 * apart in m_options and outranks m_nextChime until its end, when a new moment is drawn.
 */
#include "core/TimerDlgCore.h"

#include <cstdio>

#include "core/ChimeDays.h"
#include "core/DailyWindow.h"
#include "core/DecimalValue.h"

namespace velmora {

CTimerDlgCore::CTimerDlgCore(ChimeEnvironment environment, const IShownWords& words)
    : m_environment(environment), m_words(words) {}

int CTimerDlgCore::CheckPeriod() const {
    return CheckDailyWindow(*this, m_environment.clock, m_environment.localTime);
}

// Works on the settings as they stand: the controls are read only afterwards, in UpdateStatus, so
// a caller reacting to a changed control must call UpdateData(true) first.
void CTimerDlgCore::ScheduleNextChime() {
    const std::int32_t min = WrapMul(DecimalValue(m_strMinMinutes), 60);
    const std::int32_t max = WrapMul(DecimalValue(m_strMaxMinutes), 60);
    // Stands when the period is open but the minutes fail the test below; a shut period overwrites
    // it.
    m_nextChime = STATUS_INVALID_INTERVAL;
    int period = CheckPeriod();
    if (period == kWindowOpen && (m_options.days & kEveryDay) != kEveryDay) {
        // On a day that is not chosen the period stays shut.
        const std::optional<int> weekday =
            PeriodWeekday(*this, m_environment.localTime.Breakdown(m_environment.clock.Time()));
        if (weekday && !ChimesOn(m_options.days, *weekday)) {
            period = kWindowClosed;
        }
    }
    if (period != kWindowOpen) {
        m_nextChime = period;
    } else if (min >= 0 && max > 0 && max >= min) {
        // With 5 and 10 minutes, min is 300 and span 301, so the remainder is at most 300 and the
        // chime comes 300 to 600 seconds from now.
        const std::int32_t draw = m_environment.random.Rand();
        const std::int64_t now = m_environment.clock.Time();
        // max - min + 1 wraps to INT32_MIN only for a span of 2^31 - 1 seconds;
        // the remainder is then the draw itself, as it is for every span above 32767.
        const std::int32_t span = WrapAdd(WrapSub(max, min), 1);
        // The moment itself is 64 bits wide: at most 2^31 + 32767 seconds from
        // now, so it never wraps, in 2038, 2106 or later.
        m_nextChime = now + min + draw % span;
    }
    UpdateStatus();
}

void CTimerDlgCore::UpdateStatus() {
    UpdateData(true);
    if (const std::int64_t until = PausedUntil(); until != 0) {
        const std::string paused = PausedText(until);
        SetStatusLabel(paused);
        SetTrayTip("");
        SetTrayTip(PausedTooltipText(paused, m_words).c_str());
        return;
    }
    const std::int64_t now = m_nextChime > 0 ? m_environment.clock.Time() : 0;
    const std::string status = StatusText(m_nextChime, now, m_words);
    SetStatusLabel(status);
    SetTrayTip("");
    SetTrayTip(TooltipText(status, m_words).c_str());
}

void CTimerDlgCore::OnTimer() {
    UpdateData(true);
    if (m_options.pausedUntil != 0) {
        if (m_environment.clock.Time() < m_options.pausedUntil) {
            UpdateStatus();
            return;
        }
        // The pause is over: the next moment counts from its end.
        m_options.pausedUntil = 0;
        SaveSettings();
        ScheduleNextChime();
        return;
    }
    // No moment is pending, so each unpaused tick tries again, and chiming starts by itself once
    // the period opens or the interval becomes valid.
    if (m_nextChime <= 0) {
        ScheduleNextChime();
        return;
    }
    const std::int64_t now = m_environment.clock.Time();
    if (now < m_nextChime) {
        UpdateStatus();
        return;
    }
    // A moment that falls due in quiet is used up: it is recorded and a new one drawn, not held
    // back until the quiet ends.
    ChimeEvent event{now, ChimeEvent::Outcome::PassedSilently, m_quiet};
    if (m_quiet == QuietReason::None) {
        const bool sound = m_bChimeSound == 1;
        const bool balloon = m_bChimePopup == 1;
        if (sound) {
            PlayChimeSound(kChimeSoundFile);
        }
        if (balloon) {
            PopupTrayBalloon(m_words.Say("CTimerDlgCore", kChimeBalloonText).c_str(), nullptr, 0, kChimeBalloonSeconds);
        }
        event.outcome = sound && balloon ? ChimeEvent::Outcome::SoundAndBalloon
                        : sound          ? ChimeEvent::Outcome::SoundOnly
                        : balloon        ? ChimeEvent::Outcome::BalloonOnly
                                         : ChimeEvent::Outcome::Neither;
    }
    RecordChime(event);
    ScheduleNextChime();
    UpdateStatus();
}

void CTimerDlgCore::PauseUntil(std::int64_t end) {
    UpdateData(true);
    // An end equal to now counts as passed, so pausing for 0 minutes ends a pause already in
    // force.
    if (end <= m_environment.clock.Time()) {
        Resume();
        return;
    }
    m_options.pausedUntil = end;
    SaveSettings();
    UpdateStatus();
}

void CTimerDlgCore::PauseForMinutes(int minutes) {
    // Widened before the multiplication, which could overflow an int.
    PauseUntil(m_environment.clock.Time() + std::int64_t{minutes} * 60);
}

bool CTimerDlgCore::PauseUntilNextDaysPeriod() {
    UpdateData(true);
    const std::optional<std::int64_t> start =
        NextDaysPeriodStart(*this, m_options.days, m_environment.clock.Time(), m_environment.localTime);
    if (!start) {
        return false;
    }
    PauseUntil(*start);
    return true;
}

void CTimerDlgCore::Resume() {
    UpdateData(true);
    // Without a stored pause the pending moment is kept rather than drawn anew.
    if (m_options.pausedUntil == 0) {
        return;
    }
    m_options.pausedUntil = 0;
    SaveSettings();
    ScheduleNextChime();
}

// An end that has passed counts as no pause even before OnTimer clears it.
std::int64_t CTimerDlgCore::PausedUntil() const {
    return m_options.pausedUntil != 0 && m_environment.clock.Time() < m_options.pausedUntil ? m_options.pausedUntil
                                                                                            : 0;
}

std::string CTimerDlgCore::PausedText(std::int64_t until) const {
    const LocalClockTime local = m_environment.localTime.Breakdown(until);
    char text[32];
    std::snprintf(text, sizeof text, "Paused until %02d:%02d", local.hour, local.minute);
    return text;
}

void CTimerDlgCore::OnScheduleChange() {
    UpdateData(true);
    ScheduleNextChime();
    SaveSettings();
}

void CTimerDlgCore::OnChimeOptionChange() {
    UpdateData(true);
    SaveSettings();
}

void CTimerDlgCore::OnDisable() {
    m_bChimeSound = m_bChimeSound == 1 ? 0 : 1;
    // The new value must reach the controls before they are read back, or the old one would return
    // and be saved.
    UpdateData(false);
    UpdateData(true);
    SaveSettings();
}

}  // namespace velmora
