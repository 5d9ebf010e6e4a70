#pragma once
// The host interface handed to plug-ins through their slot 5. Keeps every device import
// request it receives, so that the host client (and tests) can act on them.
// Thread rules: GUI thread only.

#include <PanelModel/PanelModelExport.h>
#include <vorlan/IHostInterface5.h>

#include <string>
#include <vector>

namespace PanelModel {

class PANELMODEL_EXPORT CHostInterface5 : public vorlan::IHostInterface5 {
 public:
  // One ImportDeviceToGroup call.
  struct ImportRequest {
    vorlan::ID DeviceID = 0;
    std::string PluginName;
    int Category = 0;
    int Flag = 0;
  };

  CHostInterface5();
  virtual ~CHostInterface5();

  bool IsReady() const override { return true; }
  void ImportDeviceToGroup(vorlan::ID idDevice, const std::string& strPluginName, int iCategory,
                           int iFlag) override;

  // Every request so far, oldest first.
  const std::vector<ImportRequest>& GetImportRequests() const { return m_vecRequests; }
  void ClearImportRequests() { m_vecRequests.clear(); }

 private:
  std::vector<ImportRequest> m_vecRequests;
};

}  // namespace PanelModel
