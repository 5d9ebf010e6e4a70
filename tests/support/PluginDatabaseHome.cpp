/*
 * Opens the plug-in's database in the temporary directory through the host's check and the shared
 * connection, and when destroyed moves that connection to a directory that does not exist.
 */
#include "PluginDatabaseHome.h"

#include <stdlib.h>

#include "DatabaseSession/DBCheckImpl.h"
#include "DatabaseSession/DBConnection.h"

namespace testsupport {

::testing::AssertionResult CPluginDatabaseHome::Open() {
  if (!IsValid()) {
    return ::testing::AssertionFailure() << "no data directory";
  }
  // Set before the check, so a failed check or reopen still makes the destructor move the
  // connection away.
  m_bOpened = true;
  TranscoderDevicePlugin::CDBCheckImpl check;
  if (!check.CheckDB()) {
    return ::testing::AssertionFailure()
           << "database check failed: " << check.GetErrorMsg().toStdString();
  }
  if (!TranscoderDevicePlugin::ReopenDBConnection()) {
    return ::testing::AssertionFailure() << "the shared connection did not open";
  }
  return ::testing::AssertionSuccess();
}

CPluginDatabaseHome::~CPluginDatabaseHome() {
  if (m_bOpened) {
    // Overwrites VORLAN_HOME with the "closed/" subdirectory of Dir() before reopening there.
    setenv("VORLAN_HOME", (Dir() + "closed/").c_str(), 1);
    TranscoderDevicePlugin::ReopenDBConnection();
  }
}

}  // namespace testsupport
