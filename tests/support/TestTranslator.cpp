/*
 * Loads a .qm file from the build's translations folder into a QTranslator member and installs it
 * in the application; the destructor removes it only when installing succeeded.
 */
#include "TestTranslator.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace testsupport {

CTestTranslator::~CTestTranslator() {
  if (m_bInstalled) {
    QCoreApplication::removeTranslator(&m_translator);
  }
}

QString CTestTranslator::FilePath(const QString& strLanguage) {
  // VORLAN_TRANSLATIONS_DIR must be a string literal at compile time, as it is joined to the
  // literal: "de" gives <dir>/vorlan_de.qm.
  return QStringLiteral(VORLAN_TRANSLATIONS_DIR "/vorlan_%1.qm").arg(strLanguage);
}

bool CTestTranslator::Install(const QString& strLanguage, QString* pstrReason) {
  const QString strFile = FilePath(strLanguage);
  // pstrReason is written on every failure without a null check, so callers must pass a valid
  // pointer.
  if (!QFileInfo(strFile).isFile()) {
    *pstrReason = QStringLiteral("no translation %1 in this build").arg(strFile);
    return false;
  }
  if (!m_translator.load(strFile)) {
    *pstrReason = QStringLiteral("the translation %1 cannot be loaded").arg(strFile);
    return false;
  }
  // installTranslator refuses a translator with nothing in it, the case named in the reason below.
  m_bInstalled = QCoreApplication::installTranslator(&m_translator);
  if (!m_bInstalled) {
    *pstrReason = QStringLiteral("the translation %1 is empty").arg(strFile);
  }
  return m_bInstalled;
}

}  // namespace testsupport
