#pragma once
#include <QAbstractNativeEventFilter>
#include <QObject>
#include <cstdint>

namespace velmora {

// The X11 window that owns the system tray selection (_NET_SYSTEM_TRAY_S<screen>)
// of the application's X display, that is the running XEmbed tray manager;
// 0 when none runs or the application does not run on X11.
std::uint32_t XEmbedTrayManagerWindow();

// Follows the owner of the system tray selection by the X server's own notices
// (XFixes selection-owner events: a manager took the selection, released it, or
// its window or client went away), so nothing is asked at intervals. Does
// nothing off X11.
class XEmbedTraySelection : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit XEmbedTraySelection(QObject* parent = nullptr);
    ~XEmbedTraySelection() override;
    XEmbedTraySelection(const XEmbedTraySelection&) = delete;
    XEmbedTraySelection& operator=(const XEmbedTraySelection&) = delete;

    // The current tray manager window; 0 when none.
    std::uint32_t Owner() const { return m_owner; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

Q_SIGNALS:
    // The selection changed hands: a manager came (owner != 0) or went (owner 0).
    void ownerChanged(std::uint32_t owner);

private:
    std::uint32_t m_atom = 0;
    std::uint8_t m_firstEvent = 0;
    std::uint32_t m_owner = 0;
    bool m_watching = false;
};

}  // namespace velmora
