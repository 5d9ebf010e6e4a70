#pragma once
// A fresh data directory with the plug-in's database made by the host's check and the
// plug-in's shared connection opened on it. Before the directory goes, the shared connection
// is pointed at a directory that does not exist, so that it is left neither on a removed
// file nor on a file next to the test program.

#include <gtest/gtest.h>

#include <string>

#include "TempDataHome.h"

namespace testsupport {

class CPluginDatabaseHome : public CTempDataHome {
 public:
  CPluginDatabaseHome() = default;
  ~CPluginDatabaseHome();

  // Runs the host's check and reopens the shared connection here.
  ::testing::AssertionResult Open();
  std::string DatabasePath() const { return FilePath("TranscoderDevice"); }

 private:
  bool m_bOpened = false;
};

}  // namespace testsupport
