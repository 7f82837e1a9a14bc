#include "res/icons/AppIcon.h"

#include "res/icons/IconSizes.h"

#include <QString>

namespace velmora {

QIcon AppIcon() {
    QIcon icon;
    for (const int size : kAppIconSizes) {
        icon.addFile(QStringLiteral(":/icons/velmora-timer-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

QPixmap HelpPicture() {
    return QPixmap(QStringLiteral(":/icons/help-134.bmp"));
}

}  // namespace velmora
