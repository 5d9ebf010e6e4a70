/*
 * Appends JSON text to a caller's QByteArray by keeping the array sized ahead of the text: m_nUsed
 * counts the bytes written, m_nRoom is the array's size, and m_pData points at its data and is
 * refreshed after every resize. m_vecEmpty holds one flag per open container and decides whether a
 * comma comes before the next element. Name writes that comma itself and sets m_bAfterName, so the
 * value that follows writes none. Calls must nest as JSON does, with Name before each value inside
 * an object, and Finish comes last and trims the array to the text.
 */
#include "BackupJsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace TranscoderDevicePlugin {
namespace details {

namespace {

// Bytes a JSON text cannot hold as they are: the quote, the backslash, control characters.
bool NeedsEscape(uint8_t by) { return by < 0x20 || by == '"' || by == '\\'; }

}  // namespace

CJsonWriter::CJsonWriter(QByteArray& baOut, ELayout eLayout)
    : m_baOut(baOut), m_bCompact(eLayout == ELayout::kCompact) {
  // Room starts equal to the size, so the first Put grows the array and any existing content stays
  // in front of the new text.
  m_nUsed = static_cast<size_t>(m_baOut.size());
  m_nRoom = m_nUsed;
  m_pData = m_baOut.data();
}

void CJsonWriter::Grow(size_t nLength) {
  // At least doubles the room and leaves 4096 bytes past the need: with 0 used and 0 room, a
  // 1-byte Put grows it to 4097 unless the capacity is larger.
  m_nRoom =
      std::max({static_cast<size_t>(m_baOut.capacity()), 2 * m_nRoom, m_nUsed + nLength + 4096});
  m_baOut.resize(static_cast<int>(m_nRoom));
  // Refreshed because resize may move the data.
  m_pData = m_baOut.data();
}

void CJsonWriter::Finish() {
  Put('\n');
  // Drops the unused room, so the array then holds exactly the text.
  m_baOut.resize(static_cast<int>(m_nUsed));
  m_nRoom = m_nUsed;
  m_pData = m_baOut.data();
}

void CJsonWriter::Indent() {
  if (m_bCompact) {
    return;
  }
  const size_t nSpaces = 4 * m_vecEmpty.size();
  if (nSpaces > m_nRoom - m_nUsed) {
    Grow(nSpaces);
  }
  std::memset(m_pData + m_nUsed, ' ', nSpaces);
  m_nUsed += nSpaces;
}

void CJsonWriter::BeforeValue() {
  // After a name the separator is already written, and a top-level value needs none.
  if (m_bAfterName || m_vecEmpty.empty()) {
    m_bAfterName = false;
    return;
  }
  // An element of a list.
  if (!m_vecEmpty.back()) {
    // In compact layout only the comma of the pair is written.
    Put(",\n", m_bCompact ? 1 : 2);
  }
  m_vecEmpty.back() = false;
  Indent();
}

void CJsonWriter::Open(char cBracket) {
  BeforeValue();
  Put(cBracket);
  if (!m_bCompact) {
    Put('\n');
  }
  m_vecEmpty.push_back(true);
}

void CJsonWriter::Close(char cBracket) {
  const bool bEmpty = m_vecEmpty.back();
  m_vecEmpty.pop_back();
  // An empty container wrote only its opening line break, so in indented layout it ends as "[" on
  // one line and "]" on the next.
  if (!bEmpty && !m_bCompact) {
    Put('\n');
  }
  Indent();
  Put(cBracket);
}

void CJsonWriter::BeginObject() { Open('{'); }
void CJsonWriter::EndObject() { Close('}'); }
void CJsonWriter::BeginArray() { Open('['); }
void CJsonWriter::EndArray() { Close(']'); }

void CJsonWriter::Name(const char* szName) {
  // One room check for the separator, the indentation and the name: names come by the
  // hundred thousand.
  const size_t nName = std::strlen(szName);
  const size_t nSpaces = m_bCompact ? 0 : 4 * m_vecEmpty.size();
  // Counts the comma and line break, the indentation, the opening quote, the name, then the
  // closing quote, the colon and the space.
  const size_t nLength = 2 + nSpaces + 1 + nName + 3;
  if (nLength > m_nRoom - m_nUsed) {
    Grow(nLength);
  }
  char* pOut = m_pData + m_nUsed;
  // Must be called inside an open object, since the top flag of the stack is used.
  if (!m_vecEmpty.back()) {
    *pOut++ = ',';
    if (!m_bCompact) {
      *pOut++ = '\n';
    }
  }
  m_vecEmpty.back() = false;
  std::memset(pOut, ' ', nSpaces);
  pOut += nSpaces;
  *pOut++ = '"';
  std::memcpy(pOut, szName, nName);
  pOut += nName;
  *pOut++ = '"';
  *pOut++ = ':';
  if (!m_bCompact) {
    *pOut++ = ' ';
  }
  m_nUsed = static_cast<size_t>(pOut - m_pData);
  m_bAfterName = true;
}

void CJsonWriter::Integer(int64_t llValue) {
  BeforeValue();
  // 24 bytes hold any int64, whose longest form is 20 characters including the sign.
  char szNumber[24];
  const std::to_chars_result result = std::to_chars(szNumber, szNumber + sizeof(szNumber), llValue);
  Put(szNumber, static_cast<size_t>(result.ptr - szNumber));
}

void CJsonWriter::Bool(bool bValue) {
  BeforeValue();
  if (bValue) {
    Put("true", 4);
  } else {
    Put("false", 5);
  }
}

void CJsonWriter::Null() {
  BeforeValue();
  Put("null", 4);
}

void CJsonWriter::Escaped(uint8_t byCode) {
  static const char s_szHex[] = "0123456789abcdef";
  switch (byCode) {
    case '"':
      Put("\\\"", 2);
      return;
    case '\\':
      Put("\\\\", 2);
      return;
    case '\b':
      Put("\\b", 2);
      return;
    case '\f':
      Put("\\f", 2);
      return;
    case '\n':
      Put("\\n", 2);
      return;
    case '\r':
      Put("\\r", 2);
      return;
    case '\t':
      Put("\\t", 2);
      return;
    default: {
      const char szCode[] = {'\\', 'u', '0', '0', s_szHex[byCode >> 4], s_szHex[byCode & 0xF]};
      Put(szCode, sizeof(szCode));
      return;
    }
  }
}

void CJsonWriter::Utf8(const char* pText, size_t nLength) {
  BeforeValue();
  Put('"');
  size_t nRun = 0;  // start of the bytes not written yet
  for (size_t i = 0; i < nLength; ++i) {
    const auto by = static_cast<uint8_t>(pText[i]);
    if (NeedsEscape(by)) {
      // The bytes between escapes go out in one Put per run.
      Put(pText + nRun, i - nRun);
      Escaped(by);
      nRun = i + 1;
    }
  }
  Put(pText + nRun, nLength - nRun);
  Put('"');
}

void CJsonWriter::Latin1(const uint8_t* pText, size_t nLength) {
  BeforeValue();
  Put('"');
  size_t nRun = 0;
  const auto* pChars = reinterpret_cast<const char*>(pText);
  for (size_t i = 0; i < nLength; ++i) {
    const uint8_t by = pText[i];
    if (by < 0x80 && !NeedsEscape(by)) {
      continue;
    }
    Put(pChars + nRun, i - nRun);
    nRun = i + 1;
    if (by >= 0x80) {
      // Two-byte UTF-8 for U+0080..U+00FF: 0xE9 becomes 0xC3 0xA9.
      const char szUtf8[] = {static_cast<char>(0xC0 | (by >> 6)),
                             static_cast<char>(0x80 | (by & 0x3F))};
      Put(szUtf8, 2);
    } else {
      Escaped(by);
    }
  }
  Put(pChars + nRun, nLength - nRun);
  Put('"');
}

// Copied without any escape check; the caller must ensure none is needed.
void CJsonWriter::Ascii(const char* pText, size_t nLength) {
  BeforeValue();
  Put('"');
  Put(pText, nLength);
  Put('"');
}

void CJsonWriter::Ascii(const char* szText) { Ascii(szText, std::strlen(szText)); }

}  // namespace details
}  // namespace TranscoderDevicePlugin
