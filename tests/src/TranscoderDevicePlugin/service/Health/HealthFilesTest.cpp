// The health files on disk: their pace (at most once a second while things change, at least
// every 15 seconds), the writer (whole files, events appended, never through a symbolic
// link; events kept through a full disk, a gap line where too many waited; events.jsonl
// rotated at a size) and the settings of the grace and hold times and of the rotation.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "FakeHealthFileSystem.h"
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
  static HealthEvent EventAt(EHealthEventKind eKind, qint64 llTimeMs, const QString& strReason) {
    HealthEvent event = Event(eKind);
    event.llTimeMs = llTimeMs;
    event.strReason = strReason;
    return event;
  }
  // The lines of a file as JSON objects.
  std::vector<QJsonObject> Lines(const std::string& strName) const {
    std::vector<QJsonObject> vecLines;
    for (const QByteArray& baLine :
         QByteArray::fromStdString(testsupport::ReadWholeFile(Path(strName.c_str()))).split('\n')) {
      if (!baLine.isEmpty()) {
        vecLines.push_back(QJsonDocument::fromJson(baLine).object());
      }
    }
    return vecLines;
  }
  std::vector<std::string> Kinds() const {
    std::vector<std::string> vecKinds;
    for (const QJsonObject& line : Lines("events.jsonl")) {
      vecKinds.push_back(line["kind"].toString().toStdString());
    }
    return vecKinds;
  }
  size_t LogCount(const std::string& strText) const {
    const std::string strLog = testsupport::ReadWholeFile(Path("vorlan.log"));
    size_t nCount = 0;
    for (size_t i = strLog.find(strText); i != std::string::npos; i = strLog.find(strText, i + 1)) {
      ++nCount;
    }
    return nCount;
  }
  CHealthFileWriter::Options FullableOptions() {
    CHealthFileWriter::Options options;
    options.strDir = Dir();
    options.spFiles = m_spFiles;
    return options;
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
  std::shared_ptr<testsupport::CFullableHealthFileSystem> m_spFiles =
      std::make_shared<testsupport::CFullableHealthFileSystem>();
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

// A full disk loses no event: what events.jsonl cannot take waits, in order, and is written
// as soon as it can be; the failure is logged once.
TEST_F(HealthFileWriterTest, AFullDiskLosesNoEventAndWritesThemInOrderWhenSpaceReturns) {
  constexpr qint64 kT = 1714550400000;
  CHealthFileWriter writer(FullableOptions());
  writer.PostEvents({EventAt(EHealthEventKind::kUp, kT, "before")});
  writer.Flush();
  m_spFiles->SetFull(true);
  writer.PostEvents({EventAt(EHealthEventKind::kDown, kT + 1000, "while full")});
  writer.PostSnapshot(OneDevice(EHealthState::kUnreachable));
  writer.Flush();
  writer.PostEvents({EventAt(EHealthEventKind::kUp, kT + 2000, "still full")});
  writer.Flush();
  EXPECT_EQ(Kinds(), std::vector<std::string>{"up"});
  EXPECT_EQ(writer.Backlog().nUnwritten, 2u);
  EXPECT_GE(m_spFiles->FailedAppends(), 2);

  m_spFiles->SetFull(false);
  writer.PostSnapshot(OneDevice(EHealthState::kOnline));
  writer.Flush();
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"up", "down", "up"}));
  const std::vector<QJsonObject> vecLines = Lines("events.jsonl");
  EXPECT_EQ(vecLines[1]["reason"].toString(), "while full");
  EXPECT_EQ(vecLines[1]["time"].toString(), "2024-05-01T08:00:01.000Z");
  EXPECT_EQ(writer.Backlog().nUnwritten, 0u);
  EXPECT_EQ(writer.Backlog().ullLostTotal, 0u);
  EXPECT_EQ(QJsonDocument::fromJson(
                QByteArray::fromStdString(testsupport::ReadWholeFile(Path("health.json"))))
                .object()["eventsUnwritten"]
                .toInt(-1),
            0);
  EXPECT_EQ(LogCount("events.jsonl of the data directory"), 1u);
}

