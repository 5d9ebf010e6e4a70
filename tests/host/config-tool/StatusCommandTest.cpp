// vorlan-transcoder-config status: while a program holds the data directory (this test, in
// the client's place), the states come from the health.json it wrote, checked to be its own
// and fresh; when nobody holds it, the tool logs every stored transcoder in itself. The exit
// code says whether every transcoder is online (0) or not (8), and the documented codes the
// rest.

#include <Corelib/DataDirLock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <map>

#include "PluginHarness.h"
#include "SimulatorProcess.h"
#include "TempDataHome.h"
#include "ToolProcess.h"

namespace {

constexpr const char* kPassword = "status-sim-pass";

using testsupport::ToolRun;

QString Iso(const QDateTime& dtTime) { return dtTime.toUTC().toString(Qt::ISODate); }

// A device's object as the client writes it into health.json.
QJsonObject Device(const QString& strName, const QString& strState) {
  return QJsonObject{{"name", strName},
                     {"address", "127.0.0.1"},
                     {"port", 8000},
                     {"serial", "S-" + strName},
                     {"state", strState},
                     {"reason", ""},
                     {"since", "2024-05-01T09:00:00Z"},
                     {"failures", 0},
                     {"nextTry", QJsonValue()},
                     {"armed", true},
                     {"maintenance", false},
                     {"streamIds", 12},
                     {"lastRefusedWrite", QJsonValue()},
                     {"lastBackup", QJsonValue()}};
}

// Refused, with every member that may be null set, a name and an address that need care.
QJsonObject RefusedDevice() {
  QJsonObject obj = Device("Gate\tEast", "refused");
  obj["address"] = "fe80::1";
  obj["port"] = 8001;
  obj["reason"] = "Wrong user name or password.";
  obj["since"] = "2024-05-01T10:00:00Z";
  obj["failures"] = 3;
  obj["nextTry"] = "2024-05-01T10:01:00Z";
  obj["armed"] = false;
  obj["maintenance"] = true;
  obj["lastRefusedWrite"] = QJsonObject{
      {"streamId", "cam1"}, {"value", "bitrate 9000"}, {"time", "2024-05-01T08:00:00Z"}};
  obj["lastBackup"] = "2024-04-30T08:00:00Z";
  return obj;
}

class StatusCommandTest : public ::testing::Test {
 protected:
  QString Home() const { return QString::fromStdString(m_home.Dir()); }
  QString Path(const char* szName) const { return Home() + QLatin1String(szName); }

  ToolRun Status(const QStringList& lstExtra = {}, const QString& strDataDir = QString()) {
    return testsupport::RunTool(
        QStringLiteral(VORLAN_CONFIG_TOOL_PATH),
        QStringList{"status", "--data-dir", strDataDir.isEmpty() ? Home() : strDataDir} + lstExtra);
  }

  // This process in the client's place: it holds the data directory, whose database the
  // tool only looks for while a client runs (it never opens it then).
  void HoldDataDirectory() {
    QFile database(Path("TranscoderDevice"));
    ASSERT_TRUE(database.open(QIODevice::WriteOnly));
    int64_t iHolder = 0;
    std::string strProblem;
    ASSERT_EQ(m_lock.Acquire(m_home.Dir(), iHolder, strProblem),
              Corelib::CDataDirLock::EResult::kTaken)
        << strProblem;
  }

