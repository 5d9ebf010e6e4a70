// The rules below follow QJsonDocument::fromJson of Qt 5.15 step by step (which text it
// takes, and what a value then reads as), so that a file reads as it did with it.

#include "BackupJsonIndex.h"

#include <algorithm>
#include <cstring>

#include "BackupFileCommon.h"

namespace TranscoderDevicePlugin {
namespace details {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsContinuation(uint8_t by) { return (by & 0xC0) == 0x80; }

}  // namespace

uint32_t CJsonIndex::Push(Kind eKind, uint32_t dwOffset) {
  const auto iNode = static_cast<uint32_t>(m_vecNodes.size());
  // Filled in place: a node built aside and copied in would be read back whole right after
  // its fields were stored one by one (a stall on every value).
  Node& node = m_vecNodes.emplace_back();
  node.dwOffset = dwOffset;
  node.dwEnd = iNode + 1;
  node.eKind = eKind;
  return iNode;
}

bool CJsonIndex::Parse(const QByteArray& baText) {
  m_baText = baText;
  m_pText = m_baText.constData();
  m_nSize = static_cast<size_t>(m_baText.size());
  m_nAt = 0;
  m_iDepth = 0;
  m_eError = QJsonParseError::NoError;
  m_vecNodes.clear();
  m_vecNumbers.clear();
  if (m_nSize > kNone / 2) {
    return Fail(QJsonParseError::DocumentTooLarge);  // offsets are 32 bits
  }
  m_vecNodes.reserve(m_nSize / 12 + 16);  // about one value per line of an indented file
  if (m_nSize > 3 && std::memcmp(m_pText, "\xEF\xBB\xBF", 3) == 0) {
    m_nAt = 3;  // a UTF-8 byte order mark
  }
  const char cToken = NextToken();
  bool bOk = cToken == '['   ? ParseArray()
             : cToken == '{' ? ParseObject()
                             : Fail(QJsonParseError::IllegalValue);
  if (bOk && EatSpace()) {
    bOk = Fail(QJsonParseError::GarbageAtEnd);
  }
  if (!bOk) {
    m_vecNodes.clear();
  }
  return bOk;
}

QJsonParseError CJsonIndex::Error() const {
  QJsonParseError error;
  error.error = m_eError;
  error.offset = m_eError == QJsonParseError::NoError ? 0 : static_cast<int>(m_nAt);
  return error;
}

// ---- scanning -----------------------------------------------------------------------------

bool CJsonIndex::EatSpace() {
  // Locals, not members, in the loops: a byte read could alias a member and force a reload.
  const char* const pText = m_pText;
  const size_t nSize = m_nSize;
  size_t nAt = m_nAt;
  // Indentation a word at a time (most of an indented file is spaces), the line break and
  // anything else one byte at a time.
  constexpr uint64_t kEightSpaces = 0x2020202020202020ull;
  while (nAt < nSize) {
    for (uint64_t ullWord = 0; nSize - nAt >= 8; nAt += 8) {
      std::memcpy(&ullWord, pText + nAt, 8);
      if (ullWord != kEightSpaces) {
        break;
      }
    }
    if (nAt >= nSize) {
      break;
    }
    const char c = pText[nAt];
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') {
      break;
    }
    ++nAt;
  }
  m_nAt = nAt;
  return nAt < nSize;
}

char CJsonIndex::NextToken() {
  if (!EatSpace()) {
    return 0;
  }
  const char cToken = m_pText[m_nAt++];
  switch (cToken) {
    case '[':
    case '{':
    case ':':
    case ',':
    case ']':
    case '}':
    case '"':
      return cToken;
    default:
      return 0;
  }
}

bool CJsonIndex::ParseObject() {
  if (++m_iDepth > kMaxDepth) {
    return Fail(QJsonParseError::DeepNesting);
  }
  const uint32_t iObject = Push(Kind::kObject, 0);
  uint32_t dwMembers = 0;
  char cToken = NextToken();
  while (cToken == '"') {
    if (!ParseMember()) {
      return false;
    }
    ++dwMembers;
    cToken = NextToken();
    if (cToken != ',') {
      break;
    }
    cToken = NextToken();
    if (cToken == '}') {
      return Fail(QJsonParseError::MissingObject);  // a comma before the end
    }
  }
  if (cToken != '}') {
    return Fail(QJsonParseError::UnterminatedObject);
  }
  --m_iDepth;
  m_vecNodes[iObject].dwLength = dwMembers;
  m_vecNodes[iObject].dwEnd = static_cast<uint32_t>(m_vecNodes.size());
  return true;
}

