/*
 * Parses a Qt .ts catalog once, in the constructor, into two tables: English texts by context, and
 * finished translations by English text alone. Lookups work from the second table, except that a
 * catalog read as English answers with the text itself. A file or parse failure is kept as an
 * error text, so callers have to ask for it. The pattern builder then turns a translated text into
 * a regular expression to match against what is shown.
 */
#include "tests/app/CatalogFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace velmora::testlanguage {

CatalogFile::CatalogFile(const QString& path, bool english) : m_english(english) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = path + QStringLiteral(": ") + file.errorString();
        return;
    }
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    // atEnd() is also true after a parse error, so malformed XML ends the loop and what was read
    // before it stays in the tables.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
            m_sources[context] << source;
        } else if (xml.name() == QLatin1String("translation")) {
            const bool finished = xml.attributes().value(QStringLiteral("type")).isEmpty();
            // Plural forms (<numerusform>) are read element by element; only
            // plain translations count here.
            const QString translation = xml.readElementText(QXmlStreamReader::SkipChildElements);
            if (finished && !translation.isEmpty() && !source.isEmpty()) {
                m_translations.insert(source, translation);
            }
            // Keeps a translation without a source of its own from being filed under the previous
            // message.
            source.clear();
        }
    }
    if (xml.hasError()) {
        m_error = path + QStringLiteral(": ") + xml.errorString();
    }
}

QStringList CatalogFile::TranslationsOf(const QString& english) const {
    if (m_english) {
        return {english};
    }
    // Contexts that agree leave equal entries here; without duplicates, a size of 1 means a single
    // wording.
    QStringList found = m_translations.values(english);
    found.removeDuplicates();
    return found;
}

QString CatalogFile::Translate(const QString& english, QString* problem) const {
    const QStringList found = TranslationsOf(english);
    if (found.size() == 1) {
        return found.first();
    }
    if (problem != nullptr) {
        *problem = found.isEmpty() ? QStringLiteral("the catalog has no finished translation of \"%1\"").arg(english)
                                   : QStringLiteral("the catalog translates \"%1\" in %2 ways: %3")
                                         .arg(english)
                                         .arg(found.size())
                                         .arg(found.join(QStringLiteral(" | ")));
    }
    return {};
}

CatalogFile CatalogOf(const QString& folder, const QString& language) {
    if (language.isEmpty() || language == QLatin1String("C")) {
        return CatalogFile(folder + QStringLiteral("/velmora-timer.ts"), true);
    }
    return CatalogFile(folder + QStringLiteral("/velmora-timer_") + language + QStringLiteral(".ts"));
}

QString PatternOf(const QString& text, const QStringList& placeholders, bool anchored) {
    QString pattern = QRegularExpression::escape(text);
    for (int n = 1; n <= 9; ++n) {
        const QString escaped = QStringLiteral("\\%") + QString::number(n);
        const QString stand = n <= placeholders.size() ? placeholders.at(n - 1) : QStringLiteral(".*");
        pattern.replace(escaped, QStringLiteral("(") + stand + QStringLiteral(")"));
    }
    return anchored ? QStringLiteral("^") + pattern + QStringLiteral("$") : pattern;
}

}  // namespace velmora::testlanguage
