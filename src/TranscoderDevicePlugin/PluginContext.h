#pragma once
// Process-wide holder of the host interfaces and of the network data hub's interface; the
// domain's road to the host (IDomainContext) and the services' (IServiceContext). The
// pointers are written on the GUI thread before the loops start and only read after.

#include <vorlan/HostInterfaces.h>

#include "logical/DomainContext.h"
#include "service/ServiceContext.h"

namespace TranscoderDevicePlugin {

class CPluginContext final : public IDomainContext, public IServiceContext {
 public:
  // The one context of the process, created on first use.
  static CPluginContext* Instance();

  void SetHostInterface2(vorlan::IHostInterface2* pInterface) { m_pHostInterface2 = pInterface; }
  vorlan::IHostInterface2* GetHostInterface2() const { return m_pHostInterface2; }
  void SetHostInterface3(vorlan::IHostInterface3* pInterface) { m_pHostInterface3 = pInterface; }
  vorlan::IHostInterface3* GetHostInterface3() const { return m_pHostInterface3; }
  // Nothing sets the fourth interface; it is kept for the host's layout.
  void SetHostInterface4(vorlan::IHostInterface4* pInterface) { m_pHostInterface4 = pInterface; }
  vorlan::IHostInterface4* GetHostInterface4() const { return m_pHostInterface4; }
  void SetHostInterface5(vorlan::IHostInterface5* pInterface) { m_pHostInterface5 = pInterface; }
  vorlan::IHostInterface5* GetHostInterface5() const override { return m_pHostInterface5; }
  void SetGroupManager(vorlan::IGroupManager* pGroupManager) { m_pGroupManager = pGroupManager; }
  vorlan::IGroupManager* GetGroupManager() const override { return m_pGroupManager; }
  void SetNetworkDataHub(INetworkDataHub* pHub) { m_pNetworkDataHub = pHub; }
  INetworkDataHub* GetNetworkDataHub() const override { return m_pNetworkDataHub; }

  // Through the host's controller.
  const vorlan::ICamera* FindCamera(vorlan::ID idCamera) const override;
  const vorlan::IStreamMediaServer* FindStreamMediaServer(int iServerID) const override;
  unsigned GetTransportCompanyType(int iCompanyType) const override;
  QString GetErrorText(int iModule, int iCode) const override;
  void WriteConfigLog(int iLogType, const std::string& strDeviceName, int iCategory,
                      const std::string& strElement, int iElementType) const override;
  LogBatch BeginLogBatch() const override;
  vorlan::ICamera* GetCamera(vorlan::ID idCamera) const override;

 private:
  vorlan::IHostInterface2* m_pHostInterface2 = nullptr;
  vorlan::IHostInterface3* m_pHostInterface3 = nullptr;
  vorlan::IHostInterface4* m_pHostInterface4 = nullptr;
  vorlan::IHostInterface5* m_pHostInterface5 = nullptr;
  vorlan::IGroupManager* m_pGroupManager = nullptr;
  INetworkDataHub* m_pNetworkDataHub = nullptr;
};

}  // namespace TranscoderDevicePlugin
