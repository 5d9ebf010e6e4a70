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

// Layout of the decoded text: nonce | cipher text | tag.
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

struct CipherContextDeleter {
  void operator()(EVP_CIPHER_CTX* pContext) const { EVP_CIPHER_CTX_free(pContext); }
};
using CipherContextPtr = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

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
  if (!LoadKey(key)) {
    return false;
  }
  // Room for the nonce, the cipher text (GCM does not pad) and the tag.
  std::vector<unsigned char> buffer(kNonceSize + strIn.size() + kTagSize);
  unsigned char* pNonce = buffer.data();
  unsigned char* pCipher = pNonce + kNonceSize;
  if (RAND_bytes(pNonce, kNonceSize) != 1) {
    return false;
  }
  CipherContextPtr context(EVP_CIPHER_CTX_new());
  int iLength = 0;
  int iFinal = 0;
  if (!context ||
      EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) != 1 ||
      EVP_EncryptInit_ex(context.get(), nullptr, nullptr, key.bytes.data(), pNonce) != 1 ||
      EVP_EncryptUpdate(context.get(), pCipher, &iLength,
                        reinterpret_cast<const unsigned char*>(strIn.data()),
                        static_cast<int>(strIn.size())) != 1 ||
      EVP_EncryptFinal_ex(context.get(), pCipher + iLength, &iFinal) != 1 ||
      static_cast<size_t>(iLength + iFinal) != strIn.size() ||
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, pCipher + strIn.size()) !=
          1) {
    OPENSSL_cleanse(buffer.data(), buffer.size());
    return false;
  }
  strOut = details::Base64Encode(std::string(buffer.begin(), buffer.end()));
  return true;
}

bool AESBase64Decode(std::string& strOut, const std::string& strIn) {
  std::string strBytes;
  if (!details::Base64Decode(strIn, strBytes) ||
      strBytes.size() < static_cast<size_t>(kNonceSize + kTagSize)) {
    return false;
  }
  ScopedKey key;
  if (!LoadKey(key)) {
    return false;
  }
  const auto* pNonce = reinterpret_cast<const unsigned char*>(strBytes.data());
  const unsigned char* pCipher = pNonce + kNonceSize;
  const size_t iCipherSize = strBytes.size() - kNonceSize - kTagSize;
  std::vector<unsigned char> tag(pCipher + iCipherSize, pCipher + iCipherSize + kTagSize);
  // One spare byte so that an empty clear text still has a valid output pointer.
  std::vector<unsigned char> plain(iCipherSize + 1);
  CipherContextPtr context(EVP_CIPHER_CTX_new());
  int iLength = 0;
  int iFinal = 0;
  const bool bOk =
      context &&
      EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
      EVP_DecryptInit_ex(context.get(), nullptr, nullptr, key.bytes.data(), pNonce) == 1 &&
      EVP_DecryptUpdate(context.get(), plain.data(), &iLength, pCipher,
                        static_cast<int>(iCipherSize)) == 1 &&
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1 &&
      EVP_DecryptFinal_ex(context.get(), plain.data() + iLength, &iFinal) == 1 &&
      static_cast<size_t>(iLength + iFinal) == iCipherSize;
  if (bOk) {
    strOut.assign(reinterpret_cast<const char*>(plain.data()), iCipherSize);
  }
  OPENSSL_cleanse(plain.data(), plain.size());
  return bOk;
}

bool CheckKeyFile(bool bMayCreate, std::string& strProblem) {
  std::string strPath;
  unsigned uMode = 0;
  switch (details::CheckKeyFile(FileUtil::GetCurExeDirUtf8(), strPath, uMode)) {
    case details::EKeyFileState::kKeyReady:
      return true;
    case details::EKeyFileState::kKeyMissing:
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
      std::snprintf(szMode, sizeof(szMode), "%04o", uMode);
      strProblem = std::string("permissions ") + szMode + " for the key file '" + strPath +
                   "' are too open: it must not be accessible by others. Run: chmod 600 '" +
                   strPath + "'";
      return false;
    }
  }
  return false;
}

}  // namespace Encrypt
}  // namespace Corelib
