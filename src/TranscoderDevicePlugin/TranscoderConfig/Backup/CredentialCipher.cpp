/*
 * Derives an AES-256-GCM key from a passphrase with scrypt, then seals and opens credential bytes
 * with it. A sealed block is the nonce, then the ciphertext, then the tag. The context string goes
 * in as associated data, so Open succeeds only with the context that Seal was given. DeriveKey
 * must succeed before Seal or Open; a failed derivation leaves no key, and both then fail. The
 * destructor wipes the key.
 */
#include "CredentialCipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace TranscoderDevicePlugin {
namespace {

struct CipherContextDeleter {
  void operator()(EVP_CIPHER_CTX* pContext) const { EVP_CIPHER_CTX_free(pContext); }
};
using CipherContextPtr = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

// Bounds of the recorded cost: a file must not make the derivation take minutes or gigabytes.
constexpr uint64_t kMaxScryptN = 1u << 20;
// The bound on both r and p.
constexpr uint32_t kMaxScryptRP = 16;
// A cost that needs more memory than this makes EVP_PBE_scrypt, and so DeriveKey, fail; scrypt
// needs about 128·N·r bytes, so N = 2^20 with r = 8 needs 1 GiB and fits.
constexpr uint64_t kScryptMaxMemory = 1200ull * 1024 * 1024;

}  // namespace

CCredentialCipher::~CCredentialCipher() { OPENSSL_cleanse(m_byKey, sizeof(m_byKey)); }

std::vector<uint8_t> CCredentialCipher::MakeSalt() {
  std::vector<uint8_t> vecSalt(kSaltSize);
  // An RNG failure gives an empty salt, which DeriveKey refuses (fewer than 8 bytes).
  if (RAND_bytes(vecSalt.data(), static_cast<int>(vecSalt.size())) != 1) {
    vecSalt.clear();
  }
  return vecSalt;
}

bool CCredentialCipher::DeriveKey(const std::string& strPassphrase,
                                  const std::vector<uint8_t>& vecSalt, const ScryptCost& cost) {
  // Cleared first, so a refused or failed call leaves no key, even after an earlier success.
  m_bHasKey = false;
  // N must be a power of two from 2 to 2^20: 1024 & 1023 is 0, while 1000 & 999 is not. r and p
  // must each lie from 1 to 16.
  if (vecSalt.size() < 8 || cost.ullN < 2 || cost.ullN > kMaxScryptN ||
      (cost.ullN & (cost.ullN - 1)) != 0 || cost.dwR == 0 || cost.dwR > kMaxScryptRP ||
      cost.dwP == 0 || cost.dwP > kMaxScryptRP) {
    return false;
  }
  m_bHasKey =
      EVP_PBE_scrypt(strPassphrase.data(), strPassphrase.size(), vecSalt.data(), vecSalt.size(),
                     cost.ullN, cost.dwR, cost.dwP, kScryptMaxMemory, m_byKey, kKeySize) == 1;
  return m_bHasKey;
}

std::vector<uint8_t> CCredentialCipher::Seal(const std::vector<uint8_t>& vecPlain,
                                             const std::string& strContext) const {
  // Laid out as nonce, ciphertext of the plaintext's length, then the tag.
  std::vector<uint8_t> vecOut(kNonceSize + vecPlain.size() + kTagSize);
  uint8_t* pNonce = vecOut.data();
  uint8_t* pCipher = pNonce + kNonceSize;
  CipherContextPtr context(EVP_CIPHER_CTX_new());
  int iLength = 0;
  int iFinal = 0;
  // Each call draws a fresh random nonce. The context is fed first with no output buffer, as GCM
  // associated data; the tag is written straight after the ciphertext.
  const bool bOk =
      m_bHasKey && context && RAND_bytes(pNonce, static_cast<int>(kNonceSize)) == 1 &&
      EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
      EVP_EncryptInit_ex(context.get(), nullptr, nullptr, m_byKey, pNonce) == 1 &&
      EVP_EncryptUpdate(context.get(), nullptr, &iLength,
                        reinterpret_cast<const uint8_t*>(strContext.data()),
                        static_cast<int>(strContext.size())) == 1 &&
      EVP_EncryptUpdate(context.get(), pCipher, &iLength, vecPlain.data(),
                        static_cast<int>(vecPlain.size())) == 1 &&
      EVP_EncryptFinal_ex(context.get(), pCipher + iLength, &iFinal) == 1 &&
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize,
                          pCipher + vecPlain.size()) == 1;
  // Any failed step, or no key, gives an empty vector.
  if (!bOk) {
    vecOut.clear();
  }
  return vecOut;
}

bool CCredentialCipher::Open(const std::vector<uint8_t>& vecSealed, const std::string& strContext,
                             std::vector<uint8_t>& vecPlain) const {
  // Shorter than nonce plus tag cannot be a sealed block.
  if (!m_bHasKey || vecSealed.size() < kNonceSize + kTagSize) {
    return false;
  }
  const size_t nCipher = vecSealed.size() - kNonceSize - kTagSize;
  const uint8_t* pNonce = vecSealed.data();
  const uint8_t* pCipher = pNonce + kNonceSize;
  uint8_t byTag[kTagSize];
  // The tag is the last kTagSize bytes, after the ciphertext.
  std::copy(pCipher + nCipher, pCipher + nCipher + kTagSize, byTag);
  std::vector<uint8_t> vecOut(nCipher + 1);  // never zero-sized for the update call
  CipherContextPtr context(EVP_CIPHER_CTX_new());
  int iLength = 0;
  int iFinal = 0;
  const bool bOk =
      context &&
      EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
      EVP_DecryptInit_ex(context.get(), nullptr, nullptr, m_byKey, pNonce) == 1 &&
      EVP_DecryptUpdate(context.get(), nullptr, &iLength,
                        reinterpret_cast<const uint8_t*>(strContext.data()),
                        static_cast<int>(strContext.size())) == 1 &&
      EVP_DecryptUpdate(context.get(), vecOut.data(), &iLength, pCipher,
                        static_cast<int>(nCipher)) == 1 &&
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, byTag) == 1 &&
      EVP_DecryptFinal_ex(context.get(), vecOut.data() + iLength, &iFinal) == 1;
  // Decryption that fails or whose tag does not match wipes what was decrypted and leaves
  // |vecPlain| untouched.
  if (!bOk) {
    OPENSSL_cleanse(vecOut.data(), vecOut.size());
    return false;
  }
  // Drops the spare byte; the swap hands the plaintext over without a copy.
  vecOut.resize(nCipher);
  vecPlain.swap(vecOut);
  return true;
}

}  // namespace TranscoderDevicePlugin
