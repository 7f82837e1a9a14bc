#pragma once
#include <string>

namespace velmora {

// A modal message box with a single OK button and no icon. ShowMessage returns
// when the user has dismissed the box.
class IMessageBox {
public:
    virtual ~IMessageBox() = default;
    virtual void ShowMessage(const std::string& text, const std::string& caption) = 0;
};

}  // namespace velmora
