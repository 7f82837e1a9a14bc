/*
 * Locates a character by adding up font widths.
 */
#include "app/AccessibleTextGeometry.h"

#include <QFontMetrics>
#include <QString>
#include <QWidget>

namespace velmora {

QRect CharacterRectInField(const QWidget& widget, const QRect& field, const QString& text, int offset) {
    if (offset < 0 || offset >= text.size()) {
        return {};
    }
    const QFontMetrics metrics(widget.font());
    // With a left edge of 4 and digits 8 wide, offset 2 starts at 4 + 16 = 20; a 16-high font in a
    // 30-high field starts 7 down.
    const QRect rect(field.left() + metrics.horizontalAdvance(text.left(offset)),
                     field.top() + (field.height() - metrics.height()) / 2, metrics.horizontalAdvance(text.at(offset)),
                     metrics.height());
    return QRect(widget.mapToGlobal(rect.topLeft()), rect.size());
}

}  // namespace velmora
