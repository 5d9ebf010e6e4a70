#pragma once
// The per-stream records of the configuration commands, read and written at their
// documented offsets: stream-ID condition (72), stream source (304), transcoding
// parameters (116).

#include <array>
#include <cstdint>
#include <string>

#include "Capability.h"
#include "WireBytes.h"

namespace transim {

namespace ConditionLayout {
constexpr size_t kSize = 72;
constexpr size_t kSizeField = 0;
constexpr size_t kStreamId = 4;
constexpr size_t kStreamIdWidth = 32;
}  // namespace ConditionLayout

namespace SourceLayout {
constexpr size_t kSize = 304;
constexpr size_t kSizeField = 0;
constexpr size_t kSourceType = 4;
constexpr size_t kEnabled = 8;
// Source type 0: straight from the camera's device.
constexpr size_t kDirectPort = 268;
constexpr size_t kDirectStreamType = 270;
constexpr size_t kDirectProtocol = 276;
// Source type 6: through a stream media server.
constexpr size_t kServerPort = 76;
constexpr size_t kServerStreamType = 179;
constexpr size_t kServerProtocol = 181;
constexpr uint8_t kTypeDirect = 0;
constexpr uint8_t kTypeServer = 6;
}  // namespace SourceLayout

namespace ParamsLayout {
constexpr size_t kSize = 116;
constexpr size_t kSizeField = 0;
constexpr size_t kStreamType = 4;
constexpr size_t kResolution = 5;
constexpr size_t kBitrateType = 6;
constexpr size_t kImageQuality = 7;
constexpr size_t kBitrate = 8;
constexpr size_t kFrameRate = 12;
constexpr size_t kIFrameInterval = 16;
constexpr size_t kFrameType = 18;
constexpr size_t kVideoEncodeType = 20;
constexpr size_t kAudioEncodeType = 21;
constexpr size_t kComplexity = 22;
constexpr size_t kFormatType = 24;
constexpr uint8_t kAutoResolution = 255;
constexpr uint32_t kAutoBitrate = 0xFFFFFFFEu;
constexpr uint32_t kSelfDefinedBit = 0x80000000u;
constexpr uint8_t kAutoVideoEncodeType = 8;
constexpr uint8_t kAutoFormatType = 254;
}  // namespace ParamsLayout

using SourceRecord = std::array<uint8_t, SourceLayout::kSize>;
using ParamsRecord = std::array<uint8_t, ParamsLayout::kSize>;

// The stream ID of a 72-byte condition; 0 when valid, else the entry error (203).
uint32_t ReadCondition(const uint8_t* pCondition, std::string& strStreamId);

bool IsValidStreamId(const std::string& strStreamId);

SourceRecord EmptySource();
bool IsEmptySource(const uint8_t* pSource);
// Checks a non-empty source record: 0 when acceptable, else 205, 206 or 204.
uint32_t CheckSource(const uint8_t* pSource);

ParamsRecord DefaultParams(const SCapability& capability);
// 0 when every field is within the capability, else 205 or 204.
uint32_t CheckParams(const uint8_t* pParams, const SCapability& capability);

}  // namespace transim
