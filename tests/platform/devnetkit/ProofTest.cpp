// The login and alarm proofs: known answers (computed independently) and sensitivity to
// every input.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "wire/Proof.h"

using namespace DevNetKit::wire;

namespace {

// Each byte becomes two lowercase hex digits; szByte holds the two digits and the terminating NUL.
std::string Hex(const CDigest& arrDigest) {
  std::string strHex;
  char szByte[3];
  for (uint8_t by : arrDigest) {
    std::snprintf(szByte, sizeof(szByte), "%02x", by);
    strHex += szByte;
  }
  return strHex;
}

struct SNonce {
  uint8_t arr[kNonceSize];
  // Nonce bytes are 0, 1, 2 and so on up to kNonceSize - 1, fixed so the known answers can be
  // reproduced.
  SNonce() {
    for (size_t i = 0; i < kNonceSize; ++i) arr[i] = static_cast<uint8_t>(i);
  }
};

}  // namespace

TEST(Proof, KnownAnswers) {
  const SNonce nonce;
  CDigest arrProof{};
  ASSERT_TRUE(ComputeLoginProof("secret", nonce.arr, "admin", arrProof));
  EXPECT_EQ(Hex(arrProof), "024e269cdc9bcdb5179295fb16b887d8e52063b772d78ffd05f708ff9d4970b2");

  CDigest arrKey{};
  ASSERT_TRUE(DeriveSessionKey("secret", nonce.arr, arrKey));
  EXPECT_EQ(Hex(arrKey), "395cde9ceb3a98a6468b0073241c24ca63510556ef464638502a6c63c2675308");

  // The alarm proof is keyed by the derived session key, so a change in DeriveSessionKey also
  // changes this digest.
  ASSERT_TRUE(ComputeAlarmProof(arrKey, nonce.arr, 0x01020304, arrProof));
  EXPECT_EQ(Hex(arrProof), "a814a3b90ebad26c9e8a755e637eb4e626e4e4254b6aa6e0ff94f48cb1ce638c");
}

TEST(Proof, EveryInputChangesTheLoginProof) {
  const SNonce nonce;
  SNonce otherNonce;
  // Differs from nonce in the lowest bit of byte 31 only.
  otherNonce.arr[31] ^= 1;
  CDigest arrBase{}, arrOther{};
  ASSERT_TRUE(ComputeLoginProof("secret", nonce.arr, "admin", arrBase));
  // The same inputs twice must match. Each later call changes exactly one input from the base.
  ASSERT_TRUE(ComputeLoginProof("secret", nonce.arr, "admin", arrOther));
  EXPECT_EQ(arrBase, arrOther);  // deterministic
  ASSERT_TRUE(ComputeLoginProof("secreT", nonce.arr, "admin", arrOther));
  EXPECT_NE(arrBase, arrOther);
  // An empty password is still accepted and must give a different proof.
  ASSERT_TRUE(ComputeLoginProof("", nonce.arr, "admin", arrOther));
  EXPECT_NE(arrBase, arrOther);
  ASSERT_TRUE(ComputeLoginProof("secret", otherNonce.arr, "admin", arrOther));
  EXPECT_NE(arrBase, arrOther);
  ASSERT_TRUE(ComputeLoginProof("secret", nonce.arr, "admin2", arrOther));
  EXPECT_NE(arrBase, arrOther);
}

TEST(Proof, SessionKeyDiffersFromLoginProof) {
  // The key proves the session later; it must not be derivable from what crossed the wire.
  const SNonce nonce;
  CDigest arrProof{}, arrKey{};
  ASSERT_TRUE(ComputeLoginProof("secret", nonce.arr, "", arrProof));
  ASSERT_TRUE(DeriveSessionKey("secret", nonce.arr, arrKey));
  EXPECT_NE(arrProof, arrKey);
  // After WipeDigest the key must compare equal to a value-initialized digest.
  WipeDigest(arrKey);
  EXPECT_EQ(arrKey, CDigest{});
}
