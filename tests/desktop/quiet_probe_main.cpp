// velmora-quiet-probe: prints what the screen lock and do-not-disturb
// watchers see, one line at the start and one per change, until stopped:
//   locked=0
//   dnd=1 sources=gnome,dunst
#include <QCoreApplication>
#include <QDBusConnection>
#include <cstdio>

#include "platform/quiet/DoNotDisturbWatch.h"
#include "platform/quiet/ScreenLockWatch.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    velmora::ScreenLockWatch lock(QDBusConnection::sessionBus(), QDBusConnection::systemBus());
    velmora::DoNotDisturbWatch dnd(QDBusConnection::sessionBus());
    const auto printLock = [&] { std::printf("locked=%d\n", lock.Locked() ? 1 : 0); std::fflush(stdout); };
    const auto printDnd = [&] {
        std::printf("dnd=%d sources=%s\n", dnd.Active() ? 1 : 0, qPrintable(dnd.Sources().join(QLatin1Char(','))));
        std::fflush(stdout);
    };
    QObject::connect(&lock, &velmora::ScreenLockWatch::changed, printLock);
    QObject::connect(&dnd, &velmora::DoNotDisturbWatch::changed, printDnd);
    printLock();
    printDnd();
    return QCoreApplication::exec();
}
