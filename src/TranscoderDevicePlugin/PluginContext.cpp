#include "PluginContext.h"

#include <PanelModel/PublicClientController.h>

#include "logical/LazyInstance.h"

namespace TranscoderDevicePlugin {

CPluginContext* CPluginContext::Instance() {
  return details::CLazyInstance<CPluginContext>::Instance();
}

const vorlan::ICamera* CPluginContext::FindCamera(vorlan::ID idCamera) const {
  return PanelModel::CPublicClientController::Instance()->GetICameraByID(idCamera);
}

const vorlan::IStreamMediaServer* CPluginContext::FindStreamMediaServer(int iServerID) const {
  PanelModel::CISMSManagerModel* pServers =
      PanelModel::CPublicClientController::Instance()->GetStreamMediaServerMgrModel();
  return pServers != nullptr ? pServers->GetStreamMediaServer(iServerID) : nullptr;
}

unsigned CPluginContext::GetTransportCompanyType(int iCompanyType) const {
  return PanelModel::CPublicClientController::Instance()->ChangeToTransportCompanyType(
      iCompanyType);
}

IDomainContext* GetDomainContext() { return CPluginContext::Instance(); }

}  // namespace TranscoderDevicePlugin
