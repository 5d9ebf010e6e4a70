#pragma once
// Encryption of the camera credentials a backup carries: a key derived from the user's
// passphrase with scrypt and a random salt, each value sealed with AES-256-GCM under a fresh
// nonce. A wrong passphrase (or a changed file) fails the tag check on opening.

#include <cstdint>
#include <string>
#include <vector>

namespace TranscoderDevicePlugin {

// The scrypt cost a backup records, so that a later version may raise it.
struct ScryptCost {
  uint64_t ullN = 1u << 15;
  uint32_t dwR = 8;
  uint32_t dwP = 1;
};

class CCredentialCipher {
 public:
  static constexpr size_t kKeySize = 32;  // AES-256
  static constexpr size_t kSaltSize = 16;

  CCredentialCipher() = default;
  ~CCredentialCipher();
  CCredentialCipher(const CCredentialCipher&) = delete;
  CCredentialCipher& operator=(const CCredentialCipher&) = delete;

  // A fresh random salt; empty when the random source failed.
  static std::vector<uint8_t> MakeSalt();
  // False when the cost is out of bounds or the derivation failed.
  bool DeriveKey(const std::string& strPassphrase, const std::vector<uint8_t>& vecSalt,
                 const ScryptCost& cost);
  bool HasKey() const { return m_bHasKey; }

  // nonce | cipher text | tag (Corelib::AesGcm), bound to |strContext| (authenticated, not
  // stored); empty on failure.
  std::vector<uint8_t> Seal(const std::vector<uint8_t>& vecPlain,
                            const std::string& strContext) const;
  // False when the tag does not match (wrong key, other context, changed bytes).
  bool Open(const std::vector<uint8_t>& vecSealed, const std::string& strContext,
            std::vector<uint8_t>& vecPlain) const;

 private:
  uint8_t m_byKey[kKeySize] = {};
  bool m_bHasKey = false;
};

}  // namespace TranscoderDevicePlugin
