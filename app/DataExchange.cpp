/*
 * Copies single values between a setting and its widget, one function per kind of control, with
 * the direction chosen by the save flag.
 */
#include "app/DataExchange.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QString>

namespace velmora {

namespace {

QString ToQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void DDX_Text(bool save, QLineEdit& edit, std::string& value) {
    if (save) {
        value = edit.text().toStdString();
        return;
    }
    const QString text = ToQString(value);
    // Setting the text would move the cursor to the end, so text that already matches is left
    // alone.
    if (edit.text() != text) {
        edit.setText(text);
    }
}

void DDX_Check(bool save, QCheckBox& box, int& value) {
    if (save) {
        value = box.isChecked() ? 1 : 0;
        return;
    }
    // The reset goes into the caller's setting too: 7 becomes 0 there, not just on the screen.
    if (value < 0 || value > 2) {
        value = 0;
    }
    box.setChecked(value != 0);
}

void DDX_CBString(bool save, QComboBox& list, std::string& value) {
    if (save) {
        value = list.currentIndex() < 0 ? std::string() : list.currentText().toStdString();
        return;
    }
    // Item order matters: "1" selects "10" if that stands before "1".
    const QString prefix = ToQString(value);
    for (int i = 0; i < list.count(); ++i) {
        if (list.itemText(i).startsWith(prefix, Qt::CaseInsensitive)) {
            list.setCurrentIndex(i);
            return;
        }
    }
}

}  // namespace velmora
