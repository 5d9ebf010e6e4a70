#pragma once
// AES-256-GCM with a caller's key: the one sealing both the stored credentials (Encrypt.h)
// and the credentials of a configuration backup use. A sealed value is
// nonce (12 fresh random bytes) | cipher text | tag (16 bytes); the associated text is
// authenticated, not stored. Thread-safe.

#include <Corelib/CorelibExport.h>

#include <cstddef>
#include <string>

namespace Corelib {
namespace AesGcm {

constexpr size_t kKeySize = 32;
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;

// False (|strOut| untouched) when the random source or the cipher failed.
CORELIB_EXPORT bool Seal(const unsigned char* pKey, const std::string& strPlain,
                         const std::string& strAssociated, std::string& strOut);
// False when |strSealed| is too short or its tag does not match (wrong key, other
// associated text, changed bytes); |strOut| is then untouched.
CORELIB_EXPORT bool Open(const unsigned char* pKey, const std::string& strSealed,
                         const std::string& strAssociated, std::string& strOut);

}  // namespace AesGcm
}  // namespace Corelib
