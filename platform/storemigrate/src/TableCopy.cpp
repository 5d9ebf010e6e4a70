#include "TableCopy.h"

#include <sqlite3.h>

#include <memory>
#include <vector>

namespace StoreMigrate {
namespace details {

namespace {

// Deleter letting unique_ptr finalize a statement when it leaves scope.
struct CStatementFinalizer {
  void operator()(sqlite3_stmt* pStmt) const { sqlite3_finalize(pStmt); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, CStatementFinalizer>;

// An identifier in double quotes, inner quotes doubled: table and column names taken from
// a file are never read as SQL.
std::string QuoteIdentifier(const std::string& strName) {
  // Example: my"tab becomes "my""tab", with the surrounding quotes included.
  std::string strQuoted = "\"";
  for (char ch : strName) {
    strQuoted += ch;
    if (ch == '"') {
      strQuoted += '"';
    }
  }
  return strQuoted + "\"";
}

std::string ErrorOf(sqlite3* pDB) { return sqlite3_errmsg(pDB); }

// The single-column text rows of |strSQL| with |vecArgs| bound in order.
bool QueryNames(sqlite3* pDB, const std::string& strSQL, const std::vector<std::string>& vecArgs,
                std::vector<std::string>& vecNames, std::string& strError) {
  sqlite3_stmt* pRaw = nullptr;
  if (sqlite3_prepare_v2(pDB, strSQL.c_str(), -1, &pRaw, nullptr) != SQLITE_OK) {
    strError = ErrorOf(pDB);
    return false;
  }
  StatementPtr stmt(pRaw);
  // SQLite parameters are numbered from 1, so vecArgs[i] binds ?(i+1).
  for (size_t i = 0; i < vecArgs.size(); ++i) {
    sqlite3_bind_text(stmt.get(), static_cast<int>(i) + 1, vecArgs[i].c_str(), -1,
                      SQLITE_TRANSIENT);
  }
  int iResult = SQLITE_ROW;
  while ((iResult = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    const unsigned char* pText = sqlite3_column_text(stmt.get(), 0);
    // A NULL value becomes an empty string, so each row still yields one name.
    vecNames.emplace_back(pText != nullptr ? reinterpret_cast<const char*>(pText) : "");
  }
  // A loop ending with anything but SQLITE_DONE is an error.
  if (iResult != SQLITE_DONE) {
    strError = ErrorOf(pDB);
    return false;
  }
  return true;
}

}  // namespace

bool CopyCommonTables(sqlite3* pDB, const std::string& strSource, std::string& strError) {
  std::vector<std::string> vecTables;
  if (!QueryNames(pDB,
                  "SELECT name FROM main.sqlite_master WHERE type = 'table' AND name NOT LIKE "
                  "'sqlite\\_%' ESCAPE '\\' ORDER BY rowid",
                  {}, vecTables, strError)) {
    return false;
  }
  for (const std::string& strTable : vecTables) {
    std::vector<std::string> vecTargetColumns;
    std::vector<std::string> vecSourceColumns;
    // A table missing from the source gives no rows, which leaves the source list empty and skips
    // the table below.
    if (!QueryNames(pDB, "SELECT name FROM pragma_table_info(?1, 'main')", {strTable},
                    vecTargetColumns, strError) ||
        !QueryNames(pDB, "SELECT name FROM pragma_table_info(?1, ?2)", {strTable, strSource},
                    vecSourceColumns, strError)) {
      return false;
    }
    std::string strColumns;
    for (const std::string& strColumn : vecTargetColumns) {
      // Target order is kept. For example, target columns (id, name, age) against source (age, id)
      // give "id", "age", and name is left to its default.
      for (const std::string& strSourceColumn : vecSourceColumns) {
        if (strSourceColumn == strColumn) {
          strColumns += (strColumns.empty() ? "" : ", ") + QuoteIdentifier(strColumn);
          break;
        }
      }
    }
    if (strColumns.empty()) {
      continue;  // the older file lacks the table (or every one of its columns)
    }
    // For example: INSERT INTO main."t" ("id", "age") SELECT "id", "age" FROM
    // "migrate_source"."t". A duplicate key makes this fail.
    const std::string strSQL = "INSERT INTO main." + QuoteIdentifier(strTable) + " (" + strColumns +
                               ") SELECT " + strColumns + " FROM " + QuoteIdentifier(strSource) +
                               "." + QuoteIdentifier(strTable);
    char* pszError = nullptr;
    if (sqlite3_exec(pDB, strSQL.c_str(), nullptr, nullptr, &pszError) != SQLITE_OK) {
      // The message from sqlite3_exec is preferred, and it is freed after being copied into
      // strError.
      strError = "table " + strTable + ": " + (pszError != nullptr ? pszError : ErrorOf(pDB));
      sqlite3_free(pszError);
      return false;
    }
  }
  return true;
}

}  // namespace details
}  // namespace StoreMigrate
