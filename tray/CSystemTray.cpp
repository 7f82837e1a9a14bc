/*
 * Keeps one notification record and sends it to the desktop shell to add, change, re-add or remove
 * the icon. Each of these calls sets the record's flags anew to name what it sends, while the
 * fields stay filled, so a later re-add carries the latest tooltip and image. The creation flags
 * are stored apart for that purpose. Two state flags steer the calls: hidden holds back tooltip
 * changes, image changes and re-adds, and removed turns a repeated delete into a no-op.
 */
#include "tray/CSystemTray.h"

#include <limits>

#include "tray/BoundedCopy.h"
#include "tray/TrayMessages.h"

namespace velmora {

namespace {

constexpr std::size_t kMaxInfoBytes = 255;
constexpr std::size_t kMaxInfoTitleBytes = 63;

// Seconds as milliseconds, held at the largest value instead of wrapping.
unsigned SecondsToMilliseconds(unsigned seconds) {
    // With a 32-bit unsigned the limit is 4294967 seconds; 4294968 would already wrap when
    // multiplied, so it yields the largest value instead.
    constexpr unsigned kLimit = std::numeric_limits<unsigned>::max() / 1000U;
    return seconds > kLimit ? std::numeric_limits<unsigned>::max() : seconds * 1000U;
}

int AsResult(bool accepted) { return accepted ? 1 : 0; }

}  // namespace

CSystemTray::CSystemTray(ITrayShell& shell) : m_shell(shell) {
    m_bBalloonCapable = AsResult(m_shell.BalloonsAvailable());
}

// Listening has to end here, since the shell was given a pointer to this object and could
// otherwise report events to a destroyed one.
CSystemTray::~CSystemTray() {
    DeleteIcon();
    if (m_listening) {
        m_shell.Listen(nullptr);
    }
}

int CSystemTray::CreateIcon(unsigned message, std::string_view tip,
                            IconHandle icon, unsigned id, bool hidden,
                            std::optional<std::string_view> balloonText,
                            std::optional<std::string_view> balloonTitle,
                            std::uint32_t balloonKind, unsigned timeoutSeconds) {
    m_bAvailable = AsResult(m_shell.NotifyIconsAvailable());
    if (m_bAvailable != 1) {
        return 0;
    }
    m_tooltipCapacity = 128;

    // Registered once, however often an icon is created, and kept even when the add below is
    // refused.
    if (!m_listening) {
        m_shell.Listen(this);
        m_listening = true;
    }

    m_nid.uID = id;
    m_nid.hIcon = icon;
    m_nid.uCallbackMessage = message;
    m_nid.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    CopyBounded(m_nid.szTip, tip, static_cast<std::size_t>(m_tooltipCapacity - 1));

    const bool withBalloon = m_bBalloonCapable == 1 && balloonText.has_value();
    if (withBalloon) {
        m_nid.uFlags |= NIF_INFO;
        FillBalloon(*balloonText, balloonTitle, balloonKind, timeoutSeconds);
    }

    m_bIconHidden = hidden ? 1 : 0;
    if (m_bBalloonCapable == 1 && hidden) {
        m_nid.uFlags |= NIF_STATE;
        m_nid.dwState = NIS_HIDDEN;
        m_nid.dwStateMask = NIS_HIDDEN;
    }
    // Stored now because later calls overwrite uFlags. NIF_STATE is included where set, so an icon
    // created hidden is also re-added hidden.
    m_uAddFlags = m_nid.uFlags;

    int result = 1;
    if (!hidden || m_bBalloonCapable == 1) {
        result = AsResult(m_shell.AddNotifyIcon(m_nid));
        // Replaces the value taken from hidden: an icon the shell accepted in the hidden state
        // counts as present (0), so tooltip changes and re-adds still reach the shell. A refused
        // add sets both flags to 1.
        m_bIconRemoved = m_bIconHidden = result == 1 ? 0 : 1;
        if (result == 1) {
            AnnounceMenu();
        }
    }

    // The creation balloon is shown once: re-adds carry the same flags.
    if (withBalloon) {
        m_nid.szInfo[0] = '\0';
    }
    return result;
}

int CSystemTray::SetTip(std::string_view text) {
    if (m_bAvailable != 1) {
        return 0;
    }
    m_nid.uFlags = NIF_TIP;
    CopyBounded(m_nid.szTip, text, static_cast<std::size_t>(m_tooltipCapacity - 1));
    if (m_bIconHidden == 1) {
        return 1;
    }
    return AsResult(m_shell.ModifyNotifyIcon(m_nid));
}

int CSystemTray::SetIcon(IconHandle icon) {
    if (m_bAvailable != 1) {
        return 0;
    }
    m_nid.uFlags = NIF_ICON;
    m_nid.hIcon = icon;
    if (m_bIconHidden == 1) {
        return 1;
    }
    return AsResult(m_shell.ModifyNotifyIcon(m_nid));
}

void CSystemTray::SetIconLabel(std::string_view text) {
    if (text == m_iconLabel) {
        return;
    }
    m_iconLabel = text;
    m_shell.SetIconLabel(m_iconLabel);
}

void CSystemTray::FillBalloon(std::string_view text, std::optional<std::string_view> title,
                              std::uint32_t kind, unsigned seconds) {
    CopyBounded(m_nid.szInfo, text, kMaxInfoBytes);
    // A missing title is copied as an empty one, which clears the title of an earlier balloon.
    CopyBounded(m_nid.szInfoTitle, title.value_or(std::string_view{}), kMaxInfoTitleBytes);
    m_nid.uTimeout = SecondsToMilliseconds(seconds);
    m_nid.dwInfoFlags = kind;
}

int CSystemTray::PopupBalloon(std::string_view text, std::optional<std::string_view> title,
                              std::uint32_t kind, unsigned seconds) {
    if (m_bBalloonCapable != 1) {
        return 0;
    }
    m_nid.uFlags = NIF_INFO;
    FillBalloon(text, title, kind, seconds);
    const int result = AsResult(m_shell.ModifyNotifyIcon(m_nid));
    // Emptied so that a re-add, whose flags may include NIF_INFO, does not show this balloon
    // again.
    m_nid.szInfo[0] = '\0';
    return result;
}

int CSystemTray::DeleteIcon() {
    if (m_bAvailable != 1 || m_bIconRemoved == 1) {
        return 1;
    }
    m_nid.uFlags = 0;
    if (m_shell.DeleteNotifyIcon(m_nid)) {
        m_bIconHidden = 1;
        m_bIconRemoved = 1;
    }
    return m_bIconRemoved == 1 ? 1 : 0;
}

void CSystemTray::ReAddIcon() {
    if (m_bIconHidden == 1) {
        return;
    }
    m_nid.uFlags = m_uAddFlags;
    m_bIconHidden = m_shell.AddNotifyIcon(m_nid) ? 0 : 1;
}

int CSystemTray::OnShellRestarted(std::uintptr_t /*first*/, std::intptr_t /*second*/) {
    ReAddIcon();
    return 0;
}

void CSystemTray::OnSettingChange(unsigned code, std::string_view /*section*/) {
    if (code == SPI_SETWORKAREA) {
        ReAddIcon();
    }
}

}  // namespace velmora
