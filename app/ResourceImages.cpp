#include "app/ResourceImages.h"

#include <QColor>
#include <QPainter>

#include "res/ResourceIds.h"

namespace velmora {

namespace {

// Stand-ins drawn in code, used while the artwork is not part of the build.
QIcon PlaceholderIcon() {
    QPixmap pixmap(kLargeIconSize, kLargeIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(40, 40, 40));
    painter.setBrush(QColor(70, 120, 200));
    painter.drawRect(3, 3, kLargeIconSize - 7, kLargeIconSize - 7);
    return QIcon(pixmap);
}

QPixmap PlaceholderHelpPicture() {
    QPixmap pixmap(550, 553);
    pixmap.fill(QColor(255, 255, 204));
    return pixmap;
}

}  // namespace

QIcon LoadIconResource(unsigned id) {
    if (id != res::IDR_MAINFRAME) {
        return {};
    }
    return PlaceholderIcon();
}

QPixmap LoadBitmapResource(unsigned id) {
    if (id != res::IDB_HELP) {
        return {};
    }
    return PlaceholderHelpPicture();
}

}  // namespace velmora
