/*
 * Looks pictures up by resource number and makes grey, fainter copies of icons. DimmedIcon turns a
 * null icon into a null icon, as it has no sizes to copy, so unknown numbers need no check of
 * their own.
 */
#include "app/ResourceImages.h"

#include <QColor>
#include <QImage>
#include <cmath>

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

QIcon DimmedIcon(const QIcon& icon) {
    QIcon dimmed;
    for (const QSize& size : icon.availableSizes()) {
        // ARGB32 is not premultiplied, so grey and alpha can be set independently.
        QImage image = icon.pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int grey = qGray(line[x]);
                // Scales the pixel's own alpha, so soft edges stay soft: 255 becomes 102, 128
                // becomes 51 and 0 stays 0.
                const auto alpha = static_cast<int>(std::lround(qAlpha(line[x]) * kDimmedIconOpacity));
                line[x] = qRgba(grey, grey, grey, alpha);
            }
        }
        dimmed.addPixmap(QPixmap::fromImage(image));
    }
    return dimmed;
}

QIcon LoadDimmedIconResource(unsigned id) { return DimmedIcon(LoadIconResource(id)); }

QPixmap LoadBitmapResource(unsigned id) {
    if (id != res::IDB_HELP) {
        return {};
    }
    QPixmap picture = HelpPicture();
    return picture.isNull() ? PlaceholderHelpPicture() : picture;
}

}  // namespace velmora
