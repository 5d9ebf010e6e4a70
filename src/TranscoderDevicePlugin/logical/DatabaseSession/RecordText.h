#pragma once
// Copying texts into and out of the fixed-width character fields of the records.

#include <cstring>
#include <string>

namespace TranscoderDevicePlugin {

// Copies |strText| into |szField|, cut to the field's width and always NUL-terminated.
template <size_t N>
void CopyText(char (&szField)[N], const std::string& strText) {
  static_assert(N > 0, "a text field holds at least its terminator");
  const size_t nLength = strText.size() < N - 1 ? strText.size() : N - 1;
  std::memcpy(szField, strText.data(), nLength);
  std::memset(szField + nLength, 0, N - nLength);
}

// The text of a field, never reading past its end even without a terminator.
template <size_t N>
std::string TextOf(const char (&szField)[N]) {
  return std::string(szField, strnlen(szField, N));
}

}  // namespace TranscoderDevicePlugin
