/*
 * Reads and writes the 16-byte little-endian header before every discovery payload; the decoded
 * payload is a span into the caller's bytes, so that buffer must outlive struOut.
 */
#include "DatagramCodec.h"

#include "ByteIo.h"

namespace Dsco::wire {

bool DecodeDatagram(SByteSpan struBytes, SDatagram& struOut) {
  if (struBytes.pData == nullptr || struBytes.nSize < kHeaderSize ||
      struBytes.nSize > kMaxDatagram) {
    return false;
  }
  // The reader is bounded to the header; with nSize at least kHeaderSize every read succeeds, and
  // since a failure sticks, checking the last read covers them all.
  CByteReader reader(struBytes.pData, kHeaderSize);
  SHeader& struHeader = struOut.struHeader;
  reader.ReadBytes(struHeader.abyMagic, sizeof(struHeader.abyMagic));
  reader.ReadU8(struHeader.byVersion);
  reader.ReadU8(struHeader.byType);
  reader.ReadU16(struHeader.wPayloadLength);
  reader.ReadU32(struHeader.dwSequence);
  if (!reader.ReadU32(struHeader.dwStatus)) return false;
  for (size_t i = 0; i < sizeof(kMagic); ++i) {
    if (struHeader.abyMagic[i] != kMagic[i]) return false;
  }
  if (struHeader.byVersion != kVersion) return false;
  if (struHeader.wPayloadLength != struBytes.nSize - kHeaderSize) return false;
  struOut.struPayload = SByteSpan{struBytes.pData + kHeaderSize, struHeader.wPayloadLength};
  return true;
}

std::vector<uint8_t> EncodeDatagram(uint8_t byType, uint32_t dwSequence, uint32_t dwStatus,
                                    const std::vector<uint8_t>& vecPayload) {
  std::vector<uint8_t> vecOut;
  // Payloads above 1008 bytes (1024 minus the header) give an empty vector, which also keeps the
  // size within the uint16 length field.
  if (vecPayload.size() > kMaxPayload) return vecOut;
  vecOut.reserve(kHeaderSize + vecPayload.size());
  PutBytes(vecOut, kMagic, sizeof(kMagic));
  vecOut.push_back(kVersion);
  vecOut.push_back(byType);
  PutU16(vecOut, static_cast<uint16_t>(vecPayload.size()));
  PutU32(vecOut, dwSequence);
  PutU32(vecOut, dwStatus);
  PutBytes(vecOut, vecPayload.data(), vecPayload.size());
  return vecOut;
}

}  // namespace Dsco::wire
