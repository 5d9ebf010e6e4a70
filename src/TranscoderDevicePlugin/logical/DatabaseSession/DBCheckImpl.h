#pragma once

#include <PanelModel/BaseDBCheckImpl.h>
#include <PanelModel/DBCheckImplHelper.h>

#include <QString>
#include <string>

namespace TranscoderDevicePlugin {

// The check the host runs on the plug-in's database before the plug-in starts: the file
// "TranscoderDevice" must exist (it is created when missing) with the plug-in's tables.
class CDBCheckImpl : public PanelModel::CBaseDBCheckImpl, public PanelModel::CDBCheckImplHelper {
 public:
  CDBCheckImpl();
  ~CDBCheckImpl() override;

  bool CheckDB() override;
  QString GetErrorMsg() const override;

  bool ImportData(QString& strError, const std::string& strFirst,
                  const std::string& strSecond) override;

 private:
  QString m_strErrorMsg;
};

}  // namespace TranscoderDevicePlugin