  void WriteHealth(const QByteArray& baText) {
    QFile file(Path("health.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(baText), baText.size());
  }
  void WriteHealth(const QDateTime& dtWritten, qint64 iPid, const QJsonArray& arrDevices) {
    WriteHealth(
        QJsonDocument(
            QJsonObject{{"written", Iso(dtWritten)}, {"pid", iPid}, {"devices", arrDevices}})
            .toJson());
  }

  testsupport::CTempDataHome m_home;
  Corelib::CDataDirLock m_lock;
};

// One line per device from the file of the program that holds the directory, and the exit
// code from the states; a file that is stale (older than its writer says it may be), of
// another process, missing or not a health file gives its own code and says why.
TEST_F(StatusCommandTest, AnswersFromTheRunningClientsFile) {
  ASSERT_NO_FATAL_FAILURE(HoldDataDirectory());
  const QDateTime dtNow = QDateTime::currentDateTimeUtc();
  const qint64 iSelf = getpid();
  const QString strOnlineLine = "Hall\t127.0.0.1:8000\tonline\t\t2024-05-01T09:00:00Z\t0\t-";
  const QString strRefusedLine =
      "Gate\\u0009East\t[fe80::1]:8001\trefused\tWrong user name or password.\t"
      "2024-05-01T10:00:00Z\t3\t2024-05-01T10:01:00Z";
  struct Case {
    const char* szName;
    QByteArray baFile;  // empty: no file
    int iExitCode;
    QStringList lstLines;
    const char* szError;
  };
  const auto file = [](const QDateTime& dtWritten, qint64 iPid, const QJsonArray& arrDevices) {
    return QJsonDocument(
               QJsonObject{{"written", Iso(dtWritten)}, {"pid", iPid}, {"devices", arrDevices}})
        .toJson();
  };
  // As the client writes it: with the age after which it is stale.
  const auto fileSaying = [](const QDateTime& dtWritten, qint64 iPid, const QJsonArray& arrDevices,
                             int iStaleAfterSeconds) {
    return QJsonDocument(QJsonObject{{"written", Iso(dtWritten)},
                                     {"pid", iPid},
                                     {"writeIntervalSeconds", 15},
                                     {"staleAfterSeconds", iStaleAfterSeconds},
                                     {"eventsUnwritten", 0},
                                     {"devices", arrDevices}})
        .toJson();
  };
  QJsonObject objReplaced = Device("Hall", "replaced");
  objReplaced["reason"] =
      "Another unit answers at this address: serial number TRC9 instead of S-Hall.";
  QJsonObject objBadState = Device("Hall", "online");
  objBadState["state"] = "sleeping";
  QJsonObject objNoSince = Device("Hall", "online");
  objNoSince.remove("since");
  const std::vector<Case> vecCases = {
      {"every device online",
       file(dtNow, iSelf, {Device("Hall", "online")}),
       0,
       {strOnlineLine},
       "as of"},
      {"one refused",
       file(dtNow, iSelf, {Device("Hall", "online"), RefusedDevice()}),
       8,
       {strOnlineLine, strRefusedLine},
       "as of"},
      {"no devices", file(dtNow, iSelf, {}), 0, {}, "as of"},
      // Listed as last written, but the file is not kept up to date.
      {"stale",
       file(dtNow.addSecs(-600), iSelf, {Device("Hall", "online")}),
       4,
       {strOnlineLine},
       "not within the last 45 s"},
      {"from the future",
       file(dtNow.addSecs(600), iSelf, {Device("Hall", "online")}),
       4,
       {strOnlineLine},
       "not within the last 45 s"},
      // Its writer writes it every 15 s: 23 s old, it missed a write (a full disk).
      {"missed a write",
       fileSaying(dtNow.addSecs(-23), iSelf, {Device("Hall", "online")}, 20),
       4,
       {strOnlineLine},
       "not within the last 20 s"},
      {"as old as its writer allows",
       fileSaying(dtNow.addSecs(-50), iSelf, {Device("Hall", "online")}, 60),
       0,
       {strOnlineLine},
       "as of"},
      {"another unit at a device's address",
       file(dtNow, iSelf, {objReplaced}),
       8,
       {"Hall\t127.0.0.1:8000\treplaced\tAnother unit answers at this address: serial number "
        "TRC9 instead of S-Hall.\t2024-05-01T09:00:00Z\t0\t-"},
       "as of"},
      {"no file", QByteArray(), 7, {}, "which has written no health.json"},
      {"left by another process",
       file(dtNow, getppid(), {Device("Hall", "online")}),
       7,
       {},
       "was written by process"},
      {"unknown state", file(dtNow, iSelf, {objBadState}), 4, {}, "devices[0].state"},
      {"member missing", file(dtNow, iSelf, {objNoSince}), 4, {}, "devices[0].since"},
      {"not JSON", QByteArray("{\"written\": "), 4, {}, "health.json: not JSON"},
  };
  for (const Case& c : vecCases) {
    SCOPED_TRACE(c.szName);
    QFile::remove(Path("health.json"));
    if (!c.baFile.isEmpty()) {
      ASSERT_NO_FATAL_FAILURE(WriteHealth(c.baFile));
    }
    const ToolRun run = Status();
    EXPECT_EQ(run.iExitCode, c.iExitCode) << run.strError.toStdString();
    EXPECT_EQ(run.listLines, c.lstLines) << run.baOut.toStdString();
    EXPECT_TRUE(run.strError.contains(QLatin1String(c.szError))) << run.strError.toStdString();
  }
}

// --json: one object that a script reads back, with the devices exactly as the client wrote
// them.
TEST_F(StatusCommandTest, JsonCarriesTheClientsDevicesAsWritten) {
  ASSERT_NO_FATAL_FAILURE(HoldDataDirectory());
  const QDateTime dtWritten = QDateTime::currentDateTimeUtc();
  const QJsonArray arrDevices = {Device("Hall", "online"), RefusedDevice()};
  ASSERT_NO_FATAL_FAILURE(WriteHealth(dtWritten, getpid(), arrDevices));
  const ToolRun run = Status({"--json"});
  EXPECT_EQ(run.iExitCode, 8) << run.strError.toStdString();
  ASSERT_EQ(run.listLines.size(), 1) << run.baOut.toStdString();
  QJsonParseError error{};
  const QJsonObject obj = QJsonDocument::fromJson(run.baOut, &error).object();
  ASSERT_EQ(error.error, QJsonParseError::NoError) << run.baOut.toStdString();
  EXPECT_EQ(obj["source"].toString(), "client");
  EXPECT_EQ(obj["pid"].toInt(), getpid());
  EXPECT_EQ(obj["written"].toString(), Iso(dtWritten));
  EXPECT_FALSE(obj["stale"].toBool(true));
  EXPECT_EQ(obj["staleAfterSeconds"].toInt(), 45);  // the file does not say its own
  EXPECT_GE(obj["ageSeconds"].toInt(-1), 0);
  EXPECT_EQ(obj["devices"].toArray(), arrDevices);
}

TEST_F(StatusCommandTest, RefusesWhatDoesNotGoWithStatus) {
  struct Case {
    const char* szName;
    QStringList lstArgs;
    int iExitCode;
    const char* szError;
  };
  const std::vector<Case> vecCases = {
      {"a device", {"--device", "Hall"}, 1, "--device does not go with status"},
      {"a file", {"--file", "x.json"}, 1, "--file does not go with status"},
      {"a dry run", {"--dry-run"}, 1, "--dry-run does not go with status"},
      {"no database there", {}, 2, "no transcoder database"},
  };
  for (const Case& c : vecCases) {
    SCOPED_TRACE(c.szName);
    const ToolRun run = Status(c.lstArgs);
    EXPECT_EQ(run.iExitCode, c.iExitCode) << run.strError.toStdString();
    EXPECT_TRUE(run.strError.contains(QLatin1String(c.szError))) << run.strError.toStdString();
    EXPECT_TRUE(run.listLines.isEmpty());
  }
  QProcess process;
  process.start(QStringLiteral(VORLAN_CONFIG_TOOL_PATH),
                {"backup", "--data-dir", Home(), "--device", "Hall", "--file", "x", "--json"});
  ASSERT_TRUE(process.waitForFinished(60000));
  EXPECT_EQ(process.exitCode(), 1);
  EXPECT_TRUE(process.readAllStandardError().contains("--json goes with status and diff only"));
}

// With nobody holding the directory the tool takes it and logs every stored transcoder in
// itself, all at once: each way of being away shows as its state with the reason; with all
// of them back, exit 0. It logs out what it logged in and leaves the directory free.
TEST_F(StatusCommandTest, LogsInItselfWhenNoClientRuns) {
  simtest::CSimulatorProcess sim;
  ASSERT_TRUE(sim.Start({"--devices", "5", "--password", kPassword})) << sim.StartOutput();
  QPluginLoader loader(QStringLiteral(TDP_PLUGIN_PATH));
  vorlan::IClientManagerPluginAPI* pPlugin = nullptr;
  ASSERT_NO_FATAL_FAILURE(simtest::LoadAndCreateDatabase(loader, pPlugin));
  ASSERT_TRUE(simtest::StoreDevices(m_home.FilePath("TranscoderDevice"), sim, kPassword));
  for (const char* szFault :
       {"stop-device 1", "refuse-login 2 1", "set-work-mode 3 1", "silent 4 1"}) {
    ASSERT_EQ(sim.Control(szFault), "ok") << szFault;
  }

  ToolRun run = Status({"--json", "--login-timeout-ms", "1000"});
  EXPECT_EQ(run.iExitCode, 8) << run.strError.toStdString();
  EXPECT_TRUE(run.strError.contains("no client runs")) << run.strError.toStdString();
  const QJsonObject obj = QJsonDocument::fromJson(run.baOut).object();
  EXPECT_EQ(obj["source"].toString(), "login-round") << run.baOut.toStdString();
  EXPECT_TRUE(obj["pid"].isNull());
  EXPECT_TRUE(obj["staleAfterSeconds"].isNull());
  std::map<QString, QJsonObject> mapDevices;
  for (const QJsonValue& value : obj["devices"].toArray()) {
    mapDevices[value["name"].toString()] = value.toObject();
  }
  ASSERT_EQ(mapDevices.size(), 5u) << run.baOut.toStdString();
  struct Expected {
    const char* szState;
    const char* szReason;  // the start of the reason
    int iFailures;         // failed logins
  };
  const std::vector<Expected> vecExpected = {
      {"online", "", 0},
      {"unreachable", "Could not connect to the device.", 1},
      {"refused", "Wrong user name or password.", 1},
      {"wrong-mode", "The device works in encoding mode, not in transcoding mode.", 0},
      {"unreachable", "", 1},  // the SDK's time-out or the round's, whichever tells first
  };
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const QJsonObject& device = mapDevices["Fleet-" + QString::number(i)];
    EXPECT_EQ(device["state"].toString(), vecExpected[i].szState);
    EXPECT_TRUE(device["reason"].toString().startsWith(vecExpected[i].szReason))
        << device["reason"].toString().toStdString();
    EXPECT_EQ(device["reason"].toString().isEmpty(), i == 0);
    EXPECT_EQ(device["failures"].toInt(), vecExpected[i].iFailures);
    EXPECT_EQ(device["port"].toInt(), sim.DevicePort(i));
    EXPECT_EQ(device["address"].toString(), "127.0.0.1");
  }
  EXPECT_EQ(mapDevices["Fleet-0"]["serial"].toString().toStdString(), sim.DeviceSerial(0));

  for (const char* szFault :
       {"start-device 1", "refuse-login 2 0", "set-work-mode 3 2", "silent 4 0"}) {
    ASSERT_EQ(sim.Control(szFault).rfind("ok", 0), 0u) << szFault;
  }
  run = Status();
  EXPECT_EQ(run.iExitCode, 0) << run.strError.toStdString();
  ASSERT_EQ(run.listLines.size(), 5) << run.baOut.toStdString();
  for (const QString& strLine : run.listLines) {
    EXPECT_EQ(strLine.section('\t', 2, 2), "online") << strLine.toStdString();
  }
  for (int i = 0; i < 5; ++i) {
    const QJsonObject stats = sim.DeviceStats(i);
    EXPECT_EQ(stats["logouts"].toInt(), stats["loginsOk"].toInt()) << i;
  }
  int64_t iHolder = 0;
  std::string strProblem;
  EXPECT_EQ(m_lock.Acquire(m_home.Dir(), iHolder, strProblem),
            Corelib::CDataDirLock::EResult::kTaken);
  EXPECT_EQ(sim.Stop(), 0);
}

}  // namespace
