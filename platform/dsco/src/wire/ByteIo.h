#pragma once
// Little-endian writes and a bounded reader over untrusted bytes: every read checks the
// remaining length first and a failed read fails the reader for good.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Dsco::wire {

inline void PutU16(std::vector<uint8_t>& vecOut, uint16_t wValue) {
  vecOut.push_back(static_cast<uint8_t>(wValue));
  vecOut.push_back(static_cast<uint8_t>(wValue >> 8));
}

inline void PutU32(std::vector<uint8_t>& vecOut, uint32_t dwValue) {
  for (int i = 0; i < 4; ++i) vecOut.push_back(static_cast<uint8_t>(dwValue >> (8 * i)));
}

inline void PutBytes(std::vector<uint8_t>& vecOut, const void* pData, size_t nSize) {
  const auto* pBytes = static_cast<const uint8_t*>(pData);
  if (nSize != 0) vecOut.insert(vecOut.end(), pBytes, pBytes + nSize);
}

// A text as uint8 length + bytes; false when it is longer than nMax or holds a NUL.
inline bool PutText(std::vector<uint8_t>& vecOut, const std::string& strText, size_t nMax) {
  if (strText.size() > nMax || strText.find('\0') != std::string::npos) return false;
  vecOut.push_back(static_cast<uint8_t>(strText.size()));
  PutBytes(vecOut, strText.data(), strText.size());
  return true;
}

class CByteReader {
 public:
  CByteReader(const uint8_t* pData, size_t nSize) : m_pData(pData), m_nSize(pData ? nSize : 0) {}

  bool ReadU8(uint8_t& byValue) {
    if (!Has(1)) return false;
    byValue = m_pData[m_nPos++];
    return true;
  }

  bool ReadU16(uint16_t& wValue) {
    if (!Has(2)) return false;
    wValue = static_cast<uint16_t>(m_pData[m_nPos] | (m_pData[m_nPos + 1] << 8));
    m_nPos += 2;
    return true;
  }

  bool ReadU32(uint32_t& dwValue) {
    if (!Has(4)) return false;
    dwValue = 0;
    for (int i = 3; i >= 0; --i) dwValue = (dwValue << 8) | m_pData[m_nPos + i];
    m_nPos += 4;
    return true;
  }

  bool ReadBytes(void* pOut, size_t nCount) {
    if (!Has(nCount)) return false;
    for (size_t i = 0; i < nCount; ++i) static_cast<uint8_t*>(pOut)[i] = m_pData[m_nPos + i];
    m_nPos += nCount;
    return true;
  }

  // uint8 length + bytes, nMin to nMax bytes, no NUL inside.
  bool ReadText(std::string& strOut, size_t nMin, size_t nMax) {
    uint8_t byLength = 0;
    if (!ReadU8(byLength)) return false;
    if (byLength < nMin || byLength > nMax || !Has(byLength)) return Fail();
    strOut.assign(reinterpret_cast<const char*>(m_pData + m_nPos), byLength);
    m_nPos += byLength;
    if (strOut.find('\0') != std::string::npos) return Fail();
    return true;
  }

  size_t Position() const { return m_nPos; }
  bool AtEnd() const { return !m_bFailed && m_nPos == m_nSize; }

 private:
  bool Has(size_t nCount) {
    if (m_bFailed || nCount > m_nSize - m_nPos) return Fail();
    return true;
  }
  bool Fail() {
    m_bFailed = true;
    return false;
  }

  const uint8_t* m_pData;
  size_t m_nSize;
  size_t m_nPos = 0;
  bool m_bFailed = false;
};

}  // namespace Dsco::wire
