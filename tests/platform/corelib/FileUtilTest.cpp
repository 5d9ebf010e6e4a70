/*
 * Checks the data directory given by GetCurExeDirUtf8. When VORLAN_HOME is set and not empty, it
 * returns that path with a trailing slash added if missing. When the variable is empty or unset,
 * it returns the directory holding the running executable. The variable is read again on every
 * call.
 */
#include <Corelib/FileUtil.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <climits>

#include "TempDataHome.h"

namespace {

// Builds the expected executable directory independently of the library. readlink does not
// NUL-terminate, so one byte of the buffer is kept free. If readlink fails, iLength is -1, the
// string is empty, and rfind gives npos, so npos + 1 wraps to 0 and the result is an empty string.
std::string ExeDir() {
  char buffer[PATH_MAX] = {};
  const ssize_t iLength = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  std::string strExe(buffer, iLength > 0 ? static_cast<size_t>(iLength) : 0);
  return strExe.substr(0, strExe.rfind('/') + 1);
}

TEST(FileUtilTest, DataDirectoryFollowsVorlanHomeOnEveryCall) {
  testsupport::CTempDataHome home;  // restores VORLAN_HOME afterwards
  setenv("VORLAN_HOME", "/some/where", 1);
  EXPECT_EQ(Corelib::FileUtil::GetCurExeDirUtf8(), "/some/where/");
  setenv("VORLAN_HOME", "/other/place/", 1);
  EXPECT_EQ(Corelib::FileUtil::GetCurExeDirUtf8(), "/other/place/");
  // An empty value counts as unset and falls back to the executable's directory.
  setenv("VORLAN_HOME", "", 1);
  EXPECT_EQ(Corelib::FileUtil::GetCurExeDirUtf8(), ExeDir());
  unsetenv("VORLAN_HOME");
  const std::string strDir = Corelib::FileUtil::GetCurExeDirUtf8();
  EXPECT_EQ(strDir, ExeDir());
  EXPECT_EQ(strDir.back(), '/');
  // The directory must really hold the test binary, which shows it was taken from the running
  // executable.
  EXPECT_EQ(access((strDir + "corelib_tests").c_str(), X_OK), 0) << strDir;
}

}  // namespace
