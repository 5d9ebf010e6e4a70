#pragma once
// Fixed byte layouts of the device protocol (docs/protocol.md). The structs document and
// check the offsets; bytes are always read and written field by field in little-endian
// order, never by casting a buffer to a struct.

#include <cstddef>
#include <cstdint>

namespace DevNetKit::wire {

constexpr uint8_t kMagic[4] = {'V', 'D', 'N', 'K'};
constexpr uint16_t kVersion = 1;
constexpr uint32_t kMaxPayload = 4u * 1024u * 1024u;
constexpr uint16_t kAnswerBit = 0x8000;
constexpr size_t kNonceSize = 32;
constexpr size_t kProofSize = 32;
constexpr size_t kMaxUserNameLength = 32;
constexpr size_t kMaxResolveKeyLength = 64;
constexpr size_t kMaxAddressLength = 64;
constexpr size_t kDeviceInfoSize = 80;
constexpr size_t kAlarmSetupRecordSize = 20;
constexpr uint32_t kCountAll = 0xFFFFFFFFu;

enum ECommand : uint16_t {
  kCmdHello = 0x0001,
  kCmdLogin = 0x0002,
  kCmdLogout = 0x0003,
  kCmdGetDeviceConfig = 0x0010,
  kCmdSetDeviceConfig = 0x0011,
  kCmdGetConfig = 0x0012,
  kCmdSetConfig = 0x0013,
  kCmdAlarmSetup = 0x0020,
  kCmdAlarmEvent = 0x0021,
  kCmdAlarmClose = 0x0022,
  kCmdResolve = 0x0030,
};

struct SWireHeader {
  uint8_t byMagic[4];
  uint16_t wVersion;
  uint16_t wCommand;
  uint32_t dwSequence;
  uint32_t dwSession;
  uint32_t dwStatus;
  uint32_t dwPayloadLength;
};
static_assert(sizeof(SWireHeader) == 24);
static_assert(offsetof(SWireHeader, wVersion) == 4);
static_assert(offsetof(SWireHeader, wCommand) == 6);
static_assert(offsetof(SWireHeader, dwSequence) == 8);
static_assert(offsetof(SWireHeader, dwSession) == 12);
static_assert(offsetof(SWireHeader, dwStatus) == 16);
static_assert(offsetof(SWireHeader, dwPayloadLength) == 20);
constexpr size_t kHeaderSize = sizeof(SWireHeader);

// Fixed head of a GET_DEVICE_CONFIG request; the condition array follows.
struct SGetDeviceConfigHead {
  uint32_t dwConfigCommand;
  uint32_t dwCount;
  uint32_t dwConditionSize;
  uint32_t dwOutBufferSize;
};
static_assert(sizeof(SGetDeviceConfigHead) == 16);
static_assert(offsetof(SGetDeviceConfigHead, dwOutBufferSize) == 12);

// Fixed head of a SET_DEVICE_CONFIG request; conditions and data follow.
struct SSetDeviceConfigHead {
  uint32_t dwConfigCommand;
  uint32_t dwCount;
  uint32_t dwConditionSize;
  uint32_t dwDataSize;
};
static_assert(sizeof(SSetDeviceConfigHead) == 16);
static_assert(offsetof(SSetDeviceConfigHead, dwDataSize) == 12);

struct SGetConfigRequest {
  uint32_t dwConfigCommand;
  int32_t lChannel;
  uint32_t dwOutBufferSize;
};
static_assert(sizeof(SGetConfigRequest) == 12);
static_assert(offsetof(SGetConfigRequest, lChannel) == 4);

// Head of a SET_CONFIG request; the configuration record follows.
struct SSetConfigHead {
  uint32_t dwConfigCommand;
  int32_t lChannel;
  uint32_t dwDataSize;
};
static_assert(sizeof(SSetConfigHead) == 12);
static_assert(offsetof(SSetConfigHead, lChannel) == 4);
static_assert(offsetof(SSetConfigHead, dwDataSize) == 8);

struct SAlarmSetupRequest {
  uint8_t byProof[kProofSize];
  uint8_t bySetupRecord[kAlarmSetupRecordSize];
};
static_assert(sizeof(SAlarmSetupRequest) == 52);
static_assert(offsetof(SAlarmSetupRequest, bySetupRecord) == 32);

struct SAlarmEvent {
  uint32_t dwAlarmInputNo;
  uint32_t dwState;
};
static_assert(sizeof(SAlarmEvent) == 8);
static_assert(offsetof(SAlarmEvent, dwState) == 4);

}  // namespace DevNetKit::wire
