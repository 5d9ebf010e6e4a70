/*
 * Builds zero-filled, fixed-size records and request payloads with the Put helpers, and parses
 * answer payloads with GetU32. Each record starts with its own size as a u32 (72, 304 or 68
 * bytes), and every byte a builder doesn't set stays zero. A request is a run of u32 header fields
 * followed by the concatenated conditions and then the records. EntryStatuses and ListedIds stop
 * at the payload's end rather than trust a count, while EntryRecord relies on its caller.
 */
#pragma once
// Configuration records and request payloads for the tests, built at the offsets of
// docs/protocol.md (section 5).

#include <cstring>
#include <string>
#include <vector>

#include "RawProtocolClient.h"

namespace simtest {

constexpr size_t kConditionSize = 72;
constexpr size_t kSourceSize = 304;
constexpr size_t kParamsSize = 116;
constexpr uint32_t kAll = 0xFFFFFFFFu;

inline Bytes Condition(const std::string& strStreamId) {
  Bytes vecRecord(kConditionSize, 0);
  PutU32At(vecRecord.data(), kConditionSize);
  // The ID is cut to 32 bytes and zero-padded. An ID of 32 bytes or more therefore has no NUL
  // inside its field.
  std::memcpy(vecRecord.data() + 4, strStreamId.data(), std::min<size_t>(strStreamId.size(), 32));
  PutU32At(vecRecord.data() + 36, 0xFFFFFFFFu);
  return vecRecord;
}

inline Bytes EmptySource() {
  Bytes vecRecord(kSourceSize, 0);
  PutU32At(vecRecord.data(), kSourceSize);
  return vecRecord;
}

// A source of type 0: straight from a camera's device at 127.0.0.1.
inline Bytes DirectSource(uint16_t wPort = 8000, uint8_t byStreamType = 0, uint8_t byProtocol = 0) {
  // Starting from EmptySource sets the size field and leaves every byte not written below at zero.
  Bytes vecRecord = EmptySource();
  vecRecord[4] = 0;
  vecRecord[8] = 1;
  std::memcpy(vecRecord.data() + 12, "camuser", 7);
  std::memcpy(vecRecord.data() + 124, "127.0.0.1", 9);
  PutU16At(vecRecord.data() + 268, wPort);
  vecRecord[270] = byStreamType;
  PutU32At(vecRecord.data() + 272, 1);
  vecRecord[276] = byProtocol;
  return vecRecord;
}

// A source of type 6: through a stream media server.
inline Bytes ServerSource(uint16_t wServerPort = 554) {
  Bytes vecRecord = EmptySource();
  vecRecord[4] = 6;
  vecRecord[8] = 1;
  std::memcpy(vecRecord.data() + 12, "127.0.0.1", 9);
  PutU16At(vecRecord.data() + 76, wServerPort);
  std::memcpy(vecRecord.data() + 112, "127.0.0.1", 9);
  PutU16At(vecRecord.data() + 176, 8000);
  vecRecord[178] = 2;
  return vecRecord;
}

// The header is the command, the ID count, the condition bytes (count × 72) and the output size,
// followed by one condition per ID. For example, one ID gives 16 + 72 = 88 bytes with 72 in the
// third field.
inline Bytes GetDeviceConfigRequest(uint32_t dwCommand, const std::vector<std::string>& vecIds,
                                    uint32_t dwOutputSize) {
  Bytes vecPayload;
  PutU32(vecPayload, dwCommand);
  PutU32(vecPayload, static_cast<uint32_t>(vecIds.size()));
  PutU32(vecPayload, static_cast<uint32_t>(vecIds.size() * kConditionSize));
  PutU32(vecPayload, dwOutputSize);
  for (const std::string& strId : vecIds) {
    const Bytes vecCondition = Condition(strId);
    vecPayload.insert(vecPayload.end(), vecCondition.begin(), vecCondition.end());
  }
  return vecPayload;
}

// This request carries no conditions: the count field is kAll and the condition length is 0.
inline Bytes StreamIdListRequest(uint32_t dwOutputSize = 2097152) {
  Bytes vecPayload;
  PutU32(vecPayload, 9105);
  PutU32(vecPayload, kAll);
  PutU32(vecPayload, 0);
  PutU32(vecPayload, dwOutputSize);
  return vecPayload;
}

// The header holds the condition count, the condition bytes and the total record bytes, followed
// by all conditions and then all records. One condition with one source gives fields 72 and 304
// and a payload of 16 + 72 + 304 = 392 bytes.
inline Bytes SetDeviceConfigRequest(uint32_t dwCommand, const std::vector<Bytes>& vecConditions,
                                    const std::vector<Bytes>& vecRecords) {
  Bytes vecPayload;
  PutU32(vecPayload, dwCommand);
  PutU32(vecPayload, static_cast<uint32_t>(vecConditions.size()));
  size_t nDataSize = 0;
  for (const Bytes& vecRecord : vecRecords) {
    nDataSize += vecRecord.size();
  }
  PutU32(vecPayload, static_cast<uint32_t>(vecConditions.size() * kConditionSize));
  PutU32(vecPayload, static_cast<uint32_t>(nDataSize));
  for (const Bytes& vecCondition : vecConditions) {
    vecPayload.insert(vecPayload.end(), vecCondition.begin(), vecCondition.end());
  }
  for (const Bytes& vecRecord : vecRecords) {
    vecPayload.insert(vecPayload.end(), vecRecord.begin(), vecRecord.end());
  }
  return vecPayload;
}

inline Bytes GetConfigRequest(uint32_t dwCommand, uint32_t dwChannel, uint32_t dwOutputSize) {
  Bytes vecPayload;
  PutU32(vecPayload, dwCommand);
  PutU32(vecPayload, dwChannel);
  PutU32(vecPayload, dwOutputSize);
  return vecPayload;
}

// A work-mode record (68 bytes) with the given size field.
inline Bytes WorkModeRecord(uint8_t byMode, uint32_t dwSizeField = 68) {
  Bytes vecRecord(68, 0);
  PutU32At(vecRecord.data(), dwSizeField);
  vecRecord[4] = byMode;
  return vecRecord;
}

inline Bytes SetConfigRequest(uint32_t dwCommand, uint32_t dwChannel, const Bytes& vecRecord) {
  Bytes vecPayload;
  PutU32(vecPayload, dwCommand);
  PutU32(vecPayload, dwChannel);
  PutU32(vecPayload, static_cast<uint32_t>(vecRecord.size()));
  vecPayload.insert(vecPayload.end(), vecRecord.begin(), vecRecord.end());
  return vecPayload;
}

// Per-entry statuses of a SET answer, or of a GET answer before its data.
inline std::vector<uint32_t> EntryStatuses(const Bytes& vecPayload) {
  std::vector<uint32_t> vecStatuses;
  if (vecPayload.size() < 4) {
    return vecStatuses;
  }
  const uint32_t dwCount = GetU32(vecPayload.data());
  // Status i sits at 4 + 4i, so reading it needs 8 + 4i bytes. A count of 3 in a 12-byte payload
  // therefore yields only 2 statuses.
  for (uint32_t i = 0; i < dwCount && 8 + 4 * i <= vecPayload.size(); ++i) {
    vecStatuses.push_back(GetU32(vecPayload.data() + 4 + 4 * i));
  }
  return vecStatuses;
}

// Record i of a counted GET answer.
inline Bytes EntryRecord(const Bytes& vecPayload, size_t nIndex, size_t nRecordSize) {
  // The data starts after the count, one status per entry and one more u32. With a count of 1 it
  // starts at 12, so a 304-byte record 0 spans bytes 12 to 315. The caller must pass a payload
  // that holds the record.
  const size_t nCount = GetU32(vecPayload.data());
  const size_t nData = 4 + 4 * nCount + 4;
  return Bytes(vecPayload.begin() + static_cast<long>(nData + nIndex * nRecordSize),
               vecPayload.begin() + static_cast<long>(nData + (nIndex + 1) * nRecordSize));
}

struct SListedId {
  std::string strId;
  uint8_t byEnabled = 0;
  uint8_t bySourceType = 0;
};

// The entries of a 9105 answer.
inline std::vector<SListedId> ListedIds(const Bytes& vecPayload) {
  std::vector<SListedId> vecIds;
  // The u32 at offset 4 is the data length, and the data starts at 8 with an entry count, an entry
  // size and the entries from byte 12. Any mismatch in total size, a data part under 12 bytes or
  // an entry size other than 380 yields no entries.
  const uint32_t dwDataLength = GetU32(vecPayload.data() + 4);
  const uint8_t* pData = vecPayload.data() + 8;
  if (vecPayload.size() != 8 + dwDataLength || dwDataLength < 12 || GetU32(pData + 4) != 380) {
    return vecIds;
  }
  const uint32_t dwCount = GetU32(pData);
  // The loop also stops at the first entry that wouldn't fit; a data length of 392 holds exactly
  // one entry (12 + 380).
  for (uint32_t i = 0; i < dwCount && 12 + (i + 1) * 380 <= dwDataLength; ++i) {
    const uint8_t* pEntry = pData + 12 + i * 380;
    SListedId entry;
    // The ID takes at most 64 bytes and ends at the first NUL. The enabled flag and the source
    // type are the two bytes after it.
    entry.strId.assign(reinterpret_cast<const char*>(pEntry),
                       strnlen(reinterpret_cast<const char*>(pEntry), 64));
    entry.byEnabled = pEntry[64];
    entry.bySourceType = pEntry[65];
    vecIds.push_back(entry);
  }
  return vecIds;
}

}  // namespace simtest
