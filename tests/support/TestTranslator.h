#pragma once
// The product's translation of one language, installed in the application for as long as the
// object lives: build/translations/vorlan_<language>.qm of this build ("en", "de", "pseudo").
// Install it before the widgets are made: their texts are translated when they are built.
// Thread rules: GUI thread.

#include <QString>
#include <QTranslator>

namespace testsupport {

class CTestTranslator {
 public:
  CTestTranslator() = default;
  ~CTestTranslator();
  CTestTranslator(const CTestTranslator&) = delete;
  CTestTranslator& operator=(const CTestTranslator&) = delete;

  // The .qm file of |strLanguage| in the build's translations folder.
  static QString FilePath(const QString& strLanguage);
  // Loads and installs the translation; false with the reason when there is none to load.
  bool Install(const QString& strLanguage, QString* pstrReason);

 private:
  QTranslator m_translator;
  bool m_bInstalled = false;
};

}  // namespace testsupport
