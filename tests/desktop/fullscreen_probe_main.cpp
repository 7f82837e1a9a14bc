// velmora-fullscreen-probe: what the full-screen watch learns from the
// desktop it runs in, one line per change ("fullscreen=1 mechanism=x11"),
// the first as soon as it starts. Runs until it is stopped, or with
// --exit-when fullscreen=0|1 until it first prints that state. With
// --full-screen-window it also shows a full-screen window of its own, for a
// desktop lane to focus and leave.
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>
#include <QWindow>
#include <memory>

#include "platform/quiet/FullScreenWatch.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("velmora-fullscreen-probe"));
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption exitWhen(QStringLiteral("exit-when"),
                                      QStringLiteral("Exit once the watch says this (fullscreen=0 or fullscreen=1)."),
                                      QStringLiteral("state"));
    parser.addOption(exitWhen);
    const QCommandLineOption window(QStringLiteral("full-screen-window"),
                                    QStringLiteral("Show a full-screen window too."));
    parser.addOption(window);
    parser.process(app);

    std::unique_ptr<QWindow> fullScreen;
    if (parser.isSet(window)) {
        fullScreen = std::make_unique<QWindow>();
        fullScreen->setTitle(QStringLiteral("velmora-fullscreen-probe"));
        fullScreen->showFullScreen();
    }

    velmora::FullScreenWatch watch;
    QTextStream out(stdout);
    const QString goal = parser.value(exitWhen);
    const auto state = [&] { return QStringLiteral("fullscreen=%1").arg(watch.Active() ? 1 : 0); };
    const auto print = [&] {
        out << state() << " mechanism=" << watch.Mechanism() << Qt::endl;
        if (state() == goal) {
            QCoreApplication::exit(0);
        }
    };
    QObject::connect(&watch, &velmora::FullScreenWatch::changed, &app, print);
    QObject::connect(&watch, &velmora::FullScreenWatch::mechanismChanged, &app, print);
    print();
    return state() == goal ? 0 : QGuiApplication::exec();
}
