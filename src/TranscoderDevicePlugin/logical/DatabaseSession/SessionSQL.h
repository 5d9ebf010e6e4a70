#pragma once
// The statement helpers every table session uses. No exception of the SQLite layer
// leaves them: a failed statement (also a failed step in the middle of the rows) answers
// false and is reported (StorageErrors.h): logged at ERROR level with SQLite's message.

#include <Sqlite3DO/SQLite3Recordset.h>
#include <Sqlite3DO/SQLite3Value.h>

#include <functional>
#include <string>
#include <vector>

namespace Sqlite3DO {
class CSQLite3Connection;
}

namespace TranscoderDevicePlugin {

// Every value of a statement is bound to a '?' parameter; no value is formatted into its text.

// A write. On the thread whose waits are bounded (WaitingWrites.h) a write that finds the
// database locked by another program is kept and written later: it answers true.
bool ExecSQL(const std::string& strSQL);
bool ExecSQL(const std::string& strSQL, const std::vector<Sqlite3DO::CSQLite3Value>& vecParams);
// As ExecSQL with parameters, for a write that runs many times in a row with the same text
// (every value bound): its compiled statement is kept and reused.
bool ExecCachedSQL(const char* pszSQL, const std::vector<Sqlite3DO::CSQLite3Value>& vecParams);
// A read. On the thread whose waits are bounded it fails (reported) while writes wait.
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

// The largest ID of a table, |pszMaxSQL| being its "SELECT MAX(ID) FROM <table> ": as stored
// (-1 when it cannot be read), or larger while a row given a larger ID (NoteRowID) waits to
// be written (WaitingWrites.h), so that IDs handed out meanwhile stay unique.
int QueryMaxRowID(const char* pszMaxSQL);
// A row of the table of |pszMaxSQL| was written, or kept to be written, with |iID|.
void NoteRowID(const char* pszMaxSQL, int iID);

// Whether a transaction is open on the shared connection (or, on the bounded thread, keeps
// its writes to be written later). SQLite may end one itself after some failed statements (a
// full disk, an I/O error, a lock): the writes after would be written at once, one by one.
bool IsSessionTransactionOpen();

// The one way to group writes: a transaction on the shared connection ("begin immediate;")
// that rolls back unless committed. A failed begin or commit is reported like a failed
// statement. On the thread whose waits are bounded (WaitingWrites.h) a transaction that finds
// the lock taken, or writes waiting for it, keeps its writes as one group that is written
// with them later, all or nothing: its reads fail meanwhile, and its commit answers true.
class CSessionTransaction {
 public:
  CSessionTransaction();
  ~CSessionTransaction();
  CSessionTransaction(const CSessionTransaction&) = delete;
  CSessionTransaction& operator=(const CSessionTransaction&) = delete;
  bool IsActive() const { return m_bActive; }
  // Whether it is still open (IsSessionTransactionOpen).
  bool IsOpen() const { return m_bActive && IsSessionTransactionOpen(); }
  bool Commit();

 private:
  bool m_bActive;
};

// Rows changed by the last write on the shared connection.
int ChangedRows();

}  // namespace TranscoderDevicePlugin
