#pragma once
// Standard Base64 (RFC 4648 alphabet, '=' padding, no line breaks).

#include <string>

namespace Corelib {
namespace details {

std::string Base64Encode(const std::string& strBytes);
// false for text that is not canonical padded Base64.
bool Base64Decode(const std::string& strText, std::string& strBytes);

}  // namespace details
}  // namespace Corelib
