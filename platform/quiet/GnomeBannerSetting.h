#pragma once
#include <QObject>
#include <memory>
#include <optional>

namespace velmora {

// GNOME's do-not-disturb: the setting org.gnome.desktop.notifications
// show-banners (off = do not disturb), read through GSettings and followed by
// its change notices, which GLib's main loop (Qt's event loop on Linux)
// delivers. Says nothing where that schema is not installed or where Qt does
// not run GLib's main loop (the notices would never come). Making one loads
// GSettings' backend (dconf) and GIO's modules into the process.
class GnomeBannerSetting : public QObject {
    Q_OBJECT
public:
    explicit GnomeBannerSetting(QObject* parent = nullptr);
    ~GnomeBannerSetting() override;

    // Do not disturb is on; nothing when the setting is not there.
    std::optional<bool> DoNotDisturb() const { return m_doNotDisturb; }

signals:
    void valueChanged();

private:
    struct Settings;
    void Reread();

    std::unique_ptr<Settings> m_settings;
    std::optional<bool> m_doNotDisturb;
};

}  // namespace velmora
