// AES-256-GCM with a caller's key: what a sealed value is bound to (key, associated text,
// every byte), and that each seal takes a fresh nonce.

#include <Corelib/AesGcm.h>
#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using namespace Corelib;

std::array<unsigned char, AesGcm::kKeySize> Key(unsigned char bySeed) {
  std::array<unsigned char, AesGcm::kKeySize> key{};
  for (size_t i = 0; i < key.size(); ++i) {
    // Byte i is i * 31 + seed modulo 256, so keys from two different seeds differ in every byte.
    key[i] = static_cast<unsigned char>(i * 31 + bySeed);
  }
  return key;
}

TEST(AesGcmTest, OpensOnlyWithTheSameKeyAssociatedTextAndBytes) {
  const auto key = Key(1);
  // The empty text checks that a seal of nothing still carries a nonce and a tag.
  for (const std::string& strPlain : {std::string(), std::string("camera password")}) {
    std::string strSealed;
    ASSERT_TRUE(AesGcm::Seal(key.data(), strPlain, "stream A", strSealed));
    // For "camera password", 15 bytes, the sealed string is kNonceSize + 15 + kTagSize bytes long.
    EXPECT_EQ(strSealed.size(), AesGcm::kNonceSize + strPlain.size() + AesGcm::kTagSize);
    std::string strOut = "untouched";
    EXPECT_TRUE(AesGcm::Open(key.data(), strSealed, "stream A", strOut));
    EXPECT_EQ(strOut, strPlain);

    strOut = "untouched";
    EXPECT_FALSE(AesGcm::Open(Key(2).data(), strSealed, "stream A", strOut));
    EXPECT_FALSE(AesGcm::Open(key.data(), strSealed, "stream B", strOut));
    // Flipping the low bit of every seventh byte reaches the nonce, the cipher text and the tag in
    // turn.
    for (size_t i = 0; i < strSealed.size(); i += 7) {
      std::string strChanged = strSealed;
      strChanged[i] = static_cast<char>(strChanged[i] ^ 0x01);
      EXPECT_FALSE(AesGcm::Open(key.data(), strChanged, "stream A", strOut)) << i;
    }
    EXPECT_FALSE(
        AesGcm::Open(key.data(), strSealed.substr(0, AesGcm::kNonceSize), "stream A", strOut));
    // No failed Open may write to the output.
    EXPECT_EQ(strOut, "untouched");
  }
}

TEST(AesGcmTest, EverySealTakesAFreshNonce) {
  const auto key = Key(3);
  std::string strFirst;
  std::string strSecond;
  ASSERT_TRUE(AesGcm::Seal(key.data(), "same", "", strFirst));
  ASSERT_TRUE(AesGcm::Seal(key.data(), "same", "", strSecond));
  // The leading kNonceSize bytes differ between two seals of the same text.
  EXPECT_NE(strFirst.substr(0, AesGcm::kNonceSize), strSecond.substr(0, AesGcm::kNonceSize));
  EXPECT_NE(strFirst, strSecond);
}

}  // namespace
