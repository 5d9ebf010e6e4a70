#include <Corelib/AesGcm.h>
#include <Corelib/Encrypt.h>
#include <Corelib/FileUtil.h>
#include <openssl/crypto.h>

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
  return LoadKey(key) && AesGcm::Open(key.bytes.data(), strBytes, std::string(), strOut);
}

}  // namespace Encrypt
}  // namespace Corelib
