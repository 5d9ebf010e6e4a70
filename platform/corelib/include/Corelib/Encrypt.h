#pragma once
// Credential encoding: AES-256-GCM with a fresh nonce per value, Base64 text out.
// The key lives in the key file of the data directory (FileUtil::GetCurExeDirUtf8()),
// created with mode 0600 on first use. Thread-safe.

#include <Corelib/CorelibExport.h>

#include <string>

namespace Corelib {
namespace Encrypt {

// true and the Base64 text of nonce, cipher text and tag in |strOut|; false on failure.
CORELIB_EXPORT bool Base64AndAESEncode(std::string& strOut, const std::string& strIn);
// Inverse of Base64AndAESEncode: false for text that is not Base64 or fails the tag check.
CORELIB_EXPORT bool AESBase64Decode(std::string& strOut, const std::string& strIn);

// Whether the key file of the data directory can be used as it is, without creating one.
// true when it holds a key that only its owner may read, or when it is missing and
// |bMayCreate| (no stored text needs the old key). Otherwise false and, in |strProblem|,
// what is wrong with the file and how to mend it.
CORELIB_EXPORT bool CheckKeyFile(bool bMayCreate, std::string& strProblem);

}  // namespace Encrypt
}  // namespace Corelib
