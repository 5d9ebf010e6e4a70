/*
 * Implements sealing and opening with OpenSSL's EVP AES-256-GCM. Seal draws a random nonce, feeds
 * the associated text as authenticated-only input, encrypts, and writes nonce, cipher text and tag
 * into one buffer. Open splits a sealed value into those parts, sets the expected tag, then checks
 * it in the final step. Each call has its own cipher context and wipes its working buffer before
 * returning.
 */
#include <Corelib/AesGcm.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <vector>

namespace Corelib {
namespace AesGcm {

namespace {

// Frees the context on every return, including when the && chain stops early.
struct CipherContextDeleter {
  void operator()(EVP_CIPHER_CTX* pContext) const { EVP_CIPHER_CTX_free(pContext); }
};
using CipherContextPtr = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

const unsigned char* Bytes(const std::string& str) {
  return reinterpret_cast<const unsigned char*>(str.data());
}

}  // namespace

bool Seal(const unsigned char* pKey, const std::string& strPlain,
          const std::string& strAssociated, std::string& strOut) {
  // Room for the nonce, the cipher text (GCM does not pad) and the tag.
  std::vector<unsigned char> buffer(kNonceSize + strPlain.size() + kTagSize);
  unsigned char* pNonce = buffer.data();
  unsigned char* pCipher = pNonce + kNonceSize;
  CipherContextPtr context(EVP_CIPHER_CTX_new());
  int iLength = 0;
  int iFinal = 0;
  // The chain stops at the first failing step. The nonce length is set before the key and nonce
  // are given, and the sum check requires exactly as many cipher bytes as plain bytes.
  const bool bOk =
      context && RAND_bytes(pNonce, static_cast<int>(kNonceSize)) == 1 &&
      EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
      EVP_EncryptInit_ex(context.get(), nullptr, nullptr, pKey, pNonce) == 1 &&
      EVP_EncryptUpdate(context.get(), nullptr, &iLength, Bytes(strAssociated),
                        static_cast<int>(strAssociated.size())) == 1 &&
      EVP_EncryptUpdate(context.get(), pCipher, &iLength, Bytes(strPlain),
                        static_cast<int>(strPlain.size())) == 1 &&
      EVP_EncryptFinal_ex(context.get(), pCipher + iLength, &iFinal) == 1 &&
      static_cast<size_t>(iLength + iFinal) == strPlain.size() &&
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize,
                          pCipher + strPlain.size()) == 1;
  if (bOk) {
    strOut.assign(buffer.begin(), buffer.end());
  }
  OPENSSL_cleanse(buffer.data(), buffer.size());
  return bOk;
}

bool Open(const unsigned char* pKey, const std::string& strSealed,
          const std::string& strAssociated, std::string& strOut) {
  // Rejects values without room for a nonce and a tag: 27 bytes is under 12 + 16 = 28, while 28
  // bytes opens to an empty text.
  if (strSealed.size() < kNonceSize + kTagSize) {
    return false;
  }
  const unsigned char* pNonce = Bytes(strSealed);
  const unsigned char* pCipher = pNonce + kNonceSize;
  const size_t nCipher = strSealed.size() - kNonceSize - kTagSize;
  // The last 16 bytes, handed over as the expected tag.
  std::vector<unsigned char> tag(pCipher + nCipher, pCipher + nCipher + kTagSize);
  // One spare byte so that an empty clear text still has a valid output pointer.
  std::vector<unsigned char> plain(nCipher + 1);
  CipherContextPtr context(EVP_CIPHER_CTX_new());
  int iLength = 0;
  int iFinal = 0;
  // DecryptFinal_ex checks the tag set just before it, so a wrong key or changed bytes fail there.
  const bool bOk =
      context &&
      EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
      EVP_DecryptInit_ex(context.get(), nullptr, nullptr, pKey, pNonce) == 1 &&
      EVP_DecryptUpdate(context.get(), nullptr, &iLength, Bytes(strAssociated),
                        static_cast<int>(strAssociated.size())) == 1 &&
      EVP_DecryptUpdate(context.get(), plain.data(), &iLength, pCipher,
                        static_cast<int>(nCipher)) == 1 &&
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1 &&
      EVP_DecryptFinal_ex(context.get(), plain.data() + iLength, &iFinal) == 1 &&
      static_cast<size_t>(iLength + iFinal) == nCipher;
  if (bOk) {
    // Takes nCipher bytes, leaving out the spare one.
    strOut.assign(reinterpret_cast<const char*>(plain.data()), nCipher);
  }
  // Wiped even when the tag check failed.
  OPENSSL_cleanse(plain.data(), plain.size());
  return bOk;
}

}  // namespace AesGcm
}  // namespace Corelib
