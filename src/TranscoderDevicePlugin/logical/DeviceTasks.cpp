/*
 * Runs a device's login, logout and alarm-channel set-up as pool tasks and reports each result to
 * the network data hub; without a hub, a login or alarm handle just opened is closed rather than
 * left open.
 */
#include "DeviceTasks.h"

#include <Corelib/MessageLoop.h>
#include <DevNetKit/DevNetKit.h>

#include <cstddef>
#include <cstring>
#include <utility>

#include "DeviceSdkAdapter.h"
#include "DomainContext.h"
#include "INetworkDataHub.h"
#include "PluginErrors.h"
#include "TranscoderDevice.h"
#include "WorkThread.h"

namespace TranscoderDevicePlugin {
namespace details {
namespace {

// The alarm-channel set-up record: size left 0, level 3, deliver alarm-input state.
struct AlarmSetupParam {
  uint32_t dwSize;
  uint8_t byLevel;
  uint8_t byReserved1[3];
  uint8_t byDeliverAlarmInput;
  uint8_t byReserved2[11];
};
// The asserts pin the 20-byte layout whose address is handed to DNK_SetupAlarmChannel.
static_assert(sizeof(AlarmSetupParam) == 20, "AlarmSetupParam layout");
static_assert(offsetof(AlarmSetupParam, byLevel) == 4, "AlarmSetupParam layout");
static_assert(offsetof(AlarmSetupParam, byDeliverAlarmInput) == 8, "AlarmSetupParam layout");
constexpr uint8_t kAlarmSetupLevel = 3;

}  // namespace

CLoginTask::CLoginTask(const Corelib::CScopedRefptr<CTranscoderDevice>& srDevice,
                       bool bImport2Group, bool bPriority)
    : m_srDevice(srDevice), m_bImport2Group(bImport2Group), m_bPriority(bPriority) {}

CLoginTask::~CLoginTask() = default;

void CLoginTask::Run() {
  if (!m_srDevice || !m_srDevice->IsValid()) {
    return;
  }
  DeviceLoginData struData;
  // A device that already holds a login handle is not logged in again, and the hub still gets a
  // report, with struData as default-constructed.
  if (m_srDevice->GetUserID() == -1) {
    const TranscoderDeviceLoginInfo struParam = m_srDevice->GetLoginParam();
    LoginDevice(struData, struParam);
  }
  if (INetworkDataHub* pHub = GetDomainContext()->GetNetworkDataHub()) {
    pHub->NotifyDeviceLogin(m_srDevice, struData, m_bImport2Group, m_bPriority);
  } else if (struData.lUserID != -1) {
    DNK_Logout(struData.lUserID);  // nobody can take the login: do not leave it open
  }
}

CLogoutTask::CLogoutTask(PendingLogout struLogout) : m_struLogout(std::move(struLogout)) {}

// A logout deleted without running, as the pool's Stop does to waiting tasks, is kept rather than
// dropped.
CLogoutTask::~CLogoutTask() {
  if (!m_bRan) {
    KeepPendingLogout(std::move(m_struLogout));
  }
}

void CLogoutTask::Run() {
  // Set first, so that the destructor does not keep a logout that has run.
  m_bRan = true;
  RunLogout(m_struLogout);
}

void PostLogout(vorlan::ID idDevice, PendingLogout struLogout) {
  CDeviceTaskPool::TaskPtr pTask = std::make_unique<CLogoutTask>(std::move(struLogout));
  // On false the pool has left |pTask| here, so the logout runs on this thread and the destructor
  // then sees m_bRan set.
  if (!GetDeviceTaskPool()->PostTask(idDevice, std::move(pTask))) {
    pTask->Run();  // the pool no longer takes tasks: end the login here
  }
}

CDeviceGuardTask::CDeviceGuardTask(int32_t idDevice, int32_t lUserID)
    : m_idDevice(idDevice), m_lUserID(lUserID) {}

CDeviceGuardTask::~CDeviceGuardTask() = default;

void CDeviceGuardTask::Run() {
  DeviceGuard struGuard;
  AlarmSetupParam struSetup;
  // Zeroing leaves dwSize and every reserved byte 0 before the two fields are set.
  std::memset(&struSetup, 0, sizeof(struSetup));
  struSetup.byLevel = kAlarmSetupLevel;
  struSetup.byDeliverAlarmInput = 1;
  struGuard.lAlarmHandle = DNK_SetupAlarmChannel(m_lUserID, &struSetup);
  // -1 means the channel was refused; the SDK's last error goes to the hub in its place.
  if (struGuard.lAlarmHandle == -1) {
    struGuard.nErrorModule = kErrorModuleSdk;
    struGuard.nErrorCode = static_cast<int32_t>(DNK_GetLastError());
  }
  if (INetworkDataHub* pHub = GetDomainContext()->GetNetworkDataHub()) {
    pHub->NotifyDeviceGuard(static_cast<vorlan::ID>(m_idDevice), struGuard);
  } else if (struGuard.lAlarmHandle != -1) {
    DNK_CloseAlarmChannel(struGuard.lAlarmHandle);
  }
}

}  // namespace details
}  // namespace TranscoderDevicePlugin
