#pragma once
// HMAC-SHA256 proofs of SET_NET_PARAM and RESET_PASSWORD (docs/protocol.md 9.6, 9.7). The
// password or security code is only ever the HMAC key; it is not kept, sent or logged.

#include <array>
#include <cstdint>
#include <string>

#include "WireLayout.h"

namespace Dsco::wire {

using CDigest = std::array<uint8_t, kProofSize>;

// HMAC(key, type byte || signed bytes). False only when the crypto library fails.
bool ComputeProof(const std::string& strKey, uint8_t byType, SByteSpan struSigned,
                  CDigest& arrProof);

// Constant-time comparison of a received proof with the expected one.
bool ProofEquals(const CDigest& arrExpected, const uint8_t* pReceived);

}  // namespace Dsco::wire
