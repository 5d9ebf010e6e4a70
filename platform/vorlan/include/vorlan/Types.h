#pragma once

#include <cstdint>
#include <string>

namespace vorlan {

// Identifier of host objects (devices, cameras, stream IDs, alarm inputs).
using ID = uint32_t;

// How a device is logged in to: the same layout for the host's encoding devices and for
// transcoders. LoginMode 0 is a direct address, 2 and 3 go through an IP server.
struct DeviceLoginInfo {
  int32_t LoginMode = 0;
  std::string LoginAddress;
  uint32_t LoginPort = 0;  // 16-bit port in a 32-bit slot
  std::string UserName;
  std::string UserPwd;
  std::string LoginServerID;
};

}  // namespace vorlan
