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

enum class EKeyFileState { kKeyReady, kKeyMissing, kKeyUnreadable, kKeyTooOpen };

// true and the key of the data directory |strDir| (ending with '/') in |key|. A missing key
// file is created; one that others may read, or that does not hold exactly a key, is not
// used.
bool GetEncryptKey(const std::string& strDir, EncryptKeyBytes& key);

// The state of the key file of |strDir| without creating or caching it; its path in
// |strPath| and, when it exists, its mode in |uMode|.
EKeyFileState CheckKeyFile(const std::string& strDir, std::string& strPath, unsigned& uMode);

}  // namespace details
}  // namespace Corelib
