#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "NameWidths.h"

namespace TranscoderDevicePlugin {

// A stored stream-ID row: one camera stream imported into a transcoder.
struct StreamIDInfo {
  int32_t ID = -1;
  int32_t TranscoderDeviceID = -1;
  int32_t CameraID = -1;
  int32_t StreamIDIndex = 1;
  char StreamIDName[kStreamIDNameBytes + 1] = {};
  char StreamID[32] = {};  // a stream ID of 32 characters fills it, unterminated

  StreamIDInfo() = default;
  // Texts are cut to their widths (the name keeps its terminator, the stream ID need not).
  StreamIDInfo(int32_t iID, int32_t iTranscoderDeviceID, int32_t iCameraID, int32_t iStreamIDIndex,
               const std::string& strStreamIDName, const std::string& strStreamID);
};

static_assert(offsetof(StreamIDInfo, ID) == 0, "StreamIDInfo layout");
static_assert(offsetof(StreamIDInfo, TranscoderDeviceID) == 4, "StreamIDInfo layout");
static_assert(offsetof(StreamIDInfo, CameraID) == 8, "StreamIDInfo layout");
static_assert(offsetof(StreamIDInfo, StreamIDIndex) == 12, "StreamIDInfo layout");
static_assert(offsetof(StreamIDInfo, StreamIDName) == 16, "StreamIDInfo layout");
static_assert(offsetof(StreamIDInfo, StreamID) == 116, "StreamIDInfo layout");
static_assert(sizeof(StreamIDInfo) == 148, "StreamIDInfo layout");

}  // namespace TranscoderDevicePlugin
