/*
 * Derives an AES-256 key from a passphrase with OpenSSL's scrypt, after checking the salt and the
 * cost against fixed bounds, and uses that key with Corelib::AesGcm to seal and open byte strings
 * bound to a context text. DeriveKey must succeed before Seal or Open are called, because both
 * fail while no key is held. The key lives only inside the object and is wiped when the object is
 * destroyed.
 */
#include "CredentialCipher.h"

#include <Corelib/AesGcm.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace TranscoderDevicePlugin {
namespace {

// Each factor bounded first, so that the products below cannot overflow.
constexpr uint64_t kMaxScryptN = 1u << 20;
// r and p are each at most 16. With N at most 2^20, every product in MemoryBytes and Work stays
// far below 2^64.
constexpr uint32_t kMaxScryptRP = 16;

static_assert(ScryptCost().MemoryBytes() <= CCredentialCipher::kMaxMemoryBytes &&
                  ScryptCost().Work() <= CCredentialCipher::kMaxWork,
              "the cost a backup is written with is one a restore accepts");

static_assert(CCredentialCipher::kKeySize == Corelib::AesGcm::kKeySize, "AES-256 key");

}  // namespace

CCredentialCipher::~CCredentialCipher() { OPENSSL_cleanse(m_byKey, sizeof(m_byKey)); }

std::vector<uint8_t> CCredentialCipher::MakeSalt() {
  std::vector<uint8_t> vecSalt(kSaltSize);
  if (RAND_bytes(vecSalt.data(), static_cast<int>(vecSalt.size())) != 1) {
    vecSalt.clear();
  }
  return vecSalt;
}

// Example: N = 2^17, r = 8, p = 1 takes 134,218,752 bytes and 1,048,576 of work, which are both
// within the bounds, so this cost is accepted. N = 2^18 doubles both and is refused. N & (N - 1)
// is zero only for powers of two.
bool CCredentialCipher::IsCostAccepted(const ScryptCost& cost) {
  return cost.ullN >= 2 && cost.ullN <= kMaxScryptN && (cost.ullN & (cost.ullN - 1)) == 0 &&
         cost.dwR >= 1 && cost.dwR <= kMaxScryptRP && cost.dwP >= 1 && cost.dwP <= kMaxScryptRP &&
         cost.MemoryBytes() <= kMaxMemoryBytes && cost.Work() <= kMaxWork;
}

bool CCredentialCipher::DeriveKey(const std::string& strPassphrase,
                                  const std::vector<uint8_t>& vecSalt, const ScryptCost& cost) {
  // The flag is cleared first, so a refused or failed derivation leaves the object without a
  // usable key.
  m_bHasKey = false;
  if (vecSalt.size() < 8 || !IsCostAccepted(cost)) {
    return false;
  }
  // OpenSSL's own memory check, with room for its rounding.
  constexpr uint64_t kMaxMemoryForOpenSsl = kMaxMemoryBytes + 1024 * 1024;
  m_bHasKey =
      EVP_PBE_scrypt(strPassphrase.data(), strPassphrase.size(), vecSalt.data(), vecSalt.size(),
                     cost.ullN, cost.dwR, cost.dwP, kMaxMemoryForOpenSsl, m_byKey, kKeySize) == 1;
  return m_bHasKey;
}

std::vector<uint8_t> CCredentialCipher::Seal(const std::vector<uint8_t>& vecPlain,
                                             const std::string& strContext) const {
  std::string strPlain(vecPlain.begin(), vecPlain.end());
  std::string strSealed;
  const bool bOk = m_bHasKey && Corelib::AesGcm::Seal(m_byKey, strPlain, strContext, strSealed);
  // The temporary copy of the plain text is wiped whether or not sealing succeeded.
  OPENSSL_cleanse(&strPlain[0], strPlain.size());
  return bOk ? std::vector<uint8_t>(strSealed.begin(), strSealed.end()) : std::vector<uint8_t>();
}

bool CCredentialCipher::Open(const std::vector<uint8_t>& vecSealed, const std::string& strContext,
                             std::vector<uint8_t>& vecPlain) const {
  std::string strPlain;
  if (!m_bHasKey || !Corelib::AesGcm::Open(m_byKey, std::string(vecSealed.begin(), vecSealed.end()),
                                           strContext, strPlain)) {
    return false;
  }
  vecPlain.assign(strPlain.begin(), strPlain.end());
  OPENSSL_cleanse(&strPlain[0], strPlain.size());
  return true;
}

}  // namespace TranscoderDevicePlugin
