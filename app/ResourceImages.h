#pragma once
#include <QIcon>
#include <QPixmap>

namespace velmora {

// The program's pictures by resource number: icon 128 and bitmap 134. An unknown
// number gives a null icon or pixmap.
QIcon LoadIconResource(unsigned id);
QPixmap LoadBitmapResource(unsigned id);

// The size a window icon is drawn at in a dialog (the classic large icon).
inline constexpr int kLargeIconSize = 32;

}  // namespace velmora
