// The health files on disk: their pace (at most once a second while things change, at least
// every 15 seconds), the writer (whole files, events appended, never through a symbolic
// link) and the settings of the grace and hold times.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "FileContent.h"
#include "TempDataHome.h"
#include "service/Health/HealthFileWriter.h"
#include "service/Health/HealthSettings.h"
#include "service/Health/WritePacer.h"

namespace TranscoderDevicePlugin {
namespace {

TEST(WritePacerTest, AtMostOnceASecondWhileThingsChangeAndAtLeastEveryFifteen) {
  CWritePacer pacer;
  std::vector<qint64> vecWrites;
  // A change every 100 ms for 10 s, then quiet for a minute; the pacer asked every 10 ms.
  for (qint64 llNow = 1000; llNow <= 71000; llNow += 10) {
    if (llNow <= 11000 && llNow % 100 == 0) {
      pacer.MarkChanged(llNow);
    }
    if (pacer.IsDue(llNow)) {
      vecWrites.push_back(llNow);
      pacer.Written(llNow);
    }
  }
  ASSERT_GE(vecWrites.size(), 2u);
  EXPECT_EQ(vecWrites.front(), 1000);  // the first change is written at once
  for (size_t i = 1; i < vecWrites.size(); ++i) {
    EXPECT_GE(vecWrites[i] - vecWrites[i - 1], CWritePacer::kMinGapMs) << vecWrites[i];
    EXPECT_LE(vecWrites[i] - vecWrites[i - 1], CWritePacer::kMaxGapMs) << vecWrites[i];
  }
  // Every change of the busy ten seconds is written within a second of it...
  const auto itLastBusy =
      std::find_if(vecWrites.begin(), vecWrites.end(), [](qint64 ll) { return ll >= 11000; });
  ASSERT_NE(itLastBusy, vecWrites.end());
  EXPECT_LE(*itLastBusy, 12000);
  // ...and the quiet minute is written every 15 s, no more.
  EXPECT_EQ(vecWrites.end() - itLastBusy, 5);
}

TEST(WritePacerTest, AChangeAfterAQuietSecondIsWrittenAtOnce) {
  CWritePacer pacer;
  pacer.Written(0);
  EXPECT_EQ(pacer.NextWriteMs(), CWritePacer::kMaxGapMs);
  pacer.MarkChanged(5000);
  EXPECT_EQ(pacer.NextWriteMs(), 5000);
  pacer.Written(5000);
  pacer.MarkChanged(5200);
  pacer.MarkChanged(5900);
  EXPECT_EQ(pacer.NextWriteMs(), 6000);
}

class HealthFileWriterTest : public ::testing::Test {
 protected:
  QString Dir() const { return QString::fromStdString(m_home.Dir()); }
  std::string Path(const char* szName) const { return m_home.FilePath(szName); }
  static CHealthFileWriter::Snapshot OneDevice(EHealthState eState) {
    CHealthFileWriter::Snapshot snapshot;
    snapshot.llNowMs = 1714550400000;
    DeviceHealth device;
    device.id = 1;
    device.strName = QStringLiteral("Hall");
    device.eState = eState;
    device.llSinceMs = snapshot.llNowMs;
    snapshot.vecDevices.push_back(device);
    return snapshot;
  }
  static HealthEvent Event(EHealthEventKind eKind) {
    HealthEvent event;
    event.llTimeMs = 1714550400000;
    event.strDevice = QStringLiteral("Hall");
    event.strSerial = QStringLiteral("TRC0001");
    event.eKind = eKind;
    event.strReason = QStringLiteral("The connection to the device ended.");
    return event;
  }

