// The health of devices against transcoder-sim, in real time with short grace and hold times
// (1 s and 2 s): a stopped device is shown not online with its reason in the view, in
// health.json and in metrics.prom within 2 s, gives exactly one "down" after the grace time
// and one "up" once it stayed back for the hold time; a device in maintenance gives no alert;
// a device that does not transcode says so; another unit at a device's address is shown and
// said as replaced; a double-click opens an online device's configuration.

#include <Corelib/FileUtil.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <string>
#include <vector>

#include "DeviceManage/DeviceManageDefs.h"
#include "DeviceManage/HealthTableModel.h"
#include "DeviceManage/HealthView.h"
#include "PageTestSupport.h"
#include "SimulatorLogin.h"
#include "SimulatorProcess.h"
#include "TranscoderConfig/TranscoderCfgFrame.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderDeviceManager.h"
#include "service/Health/HealthModel.h"
#include "service/Health/HealthSettings.h"

namespace pagetest {
namespace {

using namespace TranscoderDevicePlugin;

constexpr const char* kPassword = "Health-Sim-4";
constexpr const char* kPasswordVariable = "HEALTH_SIM_PASSWORD";
// Seen everywhere within this long after the device stopped.
constexpr int kShownWithinMs = 2000;
// Long enough for anything that should happen; the waits end as soon as it did.
constexpr int kPatienceMs = 20000;

class HealthSimulatorTest : public CPageTest {
 protected:
  void SetUp() override {
    CPageTest::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    // The settings as the client reads them.
    setenv("VORLAN_HEALTH_GRACE_S", "1", 1);
    setenv("VORLAN_HEALTH_HOLD_S", "2", 1);
    CHealthService::Options options;
    options.strDir = QString::fromStdString(Corelib::FileUtil::GetCurExeDirUtf8());
    options.times = AlertTimesFromEnvironment();
    unsetenv("VORLAN_HEALTH_GRACE_S");
    unsetenv("VORLAN_HEALTH_HOLD_S");
    ASSERT_EQ(options.times.llGraceMs, 1000);
    RecreateHealthService(options);
    m_pFrame->ShowHealthView(true);

    setenv(kPasswordVariable, kPassword, 1);
    ASSERT_TRUE(m_sim.Start({"--devices", "2", "--password-env", kPasswordVariable}))
        << m_sim.StartOutput();
    for (int i = 0; i < 2; ++i) {
      CTranscoderDeviceManager::DeviceRef srDevice;
      ASSERT_TRUE(GetDeviceManagerInstance()->CreateDevice(
          srDevice, "Sim-" + std::to_string(i), simtest::DeviceLogin(m_sim, i, kPassword)));
      ASSERT_TRUE(srDevice->Login(false, true));
      m_vecIDs.push_back(srDevice->GetID());
    }
    for (int i = 0; i < 2; ++i) {
      ASSERT_TRUE(WaitForState(i, EHealthState::kOnline)) << i;
    }
  }

  void TearDown() override {
    CPageTest::TearDown();
    m_sim.Stop();
  }

