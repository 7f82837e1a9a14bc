// velmora-sni-watcher: the StatusNotifierItem watcher and host of the headless
// desktop. Runs until it is terminated.
//
//   velmora-sni-watcher [--registration-delay MILLISECONDS] [--list-items-as name/path|name@path|name]
#include <QCoreApplication>
#include <QDBusConnection>
#include <QStringList>
#include <QTextStream>
#include <chrono>

#include "tests/desktop/StatusNotifierWatcher.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Terminating the process closes its bus connection, and the name goes with it.
    velmora::testdesktop::StatusNotifierWatcher watcher(QDBusConnection::sessionBus());
    const QStringList arguments = QCoreApplication::arguments();
    if (const auto at = arguments.indexOf(QStringLiteral("--registration-delay")); at > 0) {
        bool ok = false;
        const int delay = arguments.value(at + 1).toInt(&ok);
        if (!ok || delay < 0) {
            QTextStream(stderr) << "sni-watcher: --registration-delay takes milliseconds\n";
            return 2;
        }
        watcher.SetRegistrationDelay(std::chrono::milliseconds(delay));
    }
    if (const auto at = arguments.indexOf(QStringLiteral("--list-items-as")); at > 0) {
        const auto listing = velmora::testdesktop::StatusNotifierWatcher::ListingNamed(arguments.value(at + 1));
        if (!listing) {
            QTextStream(stderr) << "sni-watcher: --list-items-as takes name/path, name@path or name\n";
            return 2;
        }
        watcher.SetListing(*listing);
    }
    if (!watcher.Start()) {
        QTextStream(stderr) << "sni-watcher: cannot take org.kde.StatusNotifierWatcher\n";
        return 1;
    }
    QTextStream(stdout) << "sni-watcher: ready" << Qt::endl;
    return app.exec();
}
