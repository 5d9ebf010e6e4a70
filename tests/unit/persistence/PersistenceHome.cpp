/*
 * Per-test data directory and file helpers for the persistence tests. CPersistenceHome makes a
 * temporary directory and points VORLAN_HOME at it. CDatabaseTest builds one in SetUp, runs the
 * host's database check and reopens the shared connection on the new file. TearDown moves the
 * connection to a directory that does not exist before the home removes the real one. ExecOnFile,
 * QueryOnFile and QueryPlanOnFile each open their own connection to the given file and close it
 * before returning.
 */
#include "PersistenceHome.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "DatabaseSession/DBCheckImpl.h"
#include "DatabaseSession/DBConnection.h"

CPersistenceHome::CPersistenceHome() {
  std::string strTemplate =
      (std::filesystem::temp_directory_path() / "vorlan-persistence-XXXXXX").string();
  const char* pszDir = mkdtemp(strTemplate.data());
  EXPECT_NE(pszDir, nullptr);
  // If mkdtemp failed, the test is already marked failed, and the directory falls back to "./" so
  // later paths are still well-formed.
  m_strDir = std::string(pszDir != nullptr ? pszDir : ".") + "/";
  setenv("VORLAN_HOME", m_strDir.c_str(), 1);
}

CPersistenceHome::~CPersistenceHome() {
  // VORLAN_HOME is unset rather than restored to any earlier value.
  unsetenv("VORLAN_HOME");
  std::error_code error;
  std::filesystem::remove_all(m_strDir, error);
}

std::string ReadWholeFile(const std::string& strPath) {
  std::ifstream file(strPath, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

void WriteWholeFile(const std::string& strPath, const std::string& strContent) {
  std::ofstream file(strPath, std::ios::binary | std::ios::trunc);
  file << strContent;
}

bool FileExists(const std::string& strPath) { return std::filesystem::exists(strPath); }

void ExecOnFile(const std::string& strPath, const std::string& strSQL) {
  sqlite3* pDB = nullptr;
  ASSERT_EQ(sqlite3_open(strPath.c_str(), &pDB), SQLITE_OK);
  // With the busy timeout, the statement waits up to 5000 ms on a lock held by another connection
  // instead of failing at once with SQLITE_BUSY.
  sqlite3_busy_timeout(pDB, 5000);
  char* pszError = nullptr;
  const int iResult = sqlite3_exec(pDB, strSQL.c_str(), nullptr, nullptr, &pszError);
  EXPECT_EQ(iResult, SQLITE_OK) << (pszError != nullptr ? pszError : "") << " in " << strSQL;
  // sqlite3_free accepts null, so this also covers the case where no error message was set.
  sqlite3_free(pszError);
  sqlite3_close(pDB);
}

std::vector<std::string> QueryOnFile(const std::string& strPath, const std::string& strSQL) {
  std::vector<std::string> vecRows;
  sqlite3* pDB = nullptr;
  if (sqlite3_open_v2(strPath.c_str(), &pDB, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << "cannot open " << strPath;
    // sqlite3_open_v2 can hand back a handle even when it fails, and sqlite3_close accepts null,
    // so closing here covers both cases.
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

std::string QueryPlanOnFile(const std::string& strPath, const std::string& strSQL) {
  std::string strPlan;
  sqlite3* pDB = nullptr;
  // Unlike QueryOnFile, an open or prepare error just gives an empty plan and does not fail the
  // test.
  if (sqlite3_open_v2(strPath.c_str(), &pDB, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* pStmt = nullptr;
    const std::string strExplain = "EXPLAIN QUERY PLAN " + strSQL;
    if (sqlite3_prepare_v2(pDB, strExplain.c_str(), -1, &pStmt, nullptr) == SQLITE_OK) {
      while (sqlite3_step(pStmt) == SQLITE_ROW) {
        // Column 3 of an EXPLAIN QUERY PLAN row is its detail text; each detail is followed by
        // ';', so two plan rows A and B give "A;B;".
        const unsigned char* pText = sqlite3_column_text(pStmt, 3);
        strPlan += std::string(pText != nullptr ? reinterpret_cast<const char*>(pText) : "") + ";";
      }
    }
    sqlite3_finalize(pStmt);
  }
  sqlite3_close(pDB);
  return strPlan;
}

void CDatabaseTest::SetUp() {
  m_pHome = std::make_unique<CPersistenceHome>();
  TranscoderDevicePlugin::CDBCheckImpl check;
  ASSERT_TRUE(check.CheckDB()) << check.GetErrorMsg().toStdString();
  ASSERT_TRUE(TranscoderDevicePlugin::ReopenDBConnection());
}

void CDatabaseTest::TearDown() {
  // Leaves the shared connection closed (on a directory that does not exist) rather than
  // on a removed file or on a file next to the test program.
  setenv("VORLAN_HOME", (m_pHome->Dir() + "closed/").c_str(), 1);
  TranscoderDevicePlugin::ReopenDBConnection();
  // Resetting the home unsets VORLAN_HOME and removes the directory, which the shared connection
  // has already left.
  m_pHome.reset();
}
