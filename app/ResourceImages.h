#pragma once
#include <QIcon>
#include <QPixmap>

namespace velmora {

// The program's pictures by resource number: icon 128 and bitmap 134. An unknown
// number gives a null icon or pixmap.
QIcon LoadIconResource(unsigned id);
QPixmap LoadBitmapResource(unsigned id);

// The icon as it looks while the program is paused: each of its sizes without
// colour (grey of the same lightness) at 40 % of its opacity.
QIcon DimmedIcon(const QIcon& icon);
// The dimmed look of icon resource `id`; a null icon for an unknown number.
QIcon LoadDimmedIconResource(unsigned id);

// How opaque a dimmed icon is, against the icon itself.
inline constexpr double kDimmedIconOpacity = 0.4;

// The size a window icon is drawn at in a dialog (the classic large icon).
inline constexpr int kLargeIconSize = 32;

}  // namespace velmora
