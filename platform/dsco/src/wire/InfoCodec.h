#pragma once
// Payloads of ANSWER / ANNOUNCE (device information) and GOODBYE.

#include <cstdint>
#include <string>
#include <vector>

#include "WireLayout.h"

namespace Dsco::wire {

struct SDeviceInfo {
  uint32_t dwDeviceClass = 0;
  uint16_t wPort = 0;
  uint8_t byGatewayFlag = 0;
  std::string strSerial;
  std::string strMac;
  std::string strAddress;
  std::string strMask;
  std::string strGateway;
  std::string strSoftwareVersion;
  std::string strHardwareVersion;
  std::string strName;
  std::string strDescription;

  bool operator==(const SDeviceInfo& other) const;
  bool operator!=(const SDeviceInfo& other) const { return !(*this == other); }
};

// False when a field breaks its bounds.
bool EncodeDeviceInfo(const SDeviceInfo& struInfo, std::vector<uint8_t>& vecPayload);
// False (drop) when the payload is not exactly one valid device information, including an
// address, mask or (non-empty) gateway that is not a numeric IPv4 or IPv6 address. The
// encoder checks only the bounds, so tests can build such payloads.
bool DecodeDeviceInfo(SByteSpan struPayload, SDeviceInfo& struInfo);

bool EncodeGoodbye(const std::string& strSerial, std::vector<uint8_t>& vecPayload);
bool DecodeGoodbye(SByteSpan struPayload, std::string& strSerial);

}  // namespace Dsco::wire
