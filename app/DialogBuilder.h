#pragma once
#include <QWidget>
#include <map>
#include <vector>

#include "app/DialogUnits.h"
#include "res/DialogTemplate.h"

class QDialog;

namespace velmora {

// The widgets made from one dialog template. The dialog owns them (Qt parent).
class DialogControls {
public:
    // The control with this id as a T, or nullptr.
    template <class T>
    T* Get(unsigned id) const {
        const auto found = m_byId.find(id);
        return found == m_byId.end() ? nullptr : qobject_cast<T*>(found->second);
    }
    // Every control in template order.
    const std::vector<QWidget*>& InOrder() const { return m_inOrder; }

    void Add(unsigned id, QWidget* control);

private:
    std::map<unsigned, QWidget*> m_byId;
    std::vector<QWidget*> m_inOrder;
};

// Makes the caption, window buttons, size, font and controls of a dialog from
// its template, laying them out in dialog units of the dialog font. Lists stay
// empty: FillInitialListItems adds their items when the dialog initialises.
// A picture larger than its place grows the dialog so that it stays whole.
DialogControls BuildDialog(QDialog& dialog, const res::DialogTemplate& dialogTemplate);

// Adds every list's initial items, in template order, leaving it without a selection.
void FillInitialListItems(const res::DialogTemplate& dialogTemplate, const DialogControls& controls);

// The object name given to a control with an id, e.g. "control1000".
QString ControlObjectName(unsigned id);

}  // namespace velmora
