#pragma once
// The tasks that carry a device's login, logout and alarm-channel set-up to the plug-in's
// work-thread loop. Each runs once there and hands its result to the network data hub;
// the loop owns and deletes it.

#include <Corelib/RefCounted.h>
#include <Corelib/Task.h>
#include <vorlan/Types.h>

#include <cstdint>

#include "PendingLogouts.h"

namespace TranscoderDevicePlugin {

class CTranscoderDevice;

namespace details {

// Logs the device in unless it has a login handle by now; reports to the hub either way.
class CLoginTask : public Corelib::CTask {
 public:
  CLoginTask(const Corelib::CScopedRefptr<CTranscoderDevice>& srDevice, bool bImport2Group,
             bool bPriority);
  ~CLoginTask() override;
  void Run() override;

 private:
  Corelib::CScopedRefptr<CTranscoderDevice> m_srDevice;
  bool m_bImport2Group;
  bool m_bPriority;
};

// Ends an SDK login (releasing stream sources first when asked); the device has already
// forgotten the handle. A logout deleted unrun (the loop stopped first) is kept for
// RunPendingLogouts, never dropped.
class CLogoutTask : public Corelib::CTask {
 public:
  explicit CLogoutTask(PendingLogout struLogout);
  ~CLogoutTask() override;
  void Run() override;

 private:
  PendingLogout m_struLogout;
  bool m_bRan = false;
};

// Posts a CLogoutTask among |idDevice|'s tasks; when the pool no longer takes tasks the
// logout runs here.
void PostLogout(vorlan::ID idDevice, PendingLogout struLogout);

// Opens the device's alarm channel and reports the handle (or the refusal) to the hub.
class CDeviceGuardTask : public Corelib::CTask {
 public:
  CDeviceGuardTask(int32_t idDevice, int32_t lUserID);
  ~CDeviceGuardTask() override;
  void Run() override;

 private:
  int32_t m_idDevice;
  int32_t m_lUserID;
};

}  // namespace details
}  // namespace TranscoderDevicePlugin
