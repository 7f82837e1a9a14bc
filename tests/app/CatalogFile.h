#pragma once
#include <QHash>
#include <QMultiHash>
#include <QString>
#include <QStringList>

namespace velmora::testlanguage {

// A translation catalog (.ts) as translators leave it, read by the tests that
// check what the program shows in a language: the finished translation of each
// English text, whatever context it is in.
class CatalogFile {
public:
    // Reads the file; Error() says what went wrong, if anything did. english:
    // the file is the template, and every text is its own translation (the
    // "C" language).
    explicit CatalogFile(const QString& path, bool english = false);
    // No file: English, without any context.
    CatalogFile() = default;

    QString Error() const { return m_error; }
    bool English() const { return m_english; }

    // The finished translations of this English text, in every context that has
    // one (most often exactly one); the text itself for English. Unfinished,
    // vanished and obsolete entries are no translation.
    QStringList TranslationsOf(const QString& english) const;

    // The one translation of the text; when there is none or contexts disagree,
    // an empty text and a note in `problem`.
    QString Translate(const QString& english, QString* problem) const;

    // The English texts of a context, in the file's order.
    QStringList Sources(const QString& context) const { return m_sources.value(context); }

private:
    bool m_english = true;
    QString m_error;
    QMultiHash<QString, QString> m_translations;  // English -> translation
    QHash<QString, QStringList> m_sources;        // context -> English texts
};

// The catalog of a language under the catalog folder ("de" -> velmora-timer_de.ts);
// for "C" the template (velmora-timer.ts), read as English.
CatalogFile CatalogOf(const QString& folder, const QString& language);

// A pattern that matches the translated text with each %1..%9 standing for the
// pattern given for it (default: anything on one line); anchored: the whole text.
QString PatternOf(const QString& text, const QStringList& placeholders = {}, bool anchored = true);

}  // namespace velmora::testlanguage
