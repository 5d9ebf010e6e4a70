#pragma once
// Copying texts into and out of the fixed-width character fields of the records (the
// database's, the device's and the discovery library's): the one place that cuts and pads them.

#include <cstring>
#include <string>

namespace TranscoderDevicePlugin {

// The length of |strText| cut to at most |nMaxBytes| bytes without splitting a UTF-8
// character (a cut never leaves a broken sequence behind).
inline size_t Utf8CutLength(const std::string& strText, size_t nMaxBytes) {
  if (strText.size() <= nMaxBytes) {
    return strText.size();
  }
  size_t nLength = nMaxBytes;
  while (nLength > 0 && (static_cast<unsigned char>(strText[nLength]) & 0xC0) == 0x80) {
    --nLength;  // the first byte left out continues a character: leave all of it out
  }
  return nLength;
}

// |strText| cut to at most |nMaxBytes| bytes on a character boundary.
inline std::string CutUtf8(const std::string& strText, size_t nMaxBytes) {
  return strText.substr(0, Utf8CutLength(strText, nMaxBytes));
}

// Copies |strText| into |szField|, cut to the field's width on a character boundary and
// always NUL-terminated.
template <size_t N>
void CopyText(char (&szField)[N], const std::string& strText) {
  static_assert(N > 0, "a text field holds at least its terminator");
  const size_t nLength = Utf8CutLength(strText, N - 1);
  std::memcpy(szField, strText.data(), nLength);
  std::memset(szField + nLength, 0, N - nLength);
}

// Copies |strText| into the |nWidth| bytes at |pField|, cut to that whole width on a character
// boundary and NUL-padded: a text that fills the field has no terminator there (read it with
// TextOf).
inline void CopyTextFillingField(void* pField, size_t nWidth, const std::string& strText) {
  char* pBytes = static_cast<char*>(pField);
  const size_t nLength = Utf8CutLength(strText, nWidth);
  std::memcpy(pBytes, strText.data(), nLength);
  std::memset(pBytes + nLength, 0, nWidth - nLength);
}

template <size_t N>
void CopyTextFillingField(char (&szField)[N], const std::string& strText) {
  CopyTextFillingField(szField, N, strText);
}

// The text of the |nWidth| bytes at |pField|, never reading past them even without a
// terminator.
inline std::string TextOf(const void* pField, size_t nWidth) {
  const char* pBytes = static_cast<const char*>(pField);
  return std::string(pBytes, strnlen(pBytes, nWidth));
}

template <size_t N>
std::string TextOf(const char (&szField)[N]) {
  return TextOf(szField, N);
}

}  // namespace TranscoderDevicePlugin
