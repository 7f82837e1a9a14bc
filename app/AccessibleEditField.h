#pragma once
#include <QAccessibleInterface>

class QLineEdit;
class QObject;
class QString;

namespace velmora {

// An edit field as a screen reader reads it: Qt's own interface for a line edit
// (text, editable text, selection, caret, the "editable" state and the events),
// except that its text is one run of attributes from the first character to
// the last. Qt 6.4 reports an empty run at every offset, and Orca 43 speaks
// such a field by its first run only: "2" for 23.
QAccessibleInterface* EditFieldFactory(const QString& className, QObject* object);

}  // namespace velmora
