/*
 * Implements the plug-in's single context object. Lookups of cameras, stream media servers, error
 * texts and company types, and configuration logging, all pass straight to the host's
 * PublicClientController singleton. The two free functions hand out that same lazily created
 * instance as the domain interface and as the service interface.
 */
#include "PluginContext.h"

#include <PanelModel/OperationLogBatch.h>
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
  // The host may have no stream media server model, and then no server is found.
  return pServers != nullptr ? pServers->GetStreamMediaServer(iServerID) : nullptr;
}

unsigned CPluginContext::GetTransportCompanyType(int iCompanyType) const {
  return PanelModel::CPublicClientController::Instance()->ChangeToTransportCompanyType(
      iCompanyType);
}

QString CPluginContext::GetErrorText(int iModule, int iCode) const {
  return PanelModel::CPublicClientController::Instance()->GetErrorInfoByCode(iModule, iCode);
}

void CPluginContext::WriteConfigLog(int iLogType, const std::string& strDeviceName, int iCategory,
                                    const std::string& strElement, int iElementType) const {
  PanelModel::CPublicClientController::Instance()->WriteTranscoderConfigLog(
      iLogType, strDeviceName, iCategory, strElement, iElementType);
}

IServiceContext::LogBatch CPluginContext::BeginLogBatch() const {
  // Each call starts a new, separate batch, shared between the caller and anyone it passes the
  // pointer to.
  return std::make_shared<PanelModel::COperationLogBatch>();
}

vorlan::ICamera* CPluginContext::GetCamera(vorlan::ID idCamera) const {
  return PanelModel::CPublicClientController::Instance()->GetICameraByID(idCamera);
}

// Both views are the one object, so whatever the host setters stored is seen by the domain and the
// services alike.
IDomainContext* GetDomainContext() { return CPluginContext::Instance(); }

IServiceContext* GetServiceContext() { return CPluginContext::Instance(); }

}  // namespace TranscoderDevicePlugin