bool CJsonIndex::ParseMember() {
  if (!ParseString()) {
    return false;
  }
  if (NextToken() != ':') {
    return Fail(QJsonParseError::MissingNameSeparator);
  }
  if (!EatSpace()) {
    return Fail(QJsonParseError::UnterminatedObject);
  }
  return ParseValue();
}

bool CJsonIndex::ParseArray() {
  if (++m_iDepth > kMaxDepth) {
    return Fail(QJsonParseError::DeepNesting);
  }
  const uint32_t iArray = Push(Kind::kArray, 0);
  uint32_t dwElements = 0;
  if (!EatSpace()) {
    return Fail(QJsonParseError::UnterminatedArray);
  }
  if (m_pText[m_nAt] == ']') {
    NextToken();
  } else {
    while (true) {
      if (!EatSpace()) {
        return Fail(QJsonParseError::UnterminatedArray);
      }
      if (!ParseValue()) {
        return false;
      }
      ++dwElements;
      const char cToken = NextToken();
      if (cToken == ']') {
        break;
      }
      if (cToken != ',') {
        return Fail(EatSpace() ? QJsonParseError::MissingValueSeparator
                               : QJsonParseError::UnterminatedArray);
      }
    }
  }
  --m_iDepth;
  m_vecNodes[iArray].dwLength = dwElements;
  m_vecNodes[iArray].dwEnd = static_cast<uint32_t>(m_vecNodes.size());
  return true;
}

bool CJsonIndex::ParseValue() {
  const auto Word = [this](const char* szRest, size_t nNeeded, Kind eKind) {
    // Qt asks for |nNeeded| bytes after the first letter (the word and one more), then
    // compares letter by letter, up to and with the first that differs.
    if (m_nSize - m_nAt < nNeeded) {
      return Fail(QJsonParseError::IllegalValue);
    }
    for (const char* pRest = szRest; *pRest != 0; ++pRest) {
      if (m_pText[m_nAt++] != *pRest) {
        return Fail(QJsonParseError::IllegalValue);
      }
    }
    Push(eKind, 0);
    return true;
  };
  switch (m_pText[m_nAt++]) {
    case 'n':
      return Word("ull", 4, Kind::kNull);
    case 't':
      return Word("rue", 4, Kind::kTrue);
    case 'f':
      return Word("alse", 5, Kind::kFalse);
    case '"':
      return ParseString();
    case '[':
      return ParseArray();
    case '{':
      return ParseObject();
    case ',':
      return Fail(QJsonParseError::IllegalValue);
    case ']':
    case '}':
      return Fail(QJsonParseError::MissingObject);
    default:
      --m_nAt;
      return ParseNumber();
  }
}

bool CJsonIndex::ParseNumber() {
  const size_t nStart = m_nAt;
  bool bInteger = true;
  if (m_nAt < m_nSize && m_pText[m_nAt] == '-') {
    ++m_nAt;
  }
  if (m_nAt < m_nSize && m_pText[m_nAt] == '0') {
    ++m_nAt;
  } else {
    while (m_nAt < m_nSize && IsDigit(m_pText[m_nAt])) {
      ++m_nAt;
    }
  }
  if (m_nAt < m_nSize && m_pText[m_nAt] == '.') {
    bInteger = false;
    ++m_nAt;
    while (m_nAt < m_nSize && IsDigit(m_pText[m_nAt])) {
      ++m_nAt;
    }
  }
  if (m_nAt < m_nSize && (m_pText[m_nAt] == 'e' || m_pText[m_nAt] == 'E')) {
    bInteger = false;
    ++m_nAt;
    if (m_nAt < m_nSize && (m_pText[m_nAt] == '-' || m_pText[m_nAt] == '+')) {
      ++m_nAt;
    }
    while (m_nAt < m_nSize && IsDigit(m_pText[m_nAt])) {
      ++m_nAt;
    }
  }
  if (m_nAt >= m_nSize) {
    return Fail(QJsonParseError::TerminationByNumber);
  }
  const char* pNumber = m_pText + nStart;
  const size_t nLength = m_nAt - nStart;
  const size_t nSign = nLength > 0 && pNumber[0] == '-' ? 1 : 0;
  double dValue = 0;
  if (bInteger && nLength > nSign && nLength - nSign <= 18) {
    // Exact as a 64-bit integer, as Qt reads it.
    int64_t llValue = 0;
    for (size_t i = nSign; i < nLength; ++i) {
      llValue = llValue * 10 + (pNumber[i] - '0');
    }
    dValue = static_cast<double>(nSign != 0 ? -llValue : llValue);
  } else {
    // The rest as Qt converts it (its own number conversion, so that the limits are its own).
    const QByteArray baNumber = QByteArray::fromRawData(pNumber, static_cast<int>(nLength));
    bool bOk = false;
    const qlonglong llValue = bInteger ? baNumber.toLongLong(&bOk) : 0;
    dValue = bOk ? static_cast<double>(llValue) : baNumber.toDouble(&bOk);
    if (!bOk) {
      return Fail(QJsonParseError::IllegalNumber);
    }
  }
  Push(Kind::kNumber, static_cast<uint32_t>(m_vecNumbers.size()));
  m_vecNumbers.push_back(dValue);
  return true;
}

