/*
 * Wraps OpenSSL for the login: HMAC-SHA256 into a fixed 32-byte digest, random bytes from
 * RAND_bytes, and comparison through CRYPTO_memcmp.
 */
#include "Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace transim {

Digest HmacSha256(const uint8_t* pKey, size_t nKeyLength, const Bytes& vecMessage) {
  Digest digest{};
  unsigned int uLength = 0;
  // Keeps the key pointer non-null when the key length is zero.
  static const uint8_t kEmptyKey = 0;
  HMAC(EVP_sha256(), nKeyLength == 0 ? &kEmptyKey : pKey, static_cast<int>(nKeyLength),
       vecMessage.data(), vecMessage.size(), digest.data(), &uLength);
  return digest;
}

bool RandomBytes(uint8_t* pOut, size_t nCount) {
  return RAND_bytes(pOut, static_cast<int>(nCount)) == 1;
}

bool ConstantTimeEqual(const uint8_t* pLeft, const uint8_t* pRight, size_t nCount) {
  return CRYPTO_memcmp(pLeft, pRight, nCount) == 0;
}

}  // namespace transim
