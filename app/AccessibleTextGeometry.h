#pragma once
#include <QRect>

class QString;
class QWidget;

namespace velmora {

// Where a screen reader finds a character of a one-line text that a widget
// draws from the left edge of `field` (in the widget's coordinates), in its
// font and vertically centred: the character's rectangle on the screen, or an
// empty one for an offset outside the text. For fields that never scroll.
QRect CharacterRectInField(const QWidget& widget, const QRect& field, const QString& text, int offset);

}  // namespace velmora
