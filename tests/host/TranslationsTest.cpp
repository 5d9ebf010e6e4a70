// The client's choice of translation, on the build's translation files: --lang wins, else the
// system's language when there is a translation for it, else English; an unknown --lang is
// refused by name; Qt's own texts follow in German.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>

#include "Translations.h"

namespace {

using VorlanClient::CTranslations;

// A text of the product whose English the English translation makes clear.
const char* const kContext = "CDscoNetinfoDlg";
const char* const kSource = "MacAddress:";

QString Translated() { return QCoreApplication::translate(kContext, kSource); }

struct Choice {
  const char* pszLanguage;  // --lang, or "" for none
  const char* pszSystemLocale;
  const char* pszLoaded;  // the translation expected
  const char* pszText;    // kSource as it then reads ("" for the pseudo-locale)
};

class TranslationsChoiceTest : public ::testing::TestWithParam<Choice> {};

TEST_P(TranslationsChoiceTest, LoadsTheLanguageAskedForOrTheSystemsElseEnglish) {
  const Choice& choice = GetParam();
  CTranslations translations;
  QString strError;
  ASSERT_TRUE(translations.Install(QString::fromUtf8(choice.pszLanguage),
                                   QLocale(QString::fromUtf8(choice.pszSystemLocale)),
                                   QStringLiteral(VORLAN_TRANSLATIONS_DIR), strError))
      << strError.toStdString();
  EXPECT_EQ(translations.GetLanguage(), QString::fromUtf8(choice.pszLoaded));
  if (*choice.pszText != '\0') {
    EXPECT_EQ(Translated(), QString::fromUtf8(choice.pszText));
  } else {
    // The pseudo-locale: the source's letters accented, longer, in brackets.
    EXPECT_TRUE(Translated().startsWith(QLatin1Char('['))) << Translated().toStdString();
    EXPECT_TRUE(Translated().endsWith(QLatin1Char(']'))) << Translated().toStdString();
    EXPECT_GT(Translated().size(), QString::fromUtf8(kSource).size());
  }
}

INSTANTIATE_TEST_SUITE_P(Choices, TranslationsChoiceTest,
                         ::testing::Values(Choice{"", "C", "en", "MAC Address:"},
                                           Choice{"", "en_US", "en", "MAC Address:"},
                                           Choice{"", "fr_FR", "en", "MAC Address:"},
                                           Choice{"", "de_AT", "de", "MAC-Adresse:"},
                                           Choice{"de", "en_GB", "de", "MAC-Adresse:"},
                                           Choice{"en", "de_DE", "en", "MAC Address:"},
                                           Choice{"pseudo", "de_DE", "pseudo", ""}));

TEST(TranslationsTest, RefusesALanguageWithoutTranslationAndNamesTheOthers) {
  CTranslations translations;
  QString strError;
  EXPECT_FALSE(translations.Install(QStringLiteral("xx"), QLocale::c(),
                                    QStringLiteral(VORLAN_TRANSLATIONS_DIR), strError));
  EXPECT_TRUE(strError.contains(QStringLiteral("\"xx\""))) << strError.toStdString();
  EXPECT_TRUE(strError.contains(QStringLiteral("de, en, pseudo"))) << strError.toStdString();
  EXPECT_EQ(Translated(), QString::fromUtf8(kSource));
}

TEST(TranslationsTest, GermanAlsoForQtsOwnButtons) {
  CTranslations translations;
  QString strError;
  ASSERT_TRUE(translations.Install(QStringLiteral("de"), QLocale::c(),
                                   QStringLiteral(VORLAN_TRANSLATIONS_DIR), strError));
  // The text QDialogButtonBox shows on its Cancel button.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

TEST(TranslationsTest, ATranslationGoesWithItsObject) {
  {
    CTranslations translations;
    QString strError;
    ASSERT_TRUE(translations.Install(QStringLiteral("de"), QLocale::c(),
                                     QStringLiteral(VORLAN_TRANSLATIONS_DIR), strError));
  }
  EXPECT_EQ(Translated(), QString::fromUtf8(kSource));
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
