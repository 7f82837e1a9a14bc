#include "app/CAboutDlg.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "app/HelpPageText.h"
#include "res/ResourceIds.h"

namespace velmora {

namespace {

// The width of the translated help page beside the picture, in dialog units.
constexpr int kHelpTextWidth = 170;

// The picture control of the help page, or nullptr.
QWidget* HelpPicture(const res::DialogTemplate& dialogTemplate, const DialogControls& controls) {
    for (std::size_t i = 0; i < dialogTemplate.controls.size() && i < controls.InOrder().size(); ++i) {
        const res::ControlTemplate& control = dialogTemplate.controls[i];
        if (control.kind == res::ControlKind::Bitmap && control.imageId == res::IDB_HELP) {
            return controls.InOrder()[i];
        }
    }
    return nullptr;
}

// The picture shows the help page in English. In another language its words
// stand beside it, kHelpTextWidth wide, as far from the picture and the
// dialog's edges as the picture is from them; the dialog grows to hold them.
// A screen reader then reads the words once, as the text: the picture says
// only what it is.
void AddTranslatedHelpText(QDialog& dialog, const res::DialogTemplate& dialogTemplate,
                           const DialogControls& controls) {
    QWidget* picture = HelpPicture(dialogTemplate, controls);
    if (picture == nullptr || !HelpPageTranslated()) {
        return;
    }
    picture->setAccessibleName(
        QCoreApplication::translate("AboutBox", "The help page as a picture, in English; its words follow."));
    auto* text = new QLabel(&dialog);
    text->setObjectName(QStringLiteral("helpText"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setText(HelpPageAsText().replace(QLatin1Char('\n'), QStringLiteral("\n\n")));
    const QRect place = picture->geometry();
    const int margin = std::max(0, dialog.width() - place.x() - place.width());
    const int bottomMargin = std::max(0, dialog.height() - place.y() - place.height());
    const int width = controls.Units().ToPixelsX(kHelpTextWidth);
    text->setGeometry(place.x() + place.width() + margin, place.y(), width, text->heightForWidth(width));
    dialog.setFixedSize(text->geometry().right() + 1 + margin,
                        std::max(dialog.height(), text->geometry().bottom() + 1 + bottomMargin));
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* owner)
    : QDialog(owner),
      m_controls(BuildDialog(*this, *res::FindDialogTemplate(res::IDD_ABOUTBOX))) {
    if (auto* ok = m_controls.Get<QPushButton>(res::IDOK)) {
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    }
    AddTranslatedHelpText(*this, *res::FindDialogTemplate(res::IDD_ABOUTBOX), m_controls);
}

}  // namespace velmora
