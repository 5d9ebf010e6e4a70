#pragma once
// The stored device a command-line call names, logged in (the login's result arrives
// through the event loop, which the call pumps). Calling thread: the plug-in's GUI thread.

#include <Corelib/RefCounted.h>

#include <string>

namespace TranscoderDevicePlugin {

class CTranscoderDevice;
using TranscoderDeviceRef = Corelib::CScopedRefptr<CTranscoderDevice>;

// The stored device named |strDevice|; null with the reason in |strError|.
TranscoderDeviceRef StoredDevice(const std::string& strDevice, std::string& strError);
// The same, logged in within |iTimeoutMs|; null with the reason in |strError|.
TranscoderDeviceRef LoggedInDevice(const std::string& strDevice, int iTimeoutMs,
                                   std::string& strError);

}  // namespace TranscoderDevicePlugin
