// The plug-in's own drift check against transcoder-sim, in real time: a change made on the
// device by someone else is found at the device's next login (a reconnect after
// stop-device/start-device) within 15 s, with its field named, and shown in the health row,
// events.jsonl and metrics.prom; accepting it makes a new version; a change made through the
// plug-in is never drift, also when a check reads the device while the change is half written;
// a check that cannot read the device is said as such, once until a check reads it again.

#include <Corelib/FileUtil.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <atomic>
#include <cstdlib>

#include "PageTestSupport.h"
#include "SimulatorLogin.h"
#include "SimulatorProcess.h"
#include "SimulatorRecords.h"
#include "logical/DeviceTaskPool.h"
#include "logical/FunctionTask.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderDeviceManager.h"
#include "logical/WorkThread.h"
#include "service/Backup/BackupJobs.h"
#include "service/Backup/ConfigBackupService.h"
#include "service/Health/HealthModel.h"
#include "service/Versions/DriftHealthLink.h"
#include "service/Versions/VersionService.h"

namespace pagetest {
namespace {

using namespace TranscoderDevicePlugin;

constexpr const char* kPassword = "Drift-Sim-8";
constexpr const char* kPasswordVariable = "DRIFT_SIM_PASSWORD";
constexpr int kFoundWithinMs = 15000;

class DriftSimulatorTest : public CPageTest {
 protected:
  void SetUp() override {
    CPageTest::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    CHealthService::Options options;
    options.strDir = DataDir();
    RecreateHealthService(options);
    StartVersionService();

    setenv(kPasswordVariable, kPassword, 1);
    ASSERT_TRUE(m_sim.Start({"--devices", "1", "--password-env", kPasswordVariable}))
        << m_sim.StartOutput();
    // A stream ID before the first login: the first check keeps it as version 1.
    ASSERT_EQ(m_sim.Control("set-stream 0 cam1 source " + DirectSourceHex()), "ok created");
    ASSERT_TRUE(GetDeviceManagerInstance()->CreateDevice(
        m_srDevice, "Drift-0", simtest::DeviceLogin(m_sim, 0, kPassword)));
    ASSERT_TRUE(m_srDevice->Login(false, true));
    ASSERT_TRUE(PumpUntil([&] { return m_nChecks == 1; }, kFoundWithinMs));
    const DriftReport* pFirst = m_pVersions->LastCheck(m_srDevice->GetID());
    ASSERT_NE(pFirst, nullptr);
    ASSERT_TRUE(pFirst->bRead) << pFirst->strError.toStdString();
    EXPECT_TRUE(pFirst->bBaseline);
  }

  void TearDown() override {
    m_srDevice = nullptr;
    m_pVersions.reset();
    CPageTest::TearDown();
    m_sim.Stop();
  }

