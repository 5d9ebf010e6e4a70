/*
 * Runs one device login at a time for a page. NoWaitLogin replaces any earlier watch with a new
 * one and starts it. EmptyWaiteFunction blocks for the outcome, and GetLoginResult reads it later
 * for the same device and category. A failure leaves its reason as the last error, both on the
 * waiting thread and, queued, on the thread this object lives in.
 */
#include <PanelModel/DeviceLoginWaitManager.h>

#include "LoginWatch.h"

namespace PanelModel {

CDeviceLoginWaitManager::CDeviceLoginWaitManager(QObject* pParent) : QObject(pParent) {}

CDeviceLoginWaitManager::~CDeviceLoginWaitManager() = default;

bool CDeviceLoginWaitManager::NoWaitLogin(vorlan::ID idDevice, int iCategory) {
  // The old watch is destroyed before the new one is made, so its observer and device object are
  // released before the new watch asks for its own.
  m_pWatch.reset();
  m_pWatch = std::make_unique<details::CLoginWatch>(idDevice, iCategory);
  return m_pWatch->Start();
}

int CDeviceLoginWaitManager::EmptyWaiteFunction() {
  if (!m_pWatch) {
    // No login was started yet, so there is nothing to wait for.
    return -1;
  }
  const int iHandle = m_pWatch->Wait(m_iWaitMs);
  if (iHandle < 0) {
    Corelib::ErrorCode struError;
    m_pWatch->GetResult(struError);
    Corelib::Error::SetLastError(struError);
    // The page reads the reason on the GUI thread once the worker is done.
    QMetaObject::invokeMethod(
        this, [struError] { Corelib::Error::SetLastError(struError); }, Qt::QueuedConnection);
  }
  return iHandle;
}

int CDeviceLoginWaitManager::GetLoginResult(vorlan::ID idDevice, int iCategory) const {
  if (!m_pWatch || !m_pWatch->IsFor(idDevice, iCategory)) {
    return -1;
  }
  Corelib::ErrorCode struError;
  const int iHandle = m_pWatch->GetResult(struError);
  if (iHandle < 0) {
    Corelib::Error::SetLastError(struError);
  }
  return iHandle;
}

}  // namespace PanelModel
