/*
 * Picks a translation catalog for the user's languages and loads it together with the matching Qt
 * catalog. The constructor turns the catalog file names in a folder into language names and
 * matches the user's languages against them; the one picked decides both loads. Text() can then
 * answer at once, while Install() does nothing until an application exists. The destructor takes
 * the translators out again if the application is still there.
 */
#include "i18n/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

namespace velmora {

namespace {

constexpr auto kCatalogPrefix = "velmora-timer_";

// The running program's folder, before any application exists to say it.
QString RunningProgramFolder() {
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

// "zh-Hans-CN" → "zh_Hans_CN", "zh_CN", "zh": the full name, then without the
// script, then the language alone.
QStringList NamesOf(const QString& uiLanguage) {
    QStringList parts = uiLanguage.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    QStringList names;
    if (parts.isEmpty()) {
        return names;
    }
    names << parts.join(QLatin1Char('_'));
    // A name without its script is made from exactly three parts; "zh-Hans" has two and goes
    // straight from "zh_Hans" to "zh".
    if (parts.size() == 3) {
        names << parts.at(0) + QLatin1Char('_') + parts.at(2);
    }
    if (parts.size() > 1) {
        names << parts.at(0);
    }
    return names;
}

bool IsEnglish(const QString& uiLanguage) {
    return uiLanguage == QLatin1String("C") || uiLanguage == QLatin1String("POSIX") ||
           uiLanguage.section(QLatin1Char('-'), 0, 0) == QLatin1String("en");
}

}  // namespace

QString CatalogLanguage(const QStringList& uiLanguages, const QStringList& available) {
    // With catalogs for "fr" only, "de-DE", "en-US", "fr" gives an empty result: German has no
    // match and English returns before French is tried.
    for (const QString& uiLanguage : uiLanguages) {
        if (IsEnglish(uiLanguage)) {
            return {};
        }
        for (const QString& name : NamesOf(uiLanguage)) {
            if (available.contains(name)) {
                return name;
            }
        }
    }
    return {};
}

QString CatalogFolder(const QString& programFolder) {
    return QDir::cleanPath(programFolder + QLatin1Char('/') + QString::fromLatin1(VELMORA_CATALOGS_FROM_PROGRAM));
}

QStringList AvailableCatalogLanguages(const QString& catalogFolder) {
    QStringList languages;
    const QStringList files =
        QDir(catalogFolder).entryList({QString::fromLatin1(kCatalogPrefix) + "*.qm"}, QDir::Files);
    for (const QString& file : files) {
        // "velmora-timer_pt_BR.qm" loses the 14 characters of the prefix and the 3 of ".qm",
        // leaving "pt_BR". The name filter above ensures that both are there to cut.
        languages << file.mid(int(qstrlen(kCatalogPrefix))).chopped(3);
    }
    return languages;
}

Translations::Translations(const QStringList& uiLanguages, const QString& catalogFolder,
                           const QString& qtCatalogFolder)
    : language_(CatalogLanguage(uiLanguages, AvailableCatalogLanguages(catalogFolder))) {
    if (language_.isEmpty()) {
        return;
    }
    ownLoaded_ = own_.load(QString::fromLatin1(kCatalogPrefix) + language_, catalogFolder);
    // Qt names its catalogs as we do ("qtbase_pt_BR", "qtbase_de"); a regional
    // one it lacks falls back to the language's.
    const QString language = language_.section(QLatin1Char('_'), 0, 0);
    qtLoaded_ = qt_.load(QStringLiteral("qtbase_") + language_, qtCatalogFolder) ||
                qt_.load(QStringLiteral("qtbase_") + language, qtCatalogFolder);
}

Translations::Translations()
    : Translations(QLocale::system().uiLanguages(), CatalogFolder(RunningProgramFolder()),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)) {}

Translations::~Translations() {
    // Without an application (it went first) there is nothing to take them from.
    if (installed_ && QCoreApplication::instance() != nullptr) {
        QCoreApplication::removeTranslator(&qt_);
        QCoreApplication::removeTranslator(&own_);
    }
}

void Translations::Install() {
    if (installed_ || QCoreApplication::instance() == nullptr) {
        return;
    }
    // Set only once an application exists, so a call made too early can be repeated later.
    installed_ = true;
    if (qtLoaded_) {
        QCoreApplication::installTranslator(&qt_);
    }
    // Installed last because Qt asks the newest translator first: the program's own texts win over
    // Qt's.
    if (ownLoaded_) {
        QCoreApplication::installTranslator(&own_);
    }
}

QString Translations::Text(const char* context, const char* english) const {
    // Asks the catalog directly, not through the application. An empty translation counts as a
    // missing one.
    const QString text = ownLoaded_ ? own_.translate(context, english) : QString();
    return text.isEmpty() ? QString::fromUtf8(english) : text;
}

}  // namespace velmora
