#pragma once
// The cryptography of the login: HMAC-SHA256, fresh random bytes, constant-time comparison.

#include <array>
#include <cstdint>
#include <string>

#include "WireBytes.h"

namespace transim {

using Digest = std::array<uint8_t, 32>;

Digest HmacSha256(const uint8_t* pKey, size_t nKeyLength, const Bytes& vecMessage);
// False only when the system's random source fails.
bool RandomBytes(uint8_t* pOut, size_t nCount);
bool ConstantTimeEqual(const uint8_t* pLeft, const uint8_t* pRight, size_t nCount);

}  // namespace transim
