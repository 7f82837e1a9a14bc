#pragma once
#include "cmdline/IMessageBox.h"

class QWidget;

namespace velmora {

// A modal Qt message box with an OK button and no icon.
class QtMessageBox final : public IMessageBox {
public:
    explicit QtMessageBox(QWidget* owner = nullptr) : m_owner(owner) {}
    void ShowMessage(const std::string& text, const std::string& caption) override;

private:
    QWidget* m_owner;  // not owned
};

}  // namespace velmora
