/*
 * Tells with hand-written scanners whether a text is a numeric IPv4 or IPv6 address; the IPv6
 * scanner hands a dotted tail to the IPv4 one, and IsNumericAddress accepts either.
 */
#include "AddressText.h"

#include <cstddef>

namespace Dsco::wire {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

}  // namespace

bool IsNumericIPv4(std::string_view svText) {
  int iParts = 0;
  size_t nAt = 0;
  while (iParts < 4) {
    size_t nDigits = 0;
    int iValue = 0;
    while (nAt < svText.size() && IsDigit(svText[nAt]) && nDigits < 4) {
      iValue = iValue * 10 + (svText[nAt] - '0');
      ++nAt;
      ++nDigits;
    }
    // One to three digits, at most 255, no leading zero ("010" could be read as octal).
    if (nDigits == 0 || nDigits > 3 || iValue > 255 ||
        (nDigits > 1 && svText[nAt - nDigits] == '0')) {
      return false;
    }
    if (++iParts == 4) break;
    if (nAt >= svText.size() || svText[nAt] != '.') return false;
    ++nAt;
  }
  return nAt == svText.size();
}

bool IsNumericIPv6(std::string_view svText) {
  if (svText.size() < 2) return false;
  int iGroups = 0;
  bool bCompressed = false;
  size_t nAt = 0;
  if (svText.substr(0, 2) == "::") {
    bCompressed = true;
    nAt = 2;
    if (nAt == svText.size()) return true;  // "::"
  } else if (svText[0] == ':') {
    return false;
  }
  while (nAt < svText.size()) {
    const size_t nGroupStart = nAt;
    while (nAt < svText.size() && IsHexDigit(svText[nAt]) && nAt - nGroupStart < 5) ++nAt;
    const size_t nDigits = nAt - nGroupStart;
    if (nAt < svText.size() && svText[nAt] == '.') {
      // A dotted IPv4 tail stands for the last two groups.
      if (!IsNumericIPv4(svText.substr(nGroupStart))) return false;
      iGroups += 2;
      nAt = svText.size();
      break;
    }
    if (nDigits == 0 || nDigits > 4) return false;
    ++iGroups;
    if (nAt == svText.size()) break;
    if (svText[nAt] != ':') return false;
    ++nAt;
    if (nAt < svText.size() && svText[nAt] == ':') {
      if (bCompressed) return false;  // "::" only once
      bCompressed = true;
      ++nAt;
      if (nAt == svText.size()) break;
    } else if (nAt == svText.size()) {
      return false;  // a single trailing ':'
    }
  }
  // With "::" the written groups must number at most seven ("fe80::1" has two); without it exactly
  // eight are needed, a dotted IPv4 tail counting as two.
  return bCompressed ? iGroups <= 7 : iGroups == 8;
}

bool IsNumericAddress(std::string_view svText) {
  return IsNumericIPv4(svText) || IsNumericIPv6(svText);
}

}  // namespace Dsco::wire
