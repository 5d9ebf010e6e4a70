/*
 * Builds each message in a vector and hands it to Hmac. The password is the key for the login
 * proof and the session key, and that derived session key is the key for the alarm proof.
 */
#include "Proof.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <vector>

#include "ByteOrder.h"

namespace DevNetKit::wire {
namespace {

bool Hmac(const void* pKey, size_t nKeySize, const std::vector<uint8_t>& vecMessage,
          CDigest& arrOut) {
  // HMAC() rejects a null key even when its length is 0.
  static const uint8_t kEmpty = 0;
  unsigned int nOutSize = 0;
  // Success needs a non-null result and a 32-byte output, the SHA-256 size that kProofSize
  // matches.
  const uint8_t* pResult =
      HMAC(EVP_sha256(), nKeySize != 0 ? pKey : &kEmpty, static_cast<int>(nKeySize),
           vecMessage.data(), vecMessage.size(), arrOut.data(), &nOutSize);
  return pResult != nullptr && nOutSize == arrOut.size();
}

}  // namespace

bool ComputeLoginProof(const std::string& strPassword, const uint8_t* pNonce,
                       const std::string& strUserName, CDigest& arrProof) {
  std::vector<uint8_t> vecMessage;
  // No length or separator between nonce and name: a 5-byte name makes a 37-byte message.
  AppendBytes(vecMessage, pNonce, kNonceSize);
  AppendBytes(vecMessage, strUserName.data(), strUserName.size());
  return Hmac(strPassword.data(), strPassword.size(), vecMessage, arrProof);
}

bool DeriveSessionKey(const std::string& strPassword, const uint8_t* pNonce, CDigest& arrKey) {
  static const char kLabel[] = "session";
  std::vector<uint8_t> vecMessage;
  AppendBytes(vecMessage, pNonce, kNonceSize);
  // sizeof - 1 drops the NUL, so the label adds 7 bytes.
  AppendBytes(vecMessage, kLabel, sizeof(kLabel) - 1);
  return Hmac(strPassword.data(), strPassword.size(), vecMessage, arrKey);
}

bool ComputeAlarmProof(const CDigest& arrSessionKey, const uint8_t* pNonce, uint32_t dwSession,
                       CDigest& arrProof) {
  std::vector<uint8_t> vecMessage;
  AppendBytes(vecMessage, pNonce, kNonceSize);
  // The session id adds 4 little-endian bytes: 36 bytes in all.
  AppendU32(vecMessage, dwSession);
  return Hmac(arrSessionKey.data(), arrSessionKey.size(), vecMessage, arrProof);
}

void WipeDigest(CDigest& arrDigest) { OPENSSL_cleanse(arrDigest.data(), arrDigest.size()); }

}  // namespace DevNetKit::wire