// Beyond the bound the oldest waiting events make way: one "gap" line in their place says
// how many of which kinds, and the newest follow it in order.
TEST_F(HealthFileWriterTest, TooManyWaitingEventsLeaveAGapLineCountingTheLost) {
  constexpr qint64 kT = 1714550400000;
  CHealthFileWriter::Options options = FullableOptions();
  options.nMaxUnwritten = 4;
  CHealthFileWriter writer(options);
  m_spFiles->SetFull(true);
  const EHealthEventKind arrKinds[] = {EHealthEventKind::kDown, EHealthEventKind::kUp,
                                       EHealthEventKind::kDown, EHealthEventKind::kWriteRefused,
                                       EHealthEventKind::kUp,   EHealthEventKind::kDriftReadFailed};
  for (int i = 0; i < 6; ++i) {
    writer.PostEvents({EventAt(arrKinds[i], kT + i * 1000, QStringLiteral("#%1").arg(i))});
  }
  writer.Flush();
  EXPECT_EQ(writer.Backlog().nUnwritten, 4u);
  EXPECT_EQ(writer.Backlog().ullLostTotal, 2u);
  EXPECT_TRUE(Kinds().empty());

  m_spFiles->SetFull(false);
  writer.PostSnapshot(OneDevice(EHealthState::kOnline));
  writer.Flush();
  EXPECT_EQ(Kinds(),
            (std::vector<std::string>{"gap", "down", "write-refused", "up", "drift-read-failed"}));
  const std::vector<QJsonObject> vecLines = Lines("events.jsonl");
  ASSERT_EQ(vecLines.size(), 5u);
  EXPECT_EQ(vecLines[0]["lost"].toInt(), 2);
  EXPECT_EQ(vecLines[0]["lostKinds"].toObject(), (QJsonObject{{"down", 1}, {"up", 1}}));
  EXPECT_EQ(vecLines[0]["lostFrom"].toString(), "2024-05-01T08:00:00.000Z");
  EXPECT_EQ(vecLines[0]["lostTo"].toString(), "2024-05-01T08:00:01.000Z");
  EXPECT_EQ(vecLines[1]["reason"].toString(), "#2");
  EXPECT_TRUE(testsupport::ReadWholeFile(Path("metrics.prom"))
                  .find("\nvorlan_transcoder_events_lost_total 2\n") != std::string::npos);
  EXPECT_EQ(LogCount("more than 4 events wait"), 1u);

  // Written, the gap is closed: the next events follow without one.
  writer.PostEvents({EventAt(EHealthEventKind::kDown, kT + 9000, "#9")});
  writer.Flush();
  EXPECT_EQ(Kinds().size(), 6u);
  EXPECT_EQ(Kinds().back(), "down");
}

// events.jsonl is renamed events.jsonl.1 before a write would take it past the size of the
// settings, the older ones move up, and no more than five are kept: read oldest first, they
// hold the newest events in order.
TEST_F(HealthFileWriterTest, EventsRotateAtTheirSizeKeepingFiveOldFiles) {
  CHealthFileWriter::Options options = FullableOptions();
  options.events.llRotateAtBytes = 2048;
  options.events.nKeep = 5;
  {
    CHealthFileWriter writer(options);
    for (int i = 0; i < 80; ++i) {
      writer.PostEvents({EventAt(EHealthEventKind::kWriteRefused, 1714550400000 + i,
                                 QStringLiteral("#%1 ").arg(i) + QString(200, QLatin1Char('r')))});
      writer.Flush();
    }
  }
  const std::vector<std::string> vecFiles = {"events.jsonl.5", "events.jsonl.4", "events.jsonl.3",
                                             "events.jsonl.2", "events.jsonl.1", "events.jsonl"};
  EXPECT_FALSE(testsupport::FileExists(Path("events.jsonl.6")));
  std::vector<int> vecNumbers;
  for (const std::string& strName : vecFiles) {
    SCOPED_TRACE(strName);
    const std::string strContent = testsupport::ReadWholeFile(Path(strName.c_str()));
    ASSERT_FALSE(strContent.empty());
    EXPECT_LE(strContent.size(), 2048u);
    EXPECT_EQ(strContent.back(), '\n');
    for (const QJsonObject& line : Lines(strName)) {
      vecNumbers.push_back(line["reason"].toString().section(' ', 0, 0).mid(1).toInt());
    }
  }
  ASSERT_FALSE(vecNumbers.empty());
  EXPECT_GT(vecNumbers.front(), 0);  // the oldest are gone
  EXPECT_EQ(vecNumbers.back(), 79);
  for (size_t i = 1; i < vecNumbers.size(); ++i) {
    EXPECT_EQ(vecNumbers[i], vecNumbers[i - 1] + 1);
  }
}

