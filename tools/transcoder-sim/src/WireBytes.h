#pragma once
// Little-endian field access for the device protocol. Every caller checks the bounds of
// the buffer before it reads or writes a field; the helpers themselves never allocate.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace transim {

using Bytes = std::vector<uint8_t>;

inline uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

inline uint32_t ReadU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

inline void WriteU16(uint8_t* p, uint16_t wValue) {
  p[0] = static_cast<uint8_t>(wValue);
  p[1] = static_cast<uint8_t>(wValue >> 8);
}

inline void WriteU32(uint8_t* p, uint32_t dwValue) {
  p[0] = static_cast<uint8_t>(dwValue);
  p[1] = static_cast<uint8_t>(dwValue >> 8);
  p[2] = static_cast<uint8_t>(dwValue >> 16);
  p[3] = static_cast<uint8_t>(dwValue >> 24);
}

inline void AppendU16(Bytes& vecOut, uint16_t wValue) {
  const size_t nAt = vecOut.size();
  vecOut.resize(nAt + 2);
  WriteU16(vecOut.data() + nAt, wValue);
}

inline void AppendU32(Bytes& vecOut, uint32_t dwValue) {
  const size_t nAt = vecOut.size();
  vecOut.resize(nAt + 4);
  WriteU32(vecOut.data() + nAt, dwValue);
}

// Text fields are NUL-padded; a text that fills its field is not terminated.
inline std::string ReadText(const uint8_t* p, size_t nWidth) {
  size_t nLength = 0;
  while (nLength < nWidth && p[nLength] != 0) {
    ++nLength;
  }
  return std::string(reinterpret_cast<const char*>(p), nLength);
}

inline void WriteText(uint8_t* p, size_t nWidth, const std::string& strText) {
  for (size_t i = 0; i < nWidth; ++i) {
    p[i] = i < strText.size() ? static_cast<uint8_t>(strText[i]) : 0;
  }
}

// Sequential reader over an untrusted payload: every step checks the remaining length.
class CPayloadReader {
 public:
  CPayloadReader(const uint8_t* pData, size_t nSize) : m_pData(pData), m_nSize(nSize) {}

  bool U32(uint32_t& dwOut) {
    if (Remaining() < 4) {
      return false;
    }
    dwOut = ReadU32(m_pData + m_nPos);
    m_nPos += 4;
    return true;
  }

  bool Take(size_t nCount, const uint8_t*& pOut) {
    if (Remaining() < nCount) {
      return false;
    }
    pOut = m_pData + m_nPos;
    m_nPos += nCount;
    return true;
  }

  size_t Remaining() const { return m_nSize - m_nPos; }

 private:
  const uint8_t* m_pData;
  size_t m_nSize;
  size_t m_nPos = 0;
};

}  // namespace transim
