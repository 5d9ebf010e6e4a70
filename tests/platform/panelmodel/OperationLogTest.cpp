/*
 * Checks the controller's operation log: each Write*Log call adds an entry to the list that
 * GetOperationLog returns and appends a tab-separated line to operation.log in the current data
 * directory. The controller is one shared instance, so the fixture records the list's size when it
 * is built, and NewEntries returns only what came after. A COperationLogBatch held in scope holds
 * back both the list entries and the file lines until it is destroyed. An inner batch only joins
 * the outer one. The tests cover the line format, batches, removed or rotated files, unwritable
 * paths and two threads batching at once.
 */
#include <PanelModel/OperationLogBatch.h>
#include <PanelModel/PublicClientController.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QFile>
#include <QStringList>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "FileContent.h"
#include "TempDataHome.h"

namespace {

using PanelModel::COperationLogBatch;
using PanelModel::CPublicClientController;
using PanelModel::OperationLogEntry;

// Every call reaches the same instance, which is why entries are counted from a starting size
// rather than from zero.
CPublicClientController* Controller() { return CPublicClientController::Instance(); }

// A fresh data directory and the entries written since the test began.
class OperationLogFile : public ::testing::Test {
 protected:
  std::string LogPath() const { return m_home.FilePath("operation.log"); }
  std::string ReadLog() const { return testsupport::ReadWholeFile(LogPath()); }
  // mid(m_iBefore) drops what was there before; with 5 earlier entries and 2 new ones it returns
  // the last 2.
  QVector<OperationLogEntry> NewEntries() const {
    return Controller()->GetOperationLog().mid(m_iBefore);
  }
  // The line the file has carried for an entry: local ISO time, type, text, tab-separated.
  static std::string LineOf(const OperationLogEntry& struEntry) {
    // Builds the expected line from the stored entry, so the file is compared with the entry's own
    // time rather than a clock read by the test.
    return (struEntry.Time.toString(Qt::ISODate) + QLatin1Char('\t') +
            QString::number(struEntry.Type) + QLatin1Char('\t') + struEntry.Text +
            QLatin1Char('\n'))
        .toUtf8()
        .toStdString();
  }
  // Type, category and element type are fixed, so each line reads "Save stream ID Gate_<i> of
  // transcoder <device>". Distinct i values make the order checkable.
  static void WriteSave(const std::string& strDevice, int i) {
    Controller()->WriteTranscoderConfigLog(2204, strDevice, 8, "Gate_" + std::to_string(i), 30);
  }

