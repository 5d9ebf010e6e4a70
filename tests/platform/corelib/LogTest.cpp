/*
 * Tests the CLog singleton. It writes level, logger name, source file and line, function, and
 * message into vorlan.log under the current data directory. The data directory is looked up again
 * for each record. A write that fails never throws; the record and the failure reason go to
 * standard error instead. CCapturedStderr points file descriptor 2 at a file for the length of a
 * check, so that fallback output can be read back as a string.
 */
#include <Corelib/Log.h>
#include <Corelib/Singleton.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "FileContent.h"
#include "TempDataHome.h"

namespace {

using Corelib::CSingleton;
using Corelib::details::CLog;

// Stores in iLine the line number of the logging call, so the test can look for
// "LogTest.cpp:<line>". It uses __LINE__ + 1, so the call must stay on the very next line.
void LogErrorFromHere(int& iLine) {
  iLine = __LINE__ + 1;
  CSingleton<CLog>::Instance()->Error("kvt", "decode of credential failed", CORELIB_LOG_LOCATION);
}

TEST(LogTest, RecordCarriesLevelLoggerLocationAndMessage) {
  testsupport::CTempDataHome home;
  int iLine = 0;
  LogErrorFromHere(iLine);
  CSingleton<CLog>::Instance()->Fatal("kvt", "database check failed", CORELIB_LOG_LOCATION);
  CSingleton<CLog>::Instance()->Info("kvt", "device back online", CORELIB_LOG_LOCATION);

  EXPECT_EQ(CSingleton<CLog>::Instance()->GetLogFilePath(), home.Dir() + "vorlan.log");
  const std::string strLog = testsupport::ReadWholeFile(home.Dir() + "vorlan.log");
  // The Error record is written first into a fresh home, so the first line of the file is that
  // record.
  const std::string strErrorLine = strLog.substr(0, strLog.find('\n'));
  EXPECT_NE(strErrorLine.find("ERROR"), std::string::npos) << strErrorLine;
  EXPECT_NE(strErrorLine.find(" kvt "), std::string::npos) << strErrorLine;
  EXPECT_NE(strErrorLine.find("LogTest.cpp:" + std::to_string(iLine)), std::string::npos)
      << strErrorLine;
  EXPECT_NE(strErrorLine.find("LogErrorFromHere"), std::string::npos) << strErrorLine;
  EXPECT_NE(strErrorLine.find("decode of credential failed"), std::string::npos);
  EXPECT_NE(strLog.find("FATAL"), std::string::npos) << strLog;
  EXPECT_NE(strLog.find("database check failed"), std::string::npos) << strLog;
  EXPECT_NE(strLog.find("INFO "), std::string::npos) << strLog;
  EXPECT_NE(strLog.find("device back online"), std::string::npos) << strLog;
}

// Creating the second home while the first still exists moves the data directory between two
// writes. The log must switch files without being restarted.
TEST(LogTest, FollowsTheDataDirectoryWhenItChanges) {
  testsupport::CTempDataHome first;
  CSingleton<CLog>::Instance()->Error("kvt", "to the first", CORELIB_LOG_LOCATION);
  testsupport::CTempDataHome second;
  CSingleton<CLog>::Instance()->Error("kvt", "to the second", CORELIB_LOG_LOCATION);
  EXPECT_NE(testsupport::ReadWholeFile(first.Dir() + "vorlan.log").find("to the first"),
            std::string::npos);
  const std::string strSecond = testsupport::ReadWholeFile(second.Dir() + "vorlan.log");
  EXPECT_NE(strSecond.find("to the second"), std::string::npos);
  // The second file must not repeat the first record, which shows the log did not copy or reopen
  // the old file.
  EXPECT_EQ(strSecond.find("to the first"), std::string::npos);
}

TEST(LogTest, UnwritableDirectoryDoesNotThrow) {
  testsupport::CTempDataHome home;
  // No file or directory can be created under /proc, so every open of the log file fails here.
  setenv("VORLAN_HOME", "/proc/no-such-dir", 1);
  EXPECT_NO_THROW(CSingleton<CLog>::Instance()->Error("kvt", "lost", CORELIB_LOG_LOCATION));
  EXPECT_NO_THROW(CSingleton<CLog>::Instance()->Fatal("kvt", "lost", CORELIB_LOG_LOCATION));
}

// Standard error of this process sent to a file while the object lives.
class CCapturedStderr {
 public:
  // stderr is flushed first so output buffered before the capture does not end up in the file. dup
  // keeps the original descriptor for Restore. After dup2, descriptor 2 holds its own reference to
  // the file, so closing pFile does not end the capture.
  explicit CCapturedStderr(const std::string& strPath) : m_strPath(strPath) {
    std::fflush(stderr);
    m_iSaved = dup(STDERR_FILENO);
    FILE* pFile = std::fopen(strPath.c_str(), "w");
    dup2(fileno(pFile), STDERR_FILENO);
    std::fclose(pFile);
  }
  ~CCapturedStderr() { Restore(); }
  // Can be called more than once, because m_iSaved is set to -1 after the first restore. The
  // destructor's call is then a no-op. Every call returns the captured file's current content.
  std::string Restore() {
    if (m_iSaved >= 0) {
      // Flushing before switching back makes sure text still buffered in stderr reaches the
      // capture file rather than the real standard error.
      std::fflush(stderr);
      dup2(m_iSaved, STDERR_FILENO);
      close(m_iSaved);
      m_iSaved = -1;
    }
    return testsupport::ReadWholeFile(m_strPath);
  }

