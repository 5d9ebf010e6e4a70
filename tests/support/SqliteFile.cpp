/*
 * Opens SQLite connections of their own on a database file for tests: one kept open to hold an
 * exclusive transaction, and short-lived ones that run a statement, read column 0 of each row, or
 * gather query-plan details. Each function opens and closes its own connection, so none shares
 * anything with the code under test but the file and its locks.
 */
#include "SqliteFile.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace testsupport {

// A busy timeout of 5000 ms lets BEGIN EXCLUSIVE wait up to 5 s for other connections' locks
// before it fails with SQLITE_BUSY.
CSqliteFileLock::CSqliteFileLock(const std::string& strPath) {
  if (sqlite3_open(strPath.c_str(), &m_pDB) != SQLITE_OK) {
    ADD_FAILURE() << "cannot open " << strPath;
    // sqlite3_open can return a handle even when it fails; Release closes it, and its ROLLBACK
    // there only fails and is ignored.
    Release();
    return;
  }
  sqlite3_busy_timeout(m_pDB, 5000);
  char* pszError = nullptr;
  // EXCLUSIVE takes the write lock at BEGIN rather than at the first write, so other connections
  // cannot write from here until Release.
  EXPECT_EQ(sqlite3_exec(m_pDB, "BEGIN EXCLUSIVE", nullptr, nullptr, &pszError), SQLITE_OK)
      << (pszError != nullptr ? pszError : "");
  sqlite3_free(pszError);
}

CSqliteFileLock::~CSqliteFileLock() { Release(); }

// ROLLBACK ends the transaction without changes. Setting the handle to null makes a second
// Release, and the destructor after Release, do nothing.
void CSqliteFileLock::Release() {
  if (m_pDB != nullptr) {
    sqlite3_exec(m_pDB, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(m_pDB);
    m_pDB = nullptr;
  }
}

void ExecOnFile(const std::string& strPath, const std::string& strSQL) {
  sqlite3* pDB = nullptr;
  // ASSERT_EQ returns from this function on failure, which is why it returns void.
  ASSERT_EQ(sqlite3_open(strPath.c_str(), &pDB), SQLITE_OK);
  sqlite3_busy_timeout(pDB, 5000);
  char* pszError = nullptr;
  const int iResult = sqlite3_exec(pDB, strSQL.c_str(), nullptr, nullptr, &pszError);
  EXPECT_EQ(iResult, SQLITE_OK) << (pszError != nullptr ? pszError : "") << " in " << strSQL;
  sqlite3_free(pszError);
  sqlite3_close(pDB);
}

std::vector<std::string> QueryOnFile(const std::string& strPath, const std::string& strSQL) {
  std::vector<std::string> vecRows;
  sqlite3* pDB = nullptr;
  // A failed open may still return a handle, which is closed before returning.
  if (sqlite3_open_v2(strPath.c_str(), &pDB, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << "cannot open " << strPath;
    sqlite3_close(pDB);
    return vecRows;
  }
  sqlite3_stmt* pStmt = nullptr;
  if (sqlite3_prepare_v2(pDB, strSQL.c_str(), -1, &pStmt, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << sqlite3_errmsg(pDB) << " in " << strSQL;
  } else {
    // Stops at the first result other than a row, so an error while stepping ends the list
    // silently with the rows read so far.
    while (sqlite3_step(pStmt) == SQLITE_ROW) {
      const unsigned char* pText = sqlite3_column_text(pStmt, 0);
      vecRows.emplace_back(pText != nullptr ? reinterpret_cast<const char*>(pText) : "<null>");
    }
  }
  // Finalizing a null statement does nothing, so this one cleanup covers a failed prepare as well.
  sqlite3_finalize(pStmt);
  sqlite3_close(pDB);
  return vecRows;
}

// Column 3 of each EXPLAIN QUERY PLAN row is its detail text; plan rows "SCAN t" and "USE TEMP
// B-TREE FOR ORDER BY" give "SCAN t;USE TEMP B-TREE FOR ORDER BY;". Unlike QueryOnFile, errors
// give "" without failing the test.
std::string QueryPlanOnFile(const std::string& strPath, const std::string& strSQL) {
  std::string strPlan;
  sqlite3* pDB = nullptr;
  if (sqlite3_open_v2(strPath.c_str(), &pDB, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* pStmt = nullptr;
    const std::string strExplain = "EXPLAIN QUERY PLAN " + strSQL;
    if (sqlite3_prepare_v2(pDB, strExplain.c_str(), -1, &pStmt, nullptr) == SQLITE_OK) {
      while (sqlite3_step(pStmt) == SQLITE_ROW) {
        const unsigned char* pText = sqlite3_column_text(pStmt, 3);
        strPlan += std::string(pText != nullptr ? reinterpret_cast<const char*>(pText) : "") + ";";
      }
    }
    sqlite3_finalize(pStmt);
  }
  sqlite3_close(pDB);
  return strPlan;
}

}  // namespace testsupport
