// GIO first: it names struct fields "signals", which Qt makes a keyword.
#include <gio/gio.h>

#include "platform/quiet/GnomeBannerSetting.h"

#include <QAbstractEventDispatcher>

namespace velmora {

namespace {
constexpr const char* kSchema = "org.gnome.desktop.notifications";
constexpr const char* kKey = "show-banners";
}  // namespace

// Keeps the GLib types out of the header and ties the signal handler to the settings object. A
// handler of 0 means none is connected, as GLib's ids are greater than zero.
struct GnomeBannerSetting::Settings {
    GSettings* settings = nullptr;
    gulong handler = 0;

    ~Settings() {
        if (settings != nullptr) {
            // Dropping our reference need not destroy the object, so the handler goes first;
            // otherwise it could be called with a pointer to a deleted GnomeBannerSetting.
            if (handler != 0) {
                g_signal_handler_disconnect(settings, handler);
            }
            g_object_unref(settings);
        }
    }
};

GnomeBannerSetting::GnomeBannerSetting(QObject* parent) : QObject(parent) {
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    // This and the other early returns leave m_settings null and the value empty.
    if (dispatcher == nullptr || !dispatcher->inherits("QEventDispatcherGlib")) {
        return;
    }
    GSettingsSchemaSource* schemas = g_settings_schema_source_get_default();
    if (schemas == nullptr) {
        return;
    }
    // Looked up first because GSettings aborts the program when asked for a schema that is not
    // installed. TRUE also searches the parent sources.
    GSettingsSchema* schema = g_settings_schema_source_lookup(schemas, kSchema, TRUE);
    if (schema == nullptr) {
        return;
    }
    // A missing key is just as fatal when read, so it is checked before anything uses it.
    const bool hasKey = g_settings_schema_has_key(schema, kKey) != FALSE;
    if (hasKey) {
        m_settings = std::make_unique<Settings>();
        m_settings->settings = g_settings_new_full(schema, nullptr, nullptr);
    }
    // Releases the reference from the look-up on both paths; the settings object holds its own.
    g_settings_schema_unref(schema);
    if (!hasKey) {
        return;
    }
    // GSettings tells changes of a key only after it has been read with a
    // handler connected: connect first, then read.
    auto onChanged = +[](GSettings*, gchar*, gpointer self) { static_cast<GnomeBannerSetting*>(self)->Reread(); };
    m_settings->handler = g_signal_connect_data(m_settings->settings, "changed::show-banners",
                                                reinterpret_cast<GCallback>(onChanged), this, nullptr,
                                                GConnectFlags{});
    Reread();
}

GnomeBannerSetting::~GnomeBannerSetting() = default;

void GnomeBannerSetting::Reread() {
    // The meaning is inverted: show-banners true gives false here. The first read differs from the
    // empty optional either way, so even "off" becomes a known value.
    const bool doNotDisturb = g_settings_get_boolean(m_settings->settings, kKey) == FALSE;
    if (m_doNotDisturb != doNotDisturb) {
        m_doNotDisturb = doNotDisturb;
        emit valueChanged();
    }
}

}  // namespace velmora
