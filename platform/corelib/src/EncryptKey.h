#pragma once
// The credential key: 32 random bytes in the key file "vorlan.key" of a data directory,
// created on first use with mode 0600 and cached per directory. Thread-safe, and safe when
// several processes share the directory.

#include <array>
#include <cstdint>
#include <string>

namespace Corelib {
namespace details {

using EncryptKeyBytes = std::array<uint8_t, 32>;

// true and the key of the data directory |strDir| (ending with '/') in |key|.
bool GetEncryptKey(const std::string& strDir, EncryptKeyBytes& key);

}  // namespace details
}  // namespace Corelib
