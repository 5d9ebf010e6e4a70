/*
 * Tests the log singleton. An error record carries the level, the logger name, the source file and
 * line, the function and the message. The log file follows VORLAN_HOME when it changes between
 * writes. Writing while VORLAN_HOME names an unwritable directory does not throw. Each test makes
 * a CTestHome, so records land in a fresh directory and the previous VORLAN_HOME comes back when
 * the test ends.
 */
#include <Corelib/Log.h>
#include <Corelib/Singleton.h>
#include <gtest/gtest.h>
#include <log4cxx/spi/location/locationinfo.h>

#include "TestHome.h"

namespace {

using Corelib::CSingleton;
using Corelib::details::CLog;

void LogErrorFromHere(int& iLine) {
  // The Error call sits on the next line, so LOG4CXX_LOCATION there reports __LINE__ + 1; the test
  // later looks for "LogTest.cpp:<that line>" in the record.
  iLine = __LINE__ + 1;
  CSingleton<CLog>::Instance()->Error("kvt", "decode of credential failed", LOG4CXX_LOCATION);
}

TEST(LogTest, RecordCarriesLevelLoggerLocationAndMessage) {
  CTestHome home;
  int iLine = 0;
  LogErrorFromHere(iLine);
  CSingleton<CLog>::Instance()->Fatal("kvt", "database check failed", LOG4CXX_LOCATION);

  EXPECT_EQ(CSingleton<CLog>::Instance()->GetLogFilePath(), home.Dir() + "vorlan.log");
  const std::string strLog = ReadWholeFile(home.Dir() + "vorlan.log");
  // Error is written before Fatal, so the first line of the file is the error record; only that
  // line is checked for the location fields.
  const std::string strErrorLine = strLog.substr(0, strLog.find('\n'));
  EXPECT_NE(strErrorLine.find("ERROR"), std::string::npos) << strErrorLine;
  EXPECT_NE(strErrorLine.find(" kvt "), std::string::npos) << strErrorLine;
  EXPECT_NE(strErrorLine.find("LogTest.cpp:" + std::to_string(iLine)), std::string::npos)
      << strErrorLine;
  EXPECT_NE(strErrorLine.find("LogErrorFromHere"), std::string::npos) << strErrorLine;
  EXPECT_NE(strErrorLine.find("decode of credential failed"), std::string::npos);
  EXPECT_NE(strLog.find("FATAL"), std::string::npos) << strLog;
  EXPECT_NE(strLog.find("database check failed"), std::string::npos) << strLog;
}

TEST(LogTest, FollowsTheDataDirectoryWhenItChanges) {
  CTestHome first;
  CSingleton<CLog>::Instance()->Error("kvt", "to the first", LOG4CXX_LOCATION);
  // Making the second home repoints VORLAN_HOME while the first directory still exists, so both
  // files can be read back and the second must not contain the first message.
  CTestHome second;
  CSingleton<CLog>::Instance()->Error("kvt", "to the second", LOG4CXX_LOCATION);
  EXPECT_NE(ReadWholeFile(first.Dir() + "vorlan.log").find("to the first"), std::string::npos);
  const std::string strSecond = ReadWholeFile(second.Dir() + "vorlan.log");
  EXPECT_NE(strSecond.find("to the second"), std::string::npos);
  EXPECT_EQ(strSecond.find("to the first"), std::string::npos);
}

TEST(LogTest, UnwritableDirectoryDoesNotThrow) {
  CTestHome home;
  // VORLAN_HOME is overwritten after the home was made; the CTestHome destructor still restores
  // the value it saved.
  setenv("VORLAN_HOME", "/proc/no-such-dir", 1);
  EXPECT_NO_THROW(CSingleton<CLog>::Instance()->Error("kvt", "lost", LOG4CXX_LOCATION));
  EXPECT_NO_THROW(CSingleton<CLog>::Instance()->Fatal("kvt", "lost", LOG4CXX_LOCATION));
}

}  // namespace
