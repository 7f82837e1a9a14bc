#pragma once
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace velmora {

// The catalog to load for the user's languages (most preferred first, as
// QLocale::uiLanguages gives them: "de-DE", "zh-Hans-CN", "pt-BR"...), among
// the languages the program has catalogs for ("de", "zh_CN", "pt_BR"...).
// English, or a language before any catalog, ends the search: the program's
// own texts are English, so "en:de" stays English. Empty when none fits.
QString CatalogLanguage(const QStringList& uiLanguages, const QStringList& available);

// Where the program's catalogs are, seen from the folder the program is in:
// share/velmora-timer/translations beside bin/, installed or in the build tree.
QString CatalogFolder(const QString& programFolder);

// The languages there are catalogs for in catalogFolder.
QStringList AvailableCatalogLanguages(const QString& catalogFolder);

// The program's catalog and Qt's own (qtbase_<language>.qm: the standard
// buttons, the file dialog) for the user's language. Loaded when made, which
// needs no application yet; Install() puts them into the application once it
// exists, for as long as both live.
class Translations {
public:
    Translations(const QStringList& uiLanguages, const QString& catalogFolder, const QString& qtCatalogFolder);
    // The languages of the user's locale settings (LANGUAGE, LC_ALL,
    // LC_MESSAGES, LANG), the catalogs of the running program's own folder
    // and Qt's catalogs where Qt keeps them.
    Translations();
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Every QCoreApplication::translate() and tr() of the application speaks
    // the language from now on.
    void Install();

    // A text of the program's catalog before any application exists (English
    // where the catalog has none).
    QString Text(const char* context, const char* english) const;

    // "de", "pt_BR"...; empty when the program speaks English.
    QString Language() const { return language_; }

private:
    QString language_;
    QTranslator own_;
    QTranslator qt_;
    bool ownLoaded_ = false;
    bool qtLoaded_ = false;
    bool installed_ = false;
};

}  // namespace velmora
