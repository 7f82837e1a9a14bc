/*
 * Reads, writes and removes the desktop file that starts the timer at login. The object holds just
 * two paths; whether autostart is on is read from the disk at each call, so changes made by other
 * programs are seen. Enable() writes what Contents() builds, where the launcher's path is escaped
 * in one way for Exec and in another for TryExec.
 */
#include "app/AutostartEntry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace velmora {

namespace {

// A string value: backslash and the control characters the format names are escaped.
QString EscapeValue(const QString& text) {
    QString escaped;
    for (const QChar c : text) {
        switch (c.unicode()) {
            case '\\': escaped += QLatin1String("\\\\"); break;
            case '\n': escaped += QLatin1String("\\n"); break;
            case '\t': escaped += QLatin1String("\\t"); break;
            case '\r': escaped += QLatin1String("\\r"); break;
            default: escaped += c; break;
        }
    }
    return escaped;
}

// Whether the [Desktop Entry] group switches the entry off.
bool SwitchedOff(const QString& text) {
    bool inMainGroup = false;
    for (const QString& rawLine : text.split(QLatin1Char('\n'))) {
        // Trimming also removes the carriage return of a file with Windows line ends.
        const QString line = rawLine.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inMainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Lines of other groups and lines without "=" are skipped. A commented "#Hidden=true" gets
        // this far, but its key "#Hidden" matches nothing.
        if (!inMainGroup || equals < 0) {
            continue;
        }
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if ((key == QLatin1String("Hidden") && value == QLatin1String("true")) ||
            (key == QLatin1String("X-GNOME-Autostart-enabled") && value == QLatin1String("false"))) {
            return true;
        }
    }
    return false;
}

}  // namespace

AutostartEntry::AutostartEntry(QString file, QString launcher) : m_file(std::move(file)), m_launcher(std::move(launcher)) {}

bool AutostartEntry::Enabled() const {
    QFile file(m_file);
    // A folder of that name or an unreadable file counts as not enabled.
    if (!QFileInfo(m_file).isFile() || !file.open(QIODevice::ReadOnly)) {
        return false;
    }
    return !SwitchedOff(QString::fromUtf8(file.readAll()));
}

bool AutostartEntry::Enable() {
    if (!QDir().mkpath(QFileInfo(m_file).absolutePath())) {
        return false;
    }
    QSaveFile file(m_file);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // The result of write() need not be checked here: after a failed write, commit() returns false
    // and the old file stays.
    file.write(Contents().toUtf8());
    return file.commit();
}

bool AutostartEntry::Disable() {
    const QFileInfo info(m_file);
    // exists() follows links, so a link to a missing target needs the second test to be removed
    // too.
    if (!info.exists() && !info.isSymLink()) {
        return true;
    }
    return QFile::remove(m_file);
}

QString AutostartEntry::Contents() const {
    // Both values go into one arg() call, so a "%2" inside the launcher's path is not taken for a
    // placeholder.
    return QStringLiteral(
               "[Desktop Entry]\n"
               "Type=Application\n"
               "Name=Velmora Timer\n"
               "Comment=Chimes at random moments of the day\n"
               "Icon=velmora-timer\n"
               "Exec=%1 --hidden --single-instance\n"
               "TryExec=%2\n"
               "Terminal=false\n")
        .arg(ExecArgument(m_launcher), EscapeValue(m_launcher));
}

QString DefaultAutostartFile() {
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (configHome.isEmpty() || QDir::isRelativePath(configHome)) {
        configHome = QDir::homePath() + QStringLiteral("/.config");
    }
    return configHome + QStringLiteral("/autostart/velmora-timer.desktop");
}

QString LauncherOfProgramIn(const QString& programFolder) {
    return QDir::cleanPath(programFolder + QLatin1Char('/') + QStringLiteral(VELMORA_LAUNCHER_FROM_PROGRAM));
}

// Two layers, in this order: quoting for Exec, then the escapes of a string value, which double
// the backslashes the quoting added. Thus /my $app becomes "/my \\$app", and a single backslash
// ends up as four. An empty argument becomes a pair of quotes, since it would otherwise vanish
// from the command line.
QString ExecArgument(const QString& argument) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool quote = argument.isEmpty();
    for (const QChar c : argument) {
        quote = quote || reserved.contains(c);
    }
    QString quoted;
    for (const QChar c : argument) {
        if (quote && (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
                      c == QLatin1Char('\\'))) {
            quoted += QLatin1Char('\\');
        }
        quoted += c;
        if (c == QLatin1Char('%')) {
            quoted += QLatin1Char('%');  // a literal percent sign, not a field code
        }
    }
    if (quote) {
        quoted = QLatin1Char('"') + quoted + QLatin1Char('"');
    }
    return EscapeValue(quoted);
}

}  // namespace velmora
