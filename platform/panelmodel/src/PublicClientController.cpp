/*
 * The process-wide registry shared by plug-ins and pages. Cameras by ID and devices by category
 * and ID live under one mutex, and the transcoder manager with the device objects made from it
 * lives under a second. Transcoder devices are not registered but made on demand from the manager
 * and cached. A watch on the manager marks IDs whose device was removed, so the next lookup makes
 * a fresh object. Changing the manager first hands every cached and retired object back to the old
 * one.
 */
#include <PanelModel/PublicClientController.h>
#include <vorlan/IAbstractTranscoderDevice.h>
#include <vorlan/IAbstractTranscoderDeviceManager.h>

#include <QCoreApplication>
#include <QThread>

#include "OperationLogFile.h"
#include "RemovedDeviceWatch.h"

VORLAN_DEFINE_SINGLETON_EXPORT(CObjectSingleton, PanelModel::CPublicClientController);

namespace PanelModel {

CPublicClientController* CPublicClientController::Instance() {
  return VorlanGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
}

CPublicClientController::CPublicClientController() {
  // The first caller may be a plug-in worker; signals and the camera tree belong to the GUI.
  if (QCoreApplication* pApp = QCoreApplication::instance()) {
    if (thread() != pApp->thread()) {
      moveToThread(pApp->thread());
      m_encodeGroupModel.moveToThread(pApp->thread());
    }
  }
}

CPublicClientController::~CPublicClientController() = default;

void CPublicClientController::RegisterCamera(vorlan::ICamera* pCamera) {
  if (pCamera == nullptr) {
    return;
  }
  std::lock_guard<std::mutex> guard(m_mutex);
  // A second camera with the same ID replaces the first; the pointers are not owned.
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

void CPublicClientController::RegisterDevice(vorlan::IAbstractDevice* pDevice) {
  if (pDevice == nullptr) {
    return;
  }
  std::lock_guard<std::mutex> guard(m_mutex);
  // The key is category first, then ID, so equal IDs of different categories are kept apart.
  m_mapDevices[{static_cast<int>(pDevice->GetDeviceCategoty()), pDevice->GetID()}] = pDevice;
}

void CPublicClientController::UnregisterDevice(vorlan::ID idDevice, int iCategory) {
  std::lock_guard<std::mutex> guard(m_mutex);
  m_mapDevices.erase({iCategory, idDevice});
}

void CPublicClientController::SetTranscoderDeviceManager(
    vorlan::IAbstractTranscoderDeviceManager* pManager) {
  std::lock_guard<std::mutex> guard(m_mutexTranscoder);
  // Setting the same manager again keeps the cache and the watch as they are.
  if (pManager == m_pTranscoderManager) {
    return;
  }
  if (m_pTranscoderManager != nullptr && m_pRemovedWatch != nullptr) {
    // The watch is detached from the old manager before it is destroyed below.
    m_pTranscoderManager->RemoveObserverSync(m_pRemovedWatch.get());
  }
  // This runs while m_pTranscoderManager is still the old manager, so each object goes back to the
  // manager that made it.
  ReleaseTranscoderDevices();
  m_pRemovedWatch.reset();
  m_pTranscoderManager = pManager;
  if (m_pTranscoderManager != nullptr) {
    m_pRemovedWatch = std::make_unique<details::CRemovedDeviceWatch>();
    m_pTranscoderManager->AddObserver(m_pRemovedWatch.get());
  }
}

vorlan::IAbstractTranscoderDeviceManager* CPublicClientController::GetTranscoderDeviceManager()
    const {
  std::lock_guard<std::mutex> guard(m_mutexTranscoder);
  return m_pTranscoderManager;
}

vorlan::IAbstractDevice* CPublicClientController::GetIDeviceByID(vorlan::ID idDevice,
                                                                 int iCategory) {
  if (iCategory == kTranscoderCategory) {
    // Transcoders are served from the manager's cache, not from the device registry.
    return GetTranscoderDevice(idDevice);
  }
  std::lock_guard<std::mutex> guard(m_mutex);
  const auto it = m_mapDevices.find({iCategory, idDevice});
  return it != m_mapDevices.end() ? it->second : nullptr;
}

vorlan::IAbstractDevice* CPublicClientController::GetTranscoderDevice(vorlan::ID idDevice) {
  std::lock_guard<std::mutex> guard(m_mutexTranscoder);
  if (m_pTranscoderManager == nullptr) {
    return nullptr;
  }
  const auto it = m_mapTranscoderDevices.find(idDevice);
  vorlan::TranscoderDeviceRecord struRecord;
  if (!m_pTranscoderManager->GetDeviceInfo(struRecord, idDevice)) {
    // The device is gone: its object would only keep the removed entity alive.
    if (it != m_mapTranscoderDevices.end()) {
      m_pTranscoderManager->ReleaseDeviceObject(it->second);
      m_mapTranscoderDevices.erase(it);
    }
    return nullptr;
  }
  // Taking the mark clears it, so only the first lookup after a removal replaces the object.
  const bool bRemoved = m_pRemovedWatch != nullptr && m_pRemovedWatch->TakeRemoved(idDevice);
  if (it != m_mapTranscoderDevices.end()) {
    if (!bRemoved) {
      return it->second;
    }
    // The ID now names another device; the old object may still be in a caller's hands.
    m_vecRetiredTranscoderDevices.push_back(it->second);
    m_mapTranscoderDevices.erase(it);
  }
  // A null object from the manager is returned but not cached, so the next call asks again.
  vorlan::IAbstractTranscoderDevice* pDevice = m_pTranscoderManager->CreateDeviceObject(idDevice);
  if (pDevice != nullptr) {
    m_mapTranscoderDevices[idDevice] = pDevice;
  }
  return pDevice;
}

// Called with m_mutexTranscoder held; both lists gain entries only while a manager is set, and are
// emptied here before it changes.
void CPublicClientController::ReleaseTranscoderDevices() {
  for (const auto& entry : m_mapTranscoderDevices) {
    m_pTranscoderManager->ReleaseDeviceObject(entry.second);
  }
  m_mapTranscoderDevices.clear();
  for (vorlan::IAbstractTranscoderDevice* pDevice : m_vecRetiredTranscoderDevices) {
    m_pTranscoderManager->ReleaseDeviceObject(pDevice);
  }
  m_vecRetiredTranscoderDevices.clear();
}

unsigned CPublicClientController::ChangeToTransportCompanyType(int iCompanyType) const {
  // Company types of the host's device records (0 own make, 1..9 partner protocols) map one
  // to one onto the transport company byte; anything else is sent as the own make.
  return (iCompanyType >= 0 && iCompanyType <= 9) ? static_cast<unsigned>(iCompanyType) : 0U;
}

}  // namespace PanelModel
