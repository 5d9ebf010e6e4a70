/*
 * ImportData clears the last error and calls Import. Import checks that the older file exists and
 * opens the current file read-write. It then attaches the older file as migrate_source and runs
 * CopyCommonTables inside one BEGIN IMMEDIATE transaction, committing on success and rolling back
 * on failure. Every failure message lands in m_strLastError. A successful attach is always
 * detached, and the handle is closed on every path.
 */
#include <StoreMigrate/DBUpdate.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include "TableCopy.h"

namespace StoreMigrate {

namespace {

const char kSourceSchema[] = "migrate_source";
// SQLite waits up to this long for another connection's lock before reporting busy.
const int kBusyTimeoutMs = 5000;

bool IsRegularFile(const std::string& strPath) {
  struct stat struStat = {};
  // ATTACH would create a missing file as an empty database, so absence is caught here instead.
  return stat(strPath.c_str(), &struStat) == 0 && S_ISREG(struStat.st_mode);
}

bool Exec(sqlite3* pDB, const char* pszSQL) {
  return sqlite3_exec(pDB, pszSQL, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// ATTACH with the path bound as a parameter: a path is never read as SQL.
bool AttachSource(sqlite3* pDB, const std::string& strPath, std::string& strError) {
  sqlite3_stmt* pStmt = nullptr;
  const std::string strSQL = std::string("ATTACH DATABASE ?1 AS ") + kSourceSchema;
  if (sqlite3_prepare_v2(pDB, strSQL.c_str(), -1, &pStmt, nullptr) != SQLITE_OK) {
    strError = sqlite3_errmsg(pDB);
    return false;
  }
  sqlite3_bind_text(pStmt, 1, strPath.c_str(), -1, SQLITE_TRANSIENT);
  const bool bAttached = sqlite3_step(pStmt) == SQLITE_DONE;
  if (!bAttached) {
    strError = sqlite3_errmsg(pDB);
  }
  sqlite3_finalize(pStmt);
  return bAttached;
}

// Opens the current file (never creating it), attaches the older one read for copying
// and copies in one transaction.
bool Import(const std::string& strOld, const std::string& strCurrent, std::string& strError) {
  if (!IsRegularFile(strOld)) {
    strError = "The database file " + strOld + " does not exist";
    return false;
  }
  sqlite3* pDB = nullptr;
  // Without SQLITE_OPEN_CREATE, a missing current file fails here rather than being created.
  if (sqlite3_open_v2(strCurrent.c_str(), &pDB, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    strError = "The database file " + strCurrent +
               " cannot be opened: " + (pDB != nullptr ? sqlite3_errmsg(pDB) : "out of memory");
    sqlite3_close(pDB);
    return false;
  }
  sqlite3_busy_timeout(pDB, kBusyTimeoutMs);

  bool bImported = false;
  std::string strReason;
  if (!AttachSource(pDB, strOld, strReason)) {
    strError = "The database file " + strOld + " cannot be attached: " + strReason;
  } else {
    // IMMEDIATE takes the write lock up front, so a busy file fails before any row is copied.
    if (!Exec(pDB, "BEGIN IMMEDIATE;")) {
      strError = "The database file " + strCurrent + " is busy: " + sqlite3_errmsg(pDB);
    } else if (!details::CopyCommonTables(pDB, kSourceSchema, strReason) || !Exec(pDB, "COMMIT;")) {
      // CopyCommonTables fills strReason; a failed COMMIT leaves it empty, so the connection's
      // message is used.
      if (strReason.empty()) {
        strReason = sqlite3_errmsg(pDB);
      }
      Exec(pDB, "ROLLBACK;");
      strError = "The rows of " + strOld + " cannot be imported: " + strReason;
    } else {
      bImported = true;
    }
    Exec(pDB, (std::string("DETACH DATABASE ") + kSourceSchema).c_str());
  }
  sqlite3_close(pDB);
  return bImported;
}

}  // namespace

CDBUpdate::CDBUpdate() = default;

CDBUpdate::~CDBUpdate() = default;

bool CDBUpdate::ImportData(const std::string& strFirst, const std::string& strSecond) {
  m_strLastError.clear();
  return Import(strFirst, strSecond, m_strLastError);
}

std::string CDBUpdate::GetLastErrorMsg() const { return m_strLastError; }

}  // namespace StoreMigrate
