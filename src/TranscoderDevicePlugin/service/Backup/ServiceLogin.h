#pragma once
// The stored device a command-line call names, logged in (the login's result arrives
// through the event loop, which the call pumps). Calling thread: the plug-in's GUI thread.

#include <Corelib/RefCounted.h>

#include <string>
#include <vector>

namespace TranscoderDevicePlugin {

class CTranscoderDevice;
using TranscoderDeviceRef = Corelib::CScopedRefptr<CTranscoderDevice>;

// The stored device named |strDevice|; null with the reason in |strError|.
TranscoderDeviceRef StoredDevice(const std::string& strDevice, std::string& strError);
// The same, logged in within |iTimeoutMs|; null with the reason in |strError|.
TranscoderDeviceRef LoggedInDevice(const std::string& strDevice, int iTimeoutMs,
                                   std::string& strError);
// Logs in every device of |vecDevices| that is not online and waits until each is online or its
// login failed, at most |iTimeoutMs|: the devices log in at the same time, and one that
// cannot be reached keeps none of the others waiting. Who is online is then asked of each.
void LogInAll(const std::vector<TranscoderDeviceRef>& vecDevices, int iTimeoutMs);

}  // namespace TranscoderDevicePlugin
