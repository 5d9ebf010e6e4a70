/*
 * Decodes answer payloads into caller outputs. Fixed-size answers go through ParseFixed.
 * Structured ones chain CByteReader reads, and a failed read keeps the reader failed, so one
 * combined condition plus AtEnd covers the whole layout. The two device-config answers share
 * ReadStatusArray and CopyStatuses. They copy out only after both the payload and the caller's
 * buffer pass.
 */
#include "AnswerParser.h"

#include <cstring>

#include "ByteReader.h"
#include "DevNetKit/DevNetKit.h"
#include "WireLayout.h"

namespace DevNetKit::wire {
namespace {

// Only an exact size is accepted: a 31- or 33-byte hello payload against kNonceSize 32 is an
// error, never a partial copy.
uint32_t ParseFixed(SByteSpan struPayload, size_t nSize, void* pOut) {
  if (struPayload.pData == nullptr || struPayload.nSize != nSize) return DNK_PROTOCOL_ERROR;
  std::memcpy(pOut, struPayload.pData, nSize);
  return DNK_NOERROR;
}

// Reads "uint32 count, count x uint32" and checks the count against the request's.
bool ReadStatusArray(CByteReader& reader, uint32_t dwExpected, const uint8_t*& pStatuses) {
  uint32_t dwCount = 0;
  if (!reader.ReadU32(dwCount) || dwCount != dwExpected) return false;
  // Casting to size_t keeps count times 4 from wrapping; the statuses are only pointed at here.
  return reader.ReadSpan(static_cast<size_t>(dwCount) * 4u, pStatuses);
}

// Each little-endian status is stored in host order with memcpy, so pStatusList needs no
// alignment.
void CopyStatuses(const uint8_t* pStatuses, uint32_t dwCount, void* pStatusList) {
  if (pStatusList == nullptr) return;
  auto* pOut = static_cast<uint8_t*>(pStatusList);
  for (uint32_t i = 0; i < dwCount; ++i) {
    const uint32_t dwStatus = LoadU32(pStatuses + 4u * i);
    std::memcpy(pOut + 4u * i, &dwStatus, sizeof(dwStatus));
  }
}

}  // namespace

uint32_t ParseHelloAnswer(SByteSpan struPayload, uint8_t* pNonce) {
  return ParseFixed(struPayload, kNonceSize, pNonce);
}

uint32_t ParseLoginAnswer(SByteSpan struPayload, void* pDeviceInfo) {
  return ParseFixed(struPayload, kDeviceInfoSize, pDeviceInfo);
}

uint32_t ParseGetDeviceConfigAnswer(SByteSpan struPayload, uint32_t dwCount, void* pStatusList,
                                    void* pOutBuffer, uint32_t dwOutBufferSize) {
  CByteReader reader(struPayload.pData, struPayload.nSize);
  // A list read expects an empty status array: the payload is then count 0, data length, data.
  const uint32_t dwStatusCount = dwCount == kCountAll ? 0 : dwCount;
  const uint8_t* pStatuses = nullptr;
  uint32_t dwDataLength = 0;
  const uint8_t* pData = nullptr;
  // With dwCount 3 and 10 data bytes the payload must be exactly 4 + 12 + 4 + 10 = 30 bytes.
  if (!ReadStatusArray(reader, dwStatusCount, pStatuses) || !reader.ReadU32(dwDataLength) ||
      !reader.ReadSpan(dwDataLength, pData) || !reader.AtEnd()) {
    return DNK_PROTOCOL_ERROR;
  }
  // Checked after the structure, so a well-formed oversized answer reads as DNK_BUFFER_TOO_SMALL
  // and neither output is written.
  if (dwDataLength > dwOutBufferSize || (dwDataLength != 0 && pOutBuffer == nullptr)) {
    return DNK_BUFFER_TOO_SMALL;
  }
  CopyStatuses(pStatuses, dwStatusCount, pStatusList);
  if (dwDataLength != 0) std::memcpy(pOutBuffer, pData, dwDataLength);
  return DNK_NOERROR;
}

uint32_t ParseSetDeviceConfigAnswer(SByteSpan struPayload, uint32_t dwCount, void* pStatusList) {
  CByteReader reader(struPayload.pData, struPayload.nSize);
  const uint8_t* pStatuses = nullptr;
  if (!ReadStatusArray(reader, dwCount, pStatuses) || !reader.AtEnd()) return DNK_PROTOCOL_ERROR;
  CopyStatuses(pStatuses, dwCount, pStatusList);
  return DNK_NOERROR;
}

uint32_t ParseGetConfigAnswer(SByteSpan struPayload, void* pOutBuffer, uint32_t dwOutBufferSize,
                              uint32_t* pdwBytesReturned) {
  // The whole payload is the data, with no inner layout.
  if (struPayload.nSize > dwOutBufferSize) return DNK_BUFFER_TOO_SMALL;
  if (struPayload.nSize != 0) {
    if (pOutBuffer == nullptr || struPayload.pData == nullptr) return DNK_BUFFER_TOO_SMALL;
    std::memcpy(pOutBuffer, struPayload.pData, struPayload.nSize);
  }
  // Written only on success; an empty payload reports 0.
  if (pdwBytesReturned != nullptr) *pdwBytesReturned = static_cast<uint32_t>(struPayload.nSize);
  return DNK_NOERROR;
}

uint32_t ParseSetConfigAnswer(SByteSpan struPayload) {
  return struPayload.nSize == 0 ? DNK_NOERROR : DNK_PROTOCOL_ERROR;
}

uint32_t ParseResolveAnswer(SByteSpan struPayload, char* pszAddress, uint32_t* pdwPort) {
  CByteReader reader(struPayload.pData, struPayload.nSize);
  uint32_t dwLength = 0;
  const uint8_t* pText = nullptr;
  uint16_t wPort = 0;
  uint16_t wReserved = 0;
  if (!reader.ReadU32(dwLength) || dwLength == 0 || dwLength > kMaxAddressLength ||
      !reader.ReadSpan(dwLength, pText) || !reader.ReadU16(wPort) || !reader.ReadU16(wReserved) ||
      !reader.AtEnd()) {
    return DNK_PROTOCOL_ERROR;
  }
  // The address is used as text: an embedded NUL would silently cut it.
  if (std::memchr(pText, 0, dwLength) != nullptr) return DNK_PROTOCOL_ERROR;
  std::memcpy(pszAddress, pText, dwLength);
  pszAddress[dwLength] = '\0';
  if (pdwPort != nullptr) *pdwPort = wPort;
  return DNK_NOERROR;
}

uint32_t ParseAlarmSetupAnswer(SByteSpan struPayload, uint32_t& dwChannelNo) {
  CByteReader reader(struPayload.pData, struPayload.nSize);
  if (!reader.ReadU32(dwChannelNo) || !reader.AtEnd()) return DNK_PROTOCOL_ERROR;
  return DNK_NOERROR;
}

uint32_t ParseAlarmEvent(SByteSpan struPayload, uint32_t& dwAlarmInputNo, uint32_t& dwState) {
  CByteReader reader(struPayload.pData, struPayload.nSize);
  uint32_t dwInput = 0;
  uint32_t dwValue = 0;
  // Outputs are assigned only after AtEnd confirms exactly 8 bytes, so a malformed event leaves
  // them untouched.
  if (!reader.ReadU32(dwInput) || !reader.ReadU32(dwValue) || !reader.AtEnd()) {
    return DNK_PROTOCOL_ERROR;
  }
  dwAlarmInputNo = dwInput;
  dwState = dwValue;
  return DNK_NOERROR;
}

}  // namespace DevNetKit::wire
