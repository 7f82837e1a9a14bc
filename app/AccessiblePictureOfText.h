#pragma once
#include <QAccessibleInterface>

class QObject;
class QString;

namespace velmora {

// A picture that shows text (a label holding a pixmap and given a name), read
// by screen readers as that text: a piece of static text named by it, so that
// it is read with the window's other texts when the window opens. Qt's image
// interface (the picture's size and place) stays.
QAccessibleInterface* PictureOfTextFactory(const QString& className, QObject* object);

}  // namespace velmora
