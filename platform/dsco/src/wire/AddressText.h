#pragma once
// Address texts of a device information: only numeric IPv4 (dotted decimal, four parts
// 0-255, no leading zero) or numeric IPv6 (RFC 4291 text form, no zone) are addresses; a
// name or an out-of-range number is not.

#include <string_view>

namespace Dsco::wire {

bool IsNumericIPv4(std::string_view svText);
bool IsNumericIPv6(std::string_view svText);
bool IsNumericAddress(std::string_view svText);

}  // namespace Dsco::wire
