#pragma once
// Decoding of answer payloads into the caller's buffers. Each function takes the payload
// as untrusted bytes, checks it completely before writing anything, and answers
// DNK_NOERROR or the error number to report (DNK_PROTOCOL_ERROR for a malformed payload,
// DNK_BUFFER_TOO_SMALL when the data does not fit the caller's buffer).

#include <cstdint>

#include "ByteOrder.h"

namespace DevNetKit::wire {

uint32_t ParseHelloAnswer(SByteSpan struPayload, uint8_t* pNonce /* kNonceSize */);
uint32_t ParseLoginAnswer(SByteSpan struPayload, void* pDeviceInfo /* kDeviceInfoSize */);

// dwCount: the request's entry count (kCountAll for a list read). pStatusList (may be
// null) receives dwCount uint32 values.
uint32_t ParseGetDeviceConfigAnswer(SByteSpan struPayload, uint32_t dwCount, void* pStatusList,
                                    void* pOutBuffer, uint32_t dwOutBufferSize);
uint32_t ParseSetDeviceConfigAnswer(SByteSpan struPayload, uint32_t dwCount, void* pStatusList);
uint32_t ParseGetConfigAnswer(SByteSpan struPayload, void* pOutBuffer, uint32_t dwOutBufferSize,
                              uint32_t* pdwBytesReturned);
// A SET_CONFIG answer carries nothing: any payload is malformed.
uint32_t ParseSetConfigAnswer(SByteSpan struPayload);

// pszAddress receives the text and a NUL (at most kMaxAddressLength + 1 bytes).
uint32_t ParseResolveAnswer(SByteSpan struPayload, char* pszAddress, uint32_t* pdwPort);
uint32_t ParseAlarmSetupAnswer(SByteSpan struPayload, uint32_t& dwChannelNo);
uint32_t ParseAlarmEvent(SByteSpan struPayload, uint32_t& dwAlarmInputNo, uint32_t& dwState);

}  // namespace DevNetKit::wire