  testsupport::CTempDataHome m_home;
};

TEST_F(HealthFileWriterTest, WritesTheFilesWholeAndAppendsTheEvents) {
  {
    CHealthFileWriter writer(Dir());
    writer.PostEvents({Event(EHealthEventKind::kDown)});
    writer.PostSnapshot(OneDevice(EHealthState::kUnreachable));
    writer.PostSnapshot(OneDevice(EHealthState::kOnline));  // the newer one wins
    writer.Flush();
    EXPECT_EQ(QJsonDocument::fromJson(
                  QByteArray::fromStdString(testsupport::ReadWholeFile(Path("health.json"))))
                  .object()["devices"]
                  .toArray()[0]
                  .toObject()["state"]
                  .toString(),
              "online");
  }
  {
    // A later run appends to what an earlier one wrote.
    CHealthFileWriter writer(Dir());
    writer.PostEvents({Event(EHealthEventKind::kUp), Event(EHealthEventKind::kMaintenanceOn)});
  }
  const QList<QByteArray> listLines =
      QByteArray::fromStdString(testsupport::ReadWholeFile(Path("events.jsonl"))).split('\n');
  ASSERT_EQ(listLines.size(), 4);  // three lines and the end
  EXPECT_TRUE(listLines[3].isEmpty());
  const char* arrKinds[] = {"down", "up", "maintenance-on"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(QJsonDocument::fromJson(listLines[i]).object()["kind"].toString(), arrKinds[i]);
  }
  const std::string strMetrics = testsupport::ReadWholeFile(Path("metrics.prom"));
  EXPECT_NE(strMetrics.find("vorlan_transcoder_device_up{device=\"Hall\",serial=\"\"} 1\n"),
            std::string::npos)
      << strMetrics;
  // Readable by the user node_exporter runs as; no temporary file left behind.
  for (const char* szName : {"health.json", "metrics.prom", "events.jsonl"}) {
    struct stat status {};
    ASSERT_EQ(stat(Path(szName).c_str(), &status), 0) << szName;
    EXPECT_EQ(status.st_mode & 0777, 0644u) << szName;
  }
  // (The fourth file is the log of the events.)
  EXPECT_EQ(QDir(Dir()).entryList(QDir::Files | QDir::Hidden),
            (QStringList{"events.jsonl", "health.json", "metrics.prom", "vorlan.log"}));
}

TEST_F(HealthFileWriterTest, NeverWritesThroughASymbolicLink) {
  const std::string strTarget = Path("elsewhere.txt");
  testsupport::WriteWholeFile(strTarget, "keep me");
  ASSERT_EQ(symlink(strTarget.c_str(), Path("health.json").c_str()), 0);
  ASSERT_EQ(symlink(strTarget.c_str(), Path("events.jsonl").c_str()), 0);
  {
    CHealthFileWriter writer(Dir());
    writer.PostEvents({Event(EHealthEventKind::kDown)});
    writer.PostSnapshot(OneDevice(EHealthState::kOnline));
  }
  EXPECT_EQ(testsupport::ReadWholeFile(strTarget), "keep me");
  struct stat status {};
  ASSERT_EQ(lstat(Path("health.json").c_str(), &status), 0);
  EXPECT_TRUE(S_ISLNK(status.st_mode));
  // What can be written is written all the same, and the failure is in the log.
  EXPECT_TRUE(testsupport::FileExists(Path("metrics.prom")));
  const std::string strLog = testsupport::ReadWholeFile(Path("vorlan.log"));
  EXPECT_NE(strLog.find("health.json of the data directory"), std::string::npos) << strLog;
  EXPECT_NE(strLog.find("events.jsonl of the data directory"), std::string::npos) << strLog;
}

TEST_F(HealthFileWriterTest, EveryEventIsAlsoALogRecord) {
  {
    CHealthFileWriter writer(Dir());
    writer.PostEvents({Event(EHealthEventKind::kDown), Event(EHealthEventKind::kUp)});
  }
  const std::string strLog = testsupport::ReadWholeFile(Path("vorlan.log"));
  const size_t nDown = strLog.find("transcoder Hall (serial TRC0001) is down: The connection");
  const size_t nUp = strLog.find("transcoder Hall (serial TRC0001) is up again");
  ASSERT_NE(nDown, std::string::npos) << strLog;
  ASSERT_NE(nUp, std::string::npos) << strLog;
  EXPECT_NE(strLog.rfind("ERROR", nDown), std::string::npos);
  EXPECT_LT(strLog.rfind("ERROR", nDown), strLog.rfind('\n', nDown) + 30);
  EXPECT_LT(strLog.rfind("INFO", nUp), nUp);
  EXPECT_GT(strLog.rfind("INFO", nUp), strLog.rfind('\n', nUp));
}

TEST(HealthSettingsTest, SecondsFromTheEnvironment) {
  struct Case {
    const char* szText;
    bool bOk;
    qint64 llMs;
  };
  const Case arrCases[] = {{"10", true, 10000},    {"0.5", true, 500},        {" 2 ", true, 2000},
                           {"0", true, 0},         {"86400", true, 86400000}, {"-1", false, 0},
                           {"86401", false, 0},    {"ten", false, 0},         {"", false, 0},
                           {"1e3", true, 1000000}, {"nan", false, 0},         {"3s", false, 0}};
  for (const Case& test : arrCases) {
    qint64 llMs = -7;
    EXPECT_EQ(ParseSeconds(test.szText, llMs), test.bOk) << test.szText;
    EXPECT_EQ(llMs, test.bOk ? test.llMs : -7) << test.szText;
  }
  setenv("VORLAN_HEALTH_GRACE_S", "1.5", 1);
  setenv("VORLAN_HEALTH_HOLD_S", "soon", 1);
  const AlertTimes times = AlertTimesFromEnvironment();
  EXPECT_EQ(times.llGraceMs, 1500);
  EXPECT_EQ(times.llHoldMs, AlertTimes().llHoldMs);
  unsetenv("VORLAN_HEALTH_GRACE_S");
  unsetenv("VORLAN_HEALTH_HOLD_S");
}

}  // namespace
}  // namespace TranscoderDevicePlugin
