/*
 * Writes icon pictures and tooltips as D-Bus structures, reads them back, and registers both with
 * QtDBus. Each reader takes the fields in the order its writer put them, which is also the order
 * of the D-Bus signature.
 */
#include "platform/sni/SniTypes.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <mutex>

namespace velmora {

QDBusArgument& operator<<(QDBusArgument& arg, const SniPixmap& pixmap) {
    arg.beginStructure();
    arg << pixmap.width << pixmap.height << pixmap.argb;
    arg.endStructure();
    return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, SniPixmap& pixmap) {
    arg.beginStructure();
    arg >> pixmap.width >> pixmap.height >> pixmap.argb;
    arg.endStructure();
    return arg;
}

QDBusArgument& operator<<(QDBusArgument& arg, const SniToolTip& tip) {
    arg.beginStructure();
    // The picture list is a nested array whose elements go through the SniPixmap operator above.
    arg << tip.iconName << tip.pixmaps << tip.title << tip.description;
    arg.endStructure();
    return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, SniToolTip& tip) {
    arg.beginStructure();
    arg >> tip.iconName >> tip.pixmaps >> tip.title >> tip.description;
    arg.endStructure();
    return arg;
}

void RegisterSniTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        qDBusRegisterMetaType<SniPixmap>();
        // The list is a type of its own to QtDBus, since the icon properties carry it directly.
        qDBusRegisterMetaType<SniPixmapList>();
        qDBusRegisterMetaType<SniToolTip>();
    });
}

}  // namespace velmora
