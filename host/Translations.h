#pragma once
// The languages the programs speak: one vorlan_<code>.qm per language in the translations
// folder (the build's translations/ beside bin/, or the installed one), made by lrelease
// from translations/*.ts. English gives the product's texts in clear English and is what a
// system locale without a translation of its own gets. Qt's own texts (the buttons of
// standard dialogs, the file dialog) come from Qt's translations in the same language when
// they are installed.
// Thread rules: main thread, after the application object exists and before the first
// window or text is made.

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace VorlanClient {

class CTranslations {
  Q_DECLARE_TR_FUNCTIONS(CTranslations)

 public:
  // The language used when the system's locale has no translation.
  static const QLatin1String kFallbackLanguage;

  // The build's or the installed translations folder, as the program runs from either.
  static QString DefaultDir();
  // The language codes that |strDir| holds a translation for, sorted ("de", "en", ...).
  static QStringList Languages(const QString& strDir);

  // Installs on the application the translation of |strLanguage| (a code of Languages()), or,
  // when it is empty, the one that fits |locale| best, else English; then Qt's own texts in
  // that language. False with |strError| for a language without a translation or a folder
  // without any.
  bool Install(const QString& strLanguage, const QLocale& locale, const QString& strDir,
               QString& strError);
  // The code of the installed translation ("de"), empty before Install succeeded.
  QString GetLanguage() const { return m_strLanguage; }

 private:
  QTranslator m_translatorOwn;
  QTranslator m_translatorQt;
  QString m_strLanguage;
};

}  // namespace VorlanClient
