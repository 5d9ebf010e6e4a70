/*
 * Lays out each request payload as little-endian uint32 fields followed by variable bytes, in the
 * order the WireLayout head structs describe. AppendBytes skips zero-length input, so a null
 * pointer with a zero size adds nothing.
 */
#include "RequestBuilder.h"

#include "ByteOrder.h"

namespace DevNetKit::wire {

std::vector<uint8_t> BuildLoginPayload(const std::string& strUserName, const uint8_t* pProof) {
  std::vector<uint8_t> vecPayload;
  // Name length prefix, name, then the fixed 32-byte proof: "admin" gives 4 + 5 + 32 = 41 bytes.
  AppendU32(vecPayload, static_cast<uint32_t>(strUserName.size()));
  AppendBytes(vecPayload, strUserName.data(), strUserName.size());
  AppendBytes(vecPayload, pProof, kProofSize);
  return vecPayload;
}

std::vector<uint8_t> BuildGetDeviceConfigPayload(uint32_t dwConfigCommand, uint32_t dwCount,
                                                 const void* pCondition, uint32_t dwConditionSize,
                                                 uint32_t dwOutBufferSize) {
  std::vector<uint8_t> vecPayload;
  // Reserves the 16-byte head plus the conditions so the appends below do not reallocate.
  vecPayload.reserve(sizeof(SGetDeviceConfigHead) + dwConditionSize);
  AppendU32(vecPayload, dwConfigCommand);
  AppendU32(vecPayload, dwCount);
  AppendU32(vecPayload, dwConditionSize);
  // Tells the device how much answer data the caller's buffer holds.
  AppendU32(vecPayload, dwOutBufferSize);
  AppendBytes(vecPayload, pCondition, dwConditionSize);
  return vecPayload;
}

std::vector<uint8_t> BuildSetDeviceConfigPayload(uint32_t dwConfigCommand, uint32_t dwCount,
                                                 const void* pCondition, uint32_t dwConditionSize,
                                                 const void* pData, uint32_t dwDataSize) {
  std::vector<uint8_t> vecPayload;
  vecPayload.reserve(sizeof(SSetDeviceConfigHead) + dwConditionSize + dwDataSize);
  AppendU32(vecPayload, dwConfigCommand);
  AppendU32(vecPayload, dwCount);
  AppendU32(vecPayload, dwConditionSize);
  AppendU32(vecPayload, dwDataSize);
  // Conditions precede data; both sizes sit in the head, so the receiver can split them.
  AppendBytes(vecPayload, pCondition, dwConditionSize);
  AppendBytes(vecPayload, pData, dwDataSize);
  return vecPayload;
}

std::vector<uint8_t> BuildGetConfigPayload(uint32_t dwConfigCommand, int32_t lChannel,
                                           uint32_t dwOutBufferSize) {
  std::vector<uint8_t> vecPayload;
  AppendU32(vecPayload, dwConfigCommand);
  // The channel is sent as its two's-complement bits, so -1 goes out as FF FF FF FF.
  AppendU32(vecPayload, static_cast<uint32_t>(lChannel));
  AppendU32(vecPayload, dwOutBufferSize);
  return vecPayload;
}

std::vector<uint8_t> BuildSetConfigPayload(uint32_t dwConfigCommand, int32_t lChannel,
                                           const void* pData, uint32_t dwDataSize) {
  std::vector<uint8_t> vecPayload;
  vecPayload.reserve(sizeof(SSetConfigHead) + dwDataSize);
  AppendU32(vecPayload, dwConfigCommand);
  AppendU32(vecPayload, static_cast<uint32_t>(lChannel));
  AppendU32(vecPayload, dwDataSize);
  AppendBytes(vecPayload, pData, dwDataSize);
  return vecPayload;
}

// Always 52 bytes: the 32-byte proof then the 20-byte setup record, matching SAlarmSetupRequest.
std::vector<uint8_t> BuildAlarmSetupPayload(const uint8_t* pProof, const void* pSetupRecord) {
  std::vector<uint8_t> vecPayload;
  AppendBytes(vecPayload, pProof, kProofSize);
  AppendBytes(vecPayload, pSetupRecord, kAlarmSetupRecordSize);
  return vecPayload;
}

std::vector<uint8_t> BuildResolvePayload(const uint8_t* pSerialNumber, uint32_t dwSerialLength,
                                         const uint8_t* pDeviceName, uint32_t dwNameLength) {
  std::vector<uint8_t> vecPayload;
  // Two length-prefixed fields; a 9-byte serial and an empty name give 4 + 9 + 4 = 17 bytes.
  AppendU32(vecPayload, dwSerialLength);
  AppendBytes(vecPayload, pSerialNumber, dwSerialLength);
  AppendU32(vecPayload, dwNameLength);
  AppendBytes(vecPayload, pDeviceName, dwNameLength);
  return vecPayload;
}

}  // namespace DevNetKit::wire
