#pragma once
// Encryption of the camera credentials a backup carries: a key derived from the user's
// passphrase with scrypt and a random salt, each value sealed with AES-256-GCM under a fresh
// nonce. A wrong passphrase (or a changed file) fails the tag check on opening.

#include <cstdint>
#include <string>
#include <vector>

namespace TranscoderDevicePlugin {

// The scrypt cost a backup records, so that a later version may raise it. The defaults are
// what a backup is written with.
struct ScryptCost {
  uint64_t ullN = 1u << 15;
  uint32_t dwR = 8;
  uint32_t dwP = 1;

  // What a derivation with this cost takes: bytes of memory (128 * r * (N + p)) and work
  // (N * r * p blocks mixed).
  constexpr uint64_t MemoryBytes() const { return 128ull * dwR * (ullN + dwP); }
  constexpr uint64_t Work() const { return ullN * dwR * dwP; }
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
  // A file's cost may ask four times the memory and the work of what a backup is written
  // with, no more: a file must not make the derivation take minutes or gigabytes.
  static constexpr uint64_t kMaxMemoryBytes = 4 * 128ull * 8 * ((1u << 15) + 1);
  static constexpr uint64_t kMaxWork = 4ull * (1u << 15) * 8 * 1;
  // N a power of two from 2, r and p from 1, and within both bounds.
  static bool IsCostAccepted(const ScryptCost& cost);
  // False when the cost is not accepted or the derivation failed.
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
