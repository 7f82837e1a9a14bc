// velmora-tray-demo: the tray icon with the Qt layer, as the main dialog will
// use it: countdown tooltip every second, the menu's four commands, hiding into
// the tray and back, a balloon on demand. For trying the layer on a desktop:
//   velmora-tray-demo [--quit-after-ms N]
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/QtTrayShell.h"
#include "res/ResourceIds.h"
#include "tray/CSystemTray.h"

int main(int argc, char** argv) {
    using namespace velmora;
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    QtTrayShell shell;
    QWidget window;
    window.setWindowTitle(QStringLiteral("Velmora Timer"));
    auto* layout = new QVBoxLayout(&window);
    auto* countdown = new QLabel(&window);
    auto* sound = new QLabel(QStringLiteral("Chime sound: on"), &window);
    auto* chime = new QPushButton(QStringLiteral("Chime now"), &window);
    layout->addWidget(countdown);
    layout->addWidget(sound);
    layout->addWidget(chime);
    shell.SetMainWindow(&window);

    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::darkCyan);
    CSystemTray tray(shell);
    tray.CreateIcon(res::WM_TRAY_NOTIFY, "Right click For Options", shell.IconOf(QIcon(pixmap)),
                    res::IDR_TRAY_MENU, false, "Right click For Options", "Velmora Timer", 2, 20);

    bool soundOn = true;
    QObject::connect(&shell, &QtTrayShell::commandPosted, &window, [&](unsigned command) {
        switch (command) {
            case res::ID_MINIMIZE:
                CSystemTray::HideToTray(shell, 0);
                tray.SetDefaultMenuItem(res::ID_MAXIMIZE, 0);
                break;
            case res::ID_MAXIMIZE:
                CSystemTray::RestoreFromTray(shell, 0);
                tray.SetDefaultMenuItem(res::ID_MINIMIZE, 0);
                break;
            case res::ID_DISABLE:
                soundOn = !soundOn;
                sound->setText(soundOn ? QStringLiteral("Chime sound: on") : QStringLiteral("Chime sound: off"));
                break;
            case res::ID_EXIT:
                tray.DeleteIcon();
                QApplication::quit();
                break;
            default:
                break;
        }
    });
    QObject::connect(chime, &QPushButton::clicked, &window,
                     [&] { tray.PopupBalloon("Velmora Chime", std::nullopt, 0, 10); });

    int remaining = 600;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &window, [&] {
        remaining = remaining > 0 ? remaining - 1 : 600;
        const QString text = QTime(0, 0).addSecs(remaining).toString(QStringLiteral("HH:mm:ss"));
        countdown->setText(QStringLiteral("Next chime in %1").arg(text));
        tray.SetTip("");
        tray.SetTip(QStringLiteral("Next Chime in %1. Right-Click For Options").arg(text).toStdString());
    });
    tick.start(1000);
    window.show();

    const QStringList args = QApplication::arguments();
    if (const auto i = args.indexOf(QStringLiteral("--quit-after-ms")); i >= 0 && i + 1 < args.size()) {
        QTimer::singleShot(args[i + 1].toInt(), &app, [&] {
            tray.DeleteIcon();
            QApplication::quit();
        });
    }
    return QApplication::exec();
}
