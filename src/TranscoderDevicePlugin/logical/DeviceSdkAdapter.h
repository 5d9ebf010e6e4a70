#pragma once
// Login and logout of a transcoder through the device SDK, with name resolution and the
// IP-server query. Reentrant; every call blocks until the device or server answered or the
// SDK gave up, so it runs on the work-thread loop, never on the GUI thread.

#include <cstdint>
#include <string>
#include <vector>

#include "DeviceLoginRecords.h"

namespace TranscoderDevicePlugin {

// The addresses of |strHost| as text, in the resolver's order: IPv4 dotted, IPv6 as eight
// four-digit lower-case groups. Empty on failure, with the last error (6, resolver error).
std::vector<std::string> ResolveHostAddresses(const std::string& strHost);

// Logs in with |struParam| and fills |struOut|; true when it holds a usable login of a
// transcoder. On false, nErrorModule/nErrorCode say why and no SDK login is left open.
bool LoginDevice(DeviceLoginData& struOut, const TranscoderDeviceLoginInfo& struParam);

// Asks the IP server at |strServerAddress|:|wServerPort| where the device known as
// |strServerID| is: first by serial number, then by name. False when neither is known.
bool QueryIPServer(const std::string& strServerAddress, uint16_t wServerPort,
                   const std::string& strServerID, std::string& strDeviceAddress,
                   uint16_t& wDevicePort);

}  // namespace TranscoderDevicePlugin
