// The wire codec: exact bytes of a small message, round trips, and the rejection table.

#include <gtest/gtest.h>

#include "BadDatagrams.h"
#include "FakeDscoDevice.h"
#include "wire/AddressText.h"
#include "wire/DatagramCodec.h"
#include "wire/InfoCodec.h"
#include "wire/Proof.h"
#include "wire/RequestCodec.h"

namespace DscoTest {
namespace {

using namespace Dsco::wire;

SByteSpan Span(const std::vector<uint8_t>& vecBytes) {
  return SByteSpan{vecBytes.data(), vecBytes.size()};
}

// Decodes like the client does: header, then the payload of its type.
bool ClientAccepts(const std::vector<uint8_t>& vecBytes) {
  // Status must be zero. Only ANSWER and ANNOUNCE carry device information and only GOODBYE
  // carries a serial; every other type, such as INQUIRY, is refused.
  SDatagram struDatagram;
  if (!DecodeDatagram(Span(vecBytes), struDatagram) || struDatagram.struHeader.dwStatus != 0) {
    return false;
  }
  SDeviceInfo struInfo;
  std::string strSerial;
  switch (struDatagram.struHeader.byType) {
    case kAnswer:
    case kAnnounce:
      return DecodeDeviceInfo(struDatagram.struPayload, struInfo);
    case kGoodbye:
      return DecodeGoodbye(struDatagram.struPayload, strSerial);
    default:
      return false;
  }
}

TEST(DscoCodecTest, GoodbyeHasTheDocumentedBytes) {
  std::vector<uint8_t> vecPayload;
  // The payload is the serial's length byte followed by its characters, so "AB" gives three
  // payload bytes, the 3 in the header's length field.
  ASSERT_TRUE(EncodeGoodbye("AB", vecPayload));
  const std::vector<uint8_t> vecExpected = {'V',  'D',  'S', 'C', 1, 0x04, 3, 0,   0x78, 0x56,
                                            0x34, 0x12, 0,   0,   0, 0,    2, 'A', 'B'};
  EXPECT_EQ(EncodeDatagram(kGoodbye, 0x12345678, 0, vecPayload), vecExpected);
}

TEST(DscoCodecTest, DeviceInfoStartsWithTheFixedFields) {
  const std::vector<uint8_t> vecBytes = ValidAnswer("S1");
  // Guards the 11-byte slice starting at offset 16 that the comparison reads.
  ASSERT_GE(vecBytes.size(), 28u);
  // class 0x60003, port 8000, gateway flag 1, reserved, serial length 2, "S1"
  const std::vector<uint8_t> vecExpected = {0x03, 0, 6, 0, 0x40, 0x1F, 1, 0, 2, 'S', '1'};
  // Offset 16 is the first payload byte, after the 16-byte header seen in the goodbye test.
  EXPECT_EQ(std::vector<uint8_t>(vecBytes.begin() + 16, vecBytes.begin() + 27), vecExpected);
}

TEST(DscoCodecTest, DeviceInfoRoundTrips) {
  SDatagram struDatagram;
  const std::vector<uint8_t> vecBytes = ValidAnswer();
  ASSERT_TRUE(DecodeDatagram(Span(vecBytes), struDatagram));
  SDeviceInfo struInfo;
  ASSERT_TRUE(DecodeDeviceInfo(struDatagram.struPayload, struInfo));
  // Decoding must give back every SampleInfo field and the sequence 7 that ValidAnswer sets.
  EXPECT_EQ(struInfo, SampleInfo());
  EXPECT_EQ(struDatagram.struHeader.dwSequence, 7u);
}

TEST(DscoCodecTest, EncoderRefusesFieldsAboveTheirBounds) {
  std::vector<uint8_t> vecPayload;
  // A 48-character serial, a 24-character description and an empty goodbye serial are each
  // refused.
  SDeviceInfo struInfo = SampleInfo(std::string(48, 'S'));
  EXPECT_FALSE(EncodeDeviceInfo(struInfo, vecPayload));
  struInfo = SampleInfo();
  struInfo.strDescription = std::string(24, 'D');
  EXPECT_FALSE(EncodeDeviceInfo(struInfo, vecPayload));
  EXPECT_FALSE(EncodeGoodbye("", vecPayload));
}

TEST(DscoCodecTest, RejectsEveryBadDatagram) {
  // The valid answer must pass first, so each refusal below comes from its single fault; the
  // entry's name is printed for any case that gets through.
  EXPECT_TRUE(ClientAccepts(ValidAnswer()));
  for (const SBadDatagram& bad : BadDatagrams()) {
    EXPECT_FALSE(ClientAccepts(bad.vecBytes)) << bad.pszName;
  }
}

TEST(DscoCodecTest, SignedRequestsRoundTripAndProve) {
  CNonce arrNonce{};
  arrNonce.fill(0xA5);
  SNetParamRequest struNet{arrNonce, 9000, "02-00-00-00-00-01", "127.0.0.20", "255.0.0.0", ""};
  std::vector<uint8_t> vecPayload;
  ASSERT_TRUE(EncodeNetParamRequest(struNet, "secret", vecPayload));
  SNetParamRequest struNetBack;
  SSigned struSig;
  // Decoding yields the fields together with the signed byte range and a pointer to the proof.
  ASSERT_TRUE(DecodeNetParamRequest(Span(vecPayload), struNetBack, struSig));
  EXPECT_EQ(struNetBack.wPort, 9000);
  EXPECT_EQ(struNetBack.strMask, "255.0.0.0");
  EXPECT_EQ(struNetBack.arrNonce, arrNonce);
  CDigest arrExpected{};
  // The proof recomputed with the same password over the signed range matches; with another
  // password it does not.
  ASSERT_TRUE(ComputeProof("secret", kSetNetParam, struSig.struSigned, arrExpected));
  EXPECT_TRUE(ProofEquals(arrExpected, struSig.pProof));
  ASSERT_TRUE(ComputeProof("other", kSetNetParam, struSig.struSigned, arrExpected));
  EXPECT_FALSE(ProofEquals(arrExpected, struSig.pProof));
  // With the last byte removed, the request no longer decodes.
  vecPayload.pop_back();
  EXPECT_FALSE(DecodeNetParamRequest(Span(vecPayload), struNetBack, struSig));

  ASSERT_TRUE(EncodeResetRequest({arrNonce, "TR1"}, "code", vecPayload));
  SResetRequest struReset;
  ASSERT_TRUE(DecodeResetRequest(Span(vecPayload), struReset, struSig));
  EXPECT_EQ(struReset.strSerial, "TR1");
  // For serial "TR1" the signed range is 36 bytes, 32 + 1 + 3, the last three matching the
  // serial's length.
  EXPECT_EQ(struSig.struSigned.nSize, 32u + 1 + 3);

  SChallenge struChallenge;
  ASSERT_TRUE(EncodeChallenge({kPurposeResetPassword, "TR1"}, vecPayload));
  ASSERT_TRUE(DecodeChallenge(Span(vecPayload), struChallenge));
  EXPECT_EQ(struChallenge.strIdentity, "TR1");
  // Changing the first byte to 9 makes the challenge fail to decode.
  vecPayload[0] = 9;
  EXPECT_FALSE(DecodeChallenge(Span(vecPayload), struChallenge));
}

TEST(DscoCodecTest, OnlyNumericAddressesAreAddresses) {
  const std::pair<const char*, bool> arrCases[] = {
      {"127.0.0.1", true},
      {"0.0.0.0", true},
      {"255.255.255.255", true},
      {"::", true},
      {"::1", true},
      {"fe80::1", true},
      {"1:2:3:4:5:6:7:8", true},
      {"::ffff:1.2.3.4", true},
      {"1::", true},
      {"", false},
      {"evil.example", false},
      {"999.999.999.99", false},
      {"256.0.0.1", false},
      {"1.2.3", false},
      {"1.2.3.4.5", false},
      {"01.2.3.4", false},
      {"1.2.3.4 ", false},
      {"+1.2.3.4", false},
      {"1..2.3", false},
      {"fe80::1%eth0", false},
      {":::", false},
      {"1::2::3", false},
      {"1:2:3:4:5:6:7:8:9", false},
      {"12345::1", false},
      {"1:2:3:4:5:6:7", false},
      {"1:", false},
      {"g::1", false},
  };
  // Each text whose result differs is printed with the failure.
  for (const auto& [pszText, bNumeric] : arrCases) {
    EXPECT_EQ(IsNumericAddress(pszText), bNumeric) << pszText;
  }
}

}  // namespace
}  // namespace DscoTest
