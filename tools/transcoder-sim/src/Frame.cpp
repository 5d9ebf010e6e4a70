/*
 * Builds and checks the fixed 24-byte header that comes before every message payload. DecodeHeader
 * validates a received header field by field, and EncodeFrame writes the same HeaderOffset layout
 * to produce a complete frame with the payload appended.
 */
#include "Frame.h"

#include <cstring>

namespace transim {

namespace {
constexpr uint8_t kMagicBytes[4] = {'V', 'D', 'N', 'K'};
}

EHeaderCheck DecodeHeader(const uint8_t* pHeader, SFrameHeader& header) {
  // The magic is compared before any field is read, so a stream that does not carry it fails as
  // BadMagic and header is left untouched.
  if (std::memcmp(pHeader + HeaderOffset::kMagic, kMagicBytes, sizeof(kMagicBytes)) != 0) {
    return EHeaderCheck::BadMagic;
  }
  header.wVersion = ReadU16(pHeader + HeaderOffset::kVersion);
  header.wCommand = ReadU16(pHeader + HeaderOffset::kCommand);
  header.dwSequence = ReadU32(pHeader + HeaderOffset::kSequence);
  header.dwSession = ReadU32(pHeader + HeaderOffset::kSession);
  header.dwStatus = ReadU32(pHeader + HeaderOffset::kStatus);
  header.dwPayloadLength = ReadU32(pHeader + HeaderOffset::kPayloadLength);
  // All fields are stored before the version and length checks, so on BadVersion or Oversized the
  // caller still holds the decoded values.
  if (header.wVersion != kProtocolVersion) {
    return EHeaderCheck::BadVersion;
  }
  if (header.dwPayloadLength > kMaxPayload) {
    return EHeaderCheck::Oversized;
  }
  return EHeaderCheck::Ok;
}

Bytes EncodeFrame(uint16_t wCommand, uint32_t dwSequence, uint32_t dwSession, uint32_t dwStatus,
                  const Bytes& vecPayload) {
  // The buffer is zero-filled, so bytes not written below stay zero, and the frame is kHeaderSize
  // plus the payload size, e.g. 24 + 10 = 34 bytes.
  Bytes vecFrame(kHeaderSize + vecPayload.size(), 0);
  std::memcpy(vecFrame.data() + HeaderOffset::kMagic, kMagicBytes, sizeof(kMagicBytes));
  WriteU16(vecFrame.data() + HeaderOffset::kVersion, kProtocolVersion);
  WriteU16(vecFrame.data() + HeaderOffset::kCommand, wCommand);
  WriteU32(vecFrame.data() + HeaderOffset::kSequence, dwSequence);
  WriteU32(vecFrame.data() + HeaderOffset::kSession, dwSession);
  WriteU32(vecFrame.data() + HeaderOffset::kStatus, dwStatus);
  WriteU32(vecFrame.data() + HeaderOffset::kPayloadLength,
           static_cast<uint32_t>(vecPayload.size()));
  // The copy is skipped for an empty payload, whose data() may be null.
  if (!vecPayload.empty()) {
    std::memcpy(vecFrame.data() + kHeaderSize, vecPayload.data(), vecPayload.size());
  }
  return vecFrame;
}

}  // namespace transim
