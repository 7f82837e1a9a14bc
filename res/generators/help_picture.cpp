// Draws the help page of the About box (bitmap 134): 550 x 553 pixels on pale yellow,
// with a picture of the main dialog built by the program's own dialog builder from
// template 102, filled with example values, and red arrows to short explanations.
//
// Usage: velmora_help_picture <output file>   (.bmp: 24 bits per pixel, uncompressed)
// Run with QT_QPA_PLATFORM=offscreen; it needs no display.

#include "app/DataExchange.h"
#include "app/DialogBuilder.h"
#include "app/HelpPageText.h"
#include "app/TimerDlgShownTexts.h"
#include "res/DialogTemplate.h"
#include "res/ResourceIds.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QString>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace velmora {
namespace {

constexpr int kPageWidth = 550;
constexpr int kPageHeight = 553;
const QColor kPaper{0xff, 0xfc, 0xcc};
const QColor kInk{0x22, 0x22, 0x22};
const QColor kArrow{0xd0, 0x10, 0x10};
constexpr int kMargin = 18;
constexpr int kCaptionHeight = 24;

// The main dialog with the example values, shown through the same data exchange
// the program uses.
struct ExampleDialog {
    QDialog dialog;
    DialogControls controls;
};

void FillExampleValues(const DialogControls& c) {
    std::string min = "23";
    std::string max = "43";
    std::string startHour = "8";
    std::string startMinute = "05";
    std::string endHour = "6";
    std::string endMinute = "00";
    int startPm = 0;
    int endPm = 1;
    int sound = 1;
    int popup = 1;
    DDX_Text(false, *c.Get<QLineEdit>(res::IDC_MIN_MINUTES), min);
    DDX_Text(false, *c.Get<QLineEdit>(res::IDC_MAX_MINUTES), max);
    DDX_CBString(false, *c.Get<QComboBox>(res::IDC_START_HOUR), startHour);
    DDX_CBString(false, *c.Get<QComboBox>(res::IDC_START_MINUTE), startMinute);
    DDX_CBString(false, *c.Get<QComboBox>(res::IDC_END_HOUR), endHour);
    DDX_CBString(false, *c.Get<QComboBox>(res::IDC_END_MINUTE), endMinute);
    DDX_Check(false, *c.Get<QCheckBox>(res::IDC_START_PM), startPm);
    DDX_Check(false, *c.Get<QCheckBox>(res::IDC_END_PM), endPm);
    DDX_Check(false, *c.Get<QCheckBox>(res::IDC_CHIME_SOUND), sound);
    DDX_Check(false, *c.Get<QCheckBox>(res::IDC_CHIME_POPUP), popup);
    c.Get<QLabel>(res::IDC_NEXT_CHIME)->setText(QStringLiteral("00:23:16"));
}

// A plain window frame around the dialog's client area: border and caption bar.
QPixmap FramedDialog(const QPixmap& client, const QString& caption, const QFont& font) {
    QPixmap framed(client.width() + 2, client.height() + kCaptionHeight + 2);
    framed.fill(QColor(0x70, 0x70, 0x70));
    QPainter p(&framed);
    p.fillRect(1, 1, client.width(), kCaptionHeight, QColor(0x3c, 0x5a, 0x8c));
    p.setPen(Qt::white);
    QFont bold = font;
    bold.setBold(true);
    p.setFont(bold);
    p.drawText(QRect(8, 1, client.width() - 60, kCaptionHeight), Qt::AlignVCenter | Qt::AlignLeft,
               caption);
    // Minimise, maximise and close boxes.
    const int box = 14;
    const int top = 1 + (kCaptionHeight - box) / 2;
    for (int i = 0; i < 3; ++i) {
        const int left = client.width() - 3 * (box + 3) + i * (box + 3);
        const QRect r(left, top, box, box);
        p.fillRect(r, QColor(0xdd, 0xdd, 0xdd));
        p.setPen(QPen(kInk, 1.5));
        if (i == 0) {
            p.drawLine(r.left() + 4, r.bottom() - 3, r.right() - 3, r.bottom() - 3);
        } else if (i == 1) {
            p.drawRect(r.adjusted(3, 3, -4, -4));
        } else {
            p.drawLine(r.topLeft() + QPoint(4, 4), r.bottomRight() - QPoint(4, 4));
            p.drawLine(r.topRight() + QPoint(-4, 4), r.bottomLeft() + QPoint(4, -4));
        }
    }
    p.drawPixmap(1, 1 + kCaptionHeight, client);
    return framed;
}

void DrawArrow(QPainter& p, QPointF from, QPointF to) {
    p.setPen(QPen(kArrow, 1.6, Qt::SolidLine, Qt::RoundCap));
    const QLineF line(from, to);
    const double length = line.length();
    if (length < 1.0) {
        return;
    }
    const QPointF unit = (to - from) / length;
    const QPointF normal(-unit.y(), unit.x());
    const double head = 8.0;
    p.drawLine(from, to - unit * head * 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(kArrow);
    p.drawPolygon(QPolygonF{to, to - unit * head + normal * head * 0.45,
                            to - unit * head - normal * head * 0.45});
}

// One explanation at the right of the dialog, with arrows to its controls.
struct Note {
    QString text;
    std::vector<QPointF> targets;  // page coordinates of the tips of the arrows
};

// The point an arrow touches: the middle of the right edge of what is drawn.
QPointF RightMiddle(const QWidget& w, QPoint origin, int width) {
    const QRect g = w.geometry();
    return QPointF(origin.x() + g.x() + width + 3, origin.y() + g.y() + g.height() / 2.0);
}

QPointF ControlTip(const DialogControls& c, unsigned id, QPoint origin) {
    const QWidget& w = *c.Get<QWidget>(id);
    return RightMiddle(w, origin, std::min(w.width(), w.sizeHint().width()));
}

QImage DrawPage(const QPixmap& shot, const DialogControls& controls, const QFont& dialogFont) {
    QImage page(kPageWidth, kPageHeight, QImage::Format_RGB32);
    page.fill(kPaper);
    QPainter p(&page);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QFont title = dialogFont;
    title.setPixelSize(28);
    title.setBold(true);
    QFont body = dialogFont;
    body.setPixelSize(13);
    QFont note = dialogFont;
    note.setPixelSize(13);

    const HelpPageText words = HelpPage();
    int y = 12;
    p.setPen(kInk);
    p.setFont(title);
    const QRect titleRect(kMargin, y, kPageWidth - 2 * kMargin, 34);
    p.drawText(titleRect, Qt::AlignHCenter | Qt::AlignVCenter, words.title);
    y = titleRect.bottom() + 8;

    p.setFont(body);
    for (const QString& text : words.paragraphs) {
        const QRect box(kMargin, y, kPageWidth - 2 * kMargin, 200);
        const QRect used = p.boundingRect(box, Qt::TextWordWrap | Qt::AlignLeft, text);
        p.drawText(box, Qt::TextWordWrap | Qt::AlignLeft, text);
        y = used.bottom() + 8;
    }

    const QPixmap framed =
        FramedDialog(shot, QStringLiteral("Velmora Timer"), dialogFont);
    const QPoint frameAt(kMargin + 6, y + 8);
    p.drawPixmap(frameAt, framed);
    const QPoint origin = frameAt + QPoint(1, 1 + kCaptionHeight);  // the client area

    // The period: the right edge of its controls, halfway down the four lists.
    const QRect startHour = controls.Get<QWidget>(res::IDC_START_HOUR)->geometry();
    const QRect endPm = controls.Get<QWidget>(res::IDC_END_PM)->geometry();
    const QPointF periodTip(origin.x() + endPm.right() + 6,
                            origin.y() + (startHour.top() + endPm.bottom()) / 2.0);

    std::vector<Note> notes{
        {words.interval,
         {ControlTip(controls, res::IDC_MIN_MINUTES, origin),
          ControlTip(controls, res::IDC_MAX_MINUTES, origin)}},
        {words.period, {periodTip}},
        {words.sound,
         {ControlTip(controls, res::IDC_CHIME_SOUND, origin)}},
        {words.popup,
         {ControlTip(controls, res::IDC_CHIME_POPUP, origin)}},
        {words.countdown,
         {ControlTip(controls, res::IDC_NEXT_CHIME, origin)}},
    };

    // Each note as near to the height of its controls as the notes above it allow.
    p.setFont(note);
    const int noteLeft = frameAt.x() + framed.width() + 28;
    const int noteWidth = kPageWidth - kMargin - noteLeft;
    double nextFree = frameAt.y();
    for (Note& n : notes) {
        double wanted = 0;
        for (const QPointF& t : n.targets) {
            wanted += t.y();
        }
        wanted /= static_cast<double>(n.targets.size());
        p.setPen(kInk);  // a painter without a pen measures no text
        const QRect box = p.boundingRect(QRect(noteLeft, 0, noteWidth, 400),
                                         Qt::TextWordWrap | Qt::AlignLeft, n.text);
        const double top = std::max(nextFree, wanted - box.height() / 2.0);
        const QRectF textRect(noteLeft, top, noteWidth, box.height());
        p.drawText(textRect, Qt::TextWordWrap | Qt::AlignLeft, n.text);
        for (const QPointF& t : n.targets) {
            DrawArrow(p, QPointF(noteLeft - 6, top + std::min(box.height() / 2.0, 9.0)), t);
        }
        nextFree = top + box.height() + 12;
    }

    p.setFont(body);
    p.setPen(kInk);
    p.drawText(QRect(kMargin, kPageHeight - 30, kPageWidth - 2 * kMargin, 24), Qt::AlignCenter,
               words.closing);
    return page;
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output file>\n", argv[0]);
        return 2;
    }
    const velmora::res::DialogTemplate* dialogTemplate =
        velmora::res::FindDialogTemplate(velmora::res::IDD_TIMER_DIALOG);
    if (dialogTemplate == nullptr) {
        std::fprintf(stderr, "the main dialog's template is missing\n");
        return 1;
    }
    // The same picture on every machine: the dialog in Fusion, Qt's own style, and
    // in the desktop's font at a size that leaves the page room for its texts.
    constexpr int kDialogPoints = 7;
    QApplication::setStyle(QStringLiteral("Fusion"));
    QFont font = QApplication::font();
    font.setPointSize(kDialogPoints);
    QApplication::setFont(font);
    QDialog dialog;
    const velmora::DialogControls controls =
        velmora::BuildDialog(dialog, *dialogTemplate, velmora::TimerDlgShownTexts());
    velmora::FillInitialListItems(*dialogTemplate, controls);
    velmora::FillExampleValues(controls);
    dialog.show();
    QApplication::processEvents();
    // No focus frame in the picture.
    if (QWidget* focused = dialog.focusWidget()) {
        focused->clearFocus();
    }
    const QPixmap shot = dialog.grab();
    const QImage page = velmora::DrawPage(shot, controls, dialog.font());
    dialog.hide();

    const QImage out = page.convertToFormat(QImage::Format_RGB888);
    if (!out.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