  // The client's version service, as a start of the client makes it.
  void StartVersionService() {
    m_pVersions = std::make_unique<CVersionService>(DataDir());
    m_pVersions->WatchLogins(Health()->Feed());
    LinkDriftToHealth(m_pVersions.get(), Health()->Model());
    QObject::connect(m_pVersions.get(), &CVersionService::SignalChecked,
                     [this](vorlan::ID) { ++m_nChecks; });
    QObject::connect(m_pVersions.get(), &CVersionService::SignalRecorded,
                     [this](vorlan::ID, int, bool) { ++m_nRecorded; });
  }
  static QString DataDir() { return QString::fromStdString(Corelib::FileUtil::GetCurExeDirUtf8()); }
  static std::string DirectSourceHex() { return simtest::DirectSourceHex(); }
  // The parameters the device holds for cam1 with another I-frame interval.
  std::string ParamsWithIFrameInterval(uint16_t wInterval) {
    const std::string strAnswer = m_sim.Control("stream 0 cam1");
    QByteArray baParams =
        QByteArray::fromHex(QJsonDocument::fromJson(QByteArray::fromStdString(strAnswer.substr(3)))
                                .object()["params"]
                                .toString()
                                .toLatin1());
    baParams[16] = static_cast<char>(wInterval & 0xFF);
    baParams[17] = static_cast<char>(wInterval >> 8);
    return baParams.toHex().toStdString();
  }
  // The device leaves the network and comes back: the plug-in logs in again by itself.
  // Its check (or the version that a change of the plug-in left to keep) follows.
  void Reconnect() {
    const int nDone = m_nChecks + m_nRecorded;
    ASSERT_EQ(m_sim.Control("stop-device 0"), "ok");
    ASSERT_TRUE(PumpUntil([&] { return !m_srDevice->IsOnline(); }, kFoundWithinMs));
    ASSERT_EQ(m_sim.Control("start-device 0").rfind("ok", 0), 0u);
    ASSERT_TRUE(PumpUntil([&] { return m_nChecks + m_nRecorded > nDone; }, kFoundWithinMs))
        << "no check within 15 s of the device's return";
  }
  static QByteArray ReadFile(const char* szName) {
    QFile file(DataDir() + QLatin1String(szName));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  int DriftEvents() {
    int nDrift = 0;
    for (const QByteArray& baLine : ReadFile("events.jsonl").split('\n')) {
      nDrift += QJsonDocument::fromJson(baLine).object()["kind"].toString() == "drift" ? 1 : 0;
    }
    return nDrift;
  }

  simtest::CSimulatorProcess m_sim;
  std::unique_ptr<CVersionService> m_pVersions;
  CTranscoderDeviceManager::DeviceRef m_srDevice;
  int m_nChecks = 0;
  int m_nRecorded = 0;
};

TEST_F(DriftSimulatorTest, AChangeBehindTheClientsBackIsFoundAtTheNextLoginAndAccepted) {
  const vorlan::ID id = m_srDevice->GetID();
  ASSERT_EQ(m_sim.Control("set-stream 0 cam1 params " + ParamsWithIFrameInterval(60)),
            "ok changed");
  Reconnect();
  ASSERT_TRUE(m_pVersions->HasDrift(id));
  const std::vector<ConfigDifference>& vecDifferences = m_pVersions->LastCheck(id)->vecDifferences;
  ASSERT_EQ(vecDifferences.size(), 1u);
  EXPECT_EQ(DifferenceLine(vecDifferences[0]), "changed\tcam1\tparams.iFrameInterval\t50\t60");
  const DeviceHealth* pHealth = Health()->Model()->Find(id);
  ASSERT_NE(pHealth, nullptr);
  EXPECT_TRUE(pHealth->bDrift);
  EXPECT_TRUE(pHealth->strDrift.contains("cam1 params.iFrameInterval"));
  Health()->WriteNow();
  EXPECT_TRUE(PumpUntil([&] { return DriftEvents() == 1; }, kFoundWithinMs));
  EXPECT_TRUE(PumpUntil(
      [&] {
        return ReadFile("metrics.prom")
            .contains("vorlan_transcoder_alerts_total{kind=\"drift\"} 1\n");
      },
      kFoundWithinMs));

  // The same drift at the next login: no second event.
  Reconnect();
  EXPECT_TRUE(m_pVersions->HasDrift(id));
  EXPECT_EQ(Health()->Model()->Counts()[static_cast<size_t>(EHealthEventKind::kDrift)], 1u);

  // Accepted: a new version, the drift ends, the next login finds none.
  m_pVersions->RecordNow(id);
  ASSERT_TRUE(PumpUntil([&] { return m_nRecorded == 1; }, kFoundWithinMs));
  EXPECT_FALSE(m_pVersions->HasDrift(id));
  EXPECT_FALSE(Health()->Model()->Find(id)->bDrift);
  EXPECT_EQ(m_pVersions->Store()->List(m_srDevice->GetSerialNo()).size(), 2u);
  Reconnect();
  EXPECT_FALSE(m_pVersions->HasDrift(id));
}

TEST_F(DriftSimulatorTest, ACheckThatReadsAChangeOfThePluginHalfWrittenSaysNothing) {
  const vorlan::ID id = m_srDevice->GetID();
  int nFound = 0;
  QObject::connect(m_pVersions.get(), &CVersionService::SignalDriftFound,
                   [&nFound](vorlan::ID) { ++nFound; });
  SetVersionService(m_pVersions.get());
  {
    CPluginDeviceChange change(id);
    // The plug-in's write has reached the device when a login's check reads it ...
    ASSERT_EQ(m_sim.Control("set-stream 0 cam1 params " + ParamsWithIFrameInterval(70)),
              "ok changed");
    m_pVersions->CheckDevice(id);
    // ... and the check has ended (the device's tasks run in order) and handed its result over.
    std::atomic<bool> bCheckRan{false};
    GetDeviceTaskPool()->PostTask(static_cast<uint32_t>(id),
                                  std::make_unique<TranscoderDevicePlugin::CFunctionTask>(
                                      [&bCheckRan] { bCheckRan = true; }));
    ASSERT_TRUE(PumpUntil([&] { return bCheckRan.load(); }, kFoundWithinMs));
    PumpUntil([] { return false; }, 100);
    EXPECT_EQ(nFound, 0);
    EXPECT_FALSE(m_pVersions->HasDrift(id));
    // The change ends with its version, then the check that counts.
    const int nChecks = m_nChecks;
    change.Finish({"cam1"});
    ASSERT_TRUE(PumpUntil([&] { return m_nRecorded == 1 && m_nChecks > nChecks; }, kFoundWithinMs));
  }
  SetVersionService(nullptr);
  EXPECT_EQ(nFound, 0);
  const DriftReport* pCheck = m_pVersions->LastCheck(id);
  ASSERT_NE(pCheck, nullptr);
  EXPECT_TRUE(pCheck->vecDifferences.empty()) << DifferenceLine(pCheck->vecDifferences[0]);
  EXPECT_EQ(DriftEvents(), 0);
  EXPECT_EQ(m_pVersions->Store()->List(m_srDevice->GetSerialNo()).size(), 2u);
}

TEST_F(DriftSimulatorTest, ARestoreThroughThePluginIsNeverDrift) {
  const vorlan::ID id = m_srDevice->GetID();
  // A backup file of another configuration than version 1 ...
  ASSERT_EQ(m_sim.Control("set-stream 0 cam1 params " + ParamsWithIFrameInterval(80)),
            "ok changed");
  const QString strFile = DataDir() + QStringLiteral("other.json");
  BackupJob backup;
  backup.strFile = strFile;
  backup.exchange = PrepareBackup(m_srDevice);
  RunBackup(m_srDevice->GetUserID(), backup);
  ASSERT_TRUE(backup.bOk) << backup.strError.toStdString();
  ASSERT_EQ(m_sim.Control("set-stream 0 cam1 params " + ParamsWithIFrameInterval(50)),
            "ok changed");
  // ... restored through the plug-in, which keeps a version of it.
  SetVersionService(m_pVersions.get());
  CConfigBackupService service;
  std::vector<std::string> vecLines;
  std::string strError;
  EXPECT_EQ(service.RestoreDevice("Drift-0", strFile.toStdString(), std::string(), false, 15000,
                                  vecLines, strError),
            ITranscoderConfigBackup::kDone)
      << strError;
  SetVersionService(nullptr);
  ASSERT_TRUE(PumpUntil([&] { return m_nRecorded == 1; }, kFoundWithinMs));
  EXPECT_EQ(m_pVersions->Store()->List(m_srDevice->GetSerialNo()).size(), 2u);

  Reconnect();
  const DriftReport* pCheck = m_pVersions->LastCheck(id);
  ASSERT_NE(pCheck, nullptr);
  EXPECT_TRUE(pCheck->bRead) << pCheck->strError.toStdString();
  EXPECT_TRUE(pCheck->vecDifferences.empty()) << DifferenceLine(pCheck->vecDifferences[0]);
  EXPECT_FALSE(Health()->Model()->Find(id)->bDrift);
}

TEST_F(DriftSimulatorTest, AChangeCutShortByAStopIsKeptAtTheNextStartNeverReported) {
  const vorlan::ID id = m_srDevice->GetID();
  SetVersionService(m_pVersions.get());
  auto upChange = std::make_unique<CPluginDeviceChange>(id);
  // The plug-in has written to the device when the client stops: the service goes first (as
  // the plug-in's stop has it), then the window with its change.
  ASSERT_EQ(m_sim.Control("set-stream 0 cam1 params " + ParamsWithIFrameInterval(90)),
            "ok changed");
  SetVersionService(nullptr);
  m_pVersions.reset();
  upChange.reset();
  EXPECT_TRUE(ReadFile("backups/changes-pending.json")
                  .contains(QByteArray::fromStdString(m_srDevice->GetSerialNo())));

  // The next start: the device's first check keeps what it holds, and reports no drift.
  StartVersionService();
  int nFound = 0;
  QObject::connect(m_pVersions.get(), &CVersionService::SignalDriftFound,
                   [&nFound](vorlan::ID) { ++nFound; });
  EXPECT_TRUE(m_pVersions->NeedsVersion(id));
  const int nRecorded = m_nRecorded;
  Reconnect();
  EXPECT_EQ(m_nRecorded, nRecorded + 1);
  EXPECT_EQ(nFound, 0);
  EXPECT_FALSE(m_pVersions->HasDrift(id));
  EXPECT_FALSE(m_pVersions->IsChangePending(id));
  EXPECT_EQ(m_pVersions->Store()->List(m_srDevice->GetSerialNo()).size(), 2u);
  // The mark is gone from the file too; a later change behind the client's back is drift.
  m_pVersions.reset();
  EXPECT_TRUE(ReadFile("backups/changes-pending.json").isEmpty());
  StartVersionService();
  ASSERT_EQ(m_sim.Control("set-stream 0 cam1 params " + ParamsWithIFrameInterval(95)),
            "ok changed");
  Reconnect();
  EXPECT_TRUE(m_pVersions->HasDrift(id));
}

// A check that cannot read the device (it refuses every stream's configuration) is neither
// "no drift" nor a version that could not be made: one "drift-read-failed" an outage, the
// row saying why, until a check reads the device again.
TEST_F(DriftSimulatorTest, ACheckThatCannotReadTheDeviceIsSaidOnceAsAFailedDriftRead) {
  const vorlan::ID id = m_srDevice->GetID();
  int nCheckFailed = 0;
  QObject::connect(m_pVersions.get(), &CVersionService::SignalCheckFailed,
                   [&nCheckFailed](vorlan::ID, const QString&) { ++nCheckFailed; });
  // A check, until its outcome came back, one way or the other.
  const auto Check = [&] {
    const int nBefore = nCheckFailed + m_nChecks;
    m_pVersions->CheckDevice(id);
    return PumpUntil([&] { return nCheckFailed + m_nChecks > nBefore; }, kFoundWithinMs);
  };
  ASSERT_EQ(m_sim.Control("refuse-batch 0 9101 0 23"), "ok");
  for (int i = 1; i <= 3; ++i) {
    ASSERT_TRUE(Check());
    ASSERT_EQ(nCheckFailed, i);
  }
  const DeviceHealth* pHealth = Health()->Model()->Find(id);
  ASSERT_NE(pHealth, nullptr);
  EXPECT_FALSE(pHealth->strDriftReadError.isEmpty());
  EXPECT_FALSE(pHealth->bDrift);

  ASSERT_EQ(m_sim.Control("clear-faults 0"), "ok");
  ASSERT_TRUE(Check());
  ASSERT_EQ(nCheckFailed, 3);
  EXPECT_TRUE(pHealth->strDriftReadError.isEmpty());
  ASSERT_EQ(m_sim.Control("refuse-batch 0 9101 0 23"), "ok");
  ASSERT_TRUE(Check());
  ASSERT_EQ(nCheckFailed, 4);

  const auto& counts = Health()->Model()->Counts();
  EXPECT_EQ(counts[static_cast<size_t>(EHealthEventKind::kDriftReadFailed)], 2u);
  EXPECT_EQ(counts[static_cast<size_t>(EHealthEventKind::kBackupFailed)], 0u);
  Health()->WriteNow();
  EXPECT_TRUE(PumpUntil(
      [&] {
        int nLines = 0;
        for (const QByteArray& baLine : ReadFile("events.jsonl").split('\n')) {
          nLines +=
              QJsonDocument::fromJson(baLine).object()["kind"].toString() == "drift-read-failed"
                  ? 1
                  : 0;
        }
        return nLines == 2;
      },
      kFoundWithinMs));
}

}  // namespace
}  // namespace pagetest
