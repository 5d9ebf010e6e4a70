#pragma once
// The records of a transcoder's stream configuration, byte for byte as the device carries
// them (little-endian). Text fields are 8-bit, NUL-padded, and not terminated when full.

#include <cstddef>
#include <cstdint>

#include "DatabaseSession/NameWidths.h"

namespace TranscoderDevicePlugin {

// Configuration command numbers.
enum : uint32_t {
  kCmdGetStreamSource = 6017,
  kCmdSetStreamSource = 6018,
  kCmdGetTranscodeParams = 9101,
  kCmdSetTranscodeParams = 9102,
  kCmdGetStreamIDList = 9105,
  kCmdGetWorkMode = 9108,
};

constexpr uint32_t kAllEntries = 0xFFFFFFFF;
constexpr int32_t kAllChannels = -1;  // 0xFFFFFFFF as a channel number
constexpr uint32_t kBitrateAuto = 0xFFFFFFFE;
constexpr uint32_t kBitrateSelfDefinedFlag = 0x80000000;
constexpr uint8_t kWorkModeTranscoding = 2;

// Selects one stream ID; an empty stream ID leaves it all zero.
struct StreamIDCondition {
  uint32_t dwSize;  // 72
  char szStreamID[32];
  int32_t iChannel;  // -1
  uint8_t byReserved[32];
};
static_assert(sizeof(StreamIDCondition) == 72, "StreamIDCondition layout");
static_assert(offsetof(StreamIDCondition, szStreamID) == 4, "StreamIDCondition layout");
static_assert(offsetof(StreamIDCondition, iChannel) == 36, "StreamIDCondition layout");
static_assert(offsetof(StreamIDCondition, byReserved) == 40, "StreamIDCondition layout");

enum : uint8_t {
  kSourceTypeDirect = 0,       // from the camera's device
  kSourceTypeStreamServer = 6  // through a stream media server
};

// Source type 0: straight from the camera's device.
struct StreamSourceDirect {
  uint32_t dwSize;  // 304
  uint8_t bySourceType;
  uint8_t byReserved1[3];
  uint8_t byEnable;
  uint8_t byTransportCompanyType;
  uint8_t byChannelZero;
  uint8_t byReserved2;
  char szUserName[32];
  char szPassword[16];
  uint8_t byReserved3[64];
  char szAddress[144];  // one address area; the IPv4 text is its first 16 bytes
  uint16_t wPort;
  uint8_t byStreamType;  // 0 main, 1 sub
  uint8_t byReserved4;
  uint32_t dwChannel;
  uint8_t byTransportProtocol;
  uint8_t byReserved5[27];
};
static_assert(sizeof(StreamSourceDirect) == 304, "StreamSourceDirect layout");
static_assert(offsetof(StreamSourceDirect, bySourceType) == 4, "StreamSourceDirect layout");
static_assert(offsetof(StreamSourceDirect, byEnable) == 8, "StreamSourceDirect layout");
static_assert(offsetof(StreamSourceDirect, byTransportCompanyType) == 9,
              "StreamSourceDirect layout");
static_assert(offsetof(StreamSourceDirect, byChannelZero) == 10, "StreamSourceDirect layout");
static_assert(offsetof(StreamSourceDirect, szUserName) == 12, "StreamSourceDirect layout");
static_assert(offsetof(StreamSourceDirect, szPassword) == 44, "StreamSourceDirect layout");
static_assert(offsetof(StreamSourceDirect, szAddress) == 124, "StreamSourceDirect layout");
static_assert(offsetof(StreamSourceDirect, wPort) == 268, "StreamSourceDirect layout");
static_assert(offsetof(StreamSourceDirect, byStreamType) == 270, "StreamSourceDirect layout");
static_assert(offsetof(StreamSourceDirect, dwChannel) == 272, "StreamSourceDirect layout");
static_assert(offsetof(StreamSourceDirect, byTransportProtocol) == 276,
              "StreamSourceDirect layout");

// Source type 6: through a stream media server.
struct StreamSourceViaServer {
  uint32_t dwSize;  // 304
  uint8_t bySourceType;
  uint8_t byReserved1[3];
  uint8_t byEnable;
  uint8_t byReserved2[3];
  char szServerAddress[64];
  uint16_t wServerPort;
  uint8_t byServerMode;  // 1 when the server's mode value is non-zero
  uint8_t byReserved3[33];
  char szDeviceAddress[64];
  uint16_t wDevicePort;
  uint8_t byChannel;
  uint8_t byStreamType;  // 0 main, 1 sub
  uint8_t byTransportCompanyType;
  uint8_t byTransportProtocol;
  uint8_t byReserved4[2];
  char szUserName[32];
  char szPassword[16];
  uint8_t byReserved5[72];
};
static_assert(sizeof(StreamSourceViaServer) == 304, "StreamSourceViaServer layout");
static_assert(offsetof(StreamSourceViaServer, byEnable) == 8, "StreamSourceViaServer layout");
static_assert(offsetof(StreamSourceViaServer, szServerAddress) == 12,
              "StreamSourceViaServer layout");
static_assert(offsetof(StreamSourceViaServer, wServerPort) == 76, "StreamSourceViaServer layout");
static_assert(offsetof(StreamSourceViaServer, byServerMode) == 78, "StreamSourceViaServer layout");
static_assert(offsetof(StreamSourceViaServer, szDeviceAddress) == 112,
              "StreamSourceViaServer layout");
static_assert(offsetof(StreamSourceViaServer, wDevicePort) == 176, "StreamSourceViaServer layout");
static_assert(offsetof(StreamSourceViaServer, byChannel) == 178, "StreamSourceViaServer layout");
static_assert(offsetof(StreamSourceViaServer, byStreamType) == 179, "StreamSourceViaServer layout");
static_assert(offsetof(StreamSourceViaServer, byTransportCompanyType) == 180,
              "StreamSourceViaServer layout");
static_assert(offsetof(StreamSourceViaServer, byTransportProtocol) == 181,
              "StreamSourceViaServer layout");
static_assert(offsetof(StreamSourceViaServer, szUserName) == 184, "StreamSourceViaServer layout");
static_assert(offsetof(StreamSourceViaServer, szPassword) == 216, "StreamSourceViaServer layout");

// A stream source seen through either layout; bySourceType tells which one holds.
union StreamSource {
  StreamSourceDirect struDirect;
  StreamSourceViaServer struViaServer;
  uint8_t byRaw[304];
};
static_assert(sizeof(StreamSource) == 304, "StreamSource layout");

// The transcoding parameters of one stream ID. Always read from the device, changed and
// written back, so every byte not named here keeps the device's value.
struct TranscodeParams {
  uint32_t dwSize;  // 116, as the device answered
  uint8_t byStreamType;
  uint8_t byResolution;  // 255 = auto
  uint8_t byBitrateType;
  uint8_t byImageQuality;
  uint32_t dwBitrate;  // table index 1-27, kBitrateAuto, or Kbps | kBitrateSelfDefinedFlag
  uint32_t dwFrameRate;
  uint16_t wIFrameInterval;  // 1-400
  uint8_t byFrameType;
  uint8_t byReserved1;
  uint8_t byVideoEncodeType;
  uint8_t byAudioEncodeType;
  uint8_t byVideoEncodeComplexity;
  uint8_t byReserved2;
  uint8_t byFormatType;
  uint8_t byReserved3[91];
};
static_assert(sizeof(TranscodeParams) == 116, "TranscodeParams layout");
static_assert(offsetof(TranscodeParams, byStreamType) == 4, "TranscodeParams layout");
static_assert(offsetof(TranscodeParams, byResolution) == 5, "TranscodeParams layout");
static_assert(offsetof(TranscodeParams, byBitrateType) == 6, "TranscodeParams layout");
static_assert(offsetof(TranscodeParams, byImageQuality) == 7, "TranscodeParams layout");
static_assert(offsetof(TranscodeParams, dwBitrate) == 8, "TranscodeParams layout");
static_assert(offsetof(TranscodeParams, dwFrameRate) == 12, "TranscodeParams layout");
static_assert(offsetof(TranscodeParams, wIFrameInterval) == 16, "TranscodeParams layout");
static_assert(offsetof(TranscodeParams, byFrameType) == 18, "TranscodeParams layout");
static_assert(offsetof(TranscodeParams, byVideoEncodeType) == 20, "TranscodeParams layout");
static_assert(offsetof(TranscodeParams, byAudioEncodeType) == 21, "TranscodeParams layout");
static_assert(offsetof(TranscodeParams, byVideoEncodeComplexity) == 22, "TranscodeParams layout");
static_assert(offsetof(TranscodeParams, byFormatType) == 24, "TranscodeParams layout");

// The answer of the stream-ID list: a count, the entry size, a reserved word, then 380-byte
// entries that each begin with a NUL-terminated stream ID of at most 32 characters.
struct StreamIDListHeader {
  uint32_t dwCount;
  uint32_t dwEntrySize;
  uint8_t byReserved[4];
};
static_assert(sizeof(StreamIDListHeader) == 12, "StreamIDListHeader layout");
static_assert(offsetof(StreamIDListHeader, dwEntrySize) == 4, "StreamIDListHeader layout");
constexpr size_t kStreamIDListEntrySize = 380;
constexpr size_t kMaxStreamIDLength = 32;
constexpr size_t kStreamIDListBufferSize = 2097152;  // 2 MiB, room for about 5500 entries

// The work mode (68 bytes): byte 4 is the mode.
struct WorkModeConfig {
  uint32_t dwSize;
  uint8_t byWorkMode;
  uint8_t byReserved[63];
};
static_assert(sizeof(WorkModeConfig) == 68, "WorkModeConfig layout");
static_assert(offsetof(WorkModeConfig, byWorkMode) == 4, "WorkModeConfig layout");

// The parameters the configuration UI hands to a save, one per stream ID.
struct TranscodeSetting {
  int32_t nResolution = 0;
  int32_t nBitrate = 0;
  int32_t nFormatType = 0;
  int32_t nVideoEncType = 0;
  int32_t nStreamType = 0;  // main 0 / sub 1
  int32_t nProtocol = 0;
  int32_t nStreamServerID = -1;  // -1: take the stream directly from the camera's device
  int32_t nAdvStreamType = 0;
  int32_t nBitrateType = 0;
  int32_t nImageQuality = 0;
  int32_t nFrameRate = 0;
  uint16_t wIFrameInterval = 0;
  int32_t nFrameType = 0;
  int32_t nAudioEncType = 0;
  int32_t nComplexity = 0;
  char szName[kStreamIDNameBytes + 1] = {};  // the source name text the UI shows (local 8-bit)
};

}  // namespace TranscoderDevicePlugin
