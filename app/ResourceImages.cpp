#include "app/ResourceImages.h"

#include <QColor>

#include "res/ResourceIds.h"
#include "res/icons/AppIcon.h"

namespace velmora {

namespace {

// A plain pale page of the help picture's size, for a build without the picture.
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
    return AppIcon();
}

QPixmap LoadBitmapResource(unsigned id) {
    if (id != res::IDB_HELP) {
        return {};
    }
    QPixmap picture = HelpPicture();
    return picture.isNull() ? PlaceholderHelpPicture() : picture;
}

}  // namespace velmora