  testsupport::CTempDataHome m_home;
  // Taken when the fixture is constructed, before the test body writes anything.
  const int m_iBefore = Controller()->GetOperationLog().size();
};

// A fresh data directory has no operation.log, so the file can hold only this test's two lines,
// while the list is checked from iBefore.
TEST(OperationLog, EntriesAreKeptAndAppendedToTheFile) {
  testsupport::CTempDataHome home;
  CPublicClientController* pController = CPublicClientController::Instance();
  const int iBefore = pController->GetOperationLog().size();

  pController->WriteTranscoderDeviceManageLog(38, "Lobby transcoder");
  pController->WriteTranscoderConfigLog(2203, "Lobby transcoder", 8, "Gate_2", 30);

  const QVector<PanelModel::OperationLogEntry> vecLog = pController->GetOperationLog();
  ASSERT_EQ(vecLog.size(), iBefore + 2);
  EXPECT_EQ(vecLog[iBefore].Type, 38);
  EXPECT_TRUE(vecLog[iBefore].Text.contains(QStringLiteral("Lobby transcoder")));
  EXPECT_TRUE(vecLog[iBefore].Time.isValid());
  EXPECT_EQ(vecLog[iBefore + 1].Type, 2203);
  EXPECT_TRUE(vecLog[iBefore + 1].Text.contains(QStringLiteral("Gate_2")));

  QFile file(QString::fromStdString(home.FilePath("operation.log")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  const QStringList listLines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(listLines.size(), 2);
  EXPECT_TRUE(listLines[0].contains(vecLog[iBefore].Text));
  EXPECT_TRUE(listLines[1].contains(vecLog[iBefore + 1].Text));
}

// Every kind of entry, alone and inside a batch, keeps the file's line byte for byte.
TEST_F(OperationLogFile, LinesKeepTheirFormat) {
  struct Case {
    int iType;
    bool bConfig;
    const char* pszText;
  };
  // Each row pairs a type with the exact text expected for device "Lobby" and element "Gate_2".
  // Rows 77 and 2299 expect a generic text that names the number.
  const Case kCases[] = {
      {38, false, "Add transcoder device: Lobby"},
      {39, false, "Modify transcoder device: Lobby"},
      {40, false, "Delete transcoder device: Lobby"},
      {77, false, "Transcoder device operation 77: Lobby"},
      {2203, true, "Import stream ID Gate_2 to transcoder Lobby"},
      {2204, true, "Save stream ID Gate_2 of transcoder Lobby"},
      {2205, true, "Delete stream ID Gate_2 of transcoder Lobby"},
      {2206, true, "Restore stream ID Gate_2 to transcoder Lobby"},
      {2207, true, "Put back stream ID Gate_2 on transcoder Lobby from its last version"},
      {2299, true,
       "Configuration operation 2299 on Gate_2 of device Lobby (category 8, element "
       "type 30)"},
  };
  // bConfig picks the writer. Config writes always pass category 8 and element type 30, which the
  // 2299 text repeats.
  const auto write = [](const Case& c) {
    if (c.bConfig) {
      Controller()->WriteTranscoderConfigLog(c.iType, "Lobby", 8, "Gate_2", 30);
    } else {
      Controller()->WriteTranscoderDeviceManageLog(c.iType, "Lobby");
    }
  };
  // Widened by a second each way, so the range check does not depend on where in a second the
  // writes fall.
  const QDateTime dtStart = QDateTime::currentDateTime().addSecs(-1);
  for (const Case& c : kCases) {
    write(c);
  }
  {
    // The same rows are written again inside a batch, so batched lines must come out exactly like
    // direct ones.
    const COperationLogBatch batch;
    for (const Case& c : kCases) {
      write(c);
    }
  }
  const QDateTime dtEnd = QDateTime::currentDateTime().addSecs(1);

  const QVector<OperationLogEntry> vecEntries = NewEntries();
  const size_t nCases = sizeof(kCases) / sizeof(kCases[0]);
  // The table is written twice. i % nCases maps both halves onto the same row: with 10 rows, index
  // 13 checks row 3.
  ASSERT_EQ(static_cast<size_t>(vecEntries.size()), 2 * nCases);
  std::string strExpected;
  for (size_t i = 0; i < 2 * nCases; ++i) {
    const Case& c = kCases[i % nCases];
    SCOPED_TRACE(c.pszText);
    EXPECT_EQ(vecEntries[i].Type, c.iType);
    EXPECT_EQ(vecEntries[i].Text.toStdString(), c.pszText);
    // A local time spec is what makes ISODate print no zone suffix, which the tab-position check
    // below relies on.
    EXPECT_EQ(vecEntries[i].Time.timeSpec(), Qt::LocalTime);
    EXPECT_TRUE(vecEntries[i].Time >= dtStart && vecEntries[i].Time <= dtEnd);
    strExpected += LineOf(vecEntries[i]);
  }
  // The file must equal the concatenation exactly: no header, no blank lines, and lines in list
  // order.
  EXPECT_EQ(ReadLog(), strExpected);
  // A local time to the second, no zone: "2026-12-12T21:35:54".
  EXPECT_EQ(ReadLog().find('\t'), std::string("yyyy-MM-ddTHH:mm:ss").size());
}

// A batch's lines reach the memory log and the file together, in order, with one time; an
// inner batch joins the outer one.
TEST_F(OperationLogFile, BatchWritesAllItsLinesInOrderAtItsEnd) {
  // Split evenly between the outer and inner batch, so the join happens at the midpoint.
  constexpr int kLines = 4096;
  {
    const COperationLogBatch batch;
    for (int i = 0; i < kLines / 2; ++i) {
      WriteSave("Lobby", i);
    }
    {
      const COperationLogBatch inner;
      for (int i = kLines / 2; i < kLines; ++i) {
        WriteSave("Lobby", i);
      }
    }
    // The inner batch has closed but the outer one is still open, and nothing has reached either
    // the file or the list.
    EXPECT_FALSE(testsupport::FileExists(LogPath()));
    EXPECT_TRUE(NewEntries().isEmpty());
  }
  const QVector<OperationLogEntry> vecEntries = NewEntries();
  ASSERT_EQ(vecEntries.size(), kLines);
  std::string strExpected;
  for (int i = 0; i < kLines; ++i) {
    EXPECT_EQ(vecEntries[i].Text,
              QStringLiteral("Save stream ID Gate_%1 of transcoder Lobby").arg(i));
    // One batch stamps all its entries with a single time.
    EXPECT_EQ(vecEntries[i].Time, vecEntries[0].Time);
    strExpected += LineOf(vecEntries[i]);
  }
  EXPECT_EQ(ReadLog(), strExpected);
}

// Between two operations the file is removed, or rotated (renamed, maybe with a new file in its
// place): the next operation's lines go to a file at the log's path and none is lost.
TEST_F(OperationLogFile, FileRemovedOrRotatedBetweenOperationsIsWrittenAnew) {
  struct Case {
    const char* pszName;
    std::function<void(const std::string& strLog, const std::string& strOld)> change;
    bool bOldKeepsFirst;  // the first operation's line is still in the moved file
  };
  const Case kCases[] = {
      {"removed",
       [](const std::string& strLog, const std::string&) { std::remove(strLog.c_str()); }, false},
      {"renamed",
       [](const std::string& strLog, const std::string& strOld) {
         std::rename(strLog.c_str(), strOld.c_str());
       },
       true},
      {"renamed and replaced",
       [](const std::string& strLog, const std::string& strOld) {
         std::rename(strLog.c_str(), strOld.c_str());
         testsupport::WriteWholeFile(strLog, "");
       },
       true},
  };
  // Each case starts with neither file present, so the previous case's lines cannot show up in
  // this one.
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.pszName);
    const std::string strOld = m_home.FilePath("operation.log.1");
    std::remove(LogPath().c_str());
    std::remove(strOld.c_str());
    // Taken per case, because the list keeps growing across the cases.
    const int iFirst = Controller()->GetOperationLog().size();
    {
      const COperationLogBatch batch;
      WriteSave("First", 1);
      WriteSave("First", 2);
    }
    // Applied after the first batch has written its two lines and before the second batch opens.
    c.change(LogPath(), strOld);
    {
      const COperationLogBatch batch;
      WriteSave("Second", 1);
    }
    const QVector<OperationLogEntry> vecEntries = Controller()->GetOperationLog().mid(iFirst);
    ASSERT_EQ(vecEntries.size(), 3);
    // The log path holds only the third line, so it never went into the moved file. In the first
    // two cases a new file was created; in the third, the empty replacement was written to.
    EXPECT_EQ(ReadLog(), LineOf(vecEntries[2]));
    // In the removed case there is no moved file, and an empty string is expected.
    EXPECT_EQ(testsupport::ReadWholeFile(strOld),
              c.bOldKeepsFirst ? LineOf(vecEntries[0]) + LineOf(vecEntries[1]) : std::string());
  }
}

// A log file that cannot be written: the entries stay in memory, the failure goes to the error
// log ("vorlan.log", or standard error when that cannot be written either) and the next
// operation writes again once the file can be.
TEST_F(OperationLogFile, UnwritableFileIsReportedAndTriedAgain) {
  struct Case {
    const char* pszName;
    std::function<std::string(const testsupport::CTempDataHome&)> breakDir;  // the data dir
    std::function<void(const std::string&)> repair;
  };
  // The cases are: no directory; a plain file named "plain", so "plain/operation.log" cannot be
  // opened; and operation.log as a symbolic link to elsewhere.log. Each repair makes the path
  // writable again.
  const Case kCases[] = {
      {"missing directory",
       [](const testsupport::CTempDataHome& home) { return home.FilePath("missing/"); },
       [](const std::string& strDir) { mkdir(strDir.c_str(), 0755); }},
      {"a file where the directory should be",
       [](const testsupport::CTempDataHome& home) {
         testsupport::WriteWholeFile(home.FilePath("plain"), "x");
         return home.FilePath("plain/");
       },
       [](const std::string& strDir) {
         // Drops the trailing slash: ".../plain/" becomes ".../plain", the file to delete before
         // the directory is made in its place.
         const std::string strFile = strDir.substr(0, strDir.size() - 1);
         std::remove(strFile.c_str());
         mkdir(strFile.c_str(), 0755);
       }},
      {"the log is a symbolic link",
       [](const testsupport::CTempDataHome& home) {
         const std::string strDir = home.FilePath("linked/");
         mkdir(strDir.c_str(), 0755);
         testsupport::WriteWholeFile(home.FilePath("elsewhere.log"), "");
         symlink(home.FilePath("elsewhere.log").c_str(), (strDir + "operation.log").c_str());
         return strDir;
       },
       [](const std::string& strDir) { std::remove((strDir + "operation.log").c_str()); }},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.pszName);
    const std::string strDir = c.breakDir(m_home);
    // Points the controller at the broken directory. m_home.Activate() at the end of the loop body
    // comes before the next case sets its own.
    setenv("VORLAN_HOME", strDir.c_str(), 1);
    const int iFirst = Controller()->GetOperationLog().size();

    ::testing::internal::CaptureStderr();
    {
      const COperationLogBatch batch;
      WriteSave("Lost", 1);
      WriteSave("Lost", 2);
    }
    // The report may land on standard error or in vorlan.log inside the broken directory, so both
    // are searched together.
    const std::string strReport = ::testing::internal::GetCapturedStderr() +
                                  testsupport::ReadWholeFile(strDir + "vorlan.log");
    EXPECT_NE(strReport.find("operation.log not written (" + strDir + "operation.log"),
              std::string::npos)
        << strReport;
    // The report counts the lines lost: the batch's two.
    EXPECT_NE(strReport.find("2 entries"), std::string::npos) << strReport;
    // The file failed, but the list still gained both entries.
    EXPECT_EQ(Controller()->GetOperationLog().size(), iFirst + 2);
    // The symbolic link's target stays empty, so the writer did not write through the link.
    EXPECT_EQ(testsupport::ReadWholeFile(m_home.FilePath("elsewhere.log")), "");

    c.repair(strDir);
    WriteSave("Kept", 1);
    const QVector<OperationLogEntry> vecEntries = Controller()->GetOperationLog().mid(iFirst);
    ASSERT_EQ(vecEntries.size(), 3);
    // Only the "Kept" line: the two lost lines are not written again once the file works.
    EXPECT_EQ(testsupport::ReadWholeFile(strDir + "operation.log"), LineOf(vecEntries[2]));
    m_home.Activate();
  }
}

