#include "app/CAboutDlg.h"

#include <QPushButton>

#include "res/ResourceIds.h"

namespace velmora {

CAboutDlg::CAboutDlg(QWidget* owner)
    : QDialog(owner),
      m_controls(BuildDialog(*this, *res::FindDialogTemplate(res::IDD_ABOUTBOX))) {
    if (auto* ok = m_controls.Get<QPushButton>(res::IDOK)) {
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    }
}

}  // namespace velmora
