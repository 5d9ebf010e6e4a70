// A flood of reports at the library: 1024 devices whose announcements alternate, so that
// every datagram is a change, plus devices beyond the table. The table stays at 1024, the
// further devices are dropped and counted, memory stays bounded and a stop ends the flood
// at once.

#include <Dsco/Dsco.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "FakeDscoDevice.h"
#include "ProcessMemory.h"
#include "wire/DatagramCodec.h"
#include "wire/WireLayout.h"

namespace DscoTest {
namespace {

using namespace Dsco::wire;
using Clock = std::chrono::steady_clock;

constexpr int kDevices = 1024;
constexpr auto kChurn = std::chrono::seconds(4);
constexpr double kMemoryBoundMb = 300.0;

std::atomic<uint64_t> g_qwReports{0};
void CountingCallback(const DSCO_DEVICE_REPORT*, void*) { ++g_qwReports; }

// The ANNOUNCE datagrams of |kDevices| devices in two states each (names alternate), and of
// a few devices beyond the table.
struct SFloodDatagrams {
  std::vector<std::vector<uint8_t>> vecStates[2];
  std::vector<std::vector<uint8_t>> vecBeyond;
};

std::vector<uint8_t> Announce(const SDeviceInfo& struInfo) {
  std::vector<uint8_t> vecPayload;
  EncodeDeviceInfo(struInfo, vecPayload);
  return EncodeDatagram(kAnnounce, 1, 0, vecPayload);
}

SFloodDatagrams MakeDatagrams() {
  SFloodDatagrams struOut;
  for (int i = 0; i < kDevices + 8; ++i) {
    SDeviceInfo struInfo = SampleInfo("FLOOD-" + std::to_string(i));
    if (i >= kDevices) {
      struOut.vecBeyond.push_back(Announce(struInfo));
      continue;
    }
    for (int iState = 0; iState < 2; ++iState) {
      struInfo.strName = iState == 0 ? "even" : "odd";
      struOut.vecStates[iState].push_back(Announce(struInfo));
    }
  }
  return struOut;
}

TEST(DscoFloodTest, ChurnOfAFullTableStaysBoundedAndStopsAtOnce) {
  CFakeDevice fakeDevice;
  ASSERT_EQ(DSCO_SetTargets(fakeDevice.Target().c_str()), 1);
  ASSERT_EQ(DSCO_Start(&CountingCallback, 1, nullptr), 1);
  ASSERT_TRUE(fakeDevice.AwaitInquiry());
  const SFloodDatagrams struFlood = MakeDatagrams();
  DSCO_STATS struBefore{};
  DSCO_GetStats(&struBefore);

  std::atomic<bool> bStop{false};
  std::atomic<uint64_t> qwSent{0};
  std::thread sender([&] {
    for (int iRound = 0; !bStop; ++iRound) {
      for (const auto& vecDatagram : struFlood.vecStates[iRound % 2]) {
        fakeDevice.SendToClient(vecDatagram);
      }
      for (const auto& vecDatagram : struFlood.vecBeyond) fakeDevice.SendToClient(vecDatagram);
      qwSent += kDevices + struFlood.vecBeyond.size();
    }
  });

  double dPeakMb = 0;
  const auto end = Clock::now() + kChurn;
  while (Clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    dPeakMb = std::max(dPeakMb, testsupport::ResidentMegabytes());
  }
  const auto stopAsked = Clock::now();
  DSCO_Stop();  // while the flood goes on
  const auto stopTook = Clock::now() - stopAsked;
  bStop = true;
  sender.join();
  DSCO_SetTargets(nullptr);

  DSCO_STATS struAfter{};
  DSCO_GetStats(&struAfter);
  const uint64_t qwReceived = struAfter.qwReceived - struBefore.qwReceived;
  const uint64_t qwReports = struAfter.qwReports - struBefore.qwReports;
  RecordProperty("datagrams_received", std::to_string(qwReceived));
  RecordProperty("peak_rss_mb", std::to_string(dPeakMb));
  EXPECT_GT(qwReceived, static_cast<uint64_t>(kDevices) * 4) << "the flood did not arrive";
  if (testsupport::kResidentSizeIsMeaningful) {
    EXPECT_LT(dPeakMb, kMemoryBoundMb);
  }
  EXPECT_LT(stopTook, std::chrono::milliseconds(500));
  // 1024 new devices, then changes; the devices beyond the table are never reported.
  EXPECT_EQ(g_qwReports.load(), qwReports);
  EXPECT_LE(qwReports, qwReceived);
  EXPECT_GE(struAfter.qwDropped - struBefore.qwDropped, struFlood.vecBeyond.size());
  EXPECT_EQ(struAfter.qwHeldBack, struBefore.qwHeldBack);  // no device moved
}

}  // namespace
}  // namespace DscoTest
