/*
 * Checks how a catalog is chosen from the user's languages, where catalogs are found relative to
 * the program, and what installing one does to translated texts. The first part is a table of
 * cases run through CatalogLanguage. The other two tests need the build tree's catalogs, whose
 * folders come in as VELMORA_BUILD macros, and the last also needs Qt's own German translations.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <cctype>
#include <string>

#include "i18n/Translations.h"

namespace velmora {
namespace {

// Catalog names join language and region with an underscore, while the user's languages come with
// a hyphen, so "pt-BR" has to find "pt_BR". English is not listed: it is the language of the
// source texts.
const QStringList kCatalogs{"de", "fr", "es", "it", "pt_BR", "nl", "pl", "ru", "ja", "zh_CN"};

// One row of the table. The text in why is both the failure message and the source of the test's
// name; an empty expected means that no catalog is chosen and the English stays.
struct LanguageCase {
    const char* why;
    QStringList uiLanguages;
    QString expected;
};

class CatalogLanguageTest : public testing::TestWithParam<LanguageCase> {};

TEST_P(CatalogLanguageTest, PicksTheUsersFirstLanguageWeSpeak) {
    EXPECT_EQ(CatalogLanguage(GetParam().uiLanguages, kCatalogs), GetParam().expected) << GetParam().why;
}

// The lists are what QLocale::uiLanguages gives for LANGUAGE, LC_MESSAGES or LANG.
INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogLanguageTest,
    testing::Values(LanguageCase{"German from a region of its own", {"de-AT", "de"}, "de"},
                    LanguageCase{"Brazilian Portuguese", {"pt-BR", "pt"}, "pt_BR"},
                    LanguageCase{"Portugal's Portuguese is not Brazil's", {"pt-PT", "pt"}, ""},
                    LanguageCase{"Simplified Chinese with its script", {"zh-Hans-CN", "zh-CN", "zh"}, "zh_CN"},
                    LanguageCase{"Traditional Chinese is not Simplified", {"zh-Hant-TW", "zh-TW", "zh"}, ""},
                    LanguageCase{"English first stays English", {"en-GB", "en", "de-DE", "de"}, ""},
                    LanguageCase{"the C locale", {"C"}, ""},
                    LanguageCase{"a language we lack, then one we have", {"sv-SE", "sv", "ja-JP", "ja"}, "ja"},
                    LanguageCase{"nothing at all", {}, ""}),
    [](const testing::TestParamInfo<LanguageCase>& testCase) {
        // GoogleTest takes only letters, digits and underscores in these names, and they must be
        // unique: "the C locale" becomes "the_C_locale". Two reasons that differ only in
        // punctuation would clash.
        std::string name;
        for (const char* c = testCase.param.why; *c != '\0'; ++c) {
            // The cast matters because isalnum is undefined for negative char values.
            name += std::isalnum(static_cast<unsigned char>(*c)) != 0 ? *c : '_';
        }
        return name;
    });

// The build tree's program finds the build tree's catalogs, as the installed
// program finds the installed ones: in the same place relative to it.
TEST(Translations, TheProgramFindsItsCatalogsBesideIt) {
    EXPECT_EQ(CatalogFolder(VELMORA_BUILD_PROGRAM_DIR), VELMORA_BUILD_CATALOGS_DIR);
    EXPECT_EQ(CatalogFolder("/usr/bin"), "/usr/share/velmora-timer/translations");
    const QStringList built = AvailableCatalogLanguages(CatalogFolder(VELMORA_BUILD_PROGRAM_DIR));
    for (const QString& language : kCatalogs) {
        // Asks only that each listed language is there, so a further catalog in the build does not
        // fail the test.
        EXPECT_TRUE(built.contains(language)) << language.toStdString();
    }
    EXPECT_TRUE(AvailableCatalogLanguages("/nonexistent").isEmpty());
}

// The program's words and Qt's own buttons speak German once installed, and
// English again when the translations go.
TEST(Translations, InstalledTheProgramAndQtSpeakTheLanguage) {
    // QCoreApplication keeps referring to argc and argv, so they are declared before it and
    // outlive it.
    int argc = 1;
    char name[] = "translations_test";
    char* argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
    // Lambdas, so that the same lookup runs afresh before, during and after the installation.
    const auto own = [] { return QCoreApplication::translate("TrayMenuAdditions", "Resume"); };
    const auto qt = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    {
        // The enclosing block ends this object's life, and the English checks after it depend on
        // that.
        Translations translations({"de-DE", "de"}, VELMORA_BUILD_CATALOGS_DIR,
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        EXPECT_EQ(translations.Language(), "de");
        // Compares with the English instead of a fixed German word, so the catalog can be reworded
        // freely.
        EXPECT_NE(translations.Text("TrayMenuAdditions", "Resume"), "Resume");
        EXPECT_EQ(own(), "Resume");  // loaded, not yet installed
        translations.Install();
        EXPECT_EQ(own(), translations.Text("TrayMenuAdditions", "Resume"));
        EXPECT_EQ(qt(), "Abbrechen");
    }
    EXPECT_EQ(own(), "Resume");
    EXPECT_EQ(qt(), "Cancel");

    // German comes second here and must not be chosen, since English is preferred. Install then
    // changes nothing, and Text gives back the source text.
    Translations english({"en-US", "de-DE"}, VELMORA_BUILD_CATALOGS_DIR, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    english.Install();
    EXPECT_EQ(english.Language(), "");
    EXPECT_EQ(own(), "Resume");
    EXPECT_EQ(english.Text("TrayMenuAdditions", "Resume"), "Resume");
}

}  // namespace
}  // namespace velmora
