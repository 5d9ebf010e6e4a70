#include "NetworkDataHub.h"

#include <Corelib/MessageLoop.h>
#include <DevNetKit/DevNetKit.h>

#include <utility>
#include <vector>

#include "DeviceTasks.h"
#include "TranscoderDeviceManager.h"
#include "WorkThread.h"

namespace TranscoderDevicePlugin {

CNetworkDataHub::CNetworkDataHub(QObject* pParent)
    : QObject(pParent), m_pReconnect(new CReconnectScheduler(this)) {
  // Queued delivery copies the arguments, so their types must be known by these names.
  qRegisterMetaType<Corelib::CScopedRefptr<CTranscoderDevice>>(
      "Corelib::CScopedRefptr<CTranscoderDevice>");
  qRegisterMetaType<DeviceLoginData>("TranscoderDevicePlugin::DeviceLoginData");
  qRegisterMetaType<DeviceGuard>("TranscoderDevicePlugin::DeviceGuard");
  // The guard signal names its ID type by the host's alias, which Qt resolves by name.
  qRegisterMetaType<vorlan::ID>("vorlan::ID");

  // Emitted from a task thread, each call is queued to this object's (GUI) thread.
  connect(this, &CNetworkDataHub::SignalDeviceLogin, this, &CNetworkDataHub::OnDeviceLogin);
  connect(this, &CNetworkDataHub::SignalDeviceGuard, this, &CNetworkDataHub::OnDeviceGuard);
  connect(this, &CNetworkDataHub::SignalConnectionLost, this, &CNetworkDataHub::OnConnectionLost);
  DNK_SetExceptionCallback(&CNetworkDataHub::OnSdkException, this);
}

CNetworkDataHub::~CNetworkDataHub() {
  StopConnectionReports();
  for (const WaitingLogin& waiting : m_dequeWaiting) {
    if (waiting.struData.lUserID != -1) {
      // Never applied: nobody else knows the login, so it is ended here.
      details::PostLogout(
          waiting.srDevice ? waiting.srDevice->GetID() : CDeviceTaskPool::kSharedKey,
          {waiting.struData.lUserID, {}});
    }
  }
}

void CNetworkDataHub::StopConnectionReports() { DNK_SetExceptionCallback(nullptr, nullptr); }

void CNetworkDataHub::OnSdkException(uint32_t dwType, int32_t lHandle, void* pUser) {
  // The SDK waits for this call before it lets the hub unregister: the hub is alive here.
  emit static_cast<CNetworkDataHub*>(pUser)->SignalConnectionLost(dwType, lHandle);
}

void CNetworkDataHub::OnConnectionLost(quint32 dwType, qint32 lHandle) {
  std::vector<CTranscoderDeviceManager::DeviceRef> vecDevices;
  GetDeviceManagerInstance()->GetDevices(vecDevices);
  for (const CTranscoderDeviceManager::DeviceRef& srDevice : vecDevices) {
    bool bHeld = false;
    if (dwType == DNK_EXCEPTION_LOGIN_LOST && srDevice->GetUserID() == lHandle) {
      srDevice->OnConnectionLost();
      bHeld = true;
    } else if (dwType == DNK_EXCEPTION_ALARM_LOST) {
      bHeld = srDevice->OnAlarmChannelLost(lHandle);
    }
    if (bHeld) {
      m_pReconnect->Watch(srDevice->GetID());
      return;
    }
  }
  if (dwType == DNK_EXCEPTION_LOGIN_LOST) {
    // No device holds the login: either its result is still on its way, or its owner has
    // ended it already (then the handle is never seen again).
    m_setEndedLogins.insert(lHandle);
  }
}

void CNetworkDataHub::NotifyDeviceLogin(const Corelib::CScopedRefptr<CTranscoderDevice>& srDevice,
                                        const DeviceLoginData& struParam, bool bImport2Group,
                                        bool bPriority) {
  emit SignalDeviceLogin(srDevice, struParam, bImport2Group, bPriority);
}

void CNetworkDataHub::NotifyDeviceGuard(vorlan::ID idDevice, const DeviceGuard& struGuard) {
  emit SignalDeviceGuard(idDevice, struGuard);
}

void CNetworkDataHub::OnDeviceLogin(const Corelib::CScopedRefptr<CTranscoderDevice>& srDevice,
                                    const DeviceLoginData& struParam, bool bImport2Group,
                                    bool bPriority) {
  const size_t nWork = WorkOf(struParam);
  if (m_dequeWaiting.empty() && m_nWorkThisTurn + nWork <= kWorkPerTurn) {
    m_nWorkThisTurn += nWork;
    ApplyLogin(srDevice, struParam, bImport2Group, bPriority);
  } else {
    m_dequeWaiting.push_back({srDevice, struParam, bImport2Group, bPriority});
  }
  if (!m_bTurnEndPosted) {
    // The next turn of the event loop, after the timers and input that wait, applies more.
    m_bTurnEndPosted = true;
    QMetaObject::invokeMethod(this, &CNetworkDataHub::OnTurnEnd, Qt::QueuedConnection);
  }
}

void CNetworkDataHub::OnTurnEnd() {
  m_bTurnEndPosted = false;
  m_nWorkThisTurn = 0;
  while (!m_dequeWaiting.empty()) {
    const size_t nWork = WorkOf(m_dequeWaiting.front().struData);
    if (m_nWorkThisTurn > 0 && m_nWorkThisTurn + nWork > kWorkPerTurn) {
      m_bTurnEndPosted = true;
      QMetaObject::invokeMethod(this, &CNetworkDataHub::OnTurnEnd, Qt::QueuedConnection);
      return;
    }
    m_nWorkThisTurn += nWork;
    WaitingLogin waiting = std::move(m_dequeWaiting.front());
    m_dequeWaiting.pop_front();
    ApplyLogin(waiting.srDevice, waiting.struData, waiting.bImport2Group, waiting.bPriority);
  }
}

void CNetworkDataHub::ApplyWaitingLogins() {
  while (!m_dequeWaiting.empty()) {
    WaitingLogin waiting = std::move(m_dequeWaiting.front());
    m_dequeWaiting.pop_front();
    ApplyLogin(waiting.srDevice, waiting.struData, waiting.bImport2Group, waiting.bPriority);
  }
}

size_t CNetworkDataHub::WorkOf(const DeviceLoginData& struData) {
  return 1 + struData.vecStreamID.size() + struData.vecAlarmInput.size();
}

void CNetworkDataHub::ApplyLogin(const Corelib::CScopedRefptr<CTranscoderDevice>& srDevice,
                                 const DeviceLoginData& struParam, bool bImport2Group,
                                 bool bPriority) {
  m_freeMemoryRelease.OnApplied(WorkOf(struParam));
  if (srDevice && srDevice->IsValid()) {
    srDevice->OnLogin(struParam, bImport2Group, bPriority);
    if (m_setEndedLogins.erase(struParam.lUserID) != 0 &&
        srDevice->GetUserID() == struParam.lUserID) {
      // The connection ended while this result was on its way.
      srDevice->OnConnectionLost();
      m_pReconnect->Watch(srDevice->GetID());
      return;
    }
    m_pReconnect->Settle(srDevice->GetID());
    return;
  }
  if (struParam.lUserID == -1) {
    return;
  }
  // Nobody will ever log this handle out: end it on the work thread like any logout.
  details::PostLogout(srDevice ? srDevice->GetID() : CDeviceTaskPool::kSharedKey,
                      {struParam.lUserID, {}});
}

void CNetworkDataHub::OnDeviceGuard(vorlan::ID idDevice, const DeviceGuard& struGuard) {
  Corelib::CScopedRefptr<CTranscoderDevice> srDevice;
  if (GetDeviceManagerInstance()->GetDevice(srDevice, idDevice)) {
    srDevice->OnGuard(struGuard);
    m_pReconnect->Settle(idDevice);
    return;
  }
  if (struGuard.lAlarmHandle != -1) {
    DNK_CloseAlarmChannel(struGuard.lAlarmHandle);  // no device left to keep it
  }
}

}  // namespace TranscoderDevicePlugin
