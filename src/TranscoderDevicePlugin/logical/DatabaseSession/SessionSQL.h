#pragma once
// The statement helpers every table session uses. No exception of the SQLite layer
// leaves them: a failed statement (also a failed step in the middle of the rows) answers
// false and is reported (StorageErrors.h): logged at ERROR level with SQLite's message.

#include <Sqlite3DO/SQLite3Recordset.h>
#include <Sqlite3DO/SQLite3Transaction.h>
#include <Sqlite3DO/SQLite3Value.h>

#include <functional>
#include <string>
#include <vector>

namespace Sqlite3DO {
class CSQLite3Connection;
}

namespace TranscoderDevicePlugin {

// The statement text with its integer values, formatted printf-style into a zero-filled
// 500-byte buffer. Text values never go in here: they are bound as '?' parameters.
std::string FormatSQL(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));

bool ExecSQL(const std::string& strSQL);
bool ExecSQL(const std::string& strSQL, const std::vector<Sqlite3DO::CSQLite3Value>& vecParams);
// As ExecSQL with parameters, for a write that runs many times in a row with the same text
// (every value bound): its compiled statement is kept and reused.
bool ExecCachedSQL(const char* pszSQL, const std::vector<Sqlite3DO::CSQLite3Value>& vecParams);
bool QuerySQL(const std::string& strSQL, Sqlite3DO::CSQLite3Recordset& rs);
bool QuerySQL(const std::string& strSQL, const std::vector<Sqlite3DO::CSQLite3Value>& vecParams,
              Sqlite3DO::CSQLite3Recordset& rs);

// Runs the query and hands each row to |fnRow|, in order. A failure of the layer while
// reading (a failed step, a missing column) ends the walk and answers false: the rows
// handed over so far are not the whole result.
bool QueryRows(const std::string& strSQL,
               const std::function<void(const Sqlite3DO::CSQLite3Recordset&)>& fnRow);

// As QueryRows, for a query with one integer '?' parameter (the owner's ID) that runs once
// per owner: its compiled statement is kept and reused (the text is the same each time).
bool QueryRowsByID(const char* pszSQL, int iID,
                   const std::function<void(const Sqlite3DO::CSQLite3Recordset&)>& fnRow);
// As QueryRowsByID, on |connection| instead of the shared one (a second reader).
bool QueryRowsByIDOn(Sqlite3DO::CSQLite3Connection& connection, const char* pszSQL, int iID,
                     const std::function<void(const Sqlite3DO::CSQLite3Recordset&)>& fnRow);

// Column 0 of the first row of an aggregate query ("SELECT MAX(ID) FROM ...", COUNT): 0 for
// an empty table,
// -1 when the query could not run at all (closed database, missing table).
int QueryMaxID(const std::string& strSQL);

// "begin immediate;", "commit" and "rollback" on the shared connection.
bool BeginSessionTransaction();
bool CommitSessionTransaction();
bool RollbackSessionTransaction();

// A transaction on the shared connection that rolls back unless committed. A failed begin
// or commit is reported like a failed statement.
class CSessionTransaction {
 public:
  CSessionTransaction();
  bool IsActive() const { return m_transaction.IsActive(); }
  bool Commit();

 private:
  Sqlite3DO::CSQLite3Transaction m_transaction;
};

// Rows changed by the last write on the shared connection.
int ChangedRows();

}  // namespace TranscoderDevicePlugin
