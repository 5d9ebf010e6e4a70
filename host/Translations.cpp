/*
 * Finds the vorlan_<code>.qm files of a translations folder and installs one of them on the
 * application, plus Qt's own qtbase translation in the same language. Languages() lists the codes
 * found. Install() uses that list both to report an empty folder and to refuse an unknown code. It
 * then records the code of the file actually loaded, so GetLanguage() reflects any locale match or
 * English fallback.
 */
#include "Translations.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

#include "ClientOptions.h"

namespace VorlanClient {

namespace {

const QLatin1String kPrefix("vorlan_");
const QLatin1String kSuffix(".qm");

// Cuts the prefix and suffix off the file name: "/x/vorlan_de.qm" gives mid(7, 12 - 7 - 3) = "de",
// and a locale-matched file such as vorlan_de_AT.qm gives "de_AT".
QString LanguageOfFile(const QString& strFilePath) {
  const QString strBase = QFileInfo(strFilePath).fileName();
  return strBase.mid(kPrefix.size(), strBase.size() - kPrefix.size() - kSuffix.size());
}

}  // namespace

const QLatin1String CTranslations::kFallbackLanguage("en");

QString CTranslations::DefaultDir() {
  const QString strBinDir = QCoreApplication::applicationDirPath();
  if (CClientOptionsParser::IsInstalled()) {
    return QDir::cleanPath(strBinDir + QLatin1Char('/') +
                           QStringLiteral(VORLAN_TRANSLATIONSDIR_FROM_BINDIR));
  }
  return QDir::cleanPath(strBinDir + QStringLiteral("/../translations"));
}

QStringList CTranslations::Languages(const QString& strDir) {
  QStringList lstLanguages;
  const QStringList lstFiles =
      QDir(strDir).entryList({kPrefix + QLatin1Char('*') + kSuffix}, QDir::Files, QDir::Name);
  for (const QString& strFile : lstFiles) {
    lstLanguages << LanguageOfFile(strFile);
  }
  return lstLanguages;
}

bool CTranslations::Install(const QString& strLanguage, const QLocale& locale,
                            const QString& strDir, QString& strError) {
  const QStringList lstLanguages = Languages(strDir);
  if (lstLanguages.isEmpty()) {
    strError = tr("No translations in %1.").arg(QDir::toNativeSeparators(strDir));
    return false;
  }
  bool bLoaded = false;
  if (!strLanguage.isEmpty()) {
    if (!lstLanguages.contains(strLanguage)) {
      strError = tr("There is no translation for the language \"%1\". Languages: %2.")
                     .arg(strLanguage, lstLanguages.join(QStringLiteral(", ")));
      return false;
    }
    bLoaded = m_translatorOwn.load(kPrefix + strLanguage, strDir);
  } else {
    // Tries the locale's languages in the user's order ("de_AT", then "de"), then English.
    bLoaded = m_translatorOwn.load(locale, QStringLiteral("vorlan"), QStringLiteral("_"), strDir) ||
              m_translatorOwn.load(kPrefix + kFallbackLanguage, strDir);
  }
  // Failing here means a file that was found could not be loaded; a language without any file was
  // already refused above.
  if (!bLoaded) {
    strError = tr("The translation in %1 cannot be read.").arg(QDir::toNativeSeparators(strDir));
    return false;
  }
  m_strLanguage = LanguageOfFile(m_translatorOwn.filePath());
  // Qt's texts first: the last translator installed is asked first, and ours name a few
  // texts in Qt's contexts too.
  const QLocale localeLoaded(m_strLanguage);
  // A code QLocale does not recognise gives QLocale::C, and then no qtbase file is looked up; a
  // missing qtbase file only leaves Qt's texts untranslated and is no error.
  if (localeLoaded.language() != QLocale::C &&
      m_translatorQt.load(localeLoaded, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::location(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&m_translatorQt);
  }
  QCoreApplication::installTranslator(&m_translatorOwn);
  return true;
}

}  // namespace VorlanClient
