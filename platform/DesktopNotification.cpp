/*
 * Turns the balloon fields of a tray icon record into the summary, body, icon name and timeout of
 * a desktop notification.
 */
#include "platform/DesktopNotification.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace velmora {

std::string_view NotificationIconName(std::uint32_t infoFlags) {
    switch (infoFlags & 0xFU) {
        case NIIF_INFO: return "dialog-information";
        case NIIF_WARNING: return "dialog-warning";
        case NIIF_ERROR: return "dialog-error";
        default: return "";
    }
}

DesktopNotification NotificationFromRecord(const NotifyIconData& record) {
    DesktopNotification n;
    const std::string_view text = FieldText(record.szInfo);
    const std::string_view title = FieldText(record.szInfoTitle);
    if (title.empty()) {
        n.summary = text;
    } else {
        n.summary = title;
        n.body = text;
    }
    n.iconName = NotificationIconName(record.dwInfoFlags);
    // The record's timeout is unsigned and the notification's is signed. Without the cap
    // 4294967295 would become -1, which asks for the server's default; with it the result is
    // 2147483647.
    constexpr auto kMax = static_cast<unsigned>(std::numeric_limits<std::int32_t>::max());
    n.expireTimeoutMs = record.uTimeout == 0 ? -1 : static_cast<std::int32_t>(std::min(record.uTimeout, kMax));
    return n;
}

}  // namespace velmora
