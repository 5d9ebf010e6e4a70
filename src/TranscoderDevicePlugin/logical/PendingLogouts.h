#pragma once
// Ending SDK logins. A logout can first release stream sources on the device, which needs
// the login it ends. Logouts that the work-thread loop could not run before it stopped are
// kept, so that stopping the plug-in ends them with every device's own login, all at once.
// Thread rules: any thread.

#include <cstdint>
#include <string>
#include <vector>

namespace TranscoderDevicePlugin {
namespace details {

struct PendingLogout {
  int32_t lUserID = -1;
  // Stream IDs whose sources are cleared on the device before the login ends.
  std::vector<std::string> vecReleaseStreamIDs;
};

// Clears the sources (if any), then ends the login. Blocks until the device answered or the
// SDK gave up.
void RunLogout(const PendingLogout& struLogout);
// Keeps a logout that never ran; RunPendingLogouts runs it.
void KeepPendingLogout(PendingLogout struLogout);
// Runs |vecLogouts| and every kept logout, each on a thread of its own, and returns when all
// have ended: devices that do not answer cost the SDK's time-out once, not once each.
void RunPendingLogouts(std::vector<PendingLogout> vecLogouts);

}  // namespace details
}  // namespace TranscoderDevicePlugin
