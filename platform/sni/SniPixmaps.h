#pragma once
#include <QIcon>
#include <QImage>

#include "platform/sni/SniTypes.h"

namespace velmora {

// The icon as a StatusNotifierItem sends it: one picture for each size from
// 16 to 64 pixels the icon can give (an icon never grows past its largest
// picture), smallest first. Empty for a null icon.
SniPixmapList SniPixmapsOf(const QIcon& icon);

// One image as a StatusNotifierItem picture.
SniPixmap SniPixmapOf(const QImage& image);

}  // namespace velmora
