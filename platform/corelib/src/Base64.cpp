/*
 * Converts bytes to standard padded Base64 text and back. Encoding packs each three bytes into a
 * 24-bit group and writes four alphabet characters of 6 bits each, ending a short tail with '='.
 * Decoding reverses this group by group and rejects text whose length, characters, padding place
 * or padding bits are not canonical.
 */
#include "Base64.h"

#include <cstdint>

namespace Corelib {
namespace details {

namespace {

// Maps a 6-bit value 0..63 to its character; DecodeChar is the inverse.
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int DecodeChar(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

std::string Base64Encode(const std::string& strBytes) {
  std::string strText;
  // Each started three-byte group becomes four characters, so 5 bytes reserve (5+2)/3*4 = 8.
  strText.reserve((strBytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= strBytes.size(); i += 3) {
    const uint32_t dwGroup = static_cast<uint32_t>(static_cast<uint8_t>(strBytes[i])) << 16 |
                             static_cast<uint32_t>(static_cast<uint8_t>(strBytes[i + 1])) << 8 |
                             static_cast<uint8_t>(strBytes[i + 2]);
    strText.push_back(kAlphabet[(dwGroup >> 18) & 63]);
    strText.push_back(kAlphabet[(dwGroup >> 12) & 63]);
    strText.push_back(kAlphabet[(dwGroup >> 6) & 63]);
    strText.push_back(kAlphabet[dwGroup & 63]);
  }
  // One or two bytes remain, e.g. the single byte 0x4D gives group 0x4D0000, hence 'T', 'Q', '=',
  // '='.
  const size_t iRest = strBytes.size() - i;
  if (iRest > 0) {
    uint32_t dwGroup = static_cast<uint32_t>(static_cast<uint8_t>(strBytes[i])) << 16;
    if (iRest == 2) {
      dwGroup |= static_cast<uint32_t>(static_cast<uint8_t>(strBytes[i + 1])) << 8;
    }
    strText.push_back(kAlphabet[(dwGroup >> 18) & 63]);
    strText.push_back(kAlphabet[(dwGroup >> 12) & 63]);
    strText.push_back(iRest == 2 ? kAlphabet[(dwGroup >> 6) & 63] : '=');
    strText.push_back('=');
  }
  return strText;
}

bool Base64Decode(const std::string& strText, std::string& strBytes) {
  if (strText.size() % 4 != 0) {
    return false;
  }
  std::string strOut;
  strOut.reserve(strText.size() / 4 * 3);
  for (size_t i = 0; i < strText.size(); i += 4) {
    // Only the final group may carry padding.
    const bool bLast = i + 4 == strText.size();
    int iPadding = 0;
    uint32_t dwGroup = 0;
    for (size_t j = 0; j < 4; ++j) {
      const char c = strText[i + j];
      int iValue = 0;
      if (c == '=') {
        // Padding only in the last two places of the last group, and only at its end.
        if (!bLast || j < 2) return false;
        ++iPadding;
      } else {
        if (iPadding > 0) return false;
        iValue = DecodeChar(c);
        if (iValue < 0) return false;
      }
      // A '=' adds six zero bits, so the group still spans 24 bits and the shifts below stay the
      // same.
      dwGroup = dwGroup << 6 | static_cast<uint32_t>(iValue);
    }
    // Canonical text only: the bits under the padding must be zero.
    if ((iPadding == 1 && (dwGroup & 0xFF) != 0) || (iPadding == 2 && (dwGroup & 0xFFFF) != 0)) {
      return false;
    }
    strOut.push_back(static_cast<char>((dwGroup >> 16) & 0xFF));
    if (iPadding < 2) strOut.push_back(static_cast<char>((dwGroup >> 8) & 0xFF));
    if (iPadding < 1) strOut.push_back(static_cast<char>(dwGroup & 0xFF));
  }
  // The output is swapped in only after every group passed, so strBytes keeps its old content on
  // failure.
  strBytes.swap(strOut);
  return true;
}

}  // namespace details
}  // namespace Corelib
