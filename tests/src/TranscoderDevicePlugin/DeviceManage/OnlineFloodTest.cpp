// A flood of discovery reports at the page, from a fake responder in the test: 1024 devices
// whose announcements alternate, so that every datagram is a change. Memory and the GUI
// thread's delay stay bounded during the churn, the selected device stays selected, the
// list ends with every device's last state, and hiding the page (as quitting does) stops
// discovery at once while the flood goes on.

#include <Dsco/Dsco.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "FakeDscoDevice.h"
#include "OnlineListFixture.h"
#include "ProcessMemory.h"
#include "wire/DatagramCodec.h"

namespace pagetest {
namespace {

using namespace Dsco::wire;

constexpr int kDevices = 1024;
// Long enough for hundreds of batches at the page's batch interval and a million datagrams.
constexpr int kChurnMs = 6000;
constexpr double kMemoryBoundMb = 300.0;
constexpr qint64 kDelayBoundMs = testsupport::GuiPauseBoundMs(100);
constexpr int kTickMs = 10;
constexpr int kRoundPauseMs = 2;

std::vector<uint8_t> Announce(int iDevice, const char* pszDescription, uint16_t wPort) {
  SDeviceInfo struInfo = DscoTest::SampleInfo("FLOOD-" + std::to_string(iDevice));
  struInfo.strAddress =
      "127.1." + std::to_string(iDevice / 250) + "." + std::to_string(iDevice % 250 + 1);
  struInfo.strMac = "MAC-" + std::to_string(iDevice);
  struInfo.strDescription = pszDescription;
  struInfo.wPort = wPort;
  std::vector<uint8_t> vecPayload;
  EncodeDeviceInfo(struInfo, vecPayload);
  return EncodeDatagram(kAnnounce, 1, 0, vecPayload);
}

// Sends rounds of announcements of every device, alternating two states, until stopped: a
// round of 1024 datagrams, then a pause of kRoundPauseMs, some 150 000 datagrams a second.
// The pause leaves the 2-core test machine a core for the GUI thread besides the library's.
class CFloodSender {
 public:
  explicit CFloodSender(DscoTest::CFakeDevice& device) : m_device(device) {
    for (int i = 0; i < kDevices; ++i) {
      m_vecStates[0].push_back(Announce(i, "TS-EVEN", 8000));
      m_vecStates[1].push_back(Announce(i, "TS-ODD", 8001));
    }
  }
  ~CFloodSender() { Stop(); }
  void Start() {
    m_bStop = false;
    m_thread = std::thread([this] {
      for (int iRound = 0; !m_bStop; ++iRound) {
        for (const auto& vecDatagram : m_vecStates[iRound % 2]) m_device.SendToClient(vecDatagram);
        m_qwSent += kDevices;
        std::this_thread::sleep_for(std::chrono::milliseconds(kRoundPauseMs));
      }
    });
  }
  void Stop() {
    m_bStop = true;
    if (m_thread.joinable()) m_thread.join();
  }
  uint64_t Sent() const { return m_qwSent; }

 private:
  DscoTest::CFakeDevice& m_device;
  std::vector<std::vector<uint8_t>> m_vecStates[2];
  std::atomic<bool> m_bStop{false};
  std::atomic<uint64_t> m_qwSent{0};
  std::thread m_thread;
};

class OnlineFloodTest : public COnlineListTest {};

TEST_F(OnlineFloodTest, ChurnOfAFullListKeepsTheWindowResponsive) {
  DscoTest::CFakeDevice fakeDevice;
  m_pFrame->hide();
  ASSERT_EQ(DSCO_SetTargets(fakeDevice.Target().c_str()), 1);
  m_pFrame->show();
  ASSERT_TRUE(fakeDevice.AwaitInquiry());
  CFloodSender sender(fakeDevice);
  DSCO_STATS struBefore{};
  DSCO_GetStats(&struBefore);

  // Every device is listed once the first rounds arrived; one of them is selected.
  sender.Start();
  ASSERT_TRUE(PumpUntil([&] { return OnlineRows() == kDevices; }, 10000)) << OnlineRows();
  SelectOnlineSerial("FLOOD-500");

  // The churn: a timer ticking every 10 ms measures how late the GUI thread serves it.
  qint64 llWorstDelayMs = 0;
  double dPeakMb = 0;
  QElapsedTimer lastTick;
  QTimer ticker;
  ticker.setInterval(kTickMs);
  ticker.setTimerType(Qt::PreciseTimer);
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    llWorstDelayMs = std::max(llWorstDelayMs, lastTick.restart() - kTickMs);
    dPeakMb = std::max(dPeakMb, testsupport::ResidentMegabytes());
  });
  QEventLoop loop;
  QTimer::singleShot(kChurnMs, &loop, &QEventLoop::quit);
  lastTick.start();
  ticker.start();
  loop.exec();
  ticker.stop();
  sender.Stop();

  DSCO_STATS struAfter{};
  DSCO_GetStats(&struAfter);
  const uint64_t qwReports = struAfter.qwReports - struBefore.qwReports;
  RecordProperty("datagrams_sent", std::to_string(sender.Sent()));
  RecordProperty("reports", std::to_string(qwReports));
  RecordProperty("worst_delay_ms", std::to_string(llWorstDelayMs));
  RecordProperty("peak_rss_mb", std::to_string(dPeakMb));
  EXPECT_GT(qwReports, static_cast<uint64_t>(kDevices) * 20) << "the flood did not arrive";
  EXPECT_LT(llWorstDelayMs, kDelayBoundMs);
  EXPECT_GT(dPeakMb, 0.0);
  if (testsupport::kResidentSizeIsMeaningful) {
    EXPECT_LT(dPeakMb, kMemoryBoundMb);
  }
  EXPECT_EQ(SelectedSerials(), QStringList{"FLOOD-500"});

  // The last state of every device is shown. UDP may lose datagrams of the final round on
  // a busy machine, so it is repeated (as devices answer every inquiry) until all arrived.
  int iStale = kDevices;
  for (int iAttempt = 0; iAttempt < 5 && iStale > 0; ++iAttempt) {
    for (int i = 0; i < kDevices; ++i) {
      fakeDevice.SendToClient(Announce(i, "TS-FINAL", 8002));
      if (i % 64 == 63) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    PumpUntil(
        [&] {
          iStale = kDevices - OnlineRows();
          for (int iRow = 0; iRow < OnlineRows(); ++iRow) {
            if (OnlineCell(iRow, 1) != "TS-FINAL" || OnlineCell(iRow, 2) != "8002") ++iStale;
          }
          return iStale == 0;
        },
        1000);
  }
  EXPECT_EQ(iStale, 0) << "devices not in their last state";

  // Quitting hides the page: discovery stops at once although the flood goes on.
  sender.Start();
  PumpUntil([] { return false; }, 200);
  QElapsedTimer stopTimer;
  stopTimer.start();
  m_pFrame->hide();
  const qint64 llStopMs = stopTimer.elapsed();
  sender.Stop();
  EXPECT_LT(llStopMs, 500);
  EXPECT_EQ(OnlineRows(), 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(OnlineRows(), 0);  // nothing queued before the stop comes back
  DSCO_SetTargets(nullptr);
}

}  // namespace
}  // namespace pagetest
