// What a value of a CJsonIndex reads as: texts as QJsonValue::toString gives them, and the
// members of an object by name as QJsonObject finds them.

#include <QChar>
#include <algorithm>
#include <cstring>

#include "BackupFileCommon.h"
#include "BackupJsonIndex.h"

namespace TranscoderDevicePlugin {
namespace details {

uint32_t CJsonIndex::FirstElement(uint32_t iList) const {
  return m_vecNodes[iList].dwLength > 0 ? iList + 1 : kNone;
}

uint32_t CJsonIndex::NextElement(uint32_t iList, uint32_t iValue) const {
  const uint32_t iNext = m_vecNodes[iValue].dwEnd;
  return iNext < m_vecNodes[iList].dwEnd ? iNext : kNone;
}

bool CJsonIndex::AsciiText(uint32_t iValue, const char*& pText, size_t& nLength) const {
  const Node& node = m_vecNodes[iValue];
  if ((node.byFlags & kAscii) == 0) {
    return false;
  }
  pText = m_pText + node.dwOffset;
  nLength = node.dwLength;
  return true;
}

QString CJsonIndex::Text(uint32_t iValue) const {
  const Node& node = m_vecNodes[iValue];
  const char* pText = m_pText + node.dwOffset;
  if ((node.byFlags & kEscaped) == 0) {
    // Qt keeps such a text as UTF-8 and gives it through QString::fromUtf8 (which also drops
    // a byte order mark at its start).
    return (node.byFlags & kAscii) != 0
               ? QString::fromLatin1(pText, static_cast<int>(node.dwLength))
               : QString::fromUtf8(pText, static_cast<int>(node.dwLength));
  }
  QString strText;
  strText.reserve(static_cast<int>(node.dwLength));
  const auto Append = [&strText](uint32_t uCode) {
    if (QChar::requiresSurrogates(uCode)) {
      strText.append(QChar(QChar::highSurrogate(uCode)));
      strText.append(QChar(QChar::lowSurrogate(uCode)));
    } else {
      strText.append(QChar(static_cast<ushort>(uCode)));
    }
  };
  size_t i = 0;
  while (i < node.dwLength) {
    const auto by = static_cast<uint8_t>(pText[i]);
    if (by == '\\') {
      const char cEscaped = pText[i + 1];
      i += 2;
      switch (cEscaped) {
        case 'b':
          Append(0x08);
          break;
        case 'f':
          Append(0x0C);
          break;
        case 'n':
          Append(0x0A);
          break;
        case 'r':
          Append(0x0D);
          break;
        case 't':
          Append(0x09);
          break;
        case 'u': {
          uint32_t uCode = 0;
          for (int d = 0; d < 4; ++d) {
            uCode = (uCode << 4) | static_cast<uint32_t>(HexDigitValue(pText[i++]));
          }
          Append(uCode);  // a surrogate stays one unit; a pair of them forms its character
          break;
        }
        default:
          // Any other character stands for itself; Qt takes the byte as a signed char.
          Append(static_cast<uint32_t>(static_cast<int>(static_cast<signed char>(cEscaped))));
          break;
      }
      continue;
    }
    size_t nBytes = by < 0x80 ? 1 : by < 0xE0 ? 2 : by < 0xF0 ? 3 : 4;  // checked when read
    uint32_t uCode = nBytes == 1   ? by
                     : nBytes == 2 ? (by & 0x1Fu)
                     : nBytes == 3 ? (by & 0x0Fu)
                                   : (by & 0x07u);
    for (size_t b = 1; b < nBytes; ++b) {
      uCode = (uCode << 6) | (static_cast<uint8_t>(pText[i + b]) & 0x3Fu);
    }
    i += nBytes;
    Append(uCode);
  }
  return strText;
}

bool CJsonIndex::TextIs(uint32_t iValue, const char* szAscii) const {
  const char* pText = nullptr;
  size_t nLength = 0;
  if (AsciiText(iValue, pText, nLength)) {
    return nLength == std::strlen(szAscii) && std::memcmp(pText, szAscii, nLength) == 0;
  }
  return Text(iValue) == QLatin1String(szAscii);
}

bool CJsonIndex::KeyIs(uint32_t iKey, const std::string& strName) const {
  const Node& node = m_vecNodes[iKey];
  if ((node.byFlags & kAscii) != 0) {
    if (node.dwLength != strName.size()) {
      return false;
    }
    const char* pKey = m_pText + node.dwOffset;
    for (size_t i = 0; i < strName.size(); ++i) {  // short names: no library call
      if (pKey[i] != strName[i]) {
        return false;
      }
    }
    return true;
  }
  // A name with escapes compares by its characters. Unescaped non-ASCII never matches an
  // ASCII name (Qt compares such a name by its UTF-8 characters, a byte order mark included).
  return (node.byFlags & kEscaped) != 0 &&
         Text(iKey) == QLatin1String(strName.data(), static_cast<int>(strName.size()));
}

void CJsonIndex::FindMembers(uint32_t iObject, const std::vector<std::string>& names,
                             uint32_t* pValues) const {
  const size_t nNames = names.size();
  std::fill_n(pValues, nNames, kNone);
  const uint32_t iEnd = m_vecNodes[iObject].dwEnd;
  size_t nHint = 0;
  bool bRepeated = false;
  for (uint32_t iKey = iObject + 1; iKey < iEnd;) {
    const uint32_t iValue = iKey + 1;
    for (size_t n = 0; n < nNames; ++n) {
      const size_t nName = (nHint + n) % nNames;
      if (KeyIs(iKey, names[nName])) {
        bRepeated = bRepeated || pValues[nName] != kNone;
        pValues[nName] = iValue;  // a later member of the same name wins, as in QJsonObject
        nHint = nName + 1;
        break;
      }
    }
    iKey = m_vecNodes[iValue].dwEnd;
  }
  if (bRepeated && m_vecNodes[iObject].dwLength > kStableSortMembers) {
    FindRepeatedMembers(iObject, names, pValues);
  }
}

// QJsonObject keeps of several members of one name the one that its std::sort by name leaves
// last. That sort keeps equal names in order only up to 16 members (an insertion sort);
// above, which one is last is the sort's doing: the same sort with the same comparison
// gives the same order.
void CJsonIndex::FindRepeatedMembers(uint32_t iObject, const std::vector<std::string>& names,
                                     uint32_t* pValues) const {
  std::vector<uint32_t> vecKeys;
  const uint32_t iEnd = m_vecNodes[iObject].dwEnd;
  for (uint32_t iKey = iObject + 1; iKey < iEnd; iKey = m_vecNodes[iKey + 1].dwEnd) {
    vecKeys.push_back(iKey);
  }
  std::sort(vecKeys.begin(), vecKeys.end(),
            [this](uint32_t iA, uint32_t iB) { return CompareKeys(iA, iB) < 0; });
  for (size_t n = 0; n < names.size(); ++n) {
    for (const uint32_t iKey : vecKeys) {
      if (KeyIs(iKey, names[n])) {
        pValues[n] = iKey + 1;
      }
    }
  }
}

// Qt's order of member names: UTF-8 names (no escape) byte by byte up to a NUL, escaped ones
// (kept as UTF-16) unit by unit, one of each by characters (an unpaired surrogate as U+FFFD).
int CJsonIndex::CompareKeys(uint32_t iA, uint32_t iB) const {
  const Node& a = m_vecNodes[iA];
  const Node& b = m_vecNodes[iB];
  const bool bUtf16A = (a.byFlags & kEscaped) != 0;
  const bool bUtf16B = (b.byFlags & kEscaped) != 0;
  if (bUtf16A && bUtf16B) {
    return QString::compare(Text(iA), Text(iB));
  }
  if (bUtf16A || bUtf16B) {
    const int iOrder = CompareUtf8WithUtf16(bUtf16A ? iB : iA, bUtf16A ? iA : iB);
    return bUtf16A ? -iOrder : iOrder;
  }
  // As Qt's Latin-1 comparison: strncmp over the shorter length (a NUL ends it), then the
  // shorter first.
  const int iOrder =
      std::strncmp(m_pText + a.dwOffset, m_pText + b.dwOffset, std::min(a.dwLength, b.dwLength));
  return iOrder != 0 ? iOrder : static_cast<int>(a.dwLength) - static_cast<int>(b.dwLength);
}

int CJsonIndex::CompareUtf8WithUtf16(uint32_t iUtf8, uint32_t iUtf16) const {
  const Node& node = m_vecNodes[iUtf8];
  const auto* pUtf8 = reinterpret_cast<const uint8_t*>(m_pText + node.dwOffset);
  const QString strUtf16 = Text(iUtf16);
  size_t i = 0;
  int c = 0;
  while (i < node.dwLength && c < strUtf16.size()) {
    const uint8_t by = pUtf8[i];
    const size_t nBytes = by < 0x80 ? 1 : by < 0xE0 ? 2 : by < 0xF0 ? 3 : 4;  // checked
    uint32_t uCode1 = nBytes == 1 ? by : (by & (0xFFu >> (nBytes + 1)));
    for (size_t b = 1; b < nBytes; ++b) {
      uCode1 = (uCode1 << 6) | (pUtf8[i + b] & 0x3Fu);
    }
    i += nBytes;
    uint32_t uCode2 = strUtf16.at(c).unicode();
    ++c;
    if (QChar::isHighSurrogate(uCode2) && c < strUtf16.size() && strUtf16.at(c).isLowSurrogate()) {
      uCode2 = QChar::surrogateToUcs4(static_cast<ushort>(uCode2), strUtf16.at(c).unicode());
      ++c;
    } else if (QChar::isSurrogate(uCode2)) {
      uCode2 = QChar::ReplacementCharacter;
    }
    if (uCode1 != uCode2) {
      return static_cast<int>(uCode1) - static_cast<int>(uCode2);
    }
  }
  return (i < node.dwLength ? 1 : 0) - (c < strUtf16.size() ? 1 : 0);
}

}  // namespace details
}  // namespace TranscoderDevicePlugin
