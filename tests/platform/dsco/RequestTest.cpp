// Network-parameter change and password restore against the fake device: the proof checks
// out with the right secret and the secret never appears in the datagrams.

#include <algorithm>
#include <cstring>
#include <future>

#include "DiscoveryFixture.h"
#include "wire/DatagramCodec.h"
#include "wire/Proof.h"
#include "wire/RequestCodec.h"

namespace DscoTest {
namespace {

using namespace Dsco::wire;

// Byte search for the secret's characters anywhere in the captured datagrams.
bool Contains(const std::vector<uint8_t>& vecBytes, const std::string& strNeedle) {
  return std::search(vecBytes.begin(), vecBytes.end(), strNeedle.begin(), strNeedle.end()) !=
         vecBytes.end();
}

// What the fake device saw in one challenge-and-request exchange; it stays default-built when an
// exchange breaks off, so bProofValid stays false.
struct SServed {
  bool bProofValid = false;
  std::vector<uint8_t> vecAllBytes;  // every datagram the fake received
  SNetParamRequest struNet;
  SResetRequest struReset;
};

class DscoRequestTest : public CDiscoveryFixture {
 protected:
  // The fake answers with SampleInfo, and waiting for that report makes sure the device table
  // knows the device before a request names it by MAC or serial.
  void SetUp() override {
    CDiscoveryFixture::SetUp();
    m_fakeDevice.SendInfo(kAnswer, SampleInfo());
    ASSERT_TRUE(m_collector.Next());
  }

