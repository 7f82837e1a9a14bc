#pragma once
#include <string>

#include "settings/SettingsFile.h"

namespace velmora::testing {

// The bytes of a new settings file holding these values, in the order a save
// writes them.
inline std::string FileOf(const ChimeSettings& s) {
    const auto flag = [](int value) { return std::string(value == 1 ? "1" : "0"); };
    return "[settings]\r\nmin_min=" + s.m_strMinMinutes + "\r\nmax_min=" + s.m_strMaxMinutes +
           "\r\nenabled_chime=" + flag(s.m_bChimeSound) + "\r\nshow_tray_pops=" + flag(s.m_bChimePopup) +
           "\r\nstart_hour=" + s.m_strStartHour + "\r\nstart_min=" + s.m_strStartMinute +
           "\r\nend_hour=" + s.m_strEndHour + "\r\nend_min=" + s.m_strEndMinute +
           "\r\nstart_pm_check=" + flag(s.m_bStartPM) + "\r\nend_pm_check=" + flag(s.m_bEndPM) + "\r\n";
}

}  // namespace velmora::testing
