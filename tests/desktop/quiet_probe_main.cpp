// velmora-quiet-probe: prints what the screen lock and do-not-disturb
// watchers see, one line at the start and one per change (of do-not-disturb
// or of the sources that answer), until stopped:
//   locked=0
//   dnd=1 sources=gnome,dunst
#include <QCoreApplication>
#include <QDBusConnection>
#include <QString>
#include <cstdio>

#include "platform/quiet/DoNotDisturbWatch.h"
#include "platform/quiet/ScreenLockWatch.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    velmora::ScreenLockWatch lock(QDBusConnection::sessionBus(), QDBusConnection::systemBus());
    velmora::DoNotDisturbWatch dnd(QDBusConnection::sessionBus());
    const auto printLock = [&] { std::printf("locked=%d\n", lock.Locked() ? 1 : 0); std::fflush(stdout); };
    QString lastDnd;
    const auto printDnd = [&] {
        const QString line = QStringLiteral("dnd=%1 sources=%2")
                                 .arg(dnd.Active() ? 1 : 0)
                                 .arg(dnd.Sources().join(QLatin1Char(',')));
        if (line != lastDnd) {  // both notices of one change print it once
            lastDnd = line;
            std::printf("%s\n", qPrintable(line));
            std::fflush(stdout);
        }
    };
    QObject::connect(&lock, &velmora::ScreenLockWatch::changed, printLock);
    QObject::connect(&dnd, &velmora::DoNotDisturbWatch::changed, printDnd);
    QObject::connect(&dnd, &velmora::DoNotDisturbWatch::sourcesChanged, printDnd);
    printLock();
    printDnd();
    return QCoreApplication::exec();
}
