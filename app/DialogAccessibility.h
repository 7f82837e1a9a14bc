#pragma once
#include "app/DialogBuilder.h"
#include "res/DialogTemplate.h"

namespace velmora {

// Our own accessible interfaces for the dialogs' edit fields, lists and help
// picture, used for every such widget made from now on. Qt keeps the interface
// it made first for a widget, so this comes before any dialog is built.
void InstallAccessibleInterfaces();

// What a screen reader tells the user about a built dialog. Each field is named
// by what it holds ("Minimum Time(Min)", "Start hour", "Start PM"...). A label
// whose text is the field's whole name is the buddy of that field, so the
// "labelled by" relation leads to it; the short labels of the period ("Start:",
// "Hour", "Min") name no list, since a screen reader prefers a label to a name
// and would say "Min" for the start minute. The two frames are named by what
// they hold, the help picture is read as the text it shows, and check boxes and
// buttons keep their own texts, with a description where their text is not
// enough.
void DescribeForScreenReaders(const res::DialogTemplate& dialogTemplate, const DialogControls& controls);

// Names the main dialog by its title and its countdown line ("Velmora Timer,
// Next Chime 00:12:34"), so that a screen reader says when the next chime comes
// as the window gets the focus and when the user asks for the window's title.
// Call it whenever the countdown changes; nobody is told of the change itself
// (a screen reader speaks a name change only for the control with the focus).
void NameWindowWithCountdown(QWidget& window, const DialogControls& controls);

}  // namespace velmora
