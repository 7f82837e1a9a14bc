#pragma once
#include <QDialog>

#include "app/DialogBuilder.h"

namespace velmora {

// The About box, which doubles as the help page: the icon, the program's name
// and version, OK, and the help picture. OK, Enter, Escape and the close box
// all just close it. Run it with exec() from the main dialog, its owner.
// The picture shows the page in English; in another language the page's words
// stand beside it too (a label named "helpText").
class CAboutDlg : public QDialog {
public:
    explicit CAboutDlg(QWidget* owner = nullptr);

    const DialogControls& Controls() const { return m_controls; }

private:
    DialogControls m_controls;
};

}  // namespace velmora
