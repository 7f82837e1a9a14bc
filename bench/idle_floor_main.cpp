// velmora-idle-floor: the least a tray timer with a live countdown can do, as
// the yardstick of the idle benchmark. A dialog with one label and a tray icon;
// once a second both the label and the tooltip show the next countdown value.
//
//   velmora-idle-floor                      the dialog stays shown
//   velmora-idle-floor --hide-after-ms MS   the dialog is shown, then hidden MS later
//   velmora-idle-floor --no-window          no dialog at all, only the tray icon
#include <QApplication>
#include <QCommandLineParser>
#include <QDialog>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

namespace {

QIcon FloorIcon() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setBrush(QColor(0x2e, 0x7d, 0x32));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(2, 2, 28, 28);
    return QIcon(pixmap);
}

// The same shape of text as a real countdown: hours, minutes and seconds.
QString Countdown(int remaining) {
    return QStringLiteral("%1:%2:%3")
        .arg(remaining / 3600, 2, 10, QLatin1Char('0'))
        .arg(remaining / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(remaining % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser parser;
    const QCommandLineOption noWindow(QStringLiteral("no-window"), QStringLiteral("Show no dialog, only the icon."));
    const QCommandLineOption hideAfter(QStringLiteral("hide-after-ms"),
                                       QStringLiteral("Hide the dialog this long after showing it."),
                                       QStringLiteral("ms"));
    parser.addOption(noWindow);
    parser.addOption(hideAfter);
    parser.addHelpOption();
    parser.process(app);

    QSystemTrayIcon tray(FloorIcon());
    std::unique_ptr<QDialog> dialog;
    QLabel* label = nullptr;
    if (!parser.isSet(noWindow)) {
        dialog = std::make_unique<QDialog>();
        dialog->setWindowTitle(QStringLiteral("Idle Floor"));
        auto* layout = new QVBoxLayout(dialog.get());
        label = new QLabel(dialog.get());
        layout->addWidget(label);
        dialog->resize(320, 120);
        // Top left, clear of a centred window that runs beside it.
        dialog->move(16, 16);
    }

    int remaining = 10 * 3600;
    const auto tick = [&] {
        const QString text = Countdown(remaining--);
        if (label != nullptr) {
            label->setText(text);
        }
        tray.setToolTip(QStringLiteral("Next Chime in %1. Right-Click For Options").arg(text));
    };
    tick();
    tray.show();
    if (dialog) {
        dialog->show();
        if (parser.isSet(hideAfter)) {
            QTimer::singleShot(parser.value(hideAfter).toInt(), dialog.get(), &QDialog::hide);
        }
    }

    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, tick);
    timer.start(1000);
    return QApplication::exec();
}