// Two threads each write a batch while the other's is open: each batch's lines stay together,
// and an entry written outside a batch meanwhile is not held back by either.
TEST_F(OperationLogFile, BatchesOfTwoThreadsDoNotInterleave) {
  constexpr int kLines = 500;
  std::mutex mutex;
  std::condition_variable cvOpen;
  int iOpen = 0;
  bool bSingleWritten = false;
  // Each thread writes half its batch, signals, then waits with its batch still open until the
  // single entry is written.
  const auto writeBatch = [&](const std::string& strDevice) {
    const COperationLogBatch batch;
    for (int i = 0; i < kLines; ++i) {
      WriteSave(strDevice, i);
      // At i == 250, 251 lines are held in the batch when the thread parks.
      if (i == kLines / 2) {
        std::unique_lock<std::mutex> lock(mutex);
        ++iOpen;
        cvOpen.notify_all();
        // Both batches are open when the single entry is written.
        cvOpen.wait(lock, [&] { return bSingleWritten; });
      }
    }
  };
  std::thread threadA(writeBatch, "A");
  std::thread threadB(writeBatch, "B");
  {
    std::unique_lock<std::mutex> lock(mutex);
    // Both threads have parked, so two batches are open.
    cvOpen.wait(lock, [&] { return iOpen == 2; });
  }
  // Written outside any batch, it must reach the file at once as its only line, although 502
  // batched lines are pending. value(0) yields a default entry on an empty list instead of
  // crashing.
  WriteSave("Single", 0);
  EXPECT_EQ(ReadLog(), LineOf(NewEntries().value(0)));
  {
    std::lock_guard<std::mutex> lock(mutex);
    bSingleWritten = true;
  }
  cvOpen.notify_all();
  threadA.join();
  threadB.join();

  const QVector<OperationLogEntry> vecEntries = NewEntries();
  // The single entry comes first, then the two batches.
  ASSERT_EQ(vecEntries.size(), 1 + 2 * kLines);
  std::string strExpected;
  for (const OperationLogEntry& struEntry : vecEntries) {
    strExpected += LineOf(struEntry);
  }
  EXPECT_EQ(ReadLog(), strExpected);
  // Which batch closes first is not fixed. The first batched entry's trailing device name decides
  // it, and the first kLines entries must then all come from that device, in order.
  const QString strFirst = vecEntries[1].Text.endsWith(QLatin1String(" A")) ? "A" : "B";
  for (int i = 0; i < 2 * kLines; ++i) {
    const QString strDevice = i < kLines ? strFirst : (strFirst == "A" ? "B" : "A");
    // ASSERT stops at the first misplaced line instead of reporting up to a thousand.
    ASSERT_EQ(
        vecEntries[1 + i].Text,
        QStringLiteral("Save stream ID Gate_%1 of transcoder %2").arg(i % kLines).arg(strDevice))
        << i;
  }
}

}  // namespace
