// Reports from a running discovery against the fake device.

#include "BadDatagrams.h"
#include "DiscoveryFixture.h"
#include "wire/WireLayout.h"

namespace DscoTest {
namespace {

using namespace Dsco::wire;

// Type of the next report, or 0 when Next gives none.
uint32_t NextType(CReportCollector& collector) {
  const auto optReport = collector.Next();
  return optReport ? optReport->dwResultType : 0;
}

class DscoDiscoveryTest : public CDiscoveryFixture {};

TEST_F(DscoDiscoveryTest, AnswerGivesOneNewReportWithItsFields) {
  // The first answer from a device yields DSCO_RESULT_NEW with the fields of SampleInfo.
  m_fakeDevice.SendInfo(kAnswer, SampleInfo());
  const auto optReport = m_collector.Next();
  ASSERT_TRUE(optReport);
  EXPECT_EQ(optReport->dwResultType, static_cast<uint32_t>(DSCO_RESULT_NEW));
  EXPECT_STREQ(optReport->szSerialNumber, "TR0123456789");
  EXPECT_STREQ(optReport->szMac, "02-00-00-00-00-01");
  EXPECT_STREQ(optReport->szSubnetMask, "255.255.255.0");
  EXPECT_STREQ(optReport->szSoftwareVersion, "V1.2.0 build 240101");
  EXPECT_STREQ(optReport->szDeviceName, "Transcoder A");
  EXPECT_EQ(optReport->dwDeviceClass, 0x60003u);

  // The same answer again gives nothing: the next report is the change.
  m_fakeDevice.SendInfo(kAnswer, SampleInfo());
  // An ANNOUNCE for a known device with a changed name reports DSCO_RESULT_CHANGED, not ANNOUNCED.
  Dsco::wire::SDeviceInfo struChanged = SampleInfo();
  struChanged.strName = "Transcoder B";
  m_fakeDevice.SendInfo(kAnnounce, struChanged);
  const auto optChanged = m_collector.Next();
  ASSERT_TRUE(optChanged);
  EXPECT_EQ(optChanged->dwResultType, static_cast<uint32_t>(DSCO_RESULT_CHANGED));
  EXPECT_STREQ(optChanged->szDeviceName, "Transcoder B");

  m_fakeDevice.SendGoodbye("UNKNOWN");  // not known: nothing
  // The goodbye report carries only the serial; the IPv4 address is empty.
  m_fakeDevice.SendGoodbye("TR0123456789");
  const auto optLeft = m_collector.Next();
  ASSERT_TRUE(optLeft);
  EXPECT_EQ(optLeft->dwResultType, static_cast<uint32_t>(DSCO_RESULT_LEFT));
  EXPECT_STREQ(optLeft->szSerialNumber, "TR0123456789");
  EXPECT_STREQ(optLeft->szIPv4Address, "");
}

TEST_F(DscoDiscoveryTest, AnnounceIsTypeFourAndClearupForgets) {
  // An announce from a device not yet known reports DSCO_RESULT_ANNOUNCED.
  m_fakeDevice.SendInfo(kAnnounce, SampleInfo("A1"));
  EXPECT_EQ(NextType(m_collector), static_cast<uint32_t>(DSCO_RESULT_ANNOUNCED));
  // After DSCO_Clearup the device is unknown again, so its next answer counts as new; waiting for
  // the inquiry makes the answer arrive after it was sent.
  DSCO_Clearup();
  ASSERT_EQ(DSCO_SendInquiry(), 1);
  ASSERT_TRUE(m_fakeDevice.AwaitInquiry());
  m_fakeDevice.SendInfo(kAnswer, SampleInfo("A1"));
  EXPECT_EQ(NextType(m_collector), static_cast<uint32_t>(DSCO_RESULT_NEW));
}

TEST_F(DscoDiscoveryTest, BadDatagramsAreDroppedAndCounted) {
  DSCO_STATS struBefore{};
  ASSERT_EQ(DSCO_GetStats(&struBefore), 1);
  const auto vecBad = BadDatagrams();
  for (const SBadDatagram& bad : vecBad) m_fakeDevice.SendToClient(bad.vecBytes);
  m_fakeDevice.SendInfo(kAnswer, SampleInfo("AFTER"));  // arrives after them: a sync point
  const auto optReport = m_collector.Next();
  ASSERT_TRUE(optReport);
  EXPECT_STREQ(optReport->szSerialNumber, "AFTER");
  DSCO_STATS struAfter{};
  ASSERT_EQ(DSCO_GetStats(&struAfter), 1);
  // Every bad datagram counts as both received and dropped; the received count also includes the
  // good answer.
  EXPECT_EQ(struAfter.qwDropped - struBefore.qwDropped, vecBad.size());
  EXPECT_EQ(struAfter.qwReceived - struBefore.qwReceived, vecBad.size() + 1);
}

TEST_F(DscoDiscoveryTest, SecondStartIsRefusedAndRestartWorks) {
  // A start while discovery is running returns 0 and sets DSCO_ERR_NOT_STARTED.
  EXPECT_EQ(DSCO_Start(&CReportCollector::Callback, 1, &m_collector), 0);
  EXPECT_EQ(DSCO_GetLastError(), static_cast<uint32_t>(DSCO_ERR_NOT_STARTED));
  DSCO_Stop();
  // Once stopped, no inquiry can be sent.
  EXPECT_EQ(DSCO_SendInquiry(), 0);
  ASSERT_EQ(DSCO_Start(&CReportCollector::Callback, 1, &m_collector), 1);
  ASSERT_TRUE(m_fakeDevice.AwaitInquiry());
  m_fakeDevice.SendInfo(kAnswer, SampleInfo());
  EXPECT_EQ(NextType(m_collector), static_cast<uint32_t>(DSCO_RESULT_NEW));
}

TEST(DscoStartTest, BadArgumentsAreRefused) {
  EXPECT_EQ(DSCO_Start(nullptr, 1, nullptr), 0);
  // A second argument of 2 is refused as a parameter error. As targets, port 0 and host names are
  // refused, a comma-separated list is accepted and nullptr clears them.
  EXPECT_EQ(DSCO_Start(&CReportCollector::Callback, 2, nullptr), 0);
  EXPECT_EQ(DSCO_GetLastError(), static_cast<uint32_t>(DSCO_ERR_PARAMETER));
  EXPECT_EQ(DSCO_SetTargets("127.0.0.1:0"), 0);
  EXPECT_EQ(DSCO_SetTargets("localhost:37020"), 0);
  EXPECT_EQ(DSCO_SetTargets("127.0.0.1:37020, 127.0.0.2:37021"), 1);
  EXPECT_EQ(DSCO_SetTargets(nullptr), 1);
}

// A device that stops answering leaves after three missed periodic inquiries.
TEST(DscoMissedTest, SilentDeviceLeaves) {
  CFakeDevice fakeDevice;
  CReportCollector collector;
  // A 100 ms inquiry period makes the missed inquiries pass quickly. Without a fixture, this test
  // sets its own targets and resets them and the interval at the end.
  DSCO_SetInquiryInterval(100);
  ASSERT_EQ(DSCO_SetTargets(fakeDevice.Target().c_str()), 1);
  ASSERT_EQ(DSCO_Start(&CReportCollector::Callback, 1, &collector), 1);
  ASSERT_TRUE(fakeDevice.AwaitInquiry());
  fakeDevice.SendInfo(kAnswer, SampleInfo());
  EXPECT_EQ(NextType(collector), static_cast<uint32_t>(DSCO_RESULT_NEW));
  // No further answers are sent, so the next report is the device leaving.
  EXPECT_EQ(NextType(collector), static_cast<uint32_t>(DSCO_RESULT_LEFT));
  DSCO_Stop();
  DSCO_SetTargets(nullptr);
  DSCO_SetInquiryInterval(0);
}

}  // namespace
}  // namespace DscoTest
