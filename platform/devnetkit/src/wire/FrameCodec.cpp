/*
 * Encodes the fixed 24-byte frame header field by field through the little-endian helpers, decodes
 * it at the offsets SWireHeader pins down, and matches an answer to its request. EncodeFrame wraps
 * EncodeFrameHeader and supplies the length. A receiver runs DecodeFrameHeader, then
 * CheckAnswerHeader with the command and sequence it sent.
 */
#include "FrameCodec.h"

#include <cstring>

#include "DevNetKit/DevNetKit.h"

namespace DevNetKit::wire {

std::array<uint8_t, kHeaderSize> EncodeFrameHeader(const SFrameHeader& struHeader) {
  std::vector<uint8_t> vecBytes;
  vecBytes.reserve(kHeaderSize);
  AppendBytes(vecBytes, kMagic, sizeof(kMagic));
  AppendU16(vecBytes, kVersion);
  AppendU16(vecBytes, struHeader.wCommand);
  AppendU32(vecBytes, struHeader.dwSequence);
  AppendU32(vecBytes, struHeader.dwSession);
  AppendU32(vecBytes, struHeader.dwStatus);
  AppendU32(vecBytes, struHeader.dwPayloadLength);
  std::array<uint8_t, kHeaderSize> arrHeader{};
  // The appends total 4 + 2 + 2 + 4 × 4 = 24 bytes, exactly kHeaderSize, as this copy assumes.
  std::memcpy(arrHeader.data(), vecBytes.data(), kHeaderSize);
  return arrHeader;
}

std::vector<uint8_t> EncodeFrame(SFrameHeader struHeader, const std::vector<uint8_t>& vecPayload) {
  // The header is a by-value copy, so the caller's length field is left alone.
  struHeader.dwPayloadLength = static_cast<uint32_t>(vecPayload.size());
  const auto arrHeader = EncodeFrameHeader(struHeader);
  std::vector<uint8_t> vecFrame(kHeaderSize + vecPayload.size());
  std::memcpy(vecFrame.data(), arrHeader.data(), kHeaderSize);
  if (!vecPayload.empty()) {
    std::memcpy(vecFrame.data() + kHeaderSize, vecPayload.data(), vecPayload.size());
  }
  return vecFrame;
}

uint32_t DecodeFrameHeader(SByteSpan struBytes, SFrameHeader& struHeader) {
  if (struBytes.pData == nullptr || struBytes.nSize < kHeaderSize) return DNK_PROTOCOL_ERROR;
  const uint8_t* p = struBytes.pData;
  if (std::memcmp(p + offsetof(SWireHeader, byMagic), kMagic, sizeof(kMagic)) != 0) {
    return DNK_PROTOCOL_ERROR;
  }
  if (LoadU16(p + offsetof(SWireHeader, wVersion)) != kVersion) return DNK_PROTOCOL_ERROR;
  const uint32_t dwLength = LoadU32(p + offsetof(SWireHeader, dwPayloadLength));
  // Rejected before any output is stored, so a stored length is at most 4 MiB.
  if (dwLength > kMaxPayload) return DNK_PROTOCOL_ERROR;
  struHeader.wCommand = LoadU16(p + offsetof(SWireHeader, wCommand));
  struHeader.dwSequence = LoadU32(p + offsetof(SWireHeader, dwSequence));
  struHeader.dwSession = LoadU32(p + offsetof(SWireHeader, dwSession));
  struHeader.dwStatus = LoadU32(p + offsetof(SWireHeader, dwStatus));
  struHeader.dwPayloadLength = dwLength;
  return DNK_NOERROR;
}

uint32_t CheckAnswerHeader(const SFrameHeader& struAnswer, uint16_t wRequestCommand,
                           uint32_t dwRequestSequence) {
  // For kCmdLogin (0x0002) the answer must carry 0x8002; the session field is not compared.
  if (struAnswer.wCommand != (wRequestCommand | kAnswerBit)) return DNK_PROTOCOL_ERROR;
  if (struAnswer.dwSequence != dwRequestSequence) return DNK_PROTOCOL_ERROR;
  return struAnswer.dwStatus;
}

}  // namespace DevNetKit::wire
