#include <PanelModel/PublicClientController.h>

namespace PanelModel {

CPublicClientController* CPublicClientController::Instance() {
  static CPublicClientController s_controller;
  return &s_controller;
}

void CPublicClientController::RegisterCamera(vorlan::ICamera* pCamera) {
  if (pCamera == nullptr) {
    return;
  }
  std::lock_guard<std::mutex> guard(m_mutex);
  m_mapCameras[pCamera->GetID()] = pCamera;
}

void CPublicClientController::UnregisterCamera(vorlan::ID idCamera) {
  std::lock_guard<std::mutex> guard(m_mutex);
  m_mapCameras.erase(idCamera);
}

vorlan::ICamera* CPublicClientController::GetICameraByID(vorlan::ID idCamera) const {
  std::lock_guard<std::mutex> guard(m_mutex);
  const auto it = m_mapCameras.find(idCamera);
  return it != m_mapCameras.end() ? it->second : nullptr;
}

unsigned CPublicClientController::ChangeToTransportCompanyType(int iCompanyType) const {
  // Company types of the host's device records (0 own make, 1..9 partner protocols) map one
  // to one onto the transport company byte; anything else is sent as the own make.
  return (iCompanyType >= 0 && iCompanyType <= 9) ? static_cast<unsigned>(iCompanyType) : 0U;
}

}  // namespace PanelModel
