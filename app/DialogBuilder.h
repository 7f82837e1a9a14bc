#pragma once
#include <QString>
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

    // The dialog units the controls were laid out in.
    const DialogUnits& Units() const { return m_units; }

    void Add(unsigned id, QWidget* control);
    void SetUnits(const DialogUnits& units) { m_units = units; }

private:
    std::map<unsigned, QWidget*> m_byId;
    std::vector<QWidget*> m_inOrder;
    DialogUnits m_units{1, 1};
};

// Texts that controls show at run time besides their template's, by control id
// (a countdown's status words, the values of an edit box): the layout makes room
// for the widest of them.
using ShownTexts = std::map<unsigned, std::vector<QString>>;

// Makes the caption, window buttons, size, font and controls of a dialog from
// its template, laying them out in dialog units of the dialog font, widened
// where the style needs more room for a control's texts (BaseThatHolds): every
// control is at least as large as the style asks for what it shows, and the
// template's arrangement and order stay. Lists stay empty: FillInitialListItems
// adds their items when the dialog initialises. A picture larger than its place
// grows the dialog so that it stays whole. The caption and the controls' texts
// are shown, and measured, as translated in the template's textContext.
DialogControls BuildDialog(QDialog& dialog, const res::DialogTemplate& dialogTemplate,
                           const ShownTexts& shownTexts = {});

// Adds every list's initial items, in template order, leaving it without a selection.
void FillInitialListItems(const res::DialogTemplate& dialogTemplate, const DialogControls& controls);

// The object name given to a control with an id, e.g. "control1000".
QString ControlObjectName(unsigned id);

}  // namespace velmora
