#pragma once
#include <string>

namespace velmora {

// The ten values that decide when and how the timer chimes. The six numeric ones
// stay text exactly as the controls or the settings file gave them; they are
// converted where they are used (DecimalValue). A flag counts as on only when it
// equals 1.
struct ChimeSettings {
    std::string m_strMinMinutes;          // shortest interval, minutes
    std::string m_strMaxMinutes;          // longest interval, minutes
    std::string m_strStartHour = "8";     // window opens, 12-hour clock
    std::string m_strEndHour = "6";       // window closes, 12-hour clock
    std::string m_strStartMinute = "00";
    std::string m_strEndMinute = "00";
    int m_bStartPM = 0;
    int m_bEndPM = 1;
    int m_bChimeSound = 0;
    int m_bChimePopup = 0;

    friend bool operator==(const ChimeSettings&, const ChimeSettings&) = default;
};

}  // namespace velmora
