#include "res/icons/AppIcon.h"

#include "res/icons/IconSizes.h"

#include <QImageReader>
#include <QString>

namespace velmora {

QIcon AppIcon() {
    QIcon icon;
    for (const int size : kAppIconSizes) {
        if (size > kLargestShownIconSize) {
            continue;
        }
        // Read now, by the PNG reader named: QIcon::addFile would ask every image
        // plugin whether it reads the file, loading each of them.
        QImageReader reader(QStringLiteral(":/icons/velmora-timer-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

QPixmap HelpPicture() {
    return QPixmap(QStringLiteral(":/icons/help-134.bmp"));
}

}  // namespace velmora
