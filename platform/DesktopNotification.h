#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "tray/NotifyIconData.h"

namespace velmora {

// A balloon as a freedesktop desktop notification (org.freedesktop.Notifications.Notify).
struct DesktopNotification {
    std::string summary;
    std::string body;
    std::string iconName;            // "" for no icon
    std::int32_t expireTimeoutMs = -1;  // -1: the server's own default

    friend bool operator==(const DesktopNotification&, const DesktopNotification&) = default;
};

// The application name every notification carries.
inline constexpr std::string_view kNotificationAppName = "Velmora Timer";

// The themed icon for a balloon icon kind (low four bits of dwInfoFlags):
// 1 information, 2 warning, 3 error; "" for none and for kinds we do not know.
std::string_view NotificationIconName(std::uint32_t infoFlags);

// The notification for the balloon fields of a record: the title is the summary
// and the text the body; without a title the text is the summary and the body
// stays empty (so the text is not shown twice). A timeout of 0 ms leaves the
// duration to the server instead of asking for a notification that never expires.
DesktopNotification NotificationFromRecord(const NotifyIconData& record);

}  // namespace velmora
