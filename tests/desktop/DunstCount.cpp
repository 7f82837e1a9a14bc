/*
 * Asks dunstctl and parses its output; a failed start, a timeout, a nonzero exit or text that is
 * no number all give -1.
 */
#include "tests/desktop/DunstCount.h"

#include <QProcess>
#include <QString>

namespace velmora::testdesktop {

int DunstShows() {
    QProcess count;
    count.start(QStringLiteral("dunstctl"), {"count", "displayed"});
    if (!count.waitForFinished(10000) || count.exitCode() != 0) {
        return -1;
    }
    bool ok = false;
    const int shown = QString::fromLatin1(count.readAllStandardOutput()).trimmed().toInt(&ok);
    return ok ? shown : -1;
}

}  // namespace velmora::testdesktop
