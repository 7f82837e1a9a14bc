#include "core/TimerDlgCore.h"

#include "core/DailyWindow.h"
#include "core/DecimalValue.h"

namespace velmora {

CTimerDlgCore::CTimerDlgCore(ChimeEnvironment environment) : m_environment(environment) {}

int CTimerDlgCore::CheckPeriod() const {
    return CheckDailyWindow(*this, m_environment.clock, m_environment.localTime);
}

void CTimerDlgCore::ScheduleNextChime() {
    const std::int32_t min = WrapMul(DecimalValue(m_strMinMinutes), 60);
    const std::int32_t max = WrapMul(DecimalValue(m_strMaxMinutes), 60);
    m_nextChime = STATUS_INVALID_INTERVAL;
    const int period = CheckPeriod();
    if (period != kWindowOpen) {
        m_nextChime = period;
    } else if (min >= 0 && max > 0 && max >= min) {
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
    const std::int64_t now = m_nextChime > 0 ? m_environment.clock.Time() : 0;
    const std::string status = StatusText(m_nextChime, now);
    SetStatusLabel(status);
    SetTrayTip("");
    SetTrayTip(TooltipText(status).c_str());
}

void CTimerDlgCore::OnTimer() {
    UpdateData(true);
    if (m_nextChime <= 0) {
        ScheduleNextChime();
        return;
    }
    if (m_environment.clock.Time() < m_nextChime) {
        UpdateStatus();
        return;
    }
    if (m_bChimeSound == 1) {
        PlayChimeSound(kChimeSoundFile);
    }
    if (m_bChimePopup == 1) {
        PopupTrayBalloon(kChimeBalloonText, nullptr, 0, kChimeBalloonSeconds);
    }
    ScheduleNextChime();
    UpdateStatus();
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
    UpdateData(false);
    UpdateData(true);
    SaveSettings();
}

}  // namespace velmora
