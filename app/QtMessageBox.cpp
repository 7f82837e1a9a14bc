/*
 * Shows a UTF-8 text in a modal box and returns only once the user has closed it.
 */
#include "app/QtMessageBox.h"

#include <QMessageBox>
#include <QString>

namespace velmora {

void QtMessageBox::ShowMessage(const std::string& text, const std::string& caption) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::Ok, m_owner);
    box.exec();
}

}  // namespace velmora
