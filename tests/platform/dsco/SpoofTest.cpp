// Reports from elsewhere than where a known device answers: a move is held back until the
// device answers an inquiry at its new sender, a goodbye from elsewhere is dropped, a MAC
// text two senders claim names no device for a request.

#include <cstring>
#include <functional>
#include <string>

#include "DiscoveryFixture.h"
#include "wire/WireLayout.h"

namespace DscoTest {
namespace {

using namespace Dsco::wire;
using namespace std::chrono_literals;

// Used both as the library's timeout and as the basis for how long each case waits for a report,
// so a held move's check has run out before counters are read.
constexpr uint32_t kCheckTimeoutMs = 300;

// The return value is ignored; a failed call leaves all counters at zero.
DSCO_STATS Stats() {
  DSCO_STATS struStats{};
  DSCO_GetStats(&struStats);
  return struStats;
}

// The UDP port requests for |strKey| go to, or 0.
uint16_t EndpointPort(const std::string& strKey, bool bByMac = false) {
  // A failed lookup yields port 0, which a case can compare directly against the expected fake's
  // port.
  char szAddress[64] = {};
  uint16_t wPort = 0;
  return DSCO_GetDeviceEndpoint(strKey.c_str(), bByMac ? 1 : 0, szAddress, sizeof(szAddress),
                                &wPort) == 1
             ? wPort
             : 0;
}

// Same serial and MAC as SampleInfo, only the reported address differs.
SDeviceInfo WithAddress(const std::string& strSerial, const char* pszAddress) {
  SDeviceInfo struInfo = SampleInfo(strSerial);
  struInfo.strAddress = pszAddress;
  return struInfo;
}

class DscoSpoofTest : public CDiscoveryFixture {
 protected:
  void SetUp() override {
    CDiscoveryFixture::SetUp();
    DSCO_SetTimeout(kCheckTimeoutMs);
    // The second fake sends to the same client from its own port, so the library sees a different
    // sender claiming the same device.
    m_other.SetClient(m_fakeDevice.Client());
  }
  CFakeDevice m_other;  // another sender on the network
};

struct SSpoofCase {
  const char* pszName;
  // Acts once the device |strSerial| is known at the fixture's device (address 127.0.0.10).
  std::function<void(CFakeDevice& device, CFakeDevice& other, const std::string& strSerial)> fnAct;
  // A DSCO_RESULT_* value; the three counters after it are the expected deltas of dropped,
  // held-back and confirmed moves.
  int iReport;  // the report that follows, 0 for none
  const char* pszReportedAddress;
  uint64_t qwDropped;
  uint64_t qwHeld;
  uint64_t qwConfirmed;
  // True when, after the case, requests for the device should go to m_other's port rather than the
  // fixture device's.
  bool bRequestsGoToOther;
};

TEST_F(DscoSpoofTest, MovesAreShownOnlyWhenTheDeviceConfirmsThem) {
  // For example, the first case holds one move, sends its check to m_other, gets no answer and so
  // reports nothing and leaves requests at the fixture device; the case that announces a name
  // instead of an address is dropped without any hold.
  const SSpoofCase arrCases[] = {
      {"announce from elsewhere, nobody answers the check there",
       [](CFakeDevice&, CFakeDevice& other, const std::string& strSerial) {
         other.SendInfo(kAnnounce, WithAddress(strSerial, "127.0.0.66"));
         EXPECT_TRUE(other.AwaitInquiry(1000));  // the check goes to the new sender
       },
       0, nullptr, 0, 1, 0, false},
      {"answer from elsewhere with a guessed sequence",
       [](CFakeDevice&, CFakeDevice& other, const std::string& strSerial) {
         // Answering with a sequence the library never sent still only holds the move; no
         // confirmation follows.
         other.SendInfo(kAnswer, WithAddress(strSerial, "127.0.0.66"), 12345);
       },
       0, nullptr, 0, 1, 0, false},
      {"a second move while the first is checked sends no second check",
       [](CFakeDevice&, CFakeDevice& other, const std::string& strSerial) {
         other.SendInfo(kAnnounce, WithAddress(strSerial, "127.0.0.66"));
         other.SendInfo(kAnnounce, WithAddress(strSerial, "127.0.0.67"));
         EXPECT_TRUE(other.AwaitInquiry(1000));
         // Waiting half the check timeout shows that the second move joined the pending check
         // instead of starting one.
         EXPECT_FALSE(other.Receive(kCheckTimeoutMs / 2));
       },
       0, nullptr, 0, 2, 0, false},
      {"a new address in the device's name, the device answers with its own",
       [](CFakeDevice& device, CFakeDevice&, const std::string& strSerial) {
         device.SendInfo(kAnnounce, WithAddress(strSerial, "127.0.0.66"));
         const auto optSequence = device.AwaitInquiry(1000);
         ASSERT_TRUE(optSequence);
         // The answer gives the device's original address, so the announced move is not confirmed
         // and nothing is reported.
         device.SendInfo(kAnswer, SampleInfo(strSerial), *optSequence);
       },
       0, nullptr, 0, 1, 0, false},
      {"the device changes its address and confirms it",
       [](CFakeDevice& device, CFakeDevice&, const std::string& strSerial) {
         device.SendInfo(kAnnounce, WithAddress(strSerial, "127.0.0.11"));
         const auto optSequence = device.AwaitInquiry(1000);
         ASSERT_TRUE(optSequence);
         device.SendInfo(kAnswer, WithAddress(strSerial, "127.0.0.11"), *optSequence);
       },
       DSCO_RESULT_CHANGED, "127.0.0.11", 0, 1, 1, false},
      {"the device answers from another sender and confirms it",
       [](CFakeDevice&, CFakeDevice& other, const std::string& strSerial) {
         // Confirmation from a new sender moves the device there, which is why requests go to
         // m_other in this case.
         other.SendInfo(kAnnounce, WithAddress(strSerial, "127.0.0.12"));
         const auto optSequence = other.AwaitInquiry(1000);
         ASSERT_TRUE(optSequence);
         other.SendInfo(kAnswer, WithAddress(strSerial, "127.0.0.12"), *optSequence);
       },
       DSCO_RESULT_CHANGED, "127.0.0.12", 0, 1, 1, true},
      {"goodbye from elsewhere",
       [](CFakeDevice&, CFakeDevice& other, const std::string& strSerial) {
         other.SendGoodbye(strSerial);
       },
       0, nullptr, 1, 0, 0, false},
      {"goodbye from the device",
       [](CFakeDevice& device, CFakeDevice&, const std::string& strSerial) {
         device.SendGoodbye(strSerial);
       },
       DSCO_RESULT_LEFT, "", 0, 0, 0, false},
      {"an address that is a name",
       [](CFakeDevice& device, CFakeDevice&, const std::string& strSerial) {
         device.SendInfo(kAnnounce, WithAddress(strSerial, "evil.example"));
       },
       0, nullptr, 1, 0, 0, false},
  };
  // Numbering the serials gives every case a fresh device, so earlier holds and checks cannot
  // affect it.
  int iCase = 0;
  for (const SSpoofCase& testCase : arrCases) {
    SCOPED_TRACE(testCase.pszName);
    const std::string strSerial = "SPOOF-" + std::to_string(++iCase);
    m_fakeDevice.SendInfo(kAnswer, SampleInfo(strSerial));
    const auto optNew = m_collector.Next();
    ASSERT_TRUE(optNew);
    ASSERT_EQ(optNew->dwResultType, static_cast<uint32_t>(DSCO_RESULT_NEW));
    const DSCO_STATS struBefore = Stats();
    // Inquiries from the NEW report and earlier cases are discarded so AwaitInquiry only sees the
    // check this case triggers.
    m_fakeDevice.Drain();
    m_other.Drain();

    testCase.fnAct(m_fakeDevice, m_other, strSerial);
    // Long enough for a held move to be reported if it wrongly were, and for its check to
    // run out.
    const auto optReport = m_collector.Next(std::chrono::milliseconds(kCheckTimeoutMs * 2));
    if (testCase.iReport == 0) {
      // The streamed message is evaluated only when the expectation fails, that is, when a report
      // did arrive.
      EXPECT_FALSE(optReport) << "type " << optReport->dwResultType;
    } else {
      ASSERT_TRUE(optReport);
      EXPECT_EQ(optReport->dwResultType, static_cast<uint32_t>(testCase.iReport));
      EXPECT_STREQ(optReport->szSerialNumber, strSerial.c_str());
      EXPECT_STREQ(optReport->szIPv4Address, testCase.pszReportedAddress);
    }
    const DSCO_STATS struAfter = Stats();
    EXPECT_EQ(struAfter.qwDropped - struBefore.qwDropped, testCase.qwDropped);
    EXPECT_EQ(struAfter.qwHeldBack - struBefore.qwHeldBack, testCase.qwHeld);
    EXPECT_EQ(struAfter.qwMovesConfirmed - struBefore.qwMovesConfirmed, testCase.qwConfirmed);
    // A device that left has no endpoint to compare.
    if (testCase.iReport != DSCO_RESULT_LEFT) {
      EXPECT_EQ(EndpointPort(strSerial),
                testCase.bRequestsGoToOther ? m_other.Port() : m_fakeDevice.Port());
    }
    // A late check must not confirm anything now.
    DSCO_Clearup();
  }
}

// Two senders announce different serials with the same MAC text; lookups by that MAC then refuse,
// while lookups by serial still work.
TEST_F(DscoSpoofTest, AMacTextClaimedFromTwoSendersNamesNoDevice) {
  m_fakeDevice.SendInfo(kAnswer, SampleInfo("REAL"));
  ASSERT_TRUE(m_collector.Next());
  const std::string strMac = SampleInfo().strMac;
  EXPECT_EQ(EndpointPort(strMac, true), m_fakeDevice.Port());

  // A new serial is reported as a new device, but its MAC now collides with REAL's.
  m_other.SendInfo(kAnnounce, SampleInfo("IMPOSTOR"));  // a new serial, the same MAC text
  ASSERT_TRUE(m_collector.Next());
  EXPECT_EQ(EndpointPort(strMac, true), 0);
  EXPECT_EQ(DSCO_GetLastError(), static_cast<uint32_t>(DSCO_ERR_UNKNOWN_DEVICE));

  DSCO_NET_PARAM struParam{};
  std::strcpy(struParam.szIPv4Address, "127.0.0.20");
  std::strcpy(struParam.szSubnetMask, "255.0.0.0");
  struParam.wPort = 8000;
  // The ambiguous MAC is rejected before any challenge, so neither fake receives anything.
  EXPECT_EQ(DSCO_ModifyDeviceNetParam(strMac.c_str(), "pw", &struParam), 0);
  EXPECT_EQ(DSCO_GetLastError(), static_cast<uint32_t>(DSCO_ERR_UNKNOWN_DEVICE));
  EXPECT_FALSE(m_fakeDevice.Receive(100));  // no challenge went anywhere
  EXPECT_FALSE(m_other.Receive(100));
  // By serial number the real device is still reachable.
  EXPECT_EQ(EndpointPort("REAL"), m_fakeDevice.Port());
}

}  // namespace
}  // namespace DscoTest
