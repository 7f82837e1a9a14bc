// velmora-tray-demo: the tray icon with the Qt layer, as the main dialog will
// use it: countdown tooltip every second, the menu's four commands, hiding into
// the tray and back, a balloon on demand, and entries of the program's own
// after the six (the next chime's time, Pause with its submenu or Resume, with
// a paler icon while paused; Options). For trying the layer on a desktop:
//   velmora-tray-demo [--quit-after-ms N]
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <vector>

#include "platform/QtTrayShell.h"
#include "res/ResourceIds.h"
#include "tray/CSystemTray.h"

// Counts 600 seconds down, over and over, and mirrors the count in a window label and a tray
// tooltip. The locals remaining and paused are the shared state: showState turns them into the
// extra menu entries and the icon, and runs at the start, after a pause or resume command and when
// the count starts over. Commands come back through the shell's commandPosted signal to one
// switch, while a one-second timer moves the count. The handlers capture main's locals by
// reference, which works because the event loop runs inside main. The icon has to be created
// before showState first runs.
int main(int argc, char** argv) {
    using namespace velmora;
    QApplication app(argc, argv);
    // Without this Qt would end the program when its last visible window is closed, though the
    // tray icon is still there to bring it back.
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
    QPixmap pale(22, 22);
    // Alpha 102 of 255 makes the grey 40 percent opaque, which gives the paler icon.
    pale.fill(QColor(128, 128, 128, 102));
    // Both handles are made once here, and showState only switches between them.
    const IconHandle activeIcon = shell.IconOf(QIcon(pixmap));
    const IconHandle pausedIcon = shell.IconOf(QIcon(pale));
    CSystemTray tray(shell);
    tray.CreateIcon(res::WM_TRAY_NOTIFY, "Right click For Options", activeIcon,
                    res::IDR_TRAY_MENU, false, "Right click For Options", "Velmora Timer", 2, 20);

    int remaining = 600;
    bool paused = false;
    const auto showState = [&] {
        // The clock time at which the count reaches zero: 600 seconds left at 2:05 PM gives 2:15
        // PM, and past midnight QTime wraps round to the early hours.
        const QString at = QTime::currentTime().addSecs(remaining).toString(QStringLiteral("h:mm AP"));
        // The inner braces make one default-constructed item that stands before the others; a
        // single empty pair would give an empty list.
        std::vector<TrayMenuItem> items{{}};
        if (paused) {
            items.emplace_back(res::ID_NEXT_CHIME_INFO, "Paused", false);
            items.emplace_back(res::ID_RESUME, "Resume");
        } else {
            const QString info = QStringLiteral("Next chime at %1").arg(at);
            items.emplace_back(res::ID_NEXT_CHIME_INFO, info.toStdString(), false);
            items.push_back(TrayMenuItem::Submenu(
                "Pause", {{res::ID_PAUSE_15, "15 minutes"},
                          {res::ID_PAUSE_30, "30 minutes"},
                          {res::ID_PAUSE_60, "1 hour"},
                          {res::ID_PAUSE_120, "2 hours"},
                          {res::ID_PAUSE_UNTIL_NEXT_PERIOD, "Until the next period"}}));
        }
        items.emplace_back(res::ID_OPTIONS, "Options...");
        tray.SetExtraMenuItems(std::move(items));
        tray.SetIcon(paused ? pausedIcon : activeIcon);
    };
    showState();

    bool soundOn = true;
    QObject::connect(&shell, &QtTrayShell::commandPosted, &window, [&](unsigned command) {
        switch (command) {
            case res::ID_MINIMIZE:
                CSystemTray::HideToTray(shell, 0);
                // The default entry becomes the command that undoes this one, and the Maximize
                // case turns it back. A new way of hiding or showing the window has to keep the
                // two in step.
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
            case res::ID_PAUSE_15:
            case res::ID_PAUSE_30:
            case res::ID_PAUSE_60:
            case res::ID_PAUSE_120:
            case res::ID_PAUSE_UNTIL_NEXT_PERIOD:
            case res::ID_RESUME:
                // One expression serves all six commands: true for the five pauses, false for
                // Resume. The chosen length is not kept, so the pause lasts until Resume.
                paused = command != res::ID_RESUME;
                showState();
                break;
            case res::ID_OPTIONS:
                CSystemTray::RestoreFromTray(shell, 0);
                // Options brings the window back too, so the default entry has to change just as
                // it does for Maximize.
                tray.SetDefaultMenuItem(res::ID_MINIMIZE, 0);
                break;
            default:
                break;
        }
    });
    QObject::connect(chime, &QPushButton::clicked, &window,
                     [&] { tray.PopupBalloon("Velmora Chime", std::nullopt, 0, 10); });

    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &window, [&] {
        // From 600 the first tick gives 599; after 0 the next tick gives 600 again.
        remaining = remaining > 0 ? remaining - 1 : 600;
        // In between, the clock time in the menu needs no redraw: each second that passes also
        // takes one from remaining, so their sum stays the same.
        if (remaining == 600) {
            showState();  // the next moment is drawn
        }
        // Adding the seconds to midnight formats them as a duration: 599 becomes 00:09:59.
        const QString text = QTime(0, 0).addSecs(remaining).toString(QStringLiteral("HH:mm:ss"));
        countdown->setText(QStringLiteral("Next chime in %1").arg(text));
        tray.SetTip("");
        tray.SetTip(QStringLiteral("Next Chime in %1. Right-Click For Options").arg(text).toStdString());
    });
    tick.start(1000);
    window.show();

    const QStringList args = QApplication::arguments();
    // The option is ignored when no value follows it. A value that is not a number reads as 0,
    // which quits as soon as the event loop runs.
    if (const auto i = args.indexOf(QStringLiteral("--quit-after-ms")); i >= 0 && i + 1 < args.size()) {
        QTimer::singleShot(args[i + 1].toInt(), &app, [&] {
            tray.DeleteIcon();
            QApplication::quit();
        });
    }
    return QApplication::exec();
}
