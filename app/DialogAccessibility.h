#pragma once
#include "app/DialogBuilder.h"
#include "res/DialogTemplate.h"

namespace velmora {

// What a screen reader tells the user about a built dialog: each field is named
// by its label's text ("Minimum Time(Min)", "Start hour"...), each label is the
// buddy of the field it names (so Alt plus its mnemonic, and the "labelled by"
// relation, lead to the field), and controls that share a text ("PM") say what
// they belong to in their description. Check boxes and buttons keep their own
// texts as names; the countdown's name is its text.
void DescribeForScreenReaders(const res::DialogTemplate& dialogTemplate, const DialogControls& controls);

}  // namespace velmora
