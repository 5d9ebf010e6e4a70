#pragma once
// Records of a device login: the settings a login needs and the result it fills.
// Plain values; copied across threads (login task -> hub -> device on the GUI thread).

#include <vorlan/Types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace TranscoderDevicePlugin {

// How a device is reached (the LoginMode column of the device table).
enum : int32_t {
  kLoginModeAddress = 0,    // "IP/Domain": direct login to LoginAddress:LoginPort
  kLoginModeIPServer = 2,   // "IP Server": ask the IP server at LoginAddress:LoginPort first
  kLoginModeIPServer2 = 3,  // handled exactly like kLoginModeIPServer
};

// A device's login settings. The host's camera records carry the same layout for the
// devices that own the cameras, so both are one type.
using TranscoderDeviceLoginInfo = vorlan::DeviceLoginInfo;

// One stream ID found on the device: 32 bytes of text, not terminated when 32 long.
struct StreamIDLoginEntry {
  char szStreamID[32];
  uint8_t byReserved;
  uint8_t byValid;
};
static_assert(sizeof(StreamIDLoginEntry) == 34, "StreamIDLoginEntry layout");
static_assert(offsetof(StreamIDLoginEntry, byReserved) == 32, "StreamIDLoginEntry layout");
static_assert(offsetof(StreamIDLoginEntry, byValid) == 33, "StreamIDLoginEntry layout");

// Makes the entry (strStreamID cut to 32 bytes, 0, 1).
StreamIDLoginEntry MakeStreamIDLoginEntry(const std::string& strStreamID);
// The entry's text: at most 32 bytes, up to the first NUL.
std::string StreamIDOf(const StreamIDLoginEntry& struEntry);

struct AlarmInputLoginEntry {
  int32_t iAlarmInputIndex;  // 0-based
  int32_t iAlarmInputType;   // 0 for the device's own inputs
  uint8_t byValid;           // 1
  int32_t iValue;            // -1
};
static_assert(offsetof(AlarmInputLoginEntry, iAlarmInputType) == 4, "AlarmInputLoginEntry layout");
static_assert(offsetof(AlarmInputLoginEntry, byValid) == 8, "AlarmInputLoginEntry layout");
static_assert(offsetof(AlarmInputLoginEntry, iValue) == 12, "AlarmInputLoginEntry layout");
static_assert(sizeof(AlarmInputLoginEntry) == 16, "AlarmInputLoginEntry layout");

// The result of one login; the initial values are those of a record no login touched.
struct DeviceLoginData {
  int32_t lUserID = -1;      // SDK login handle; -1 unless logged in to a transcoder
  int32_t nDeviceType = -1;  // device type word (zero-extended)
  std::string strSerialNo;
  std::vector<StreamIDLoginEntry> vecStreamID;
  std::vector<AlarmInputLoginEntry> vecAlarmInput;
  std::vector<AlarmInputLoginEntry> vecExtAlarmInput;  // never filled by a login
  std::string strLoginIP;                              // where the login went
  uint16_t wLoginPort = 0;                             // LoginPort of the settings, in every mode
  int32_t nErrorModule = 0;                            // 0 plug-in, 1 device SDK, 6 name resolution
  int32_t nErrorCode = 0;
  uint8_t byCapabilityA = 0;  // device information byte 65
  uint8_t byCapabilityB = 0;  // device information byte 61
  // Whether vecStreamID is the device's list. A login whose list could not be read
  // (refused, garbled, timed out) still logs in, but its empty list says nothing about
  // which stream IDs the device holds; nStreamIDListError keeps the SDK's reason (0 when
  // the list did not fit its bytes).
  bool bStreamIDListRead = false;
  int32_t nStreamIDListError = 0;
  // The work mode the device answered (0 decoding, 1 encoding, 2 transcoding); -1 when it
  // could not be read, which does not fail the login.
  int32_t nWorkMode = -1;
};

}  // namespace TranscoderDevicePlugin
