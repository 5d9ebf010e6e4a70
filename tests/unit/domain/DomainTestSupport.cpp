/*
 * Support for domain tests. CGate is a one-shot flag that threads can wait on with a timeout.
 * Helpers post functions to the notify message loop and wait for it to go idle. CDatabaseTest
 * gives each test a fresh data directory with the checked database and the shared connection
 * reopened on it. In TearDown it waits for the loop, moves the connection away and removes the
 * directory. Query helpers read rows through their own read-only sqlite connection.
 */
#include "DomainTestSupport.h"

#include <Corelib/MessageLoop.h>
#include <Corelib/Singleton.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>

#include "DatabaseSession/DBCheckImpl.h"
#include "DatabaseSession/DBConnection.h"

namespace DomainTest {

void CGate::Open() {
  // Notifies under the lock: a waiter may destroy the gate as soon as it sees it open.
  std::lock_guard<std::mutex> lock(m_mutex);
  m_bOpen = true;
  m_cv.notify_all();
}

bool CGate::Wait(int iTimeoutMs) {
  std::unique_lock<std::mutex> lock(m_mutex);
  // The predicate also covers an Open that happened before the wait began; the result is false
  // only when the gate is still closed after iTimeoutMs.
  return m_cv.wait_for(lock, std::chrono::milliseconds(iTimeoutMs), [this] { return m_bOpen; });
}

bool CGate::IsOpen() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_bOpen;
}

void PostToNotifyLoop(std::function<void()> fn) {
  // The loop takes ownership only when PostTask accepts the task; on refusal it is deleted here
  // and the test is marked failed.
  auto* pTask = new CFunctionTask(std::move(fn));
  if (!Corelib::CSingleton<Corelib::CMessageLoopForNotify>::Instance()->PostTask(pTask)) {
    delete pTask;
    ADD_FAILURE() << "the notify loop refused a task";
  }
}

void WaitNotifyIdle() {
  EXPECT_TRUE(Corelib::CSingleton<Corelib::CMessageLoopForNotify>::Instance()->WaitIdle(10000));
}

std::thread::id NotifyLoopThreadID() {
  // Finds the thread that runs notify-loop tasks by posting a task that records its own thread ID
  // and opens a gate, then waiting on that gate.
  std::thread::id idThread;
  CGate ran;
  PostToNotifyLoop([&] {
    idThread = std::this_thread::get_id();
    ran.Open();
  });
  EXPECT_TRUE(ran.Wait());
  return idThread;
}

void CDatabaseTest::SetUp() {
  std::string strTemplate =
      (std::filesystem::temp_directory_path() / "vorlan-domain-XXXXXX").string();
  // mkdtemp fills in the template's buffer in place and returns null on failure, which ASSERT_NE
  // turns into an early return from SetUp.
  const char* pszDir = mkdtemp(strTemplate.data());
  ASSERT_NE(pszDir, nullptr);
  m_strDir = std::string(pszDir) + "/";
  setenv("VORLAN_HOME", m_strDir.c_str(), 1);
  TranscoderDevicePlugin::CDBCheckImpl check;
  ASSERT_TRUE(check.CheckDB()) << check.GetErrorMsg().toStdString();
  ASSERT_TRUE(TranscoderDevicePlugin::ReopenDBConnection());
}

void CDatabaseTest::TearDown() {
  // Destroy tasks may still release entities of this test.
  WaitNotifyIdle();
  // Leave the shared connection closed rather than on a removed file.
  setenv("VORLAN_HOME", (m_strDir + "closed/").c_str(), 1);
  TranscoderDevicePlugin::ReopenDBConnection();
  unsetenv("VORLAN_HOME");
  std::error_code error;
  std::filesystem::remove_all(m_strDir, error);
}

// Opens its own read-only connection to the database file and returns column 0 of every row as
// text; a NULL value comes back as "<null>", and an open or prepare error gives an empty result
// plus a test failure.
std::vector<std::string> CDatabaseTest::QueryTexts(const std::string& strSQL) const {
  std::vector<std::string> vecRows;
  sqlite3* pDB = nullptr;
  const std::string strPath = m_strDir + "TranscoderDevice";
  if (sqlite3_open_v2(strPath.c_str(), &pDB, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << "cannot open " << strPath;
    sqlite3_close(pDB);
    return vecRows;
  }
  sqlite3_stmt* pStmt = nullptr;
  if (sqlite3_prepare_v2(pDB, strSQL.c_str(), -1, &pStmt, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << sqlite3_errmsg(pDB) << " in " << strSQL;
  } else {
    while (sqlite3_step(pStmt) == SQLITE_ROW) {
      const unsigned char* pText = sqlite3_column_text(pStmt, 0);
      vecRows.emplace_back(pText != nullptr ? reinterpret_cast<const char*>(pText) : "<null>");
    }
  }
  sqlite3_finalize(pStmt);
  sqlite3_close(pDB);
  return vecRows;
}

std::vector<int> CDatabaseTest::QueryInts(const std::string& strSQL) const {
  std::vector<int> vecValues;
  for (const std::string& strValue : QueryTexts(strSQL)) {
    // Each row must hold integer text; a NULL row arrives as "<null>", which std::stoi rejects by
    // throwing.
    vecValues.push_back(std::stoi(strValue));
  }
  return vecValues;
}

}  // namespace DomainTest
