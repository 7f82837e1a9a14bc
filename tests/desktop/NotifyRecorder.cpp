/*
 * Turns the text that dbus-monitor prints into a list of Notify calls. Start() launches the
 * monitor and waits until it is watching; from then on output is read whenever Calls() or Find()
 * is used. Both go through Parse(), which works line by line and keeps its position in the current
 * message in members, so a call may arrive in pieces over several reads. Stop() ends the monitor,
 * but the calls parsed so far remain available.
 */
#include "tests/desktop/NotifyRecorder.h"

#include <QRegularExpression>

#include "tests/desktop/StopProcess.h"
#include "tests/desktop/WaitFor.h"

namespace velmora::testdesktop {

bool NotifyRecorder::Start() {
    m_monitor = std::make_unique<QProcess>();
    m_monitor->setProcessChannelMode(QProcess::SeparateChannels);
    m_monitor->start(QStringLiteral("dbus-monitor"),
                     {"--session", "type='method_call',interface='org.freedesktop.Notifications',member='Notify'"});
    if (!m_monitor->waitForStarted(kWaitMs)) {
        return false;
    }
    // dbus-monitor reports its own NameLost once it has become a monitor.
    return WaitFor([this] {
        Parse();
        return m_ready;
    });
}

void NotifyRecorder::Stop() {
    if (m_monitor) {
        StopProcess(*m_monitor);
    }
    m_monitor.reset();
}

const std::vector<RecordedNotify>& NotifyRecorder::Calls() {
    // The reference is to the recorder's own list, which a later Calls() or Find() may extend, so
    // iterators into it do not last beyond that. Find() returns a copy.
    Parse();
    return m_calls;
}

std::optional<RecordedNotify> NotifyRecorder::Find(const QString& summary) {
    for (const RecordedNotify& call : Calls()) {
        if (call.summary == summary) {
            return call;
        }
    }
    return std::nullopt;
}

namespace {
// "   string "text"" -> text; "   uint32 5" -> 5; nested lines are not top-level.
QString ScalarValue(const QString& line) {
    // The greedy group runs to the last quote of the line, so quotes inside the text are kept.
    static const QRegularExpression stringValue(QStringLiteral("^\\s*string \"(.*)\"$"));
    static const QRegularExpression numberValue(QStringLiteral("^\\s*(?:u?int32) (-?\\d+)$"));
    if (const auto m = stringValue.match(line); m.hasMatch()) {
        return m.captured(1);
    }
    if (const auto m = numberValue.match(line); m.hasMatch()) {
        return m.captured(1);
    }
    return QString();
}
}  // namespace

void NotifyRecorder::Parse() {
    if (!m_monitor) {
        return;
    }
    m_pending += m_monitor->readAllStandardOutput();
    qsizetype end = 0;
    // An unfinished last line stays in m_pending for the next read. Cutting at the newline byte
    // before decoding cannot split a UTF-8 character.
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(m_pending.left(end));
        m_pending.remove(0, end + 1);
        if (!line.startsWith(QLatin1Char(' '))) {
            // A new message header ends the previous one.
            m_inNotify = line.startsWith(QLatin1String("method call")) && line.contains(QLatin1String("member=Notify"));
            if (line.contains(QLatin1String("member=NameLost"))) {
                m_ready = true;
            }
            m_args.clear();
            m_hints.clear();
            m_depth = 0;
            continue;
        }
        if (!m_inNotify) {
            continue;
        }
        const QString trimmed = line.trimmed();
        // Seven arguments mean that the hints array has been opened; depth 1 is the array and
        // depth 2 one entry in it.
        if (m_args.size() == 7 && m_depth == 2) {
            // Inside a dict entry of the hints: its key, then its value.
            static const QRegularExpression stringHint(QStringLiteral("^variant\\s+string \"(.*)\"$"));
            if (const auto m = stringHint.match(trimmed); m.hasMatch()) {
                m_hints.insert(m_hintKey, m.captured(1));
            } else if (trimmed.startsWith(QLatin1String("string "))) {
                m_hintKey = ScalarValue(line);
            }
        }
        if (trimmed == QLatin1String("]") || trimmed == QLatin1String(")")) {
            --m_depth;
        } else {
            if (m_depth == 0) {
                // An array takes its place with an empty string, so the timeout stays at index 7
                // behind actions (5) and hints (6).
                m_args.append(trimmed.startsWith(QLatin1String("array")) ? QString() : ScalarValue(line));
            }
            if (trimmed.endsWith(QLatin1Char('[')) || trimmed.endsWith(QLatin1Char('('))) {
                ++m_depth;
            }
        }
        // The eighth argument completes the call. Clearing m_inNotify then ignores the lines up to
        // the next header, so the call is not stored twice.
        if (m_depth == 0 && m_args.size() == 8) {
            RecordedNotify call;
            call.appName = m_args[0];
            call.replacesId = m_args[1].toUInt();
            call.appIcon = m_args[2];
            call.summary = m_args[3];
            call.body = m_args[4];
            call.expireTimeout = m_args[7].toInt();
            call.hints = m_hints;
            m_calls.push_back(call);
            m_inNotify = false;
        }
    }
}

}  // namespace velmora::testdesktop
