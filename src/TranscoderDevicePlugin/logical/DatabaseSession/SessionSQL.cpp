#include "SessionSQL.h"

#include <Sqlite3DO/SQLite3Connection.h>
#include <Sqlite3DO/SQLite3Error.h>

#include <algorithm>
#include <exception>

#include "DBConnection.h"
#include "StorageErrors.h"
#include "WaitingWrites.h"

namespace TranscoderDevicePlugin {

namespace {

// A statement on a connection that is not open fails without an SQLite code of its own.
constexpr int kNotOpenCode = -1;
constexpr int kLockedCode = 5;  // SQLITE_BUSY

// Runs |fn| (a call of |connection|); its failure is reported, never thrown.
template <class Fn>
bool GuardedOn(Sqlite3DO::CSQLite3Connection& connection, const std::string& strSQL, Fn fn) {
  try {
    if (fn(connection)) {
      return true;
    }
    ReportStorageError(kNotOpenCode, "the database is not open", strSQL);
  } catch (const Sqlite3DO::CSQlite3Error& error) {
    ReportStorageError(error.GetCode(), error.what(), strSQL);
  }
  return false;
}

// As GuardedOn, on the shared connection.
template <class Fn>
bool Guarded(const std::string& strSQL, Fn fn) {
  return GuardedOn(*GetDBConnection(), strSQL, fn);
}

// A write on the shared connection. On the thread whose waits are bounded it is kept, not
// lost, when writes wait for the lock already or it finds the lock taken itself (outside a
// transaction of the callers, whose writes must stay together).
template <class Fn>
bool GuardedWrite(const std::string& strSQL, const std::vector<Sqlite3DO::CSQLite3Value>& vecParams,
                  Fn fn) {
  if (!details::IsBoundedThread()) {
    return Guarded(strSQL, fn);
  }
  if (details::WriteMustWait()) {
    details::KeepWrite(strSQL, vecParams);
    return true;
  }
  try {
    if (fn(*GetDBConnection())) {
      return true;
    }
    ReportStorageError(kNotOpenCode, "the database is not open", strSQL);
  } catch (const Sqlite3DO::CSQlite3Error& error) {
    if (IsLockedCode(error.GetCode()) && !details::IsInTransaction()) {
      details::OnLockTaken();
      details::KeepWrite(strSQL, vecParams);
      return true;
    }
    ReportStorageError(error.GetCode(), error.what(), strSQL);
  }
  return false;
}

// A read on the shared connection; not while writes wait on the bounded thread: the file
// lacks them, and what it answers would not be the data.
bool ReadMayRun(const std::string& strSQL) {
  if (!details::IsBoundedThread() || !details::WritesWait()) {
    return true;
  }
  ReportStorageError(kLockedCode, "changes wait to be written", strSQL);
  return false;
}

// Whether a transaction that could not begin found the lock taken; the failure is reported
// unless the transaction's writes can wait instead.
bool BeginFoundLock(const char* pszSQL) {
  int iCode = kNotOpenCode;
  std::string strMessage = "the database is not open";
  GetDBConnection()->GetLastError(iCode, strMessage);
  if (details::IsBoundedThread() && IsLockedCode(iCode) && !details::IsInTransaction()) {
    return true;
  }
  ReportStorageError(iCode, strMessage, pszSQL);
  return false;
}

// A failed transaction statement, with the connection's own last error.
void ReportConnectionError(const char* pszSQL) {
  int iCode = kNotOpenCode;
  std::string strMessage = "the database is not open";
  GetDBConnection()->GetLastError(iCode, strMessage);
  ReportStorageError(iCode, strMessage, pszSQL);
}

}  // namespace

bool ExecSQL(const std::string& strSQL) {
  return GuardedWrite(strSQL, {}, [&](Sqlite3DO::CSQLite3Connection& c) { return c.Exec(strSQL); });
}

bool ExecSQL(const std::string& strSQL, const std::vector<Sqlite3DO::CSQLite3Value>& vecParams) {
  return GuardedWrite(strSQL, vecParams,
                      [&](Sqlite3DO::CSQLite3Connection& c) { return c.Exec(strSQL, vecParams); });
}

bool ExecCachedSQL(const char* pszSQL, const std::vector<Sqlite3DO::CSQLite3Value>& vecParams) {
  const std::string strSQL(pszSQL);
  return GuardedWrite(strSQL, vecParams, [&](Sqlite3DO::CSQLite3Connection& c) {
    return c.ExecCached(strSQL, vecParams);
  });
}

bool QuerySQL(const std::string& strSQL, Sqlite3DO::CSQLite3Recordset& rs) {
  return ReadMayRun(strSQL) &&
         Guarded(strSQL, [&](Sqlite3DO::CSQLite3Connection& c) { return c.Prepare(strSQL, rs); });
}

bool QuerySQL(const std::string& strSQL, const std::vector<Sqlite3DO::CSQLite3Value>& vecParams,
              Sqlite3DO::CSQLite3Recordset& rs) {
  return ReadMayRun(strSQL) && Guarded(strSQL, [&](Sqlite3DO::CSQLite3Connection& c) {
           return c.Prepare(strSQL, vecParams, rs);
         });
}

namespace {

// Hands each row of |rs| to |fnRow|; a failure of the layer ends the walk with false.
bool WalkRows(const std::string& strSQL, Sqlite3DO::CSQLite3Recordset& rs,
              const std::function<void(const Sqlite3DO::CSQLite3Recordset&)>& fnRow) {
  try {
    while (!rs.IsEOF()) {
      fnRow(rs);
      rs.MoveNext();
    }
    return true;
  } catch (const Sqlite3DO::CSQlite3Error& error) {
    ReportStorageError(error.GetCode(), error.what(), strSQL);
  } catch (const std::exception& error) {
    // out_of_range / invalid_argument of the record set: a table without the expected
    // columns.
    ReportStorageError(kNotOpenCode, error.what(), strSQL);
  }
  return false;
}

}  // namespace

bool QueryRows(const std::string& strSQL,
               const std::function<void(const Sqlite3DO::CSQLite3Recordset&)>& fnRow) {
  Sqlite3DO::CSQLite3Recordset rs;
  return QuerySQL(strSQL, rs) && WalkRows(strSQL, rs, fnRow);
}

bool QueryRowsByID(const char* pszSQL, int iID,
                   const std::function<void(const Sqlite3DO::CSQLite3Recordset&)>& fnRow) {
  return ReadMayRun(pszSQL) && QueryRowsByIDOn(*GetDBConnection(), pszSQL, iID, fnRow);
}

bool QueryRowsByIDOn(Sqlite3DO::CSQLite3Connection& connection, const char* pszSQL, int iID,
                     const std::function<void(const Sqlite3DO::CSQLite3Recordset&)>& fnRow) {
  Sqlite3DO::CSQLite3Recordset rs;
  const bool bPrepared = GuardedOn(connection, pszSQL, [&](Sqlite3DO::CSQLite3Connection& c) {
    return c.PrepareCached(pszSQL, {Sqlite3DO::CSQLite3Value(int64_t{iID})}, rs);
  });
  return bPrepared && WalkRows(pszSQL, rs, fnRow);
}

int QueryMaxID(const std::string& strSQL) {
  Sqlite3DO::CSQLite3Recordset rs;
  if (!QuerySQL(strSQL, rs) || !rs.IsValid() || rs.IsEOF() || !rs.IsValidIndex(0)) {
    return -1;  // an aggregate always yields one row; none means the query failed
  }
  return rs.GetInt(0);
}

int QueryMaxRowID(const char* pszMaxSQL) {
  if (!details::IsBoundedThread() || !details::WritesWait()) {
    return QueryMaxID(pszMaxSQL);
  }
  // The stored largest ID is read past the waiting writes; theirs are added from the notes.
  Sqlite3DO::CSQLite3Recordset rs;
  if (!Guarded(pszMaxSQL,
               [&](Sqlite3DO::CSQLite3Connection& c) { return c.Prepare(pszMaxSQL, rs); }) ||
      !rs.IsValid() || rs.IsEOF() || !rs.IsValidIndex(0)) {
    return -1;
  }
  return std::max(rs.GetInt(0), details::WaitingRowID(pszMaxSQL));
}

void NoteRowID(const char* pszMaxSQL, int iID) {
  if (details::IsBoundedThread()) {
    details::NoteWaitingRowID(pszMaxSQL, iID);
  }
}

namespace {

bool BeginSessionTransaction() {
  if (!details::IsBoundedThread()) {
    if (GetDBConnection()->BeginTransaction()) {
      return true;
    }
    ReportConnectionError("begin immediate;");
    return false;
  }
  if (details::IsWaitingGroupOpen()) {
    ReportStorageError(kNotOpenCode, "a transaction is open already", "begin immediate;");
    return false;
  }
  if (!details::IsInTransaction() && details::WriteMustWait()) {
    details::OpenWaitingGroup();  // behind the writes that wait
    return true;
  }
  if (GetDBConnection()->BeginTransaction()) {
    details::EnterTransaction();
    return true;
  }
  if (!BeginFoundLock("begin immediate;")) {
    return false;
  }
  details::OpenWaitingGroup();
  details::OnLockTaken();
  return true;
}

// Commits (|bCommit|) or rolls back: a group of waiting writes is queued or dropped, a
// transaction on the file ends there.
bool EndSessionTransaction(bool bCommit) {
  Sqlite3DO::CSQLite3Connection* pConnection = GetDBConnection();
  if (details::IsBoundedThread()) {
    if (details::IsWaitingGroupOpen()) {
      bCommit ? details::CloseWaitingGroup() : details::DiscardWaitingGroup();
      return true;
    }
    // A failed commit leaves the transaction to the caller's rollback; retries may start
    // either way (one that finds it still open begins nothing and tries later).
    details::LeaveTransaction();
  }
  return bCommit ? pConnection->Commit() : pConnection->Rollback();
}

bool CommitSessionTransaction() { return EndSessionTransaction(true); }

bool RollbackSessionTransaction() { return EndSessionTransaction(false); }

}  // namespace

bool IsSessionTransactionOpen() {
  if (details::IsBoundedThread() && details::IsWaitingGroupOpen()) {
    return true;  // its writes are kept, none has run
  }
  return GetDBConnection()->IsInTransaction();
}

CSessionTransaction::CSessionTransaction() : m_bActive(BeginSessionTransaction()) {}

CSessionTransaction::~CSessionTransaction() {
  if (m_bActive) {
    RollbackSessionTransaction();
  }
}

bool CSessionTransaction::Commit() {
  if (!m_bActive) {
    return false;
  }
  if (!CommitSessionTransaction()) {
    ReportConnectionError("commit");
    return false;  // rolled back by the destructor
  }
  m_bActive = false;
  return true;
}

int ChangedRows() { return GetDBConnection()->GetChanges(); }

}  // namespace TranscoderDevicePlugin
