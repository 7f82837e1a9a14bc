/*
 * Queries and drives the X server through command-line tools instead of Xlib. Each function builds
 * an argument list, hands it to Run and judges the outcome by the exit code, parsing the printed
 * text where it needs more. Run processes Qt events while it waits, so handlers of the calling
 * test can fire during any of these calls.
 */
#include "tests/desktop/XWindowProbe.h"

#include <QProcess>
#include <QRegularExpression>

#include "tests/desktop/WaitFor.h"

namespace velmora::testdesktop {

namespace {
struct Output {
    // Stays -1 when the tool cannot start or is killed for taking too long, so callers that
    // compare with 0 see a failure.
    int exitCode = -1;
    QString text;
};

// Runs a tool and waits for it while our event loop keeps going.
Output Run(const QString& program, const QStringList& args) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    if (!process.waitForStarted(kWaitMs)) {
        return {};
    }
    WaitFor([&process] { return process.state() == QProcess::NotRunning; });
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

// Base 16 with the prefix xwininfo expects: 255 becomes "0xff".
QString Hex(std::uint64_t window) { return QStringLiteral("0x%1").arg(window, 0, 16); }
}  // namespace

XWindowState QueryXWindow(std::uint64_t window) {
    const Output out = Run(QStringLiteral("xwininfo"), {"-id", Hex(window)});
    XWindowState state;
    if (out.exitCode != 0) {
        return state;
    }
    state.exists = true;
    static const QRegularExpression mapState(QStringLiteral("Map State:\\s*(\\w+)"));
    state.mapState = mapState.match(out.text).captured(1);
    return state;
}

QStringList XAncestorNames(std::uint64_t window) {
    // Group 1 is the parent's id, group 2 is filled only for the root window, and group 3 is the
    // quoted name, empty for an unnamed parent.
    static const QRegularExpression parentLine(
        QStringLiteral("Parent window id:\\s*(0x[0-9a-fA-F]+)\\s*(\\(the root window\\))?\\s*(?:\"(.*)\")?"));
    QStringList names;
    std::uint64_t current = window;
    // Climbs one parent per round, nearest first; the bound ends the walk even if the tree keeps
    // changing.
    for (int depth = 0; depth < 32; ++depth) {
        const Output out = Run(QStringLiteral("xwininfo"), {"-tree", "-id", Hex(current)});
        const auto match = parentLine.match(out.text);
        if (out.exitCode != 0 || !match.hasMatch() || !match.captured(2).isEmpty()) {
            break;  // gone, or the parent is the root window
        }
        names.append(match.captured(3));
        bool ok = false;
        current = match.captured(1).toULongLong(&ok, 16);
        if (!ok || current == 0) {
            break;
        }
    }
    return names;
}

bool XMovePointer(QPoint at) {
    return Run(QStringLiteral("xdotool"), {"mousemove", QString::number(at.x()), QString::number(at.y())}).exitCode == 0;
}

bool XClick(QPoint at, int button, int count) {
    // One xdotool run moves and then clicks, so the press lands at the new position. A count of 2
    // gives two clicks 60 ms apart.
    return Run(QStringLiteral("xdotool"), {"mousemove", QString::number(at.x()), QString::number(at.y()),
                                           "click", "--repeat", QString::number(count), "--delay", "60",
                                           QString::number(button)})
               .exitCode == 0;
}

bool XSetRootProperty(const QString& name, const QString& format, const QString& value) {
    return Run(QStringLiteral("xprop"), {"-root", "-f", name, format, "-set", name, value}).exitCode == 0;
}

}  // namespace velmora::testdesktop
