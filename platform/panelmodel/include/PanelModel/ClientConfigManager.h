#pragma once
// The host client's settings, kept as key/text pairs in "ClientConfig.xml" in the data
// directory. The file is read on first use and again whenever the data directory changes;
// every save rewrites it. Reached through
// VorlanGUIToolkit::CUiSingleton<CClientConfigManager>::Instance(). Thread rules: GUI thread.

#include <PanelModel/PanelModelExport.h>
#include <VorlanGUIToolkit/Singleton.h>

#include <QMap>
#include <QString>

namespace PanelModel {

class PANELMODEL_EXPORT CClientConfigManager {
 public:
  // Whether the online device list is shown: "true" or "false".
  static constexpr int kKeyShowDscoList = 22;

  CClientConfigManager();
  CClientConfigManager(const CClientConfigManager&) = delete;
  CClientConfigManager& operator=(const CClientConfigManager&) = delete;

  // True unless key 22 holds "false".
  bool IsShowDscoList();
  // Stores |strText| under |iKey| and writes the file; false when it cannot be written.
  bool SaveConfigXml(int iKey, const QString& strText);
  // The text under |iKey|, or |strDefault| when none is stored.
  QString GetConfigXml(int iKey, const QString& strDefault = QString());

 private:
  void LoadIfDirChanged();

  QString m_strLoadedFrom;
  QMap<int, QString> m_mapValues;
};

}  // namespace PanelModel

VORLAN_DECLARE_SINGLETON_EXPORT(CUiSingleton, PanelModel::CClientConfigManager, PANELMODEL_EXPORT);
