/*
 * Renders an icon at a fixed set of sizes and packs each distinct picture into the byte layout
 * that StatusNotifierItem hosts read.
 */
#include "platform/sni/SniPixmaps.h"

#include <QPixmap>
#include <QtEndian>
#include <algorithm>
#include <array>

namespace velmora {

namespace {
// The sizes panels draw tray icons at, from plain to high density.
constexpr std::array kSizes{16, 22, 24, 32, 48, 64};
}  // namespace

SniPixmap SniPixmapOf(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    SniPixmap pixmap;
    pixmap.width = argb.width();
    pixmap.height = argb.height();
    // Four bytes a pixel, so 22 x 22 takes 1936; the cast comes first so that the product is
    // computed in qsizetype.
    pixmap.argb.resize(qsizetype(argb.width()) * argb.height() * 4);
    auto* out = reinterpret_cast<uchar*>(pixmap.argb.data());
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            // A QRgb is the number 0xAARRGGBB, so big-endian order puts alpha first on any
            // machine: 0xFF102030 becomes FF 10 20 30.
            qToBigEndian<quint32>(line[x], out);
            out += 4;
        }
    }
    return pixmap;
}

SniPixmapList SniPixmapsOf(const QIcon& icon) {
    SniPixmapList pixmaps;
    if (icon.isNull()) {
        return pixmaps;
    }
    for (const int size : kSizes) {
        // Ratio 1.0 asks for plain pixels, whatever the screen's scaling.
        const QPixmap pixmap = icon.pixmap(QSize(size, size), 1.0);
        if (pixmap.isNull()) {
            continue;
        }
        // An icon whose largest picture is 22 x 22 gives that one again for 24 to 64, and it is
        // kept once.
        const bool known = std::any_of(pixmaps.cbegin(), pixmaps.cend(), [&pixmap](const SniPixmap& p) {
            return p.width == pixmap.width() && p.height == pixmap.height();
        });
        if (!known) {
            pixmaps.append(SniPixmapOf(pixmap.toImage()));
        }
    }
    return pixmaps;
}

}  // namespace velmora
