/*
 * A stored AlarmInput row with a fixed layout: the name is a 64-byte buffer inside the struct. The
 * asserts pin each offset and the 84-byte size, so a change to field order or to the buffer length
 * fails to compile.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace TranscoderDevicePlugin {

// A stored alarm input of a device.
struct AlarmInputInfo {
  int32_t ID = -1;
  int32_t TranscoderDeviceID = -1;
  // Zero-filled, so a record built by default has an empty, terminated name.
  char Name[64] = {};
  int32_t AlarmInputType = 0;
  int32_t AlarmInputNo = -1;
  int32_t RelatedChanNo = -1;

  AlarmInputInfo() = default;
  // The name is cut to 63 characters.
  AlarmInputInfo(int32_t iID, int32_t iTranscoderDeviceID, const std::string& strName,
                 int32_t iAlarmInputType, int32_t iAlarmInputNo, int32_t iRelatedChanNo);
};

static_assert(offsetof(AlarmInputInfo, ID) == 0, "AlarmInputInfo layout");
static_assert(offsetof(AlarmInputInfo, TranscoderDeviceID) == 4, "AlarmInputInfo layout");
static_assert(offsetof(AlarmInputInfo, Name) == 8, "AlarmInputInfo layout");
// 8 + 64 = 72: the name buffer runs straight into AlarmInputType with no padding.
static_assert(offsetof(AlarmInputInfo, AlarmInputType) == 72, "AlarmInputInfo layout");
static_assert(offsetof(AlarmInputInfo, AlarmInputNo) == 76, "AlarmInputInfo layout");
static_assert(offsetof(AlarmInputInfo, RelatedChanNo) == 80, "AlarmInputInfo layout");
static_assert(sizeof(AlarmInputInfo) == 84, "AlarmInputInfo layout");

}  // namespace TranscoderDevicePlugin
