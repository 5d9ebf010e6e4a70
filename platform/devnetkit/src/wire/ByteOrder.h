#pragma once
// Little-endian stores and loads that work whatever the host's byte order is.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace DevNetKit::wire {

inline void AppendU16(std::vector<uint8_t>& vecOut, uint16_t wValue) {
  vecOut.push_back(static_cast<uint8_t>(wValue));
  vecOut.push_back(static_cast<uint8_t>(wValue >> 8));
}

inline void AppendU32(std::vector<uint8_t>& vecOut, uint32_t dwValue) {
  for (int i = 0; i < 4; ++i) vecOut.push_back(static_cast<uint8_t>(dwValue >> (8 * i)));
}

inline void AppendBytes(std::vector<uint8_t>& vecOut, const void* pData, size_t nSize) {
  const auto* pBytes = static_cast<const uint8_t*>(pData);
  if (nSize != 0) vecOut.insert(vecOut.end(), pBytes, pBytes + nSize);
}

inline uint16_t LoadU16(const uint8_t* pData) {
  return static_cast<uint16_t>(pData[0] | (pData[1] << 8));
}

inline uint32_t LoadU32(const uint8_t* pData) {
  return static_cast<uint32_t>(pData[0]) | (static_cast<uint32_t>(pData[1]) << 8) |
         (static_cast<uint32_t>(pData[2]) << 16) | (static_cast<uint32_t>(pData[3]) << 24);
}

}  // namespace DevNetKit::wire

namespace DevNetKit::wire {

// A read-only view of bytes (the payload of one message, or arbitrary fuzz input).
struct SByteSpan {
  const uint8_t* pData = nullptr;
  size_t nSize = 0;
};

}  // namespace DevNetKit::wire