  const DeviceHealth* HealthOf(int iDevice) const {
    return Health()->Model()->Find(m_vecIDs[static_cast<size_t>(iDevice)]);
  }
  bool WaitForState(int iDevice, EHealthState eState, int iTimeoutMs = kPatienceMs) const {
    return PumpUntil(
        [&] { return HealthOf(iDevice) != nullptr && HealthOf(iDevice)->eState == eState; },
        iTimeoutMs);
  }
  static std::string FilePath(const char* szName) {
    return Corelib::FileUtil::GetCurExeDirUtf8() + szName;
  }
  static QByteArray ReadFile(const char* szName) {
    QFile file(QString::fromStdString(FilePath(szName)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // health.json's entry of the device named |strName|.
  static QJsonObject JsonOf(const QString& strName) {
    for (const QJsonValue& device :
         QJsonDocument::fromJson(ReadFile("health.json")).object()["devices"].toArray()) {
      if (device.toObject()["name"].toString() == strName) {
        return device.toObject();
      }
    }
    return QJsonObject();
  }
  // The lines of events.jsonl of the device named |strName|, as "kind" words.
  static std::vector<std::string> EventsOf(const QString& strName) {
    std::vector<std::string> vecKinds;
    for (const QByteArray& baLine : ReadFile("events.jsonl").split('\n')) {
      const QJsonObject event = QJsonDocument::fromJson(baLine).object();
      if (event["device"].toString() == strName) {
        vecKinds.push_back(event["kind"].toString().toStdString());
      }
    }
    return vecKinds;
  }
  // The view's row of the device, as the operator reads it.
  QString ViewCell(int iDevice, int iColumn) const {
    const CHealthTableModel* pRows = m_pFrame->GetHealthView()->TableModel();
    return pRows->index(pRows->RowOfDevice(m_vecIDs[static_cast<size_t>(iDevice)]), iColumn)
        .data()
        .toString();
  }

  simtest::CSimulatorProcess m_sim;
  std::vector<vorlan::ID> m_vecIDs;
};

TEST_F(HealthSimulatorTest, AStoppedDeviceIsShownEverywhereAndAnnouncedOnceDownOnceUp) {
  ASSERT_EQ(m_sim.Control("stop-device 0"), "ok");
  const QString strDown = CHealthModel::ConnectionLostReason();
  const bool bShown = PumpUntil(
      [&] {
        const QJsonObject json = JsonOf("Sim-0");
        return ViewCell(0, kHealthColumnState) != "Online" &&
               !ViewCell(0, kHealthColumnReason).isEmpty() &&
               json["state"].toString() != "online" && !json["reason"].toString().isEmpty() &&
               ReadFile("metrics.prom")
                   .contains("vorlan_transcoder_device_up{device=\"Sim-0\",serial=\"" +
                             QByteArray::fromStdString(m_sim.DeviceSerial(0)) + "\"} 0\n");
      },
      kShownWithinMs);
  EXPECT_TRUE(bShown) << "view: " << ViewCell(0, kHealthColumnState).toStdString() << " / "
                      << ViewCell(0, kHealthColumnReason).toStdString()
                      << "\nhealth.json: " << ReadFile("health.json").toStdString();
  EXPECT_TRUE(PumpUntil([&] { return EventsOf("Sim-0").size() == 1; }, kPatienceMs));

  // Back, and up for the hold time: one "up", and the outage was announced once.
  ASSERT_EQ(m_sim.Control("start-device 0").rfind("ok", 0), 0u);
  ASSERT_TRUE(WaitForState(0, EHealthState::kOnline));
  EXPECT_TRUE(PumpUntil([&] { return EventsOf("Sim-0").size() >= 2; }, kPatienceMs));
  EXPECT_EQ(EventsOf("Sim-0"), (std::vector<std::string>{"down", "up"}));
  EXPECT_TRUE(EventsOf("Sim-1").empty());
  EXPECT_EQ(ViewCell(0, kHealthColumnState), "Online");
  EXPECT_EQ(JsonOf("Sim-0")["failures"].toInt(), 0);
  EXPECT_TRUE(
      ReadFile("metrics.prom").contains("vorlan_transcoder_alerts_total{kind=\"down\"} 1\n"));
  EXPECT_GE(m_pFrame->GetHealthView()->NoticeCount(), 2);
}

TEST_F(HealthSimulatorTest, ADeviceInMaintenanceGivesNoAlert) {
  ASSERT_TRUE(Health()->SetMaintenance(m_vecIDs[1], true));
  ASSERT_EQ(m_sim.Control("stop-device 1"), "ok");
  ASSERT_TRUE(WaitForState(1, EHealthState::kOffline));
  // Three grace times down: still no alert.
  PumpUntil([] { return false; }, 3000);
  EXPECT_EQ(ViewCell(1, kHealthColumnMaintenance), "Yes");
  EXPECT_TRUE(JsonOf("Sim-1")["maintenance"].toBool());
  ASSERT_EQ(m_sim.Control("start-device 1").rfind("ok", 0), 0u);
  ASSERT_TRUE(WaitForState(1, EHealthState::kOnline));
  ASSERT_TRUE(Health()->SetMaintenance(m_vecIDs[1], false));
  EXPECT_TRUE(PumpUntil([&] { return EventsOf("Sim-1").size() == 2; }, kPatienceMs));
  EXPECT_EQ(EventsOf("Sim-1"), (std::vector<std::string>{"maintenance-on", "maintenance-off"}));
}

TEST_F(HealthSimulatorTest, ADeviceThatDoesNotTranscodeSaysSo) {
  ASSERT_EQ(m_sim.Control("set-work-mode 1 0"), "ok");
  // Its next login reads the mode.
  ASSERT_EQ(m_sim.Control("stop-device 1"), "ok");
  ASSERT_TRUE(WaitForState(1, EHealthState::kOffline));
  ASSERT_EQ(m_sim.Control("start-device 1").rfind("ok", 0), 0u);
  ASSERT_TRUE(WaitForState(1, EHealthState::kWrongMode));
  EXPECT_EQ(ViewCell(1, kHealthColumnState), "Wrong work mode");
  EXPECT_EQ(ViewCell(1, kHealthColumnReason), CHealthModel::WorkModeReason(0));
  EXPECT_TRUE(
      PumpUntil([&] { return JsonOf("Sim-1")["state"].toString() == "wrong-mode"; }, kPatienceMs));
}

// Another unit answering at the device's address (another serial number) is no healthy
// device: shown as replaced with the serial number that answers in the view, health.json and
// metrics.prom, said once as "replaced" (never also "down") however often it logs in, until
// the stored unit answers again.
TEST_F(HealthSimulatorTest, AnotherUnitAtTheAddressIsShownAndSaidAsReplacedOnce) {
  const std::string strStored = m_sim.DeviceSerial(0);
  CTranscoderDeviceManager::DeviceRef srDevice;
  ASSERT_TRUE(GetDeviceManagerInstance()->GetDevice(srDevice, m_vecIDs[0]));
  ASSERT_EQ(m_sim.Control("set-serial 0 REPLACED-7"), "ok");
  for (int i = 0; i < 3; ++i) {
    srDevice->Logout();
    ASSERT_TRUE(WaitForState(0, EHealthState::kOffline));
    ASSERT_TRUE(srDevice->Login(false, true));
    ASSERT_TRUE(WaitForState(0, EHealthState::kReplaced)) << i;
  }
  const QByteArray baStateSample =
      "vorlan_transcoder_device_state_seconds{device=\"Sim-0\",serial=\"" +
      QByteArray::fromStdString(strStored) + "\",state=\"replaced\"}";
  const bool bShown = PumpUntil(
      [&] {
        const QJsonObject json = JsonOf("Sim-0");
        return ViewCell(0, kHealthColumnState) == "Replaced" &&
               ViewCell(0, kHealthColumnReason).contains("REPLACED-7") &&
               json["state"].toString() == "replaced" &&
               json["reason"].toString().contains("REPLACED-7") &&
               json["answeringSerial"].toString() == "REPLACED-7" &&
               ReadFile("metrics.prom").contains(baStateSample);
      },
      kPatienceMs);
  EXPECT_TRUE(bShown) << "view: " << ViewCell(0, kHealthColumnState).toStdString() << " / "
                      << ViewCell(0, kHealthColumnReason).toStdString()
                      << "\nhealth.json: " << ReadFile("health.json").toStdString();
  // Two grace times on: still the one event.
  PumpUntil([] { return false; }, 2000);
  EXPECT_EQ(EventsOf("Sim-0"), std::vector<std::string>{"replaced"});
  EXPECT_EQ(HealthOf(0)->strSerial.toStdString(), strStored);

  // The stored unit is back: online, and "up" once it stayed for the hold time.
  ASSERT_EQ(m_sim.Control("set-serial 0 " + strStored), "ok");
  srDevice->Logout();
  ASSERT_TRUE(WaitForState(0, EHealthState::kOffline));
  ASSERT_TRUE(srDevice->Login(false, true));
  ASSERT_TRUE(WaitForState(0, EHealthState::kOnline));
  EXPECT_TRUE(PumpUntil([&] { return EventsOf("Sim-0").size() >= 2; }, kPatienceMs));
  EXPECT_EQ(EventsOf("Sim-0"), (std::vector<std::string>{"replaced", "up"}));
  EXPECT_TRUE(EventsOf("Sim-1").empty());
}

TEST_F(HealthSimulatorTest, ADoubleClickOpensTheConfigurationOfAnOnlineDevice) {
  bool bOpened = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* pFrame = qobject_cast<CTranscoderCfgFrame*>(QApplication::activeModalWidget());
    if (pFrame != nullptr && !pFrame->IsBusy() && pFrame->GetStreamIDModel() != nullptr) {
      bOpened = true;
      pFrame->reject();
    }
  });
  watch.start(5);
  QTableView* pTable = m_pFrame->GetHealthView()->Table();
  m_pFrame->GetHealthView()->SetCurrentDevice(m_vecIDs[1]);
  const QModelIndex miCell = pTable->currentIndex().siblingAtColumn(kHealthColumnName);
  pTable->scrollTo(miCell);
  const QPoint ptCell = pTable->visualRect(miCell).center();
  QTest::mouseClick(pTable->viewport(), Qt::LeftButton, Qt::NoModifier, ptCell);
  QTest::mouseDClick(pTable->viewport(), Qt::LeftButton, Qt::NoModifier, ptCell);
  EXPECT_TRUE(bOpened);
}

}  // namespace
}  // namespace pagetest
