#include "NetworkDataHub.h"

#include <Corelib/MessageLoop.h>
#include <DevNetKit/DevNetKit.h>

#include "../WorkThread.h"
#include "DeviceTasks.h"
#include "TranscoderDeviceManager.h"

namespace TranscoderDevicePlugin {

CNetworkDataHub::CNetworkDataHub(QObject* pParent) : QObject(pParent) {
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
}

CNetworkDataHub::~CNetworkDataHub() = default;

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
  if (srDevice && srDevice->IsValid()) {
    srDevice->OnLogin(struParam, bImport2Group, bPriority);
    return;
  }
  if (struParam.lUserID == -1) {
    return;
  }
  // Nobody will ever log this handle out: end it on the work thread like any logout.
  details::CLogoutTask* pTask = new details::CLogoutTask(struParam.lUserID);
  if (!GetWorkThread()->PostTask(pTask)) {
    delete pTask;
    DNK_Logout(struParam.lUserID);
  }
}

void CNetworkDataHub::OnDeviceGuard(vorlan::ID idDevice, const DeviceGuard& struGuard) {
  Corelib::CScopedRefptr<CTranscoderDevice> srDevice;
  if (GetDeviceManagerInstance()->GetDevice(srDevice, idDevice)) {
    srDevice->OnGuard(struGuard);
    return;
  }
  if (struGuard.lAlarmHandle != -1) {
    DNK_CloseAlarmChannel(struGuard.lAlarmHandle);  // no device left to keep it
  }
}

}  // namespace TranscoderDevicePlugin
