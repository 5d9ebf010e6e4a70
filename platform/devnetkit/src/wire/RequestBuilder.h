/*
 * Declares one builder per request that carries a payload. Each returns a new vector holding only
 * the payload, without the frame header, with integers in little-endian order.
 */
#pragma once
// Payloads of the client's requests. Sizes are the caller's to check; builders only lay out.

#include <cstdint>
#include <string>
#include <vector>

#include "WireLayout.h"

namespace DevNetKit::wire {

// pProof is read for kProofSize bytes.
std::vector<uint8_t> BuildLoginPayload(const std::string& strUserName, const uint8_t* pProof);
std::vector<uint8_t> BuildGetDeviceConfigPayload(uint32_t dwConfigCommand, uint32_t dwCount,
                                                 const void* pCondition, uint32_t dwConditionSize,
                                                 uint32_t dwOutBufferSize);
std::vector<uint8_t> BuildSetConfigPayload(uint32_t dwConfigCommand, int32_t lChannel,
                                           const void* pData, uint32_t dwDataSize);
std::vector<uint8_t> BuildSetDeviceConfigPayload(uint32_t dwConfigCommand, uint32_t dwCount,
                                                 const void* pCondition, uint32_t dwConditionSize,
                                                 const void* pData, uint32_t dwDataSize);
std::vector<uint8_t> BuildGetConfigPayload(uint32_t dwConfigCommand, int32_t lChannel,
                                           uint32_t dwOutBufferSize);
// pProof and pSetupRecord are read for kProofSize and kAlarmSetupRecordSize bytes.
std::vector<uint8_t> BuildAlarmSetupPayload(const uint8_t* pProof, const void* pSetupRecord);
// Each length is written before its bytes, and the pointer is read for exactly that length.
std::vector<uint8_t> BuildResolvePayload(const uint8_t* pSerialNumber, uint32_t dwSerialLength,
                                         const uint8_t* pDeviceName, uint32_t dwNameLength);

}  // namespace DevNetKit::wire