// A write the disk takes only part of (the file size limit stands for a full disk) leaves
// the file as it was: no cut line, and nothing twice when it is tried again.
TEST_F(HealthFileWriterTest, AnAppendTheDiskTakesOnlyPartOfLeavesNoCutLine) {
  const std::string strPath = Path("events.jsonl");
  const std::string strBefore = std::string(4095, 'x') + '\n';
  testsupport::WriteWholeFile(strPath, strBefore);
  const std::string strLine = std::string(300, 'y') + '\n';
  CHealthDiskFileSystem disk;
  Corelib::FileUtil::FileFailure failure;
  struct rlimit limitBefore {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limitBefore), 0);
  struct rlimit limit = limitBefore;
  limit.rlim_cur = strBefore.size() + 100;
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  const bool bOk = disk.Append(strPath, strLine, 0644, failure);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limitBefore), 0);
  std::signal(SIGXFSZ, previous);
  EXPECT_FALSE(bOk);
  EXPECT_EQ(failure.eStep, Corelib::FileUtil::FileFailure::kWrite);
  EXPECT_EQ(failure.iErrno, EFBIG);
  // (Sizes compared first: a failure prints two numbers, not the file.)
  EXPECT_EQ(testsupport::ReadWholeFile(strPath).size(), strBefore.size());
  EXPECT_TRUE(testsupport::ReadWholeFile(strPath) == strBefore);
  ASSERT_TRUE(disk.Append(strPath, strLine, 0644, failure));
  EXPECT_EQ(testsupport::ReadWholeFile(strPath).size(), strBefore.size() + strLine.size());
  EXPECT_TRUE(testsupport::ReadWholeFile(strPath) == strBefore + strLine);
}

TEST_F(HealthFileWriterTest, TheRotationOfTheEventFileFromTheSettingsFile) {
  struct Case {
    const char* szIni;
    qint64 llRotateAtBytes;
    int nKeep;
    int nProblems;
  };
  const qint64 kDefaultBytes = EventFileSettings::kDefaultRotateAtBytes;
  const int kDefaultKeep = EventFileSettings::kDefaultKeep;
  const Case arrCases[] = {
      {"", kDefaultBytes, kDefaultKeep, 0},
      {"[maintenance]\ndevices=1\n", kDefaultBytes, kDefaultKeep, 0},
      {"[events]\nrotateAtBytes=65536\nkeep=3\n", 65536, 3, 0},
      {"[events]\nrotateAtBytes=1073741824\nkeep=99\n", 1073741824, 99, 0},
      {"[events]\nrotateAtBytes=4095\n", kDefaultBytes, kDefaultKeep, 1},
      {"[events]\nrotateAtBytes=10MB\nkeep=0\n", kDefaultBytes, kDefaultKeep, 2},
      {"[events]\nkeep=100\n", kDefaultBytes, kDefaultKeep, 1},
      {"[events]\nkeep=-1\n", kDefaultBytes, kDefaultKeep, 1},
  };
  const std::string strIni = Path("health.ini");
  for (const Case& test : arrCases) {
    SCOPED_TRACE(test.szIni);
    testsupport::WriteWholeFile(strIni, test.szIni);
    QStringList listProblems;
    const EventFileSettings events =
        ReadEventFileSettings(QString::fromStdString(strIni), listProblems);
    EXPECT_EQ(events.llRotateAtBytes, test.llRotateAtBytes);
    EXPECT_EQ(events.nKeep, test.nKeep);
    EXPECT_EQ(listProblems.size(), test.nProblems) << listProblems.join('\n').toStdString();
  }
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
