#include "DatabaseSession/SessionSQL.h"

#include <Sqlite3DO/SQLite3Connection.h>
#include <Sqlite3DO/SQLite3Error.h>

#include <cstdarg>
#include <cstdio>
#include <exception>

#include "DatabaseSession/DBConnection.h"
#include "DatabaseSession/StorageErrors.h"

namespace TranscoderDevicePlugin {

namespace {

const size_t kStatementBufferBytes = 500;

// A statement on a connection that is not open fails without an SQLite code of its own.
constexpr int kNotOpenCode = -1;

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

// A failed transaction statement, with the connection's own last error.
void ReportConnectionError(const char* pszSQL) {
  int iCode = kNotOpenCode;
  std::string strMessage = "the database is not open";
  GetDBConnection()->GetLastError(iCode, strMessage);
  ReportStorageError(iCode, strMessage, pszSQL);
}

}  // namespace

std::string FormatSQL(const char* pszFormat, ...) {
  char szStatement[kStatementBufferBytes] = {};
  va_list args;
  va_start(args, pszFormat);
  std::vsnprintf(szStatement, sizeof(szStatement), pszFormat, args);
  va_end(args);
  return szStatement;
}

bool ExecSQL(const std::string& strSQL) {
  return Guarded(strSQL, [&](Sqlite3DO::CSQLite3Connection& c) { return c.Exec(strSQL); });
}

bool ExecSQL(const std::string& strSQL, const std::vector<Sqlite3DO::CSQLite3Value>& vecParams) {
  return Guarded(strSQL,
                 [&](Sqlite3DO::CSQLite3Connection& c) { return c.Exec(strSQL, vecParams); });
}

bool ExecCachedSQL(const char* pszSQL, const std::vector<Sqlite3DO::CSQLite3Value>& vecParams) {
  // The record set steps the statement once (the write runs) and gives it back when it goes.
  Sqlite3DO::CSQLite3Recordset rs;
  return Guarded(pszSQL, [&](Sqlite3DO::CSQLite3Connection& c) {
    return c.PrepareCached(pszSQL, vecParams, rs);
  });
}

bool QuerySQL(const std::string& strSQL, Sqlite3DO::CSQLite3Recordset& rs) {
  return Guarded(strSQL, [&](Sqlite3DO::CSQLite3Connection& c) { return c.Prepare(strSQL, rs); });
}

bool QuerySQL(const std::string& strSQL, const std::vector<Sqlite3DO::CSQLite3Value>& vecParams,
              Sqlite3DO::CSQLite3Recordset& rs) {
  return Guarded(
      strSQL, [&](Sqlite3DO::CSQLite3Connection& c) { return c.Prepare(strSQL, vecParams, rs); });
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
  return QueryRowsByIDOn(*GetDBConnection(), pszSQL, iID, fnRow);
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

bool BeginSessionTransaction() { return GetDBConnection()->BeginTransaction(); }

bool CommitSessionTransaction() { return GetDBConnection()->Commit(); }

bool RollbackSessionTransaction() { return GetDBConnection()->Rollback(); }

CSessionTransaction::CSessionTransaction() : m_transaction(*GetDBConnection()) {
  if (!m_transaction.IsActive()) {
    ReportConnectionError("begin immediate;");
  }
}

bool CSessionTransaction::Commit() {
  if (!m_transaction.IsActive()) {
    return false;
  }
  if (!m_transaction.Commit()) {
    ReportConnectionError("commit");
    return false;
  }
  return true;
}

int ChangedRows() { return GetDBConnection()->GetChanges(); }

}  // namespace TranscoderDevicePlugin
