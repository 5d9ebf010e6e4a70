#pragma once

#include <Sqlite3DO/SQLite3Value.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Sqlite3DO {

class CSQLite3Recordset;

// One SQLite connection. SQLite failures are thrown as CSQlite3Error; a closed
// connection answers false instead, without throwing. No lock is taken here.
class CSQLite3Connection {
 public:
  CSQLite3Connection();
  ~CSQLite3Connection();
  CSQLite3Connection(const CSQLite3Connection&) = delete;
  CSQLite3Connection& operator=(const CSQLite3Connection&) = delete;

  static std::string GetVersion();

  bool IsOpen() const;
  // Closes an open handle first; throws CSQlite3Error when the file cannot be opened.
  void Open(const std::string& strPath);
  // Runs "commit" first (result ignored); false when SQLite refuses to close.
  bool Close();

  // Runs one or more statements.
  bool Exec(const std::string& strSQL);
  // Runs one statement with |vecParams| bound to its '?' placeholders in order.
  bool Exec(const std::string& strSQL, const std::vector<CSQLite3Value>& vecParams);

  bool Prepare(const std::string& strSQL, CSQLite3Recordset& rs);
  bool Prepare(const std::string& strSQL, const std::vector<CSQLite3Value>& vecParams,
               CSQLite3Recordset& rs);
  // As Prepare with parameters, but the compiled statement is kept for the next query with
  // the same text, so a query run once per row of another table compiles once. A statement
  // serves one record set at a time (a text in use is compiled afresh); the record set
  // hands it back when it is finalized. Safe from several threads.
  bool PrepareCached(const std::string& strSQL, const std::vector<CSQLite3Value>& vecParams,
                     CSQLite3Recordset& rs);
  // Runs one statement that answers no rows (a write) with |vecParams|, compiled once per
  // text and kept as PrepareCached keeps it: the statement run once per row of a batch of
  // writes, without a record set. Failures are thrown as Exec throws them.
  bool ExecCached(const std::string& strSQL, const std::vector<CSQLite3Value>& vecParams);

  bool BeginTransaction();  // "begin immediate;"
  bool Commit();            // "commit"
  bool Rollback();          // "rollback"
  // Whether a transaction is open: SQLite may end one itself after some failed statements
  // (a full disk, an I/O error, a lock).
  bool IsInTransaction() const;

  bool GetLastError(int& iCode, std::string& strMessage) const;
  // Rows changed by the last INSERT, UPDATE or DELETE; 0 when closed.
  int GetChanges() const;

 private:
  bool ExecPlain(const char* pszSQL);
  // The kept statement of |strSQL|, taken out of the cache (its entry stays, empty, until it
  // comes back), or a new one; the generation it belongs to in |uGeneration|.
  sqlite3_stmt* TakeCached(const std::string& strSQL, uint64_t& uGeneration);
  void ReturnCached(uint64_t uGeneration, const std::string& strSQL, sqlite3_stmt* pStmt);
  void ClearCache();

  sqlite3* m_pDB = nullptr;
  std::mutex m_cacheLock;  // guards the two below
  // Text -> its kept statement; null while it is lent out.
  std::unordered_map<std::string, sqlite3_stmt*> m_mapCache;
  uint64_t m_uGeneration = 0;  // counts closes: statements of an earlier handle are not kept
};

}  // namespace Sqlite3DO