 private:
  std::string m_strPath;
  int m_iSaved = -1;
};

// A record the log file does not take is written to standard error, whole, with the
// reason; nothing is lost silently.
TEST(LogTest, RecordsTheFileDoesNotTakeGoToStandardError) {
  struct SCase {
    const char* pszWhat;
    std::function<void(const std::string& strDir)> fnBreak;
    const char* pszReason;
  };
  // Each case breaks the log file in a different way so that opening or writing it fails with the
  // named errno text. /dev/full fails writes with ENOSPC. A directory in the file's place gives
  // EISDIR. A regular file used as the data directory makes any path under it fail with ENOTDIR.
  const SCase cases[] = {
      {"disk full",
       [](const std::string& strDir) {
         ASSERT_EQ(symlink("/dev/full", (strDir + "vorlan.log").c_str()), 0);
       },
       "No space left on device"},
      {"log path is a directory",
       [](const std::string& strDir) {
         ASSERT_EQ(mkdir((strDir + "vorlan.log").c_str(), 0700), 0);
       },
       "Is a directory"},
      {"data directory is not a directory",
       [](const std::string& strDir) {
         // The temporary ofstream is flushed and closed at the end of this statement, so the file
         // exists before VORLAN_HOME points at it.
         std::ofstream(strDir + "file") << "x";
         setenv("VORLAN_HOME", (strDir + "file").c_str(), 1);
       },
       "Not a directory"},
  };
  for (const SCase& c : cases) {
    SCOPED_TRACE(c.pszWhat);
    testsupport::CTempDataHome home;
    c.fnBreak(home.Dir());
    // The capture starts after the break, so only log output lands in stderr.txt. home.Dir() stays
    // a real directory even in the third case, because only VORLAN_HOME is redirected.
    CCapturedStderr captured(home.Dir() + "stderr.txt");
    CSingleton<CLog>::Instance()->Fatal("kvt", "database check failed", CORELIB_LOG_LOCATION);
    // A second record checks that the fallback keeps working after the first failure, rather than
    // stopping once.
    CSingleton<CLog>::Instance()->Error("kvt", "second record", CORELIB_LOG_LOCATION);
    const std::string strErr = captured.Restore();
    EXPECT_NE(strErr.find("FATAL"), std::string::npos) << strErr;
    EXPECT_NE(strErr.find("database check failed"), std::string::npos) << strErr;
    EXPECT_NE(strErr.find("second record"), std::string::npos) << strErr;
    EXPECT_NE(strErr.find(c.pszReason), std::string::npos) << strErr;
    // The fallback message must name the log file it could not use.
    EXPECT_NE(strErr.find("vorlan.log"), std::string::npos) << strErr;
  }
  // A file that takes the records gets them, and standard error nothing.
  testsupport::CTempDataHome home;
  CCapturedStderr captured(home.Dir() + "stderr.txt");
  CSingleton<CLog>::Instance()->Error("kvt", "to the file", CORELIB_LOG_LOCATION);
  // An empty capture proves nothing was copied to standard error when the file write succeeded.
  EXPECT_EQ(captured.Restore(), "");
  EXPECT_NE(testsupport::ReadWholeFile(home.Dir() + "vorlan.log").find("to the file"),
            std::string::npos);
}

}  // namespace
