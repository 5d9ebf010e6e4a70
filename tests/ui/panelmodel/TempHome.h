#pragma once
// Points VORLAN_HOME at a fresh temporary directory for the life of the object.

#include <QByteArray>
#include <QTemporaryDir>

namespace PanelModelTest {

class CTempHome {
 public:
  CTempHome() : m_oldHome(qgetenv("VORLAN_HOME")) { qputenv("VORLAN_HOME", m_dir.path().toUtf8()); }
  ~CTempHome() { qputenv("VORLAN_HOME", m_oldHome); }
  CTempHome(const CTempHome&) = delete;
  CTempHome& operator=(const CTempHome&) = delete;

  QString FilePath(const QString& strName) const { return m_dir.filePath(strName); }

 private:
  QByteArray m_oldHome;
  QTemporaryDir m_dir;
};

}  // namespace PanelModelTest
