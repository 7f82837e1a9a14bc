/*
 * Collects sample texts for the controls whose content changes at run time, by running the real
 * status formatter on the special states and on one long countdown.
 */
#include "app/TimerDlgShownTexts.h"

#include "app/ShownWords.h"
#include "core/ChimeStatus.h"
#include "res/ResourceIds.h"

namespace velmora {

ShownTexts TimerDlgShownTexts() {
    std::vector<QString> statusTexts;
    constexpr std::int64_t kNow = 1'000'000'000;
    // One second short of ten days: 863,999 seconds, or 9 days 23:59:59.
    constexpr ChimeMoment kAlmostTenDays = 10 * 86400 - 1;
    for (const ChimeMoment nextChime : {STATUS_DISABLED, STATUS_INVALID_PERIOD, STATUS_WAITING_FOR_PERIOD,
                                        STATUS_INVALID_INTERVAL, kNow + kAlmostTenDays}) {
        statusTexts.push_back(QString::fromStdString(StatusText(nextChime, kNow, TranslatedWords())));
    }
    const std::vector<QString> minutes{QStringLiteral("1440")};
    return {{res::IDC_NEXT_CHIME, statusTexts}, {res::IDC_MIN_MINUTES, minutes}, {res::IDC_MAX_MINUTES, minutes}};
}

}  // namespace velmora
