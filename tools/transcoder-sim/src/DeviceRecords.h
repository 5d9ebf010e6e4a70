#pragma once
// Device-level records: the 80-byte device information block of the login answer, the
// work mode (9108), an alarm input's configuration (1024) and the stream-ID list (9105).

#include <cstdint>
#include <string>
#include <vector>

#include "WireBytes.h"

namespace transim {

namespace InfoLayout {
constexpr size_t kSize = 80;
constexpr size_t kSerial = 0;
constexpr size_t kSerialWidth = 48;
constexpr size_t kAlarmInputs = 48;
constexpr size_t kAlarmOutputs = 49;
constexpr size_t kChannels = 50;
constexpr size_t kFirstChannel = 51;
constexpr size_t kMaxStreamIds = 52;
constexpr size_t kFirmwareMajor = 56;
constexpr size_t kFirmwareMinor = 57;
constexpr size_t kFirmwareBuild = 58;
constexpr size_t kCapabilityB = 61;
constexpr size_t kDeviceType = 62;
constexpr size_t kCapabilityA = 65;
}  // namespace InfoLayout

namespace WorkModeLayout {
constexpr size_t kSize = 68;
constexpr size_t kMode = 4;
constexpr uint8_t kHighestMode = 2;  // 0 decoding, 1 encoding, 2 transcoding
}  // namespace WorkModeLayout

namespace AlarmInputLayout {
constexpr size_t kSize = 1020;
constexpr size_t kName = 4;
constexpr size_t kNameWidth = 32;
constexpr size_t kContactType = 36;
constexpr size_t kEnabled = 37;
}  // namespace AlarmInputLayout

namespace StreamListLayout {
constexpr size_t kHeaderSize = 12;
constexpr size_t kEntrySize = 380;
constexpr size_t kEntryId = 0;
constexpr size_t kEntryIdWidth = 64;
constexpr size_t kEntryEnabled = 64;
constexpr size_t kEntrySourceType = 65;
}  // namespace StreamListLayout

struct SDeviceInfo {
  std::string strSerial;
  uint8_t byAlarmInputs = 0;
  uint8_t byChannels = 0;
  uint32_t dwMaxStreamIds = 0;
  uint16_t wDeviceType = 0;
  uint8_t byCapabilityA = 0;
  uint8_t byCapabilityB = 0;
};

Bytes BuildDeviceInfo(const SDeviceInfo& info);
Bytes BuildWorkMode(uint8_t byMode);
// Checks a received work-mode record (kSize bytes): 0 with the mode, else the device's error
// number (wrong size field, unknown mode).
uint32_t ReadWorkMode(const uint8_t* pRecord, uint8_t& byMode);
Bytes BuildAlarmInputConfig(const std::string& strName, bool bEnabled);

struct SStreamListEntry {
  std::string strStreamId;
  bool bEnabled = false;
  uint8_t bySourceType = 0;
};

Bytes BuildStreamIdList(const std::vector<SStreamListEntry>& vecEntries);

}  // namespace transim
