#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Sqlite3DO {

// A forward-only result set over one prepared statement. Attach steps once, so a
// freshly attached set already stands on its first row (or at its end).
//
// A step that fails (a damaged page, a locked or vanished file) is not the end of the rows:
// Attach, MoveFirst and MoveNext throw CSQlite3Error with SQLite's code and message, and
// GetStepResult keeps the result of the last step.
//
// Index access throws std::out_of_range("CSQLite3Recordset, iIndex out of range");
// name access throws std::invalid_argument("Invalid filed name") for an unknown name.
class CSQLite3Recordset {
 public:
  CSQLite3Recordset();
  ~CSQLite3Recordset();
  CSQLite3Recordset(const CSQLite3Recordset&) = delete;
  CSQLite3Recordset& operator=(const CSQLite3Recordset&) = delete;

  // Takes ownership of |pStmt| (finalizing a statement held before) and steps once.
  bool Attach(sqlite3* pDB, sqlite3_stmt* pStmt);
  // As Attach, for a statement lent by a cache: Finalize resets it and hands it to
  // |fnGiveBack| instead of finalizing it.
  bool AttachLent(sqlite3* pDB, sqlite3_stmt* pStmt, std::function<void(sqlite3_stmt*)> fnGiveBack);
  void Finalize();

  bool IsValid() const;
  bool IsEOF() const;
  // SQLite's result of the last step (SQLITE_ROW, SQLITE_DONE or the error); 0 before any.
  int GetStepResult() const { return m_iStepResult; }
  bool IsValidIndex(int iIndex) const;

  bool MoveFirst();
  bool MoveNext();

  bool GetColumnNames(std::vector<std::string>& vecNames) const;
  std::string GetColumnName(int iIndex) const;
  int GetFieldIndex(const std::string& strName) const;
  int GetColumnType(int iIndex) const;

  std::string GetString(int iIndex) const;
  std::string GetString(const std::string& strName) const;
  int GetInt(int iIndex) const;
  int GetInt(const std::string& strName) const;
  int64_t GetInt64(int iIndex) const;
  int64_t GetInt64(const std::string& strName) const;
  double GetDouble(int iIndex) const;
  double GetDouble(const std::string& strName) const;

  // A 19-byte "YYYY-MM-DD hh:mm:ss" text as local time in seconds since 1970; 0 for any
  // other length, -1 when nothing could be read.
  int64_t GetDateTime(int iIndex) const;
  int64_t GetDateTime(const std::string& strName) const;
  // An 8-byte "hh:mm:ss" text as that local time of day on 4 January 1970; 0 for any
  // other length, -1 when nothing could be read.
  int64_t GetTime(int iIndex) const;
  int64_t GetTime(const std::string& strName) const;

 private:
  void CheckIndex(int iIndex) const;
  int IndexOfName(const std::string& strName) const;
  // Steps once; a result other than a row or the end is thrown.
  void Step();

  sqlite3* m_pDB = nullptr;
  sqlite3_stmt* m_pStmt = nullptr;
  int m_iColumnCount = 0;
  bool m_bEOF = true;
  int m_iStepResult = 0;
  std::function<void(sqlite3_stmt*)> m_fnGiveBack;  // set for a lent statement
};

}  // namespace Sqlite3DO
