/*
 * Seals a string with AES-GCM under the data directory's key and wraps the result in Base64, and
 * reverses that. It also turns the key file's state into a message for the user. Each call loads
 * the key into a ScopedKey that wipes its copy on leaving scope. Decoding rejects bytes too short
 * for a nonce and a tag before loading the key.
 */
#include <Corelib/AesGcm.h>
#include <Corelib/Encrypt.h>
#include <Corelib/FileUtil.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "Base64.h"
#include "EncryptKey.h"

namespace Corelib {
namespace Encrypt {

namespace {

// The key copy is wiped when it goes out of scope.
struct ScopedKey {
  details::EncryptKeyBytes bytes{};
  ~ScopedKey() { OPENSSL_cleanse(bytes.data(), bytes.size()); }
};

bool LoadKey(ScopedKey& key) {
  return details::GetEncryptKey(FileUtil::GetCurExeDirUtf8(), key.bytes);
}

}  // namespace

// Returns false when the key cannot be loaded or sealing fails, and strOut is left as it was.
bool Base64AndAESEncode(std::string& strOut, const std::string& strIn) {
  ScopedKey key;
  std::string strSealed;
  if (!LoadKey(key) || !AesGcm::Seal(key.bytes.data(), strIn, std::string(), strSealed)) {
    return false;
  }
  strOut = details::Base64Encode(strSealed);
  return true;
}

bool AESBase64Decode(std::string& strOut, const std::string& strIn) {
  std::string strBytes;
  if (!details::Base64Decode(strIn, strBytes) ||
      strBytes.size() < AesGcm::kNonceSize + AesGcm::kTagSize) {
    return false;
  }
  ScopedKey key;
  // The empty additional data must match what Base64AndAESEncode sealed with.
  return LoadKey(key) && AesGcm::Open(key.bytes.data(), strBytes, std::string(), strOut);
}

bool CheckKeyFile(bool bMayCreate, std::string& strProblem) {
  std::string strPath;
  unsigned uMode = 0;
  switch (details::CheckKeyFile(FileUtil::GetCurExeDirUtf8(), strPath, uMode)) {
    case details::EKeyFileState::kKeyReady:
      return true;
    case details::EKeyFileState::kKeyMissing:
      // A missing key is accepted only when the caller may create one.
      if (bMayCreate) {
        return true;
      }
      strProblem = "the key file '" + strPath +
                   "' is missing, but the database holds credentials encoded with it; a new "
                   "key cannot decode them. Put back the key file that belongs to this database "
                   "(mode 0600), or move the database away to start without devices";
      return false;
    case details::EKeyFileState::kKeyUnreadable:
      strProblem = "the key file '" + strPath +
                   "' cannot be read or does not hold a 32-byte key. Put back the key file "
                   "that belongs to this database (mode 0600)";
      return false;
    case details::EKeyFileState::kKeyTooOpen: {
      char szMode[8] = {};
      // For example, mode 0644 is written as "0644".
      std::snprintf(szMode, sizeof(szMode), "%04o", uMode);
      strProblem = std::string("permissions ") + szMode + " for the key file '" + strPath +
                   "' are too open: it must not be accessible by others. Run: chmod 600 '" +
                   strPath + "'";
      return false;
    }
  }
  // Reached only for a state value outside the four named ones.
  return false;
}

}  // namespace Encrypt
}  // namespace Corelib
