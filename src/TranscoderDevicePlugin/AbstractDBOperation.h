#pragma once
// Through this facade the host lists the plug-in's database and imports an older copy of
// it. Created by Init, deleted by Uninit; GUI thread only.

#include <PanelModel/DBImportImplHelper.h>
#include <vorlan/IAbstractDBOperation.h>

#include <QString>

namespace TranscoderDevicePlugin {

class CAbstractDBOperation : public vorlan::IAbstractDBOperation,
                             public PanelModel::CDBImportImplHelper {
 public:
  // Imports |strPath| only when it ends with the database name (letter case counts).
  bool ImportDB(const QString& strPath) override;
  // Leaves exactly one entry, the database name.
  void GetDBNames(std::vector<std::string>& vecNames) override;

  const QString& GetErrorMsg() const { return m_strErrorMsg; }

 private:
  QString m_strErrorMsg;
};

}  // namespace TranscoderDevicePlugin
