// velmora-sni-watcher: the StatusNotifierItem watcher and host of the headless
// desktop. Runs until it is terminated.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QTextStream>

#include "tests/desktop/StatusNotifierWatcher.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Terminating the process closes its bus connection, and the name goes with it.
    velmora::testdesktop::StatusNotifierWatcher watcher(QDBusConnection::sessionBus());
    if (!watcher.Start()) {
        QTextStream(stderr) << "sni-watcher: cannot take org.kde.StatusNotifierWatcher\n";
        return 1;
    }
    QTextStream(stdout) << "sni-watcher: ready" << Qt::endl;
    return app.exec();
}
