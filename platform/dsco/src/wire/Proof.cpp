/*
 * Computes HMAC-SHA256 over the datagram type byte followed by the signed bytes, so bytes signed
 * as one request type do not verify as another, and compares proofs in constant time.
 */
#include "Proof.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <vector>

namespace Dsco::wire {

bool ComputeProof(const std::string& strKey, uint8_t byType, SByteSpan struSigned,
                  CDigest& arrProof) {
  std::vector<uint8_t> vecMessage;
  vecMessage.reserve(1 + struSigned.nSize);
  vecMessage.push_back(byType);
  if (struSigned.nSize != 0) {
    vecMessage.insert(vecMessage.end(), struSigned.pData, struSigned.pData + struSigned.nSize);
  }
  // HMAC() rejects a null key even when its length is 0.
  static const uint8_t kEmpty = 0;
  unsigned int nOutSize = 0;
  const uint8_t* pResult =
      HMAC(EVP_sha256(), strKey.empty() ? &kEmpty : static_cast<const void*>(strKey.data()),
           static_cast<int>(strKey.size()), vecMessage.data(), vecMessage.size(), arrProof.data(),
           &nOutSize);
  return pResult != nullptr && nOutSize == arrProof.size();
}

// pReceived must point at kProofSize bytes or more; CRYPTO_memcmp reads exactly that many.
bool ProofEquals(const CDigest& arrExpected, const uint8_t* pReceived) {
  return CRYPTO_memcmp(arrExpected.data(), pReceived, arrExpected.size()) == 0;
}

}  // namespace Dsco::wire
