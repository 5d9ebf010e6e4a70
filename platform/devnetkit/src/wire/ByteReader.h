#pragma once
// Bounded reader over untrusted bytes: every read checks the remaining length first and a
// failed read leaves the reader failed, so a parser cannot overread.

#include <cstddef>
#include <cstdint>

#include "ByteOrder.h"

namespace DevNetKit::wire {

class CByteReader {
 public:
  CByteReader(const uint8_t* pData, size_t nSize) : m_pData(pData), m_nSize(pData ? nSize : 0) {}

  bool ReadU16(uint16_t& wValue) {
    if (!Has(2)) return false;
    wValue = LoadU16(m_pData + m_nPos);
    m_nPos += 2;
    return true;
  }

  bool ReadU32(uint32_t& dwValue) {
    if (!Has(4)) return false;
    dwValue = LoadU32(m_pData + m_nPos);
    m_nPos += 4;
    return true;
  }

  // Points at the next nCount bytes without copying them.
  bool ReadSpan(size_t nCount, const uint8_t*& pBytes) {
    if (!Has(nCount)) return false;
    pBytes = m_pData + m_nPos;
    m_nPos += nCount;
    return true;
  }

  size_t Remaining() const { return m_bFailed ? 0 : m_nSize - m_nPos; }
  bool AtEnd() const { return !m_bFailed && m_nPos == m_nSize; }

 private:
  bool Has(size_t nCount) {
    if (m_bFailed || nCount > m_nSize - m_nPos) {
      m_bFailed = true;
      return false;
    }
    return true;
  }

  const uint8_t* m_pData;
  size_t m_nSize;
  size_t m_nPos = 0;
  bool m_bFailed = false;
};

}  // namespace DevNetKit::wire
