#pragma once
#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>

class QDBusArgument;

namespace velmora {

// One picture of an icon as a StatusNotifierItem sends it, D-Bus (iiay):
// width, height and ARGB32 pixels in network byte order, row by row.
struct SniPixmap {
    int width = 0;
    int height = 0;
    QByteArray argb;
    bool operator==(const SniPixmap&) const = default;
};
// An icon in a few sizes, a(iiay).
using SniPixmapList = QList<SniPixmap>;

// The item's tooltip, D-Bus (sa(iiay)ss): icon name, icon pictures, title, description.
struct SniToolTip {
    QString iconName;
    SniPixmapList pixmaps;
    QString title;
    QString description;
    bool operator==(const SniToolTip&) const = default;
};

QDBusArgument& operator<<(QDBusArgument& arg, const SniPixmap& pixmap);
const QDBusArgument& operator>>(const QDBusArgument& arg, SniPixmap& pixmap);
QDBusArgument& operator<<(QDBusArgument& arg, const SniToolTip& tip);
const QDBusArgument& operator>>(const QDBusArgument& arg, SniToolTip& tip);

// Makes the types above known to QtDBus (for properties, Get/GetAll and
// introspection). Safe to call any number of times.
void RegisterSniTypes();

}  // namespace velmora

Q_DECLARE_METATYPE(velmora::SniPixmap)
Q_DECLARE_METATYPE(velmora::SniToolTip)
