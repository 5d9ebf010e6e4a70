#pragma once
// The HMAC-SHA256 proofs of the login and of the alarm channel (docs/protocol.md 4.1, 6).
// The password is only ever an HMAC key here; it is not kept, sent or logged.

#include <array>
#include <cstdint>
#include <string>

#include "WireLayout.h"

namespace DevNetKit::wire {

using CDigest = std::array<uint8_t, kProofSize>;

// HMAC(password, nonce || user name). False only when the crypto library fails.
bool ComputeLoginProof(const std::string& strPassword, const uint8_t* pNonce,
                       const std::string& strUserName, CDigest& arrProof);

// HMAC(password, nonce || "session"): the key that later proves the session.
bool DeriveSessionKey(const std::string& strPassword, const uint8_t* pNonce, CDigest& arrKey);

// HMAC(session key, alarm nonce || session id, little-endian).
bool ComputeAlarmProof(const CDigest& arrSessionKey, const uint8_t* pNonce, uint32_t dwSession,
                       CDigest& arrProof);

// Overwrites key material in a way the optimiser keeps.
void WipeDigest(CDigest& arrDigest);

}  // namespace DevNetKit::wire
