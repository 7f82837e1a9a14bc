#pragma once
#include <QAccessibleInterface>

class QComboBox;
class QObject;
class QString;

namespace velmora {

// A drop-down list (not editable) as a screen reader reads it: by the name it
// was given (Qt would name it by its current item, which leaves a list without
// a selection unnamed), with its current item as its value and as its text in
// one run of attributes, the opened list as its child, and Qt's actions and
// "expandable"/"expanded" states.
QAccessibleInterface* NamedDropDownListFactory(const QString& className, QObject* object);

// Tells screen readers about the list's current item as the list's own popup
// does once it has the keyboard: when the item changes on the closed list (Up
// and Down) and when the list opens. Qt 6.4 announces such a change only with
// a selection event of the list, which Orca reads through an AT-SPI Selection
// interface that Qt 6.4 does not offer, so nothing was said.
void AnnounceCurrentItem(QComboBox& list);

}  // namespace velmora