  // Answers one CHALLENGE with a nonce and the request after it with dwStatus; checks the
  // request's proof against strSecret.
  SServed Serve(uint8_t byRequestType, const std::string& strSecret, uint32_t dwStatus) {
    SServed struServed;
    CNonce arrNonce{};
    // A fixed nonce (1, 8, 15, ... by i * 7 + 1) lets the request's echoed nonce be compared with
    // the one handed out.
    for (size_t i = 0; i < arrNonce.size(); ++i) arrNonce[i] = static_cast<uint8_t>(i * 7 + 1);
    auto optChallenge = m_fakeDevice.Receive();
    if (!optChallenge) return struServed;
    SDatagram struDatagram;
    SChallenge struChallenge;
    if (!DecodeDatagram({optChallenge->vecBytes.data(), optChallenge->vecBytes.size()},
                        struDatagram) ||
        !DecodeChallenge(struDatagram.struPayload, struChallenge)) {
      return struServed;
    }
    // The challenge's bytes are kept and the request's are appended, so the secret check covers
    // both datagrams.
    struServed.vecAllBytes = optChallenge->vecBytes;
    std::vector<uint8_t> vecPayload;
    EncodeChallengeAnswer(struChallenge.byPurpose, arrNonce, vecPayload);
    // The answer carries the challenge's sequence and goes back to the challenge's sender, which
    // is how the library pairs it with its pending request.
    m_fakeDevice.SendRaw(
        EncodeDatagram(kChallengeAnswer, struDatagram.struHeader.dwSequence, 0, vecPayload),
        optChallenge->struFrom);

    auto optRequest = m_fakeDevice.Receive();
    if (!optRequest) return struServed;
    const auto& vecBytes = optRequest->vecBytes;
    struServed.vecAllBytes.insert(struServed.vecAllBytes.end(), vecBytes.begin(), vecBytes.end());
    SSigned struSig;
    const bool bDecoded =
        DecodeDatagram({vecBytes.data(), vecBytes.size()}, struDatagram) &&
        struDatagram.struHeader.byType == byRequestType &&
        (byRequestType == kSetNetParam
             ? DecodeNetParamRequest(struDatagram.struPayload, struServed.struNet, struSig)
             : DecodeResetRequest(struDatagram.struPayload, struServed.struReset, struSig));
    // Only the request of byRequestType is decoded, so one of struNet or struReset holds the
    // echoed nonce; the proof must match a digest recomputed from the secret over the signed part.
    CDigest arrExpected{};
    struServed.bProofValid =
        bDecoded && ComputeProof(strSecret, byRequestType, struSig.struSigned, arrExpected) &&
        ProofEquals(arrExpected, struSig.pProof) &&
        (struServed.struNet.arrNonce == arrNonce || struServed.struReset.arrNonce == arrNonce);
    // The reply type is the request type plus one, with dwStatus in the header field that the
    // library turns into its result.
    m_fakeDevice.SendRaw(
        EncodeDatagram(byRequestType + 1, struDatagram.struHeader.dwSequence, dwStatus, {}),
        optRequest->struFrom);
    return struServed;
  }
};

DSCO_NET_PARAM NetParam() {
  DSCO_NET_PARAM struParam{};
  std::strcpy(struParam.szIPv4Address, "127.0.0.20");
  std::memcpy(struParam.szSubnetMask, "255.255.255.255", 15);
  std::memcpy(struParam.szGateway, "127.000.000.001X", 16);  // fills its field, no NUL
  struParam.wPort = 9000;
  return struParam;
}

TEST_F(DscoRequestTest, NetParamChangeProvesThePassword) {
  const struct {
    uint32_t dwStatus;
    int iResult;
    uint32_t dwError;
  } kCases[] = {{0, 1, DSCO_NOERROR}, {1, 0, DSCO_ERR_AUTH}, {3, 0, DSCO_ERR_VALUE}};
  const std::string strPassword = "Pa55word!";
  for (const auto& testCase : kCases) {
    const DSCO_NET_PARAM struParam = NetParam();
    // The call blocks until the device replies, so it runs on another thread while this thread
    // plays the device in Serve; future.get() finishes before the captured locals go out of scope.
    auto future = std::async(std::launch::async, [&] {
      const int iResult =
          DSCO_ModifyDeviceNetParam("02-00-00-00-00-01", strPassword.c_str(), &struParam);
      // The error is read in the same task right after the call, so it belongs to this call's
      // outcome.
      return std::make_pair(iResult, DSCO_GetLastError());
    });
    const SServed struServed = Serve(kSetNetParam, strPassword, testCase.dwStatus);
    const auto [iResult, dwError] = future.get();
    EXPECT_EQ(iResult, testCase.iResult);
    EXPECT_EQ(dwError, testCase.dwError);
    EXPECT_TRUE(struServed.bProofValid);
    EXPECT_FALSE(Contains(struServed.vecAllBytes, strPassword));
    EXPECT_EQ(struServed.struNet.strAddress, "127.0.0.20");
    // The gateway filled all 16 bytes without a terminator, and the request still carries exactly
    // those 16 characters.
    EXPECT_EQ(struServed.struNet.strGateway, "127.000.000.001X");
    EXPECT_EQ(struServed.struNet.wPort, 9000);
  }
}

TEST_F(DscoRequestTest, PasswordRestoreProvesTheSecurityCode) {
  const std::string strCode = "SecurityCode-42";
  // Only the serial at the start of the record is used to find the device; it is the one SetUp
  // made known.
  char szRecord[64] = "TR0123456789";  // the record starts with the serial number
  auto future = std::async(std::launch::async,
                           [&] { return DSCO_ResetDefaultPasswd(szRecord, strCode.c_str()); });
  const SServed struServed = Serve(kResetPassword, strCode, 0);
  EXPECT_EQ(future.get(), 1);
  EXPECT_TRUE(struServed.bProofValid);
  EXPECT_EQ(struServed.struReset.strSerial, "TR0123456789");
  EXPECT_FALSE(Contains(struServed.vecAllBytes, strCode));
}

// Each call fails before any datagram is sent. An empty password still gets as far as the device
// lookup (unknown device), but an empty security code is refused as a parameter error even for an
// unknown record.
TEST_F(DscoRequestTest, RefusalsWithoutAnExchange) {
  const DSCO_NET_PARAM struParam = NetParam();
  char szUnknown[48] = "NOSUCH";
  const struct {
    int iResult;
    uint32_t dwError;
  } kCases[] = {
      {DSCO_ModifyDeviceNetParam("02-00-00-00-00-99", "", &struParam), DSCO_ERR_UNKNOWN_DEVICE},
      {DSCO_ModifyDeviceNetParam(nullptr, "", &struParam), DSCO_ERR_PARAMETER},
      {DSCO_ModifyDeviceNetParam("02-00-00-00-00-01", "", nullptr), DSCO_ERR_PARAMETER},
      {DSCO_ResetDefaultPasswd(szUnknown, "code"), DSCO_ERR_UNKNOWN_DEVICE},
      {DSCO_ResetDefaultPasswd(szUnknown, ""), DSCO_ERR_PARAMETER},
  };
  for (const auto& testCase : kCases) EXPECT_EQ(testCase.iResult, 0);
  // The results are evaluated in order; the last error belongs to the last call.
  EXPECT_EQ(DSCO_GetLastError(), kCases[4].dwError);
}

TEST_F(DscoRequestTest, SilentDeviceTimesOut) {
  // Nothing here calls Serve, so the challenge is never answered; the 100 ms timeout keeps the
  // wait short.
  DSCO_SetTimeout(100);
  const DSCO_NET_PARAM struParam = NetParam();
  EXPECT_EQ(DSCO_ModifyDeviceNetParam("02-00-00-00-00-01", "pw", &struParam), 0);
  EXPECT_EQ(DSCO_GetLastError(), static_cast<uint32_t>(DSCO_ERR_TIMEOUT));
}

}  // namespace
}  // namespace DscoTest
