/*
 * Compares SQLite databases by their table and column names. LoadSchemaTables runs schema
 * statements in a memory database and reads back what they made. VerifyDatabase reads the same
 * lists from a file opened read-only and checks each expected table's columns by position.
 * CreateDatabase builds a new file from the statements in one transaction. Both lists come from
 * ReadTables, so the two sides are read the same way.
 */
#include "DBSchemaCheck.h"

#include <sqlite3.h>

#include <cstdio>
#include <memory>

namespace PanelModel {
namespace details {

namespace {

// These deleters close each connection and finalize each statement on every return path;
// sqlite3_close on a null handle does nothing.
struct CConnectionCloser {
  void operator()(sqlite3* pDB) const { sqlite3_close(pDB); }
};
using ConnectionPtr = std::unique_ptr<sqlite3, CConnectionCloser>;

struct CStatementFinalizer {
  void operator()(sqlite3_stmt* pStmt) const { sqlite3_finalize(pStmt); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, CStatementFinalizer>;

// Lists user tables in creation order, by the rowid of sqlite_master. The escaped underscore keeps
// out the internal sqlite_ tables, because a bare _ in LIKE matches any character.
const char kTablesQuery[] =
    "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' "
    "ESCAPE '\\' ORDER BY rowid";
// Column names of the table bound to ?1, in declared order.
const char kColumnsQuery[] = "SELECT name FROM pragma_table_info(?1)";

// The message from sqlite3_exec is preferred over the connection's message. It is copied into
// strError before it is freed.
bool Exec(sqlite3* pDB, const std::string& strSQL, std::string& strError) {
  char* pszError = nullptr;
  if (sqlite3_exec(pDB, strSQL.c_str(), nullptr, nullptr, &pszError) == SQLITE_OK) {
    return true;
  }
  strError = pszError != nullptr ? pszError : sqlite3_errmsg(pDB);
  sqlite3_free(pszError);
  return false;
}

// The text of column 0 of every row; |pszArgument|, when given, is bound to ?1.
bool QueryNames(sqlite3* pDB, const char* pszSQL, const std::string* pArgument,
                std::vector<std::string>& vecNames) {
  sqlite3_stmt* pRaw = nullptr;
  if (sqlite3_prepare_v2(pDB, pszSQL, -1, &pRaw, nullptr) != SQLITE_OK) {
    return false;
  }
  StatementPtr stmt(pRaw);
  if (pArgument != nullptr) {
    sqlite3_bind_text(stmt.get(), 1, pArgument->c_str(), -1, SQLITE_TRANSIENT);
  }
  // Any step result other than running out of rows fails the whole query; names read before the
  // failure stay in vecNames.
  int iResult = SQLITE_ROW;
  while ((iResult = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    const unsigned char* pText = sqlite3_column_text(stmt.get(), 0);
    vecNames.emplace_back(pText != nullptr ? reinterpret_cast<const char*>(pText) : "");
  }
  return iResult == SQLITE_DONE;
}

// If any table's column query fails, the whole read fails.
bool ReadTables(sqlite3* pDB, std::vector<TableColumns>& vecTables) {
  std::vector<std::string> vecNames;
  if (!QueryNames(pDB, kTablesQuery, nullptr, vecNames)) {
    return false;
  }
  for (const std::string& strName : vecNames) {
    TableColumns struTable;
    struTable.strTable = strName;
    if (!QueryNames(pDB, kColumnsQuery, &strName, struTable.vecColumns)) {
      return false;
    }
    vecTables.push_back(struTable);
  }
  return true;
}

}  // namespace

bool LoadSchemaTables(const std::string& strSchemaSQL, std::vector<TableColumns>& vecTables,
                      std::string& strError) {
  sqlite3* pRaw = nullptr;
  // sqlite3_open can hand back a handle even when it fails, so the handle is owned first and
  // closed in either case.
  const int iOpen = sqlite3_open(":memory:", &pRaw);
  ConnectionPtr db(pRaw);
  if (iOpen != SQLITE_OK) {
    strError = pRaw != nullptr ? sqlite3_errmsg(pRaw) : "out of memory";
    return false;
  }
  if (!Exec(db.get(), strSchemaSQL, strError)) {
    return false;
  }
  if (!ReadTables(db.get(), vecTables)) {
    // When reading fails, the connection's last error explains why.
    strError = sqlite3_errmsg(db.get());
    return false;
  }
  return true;
}

bool CreateDatabase(const std::string& strPath, const std::string& strSchemaSQL,
                    std::string& strError) {
  sqlite3* pRaw = nullptr;
  const int iOpen =
      sqlite3_open_v2(strPath.c_str(), &pRaw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  ConnectionPtr db(pRaw);
  bool bCreated = false;
  if (iOpen != SQLITE_OK) {
    strError = pRaw != nullptr ? sqlite3_errmsg(pRaw) : "out of memory";
  } else if (Exec(db.get(), "BEGIN IMMEDIATE;", strError)) {
    bCreated = Exec(db.get(), strSchemaSQL, strError) && Exec(db.get(), "COMMIT;", strError);
    if (!bCreated) {
      std::string strIgnored;
      Exec(db.get(), "ROLLBACK;", strIgnored);
    }
  }
  // The connection is closed first, so the file is no longer open when it is removed.
  db.reset();
  if (!bCreated) {
    // A half-made file would pass as "existing" next time and fail there less clearly.
    std::remove(strPath.c_str());
    std::remove((strPath + "-journal").c_str());
  }
  return bCreated;
}

ECheckResult VerifyDatabase(const std::string& strPath, const std::vector<TableColumns>& vecTables,
                            std::string& strTable, std::string& strColumn) {
  sqlite3* pRaw = nullptr;
  const int iOpen = sqlite3_open_v2(strPath.c_str(), &pRaw, SQLITE_OPEN_READONLY, nullptr);
  ConnectionPtr db(pRaw);
  std::vector<TableColumns> vecFileTables;
  // A file that cannot be opened, or whose tables cannot be listed (for example, one that is not
  // SQLite), counts as NotReadable.
  if (iOpen != SQLITE_OK || !ReadTables(db.get(), vecFileTables)) {
    return ECheckResult::NotReadable;
  }
  for (const TableColumns& struExpected : vecTables) {
    const TableColumns* pFound = nullptr;
    for (const TableColumns& struFile : vecFileTables) {
      if (struFile.strTable == struExpected.strTable) {
        pFound = &struFile;
        break;
      }
    }
    if (pFound == nullptr) {
      strTable = struExpected.strTable;
      return ECheckResult::MissingTable;
    }
    // Rows are read by position, so each column must stand at its place.
    for (size_t i = 0; i < struExpected.vecColumns.size(); ++i) {
      // Extra tables, and extra columns after the expected ones, are allowed. For example,
      // expected (id, name) against the file's (id, title, name) fails at index 1 and reports the
      // column name.
      if (i >= pFound->vecColumns.size() || pFound->vecColumns[i] != struExpected.vecColumns[i]) {
        strTable = struExpected.strTable;
        strColumn = struExpected.vecColumns[i];
        return ECheckResult::MissingColumn;
      }
    }
  }
  return ECheckResult::Ok;
}

}  // namespace details
}  // namespace PanelModel