bool CJsonIndex::ScanUtf8() {
  const auto byFirst = static_cast<uint8_t>(m_pText[m_nAt]);
  if (byFirst < 0x80) {
    ++m_nAt;
    return true;
  }
  size_t nBytes = 0;
  uint32_t uMin = 0;
  uint32_t uCode = 0;
  if (byFirst <= 0xC1) {
    return false;  // a continuation byte, or the start of an overlong form
  } else if (byFirst < 0xE0) {
    nBytes = 2;
    uMin = 0x80;
    uCode = byFirst & 0x1Fu;
  } else if (byFirst < 0xF0) {
    nBytes = 3;
    uMin = 0x800;
    uCode = byFirst & 0x0Fu;
  } else if (byFirst < 0xF5) {
    nBytes = 4;
    uMin = 0x10000;
    uCode = byFirst & 0x07u;
  } else {
    return false;
  }
  if (m_nSize - m_nAt < nBytes) {
    return false;
  }
  for (size_t i = 1; i < nBytes; ++i) {
    const auto by = static_cast<uint8_t>(m_pText[m_nAt + i]);
    if (!IsContinuation(by)) {
      return false;
    }
    uCode = (uCode << 6) | (by & 0x3Fu);
  }
  if (uCode < uMin || (uCode >= 0xD800 && uCode <= 0xDFFF) || uCode > 0x10FFFF) {
    return false;
  }
  m_nAt += nBytes;
  return true;
}

bool CJsonIndex::ScanEscape() {
  ++m_nAt;  // the backslash
  if (m_nAt >= m_nSize) {
    return false;
  }
  if (m_pText[m_nAt++] != 'u') {
    return true;  // Qt takes any other character after a backslash
  }
  if (m_nSize - m_nAt < 4) {
    return false;
  }
  for (int i = 0; i < 4; ++i, ++m_nAt) {
    if (HexDigitValue(m_pText[m_nAt]) < 0) {
      return false;  // at the digit, as Qt
    }
  }
  return true;
}

bool CJsonIndex::ParseString() {
  const size_t nStart = m_nAt;
  const uint32_t iNode = Push(Kind::kString, static_cast<uint32_t>(nStart));
  bool bAscii = true;
  bool bEscaped = false;
  while (m_nAt < m_nSize) {
    // Plain ASCII in a local loop; anything else one character at a time below.
    size_t nAt = m_nAt;
    const char* const pText = m_pText;
    const size_t nSize = m_nSize;
    while (nAt < nSize && pText[nAt] != '"' && pText[nAt] != '\\' &&
           static_cast<uint8_t>(pText[nAt]) < 0x80) {
      ++nAt;
    }
    m_nAt = nAt;
    if (nAt >= nSize || pText[nAt] == '"') {
      break;
    }
    if (pText[nAt] == '\\') {
      bEscaped = true;
      break;
    }
    bAscii = false;
    if (!ScanUtf8()) {
      return Fail(QJsonParseError::IllegalUTF8String);
    }
  }
  // Qt steps over the quote (or the backslash) here, and wants a byte after it.
  m_vecNodes[iNode].dwLength = static_cast<uint32_t>(m_nAt - nStart);
  if (++m_nAt >= m_nSize) {
    return Fail(QJsonParseError::UnterminatedString);
  }
  if (!bEscaped) {
    m_vecNodes[iNode].byFlags = bAscii ? kAscii : 0;
    return true;
  }
  // Qt's second pass over a text with escapes: escapes and UTF-8 checked from the start.
  m_nAt = nStart;
  while (m_nAt < m_nSize && m_pText[m_nAt] != '"') {
    const bool bEscape = m_pText[m_nAt] == '\\';
    if (bEscape ? !ScanEscape() : !ScanUtf8()) {
      return Fail(bEscape ? QJsonParseError::IllegalEscapeSequence
                          : QJsonParseError::IllegalUTF8String);
    }
  }
  m_vecNodes[iNode].dwLength = static_cast<uint32_t>(m_nAt - nStart);
  m_vecNodes[iNode].byFlags = kEscaped;
  if (++m_nAt >= m_nSize) {
    return Fail(QJsonParseError::UnterminatedString);
  }
  return true;
}

}  // namespace details
}  // namespace TranscoderDevicePlugin
