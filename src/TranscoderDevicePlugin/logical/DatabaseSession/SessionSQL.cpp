#include "DatabaseSession/SessionSQL.h"

#include <Sqlite3DO/SQLite3Connection.h>
#include <Sqlite3DO/SQLite3Error.h>

#include <cstdarg>
#include <cstdio>
#include <exception>

#include "DatabaseSession/DBConnection.h"

namespace TranscoderDevicePlugin {

namespace {

const size_t kStatementBufferBytes = 500;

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
  try {
    return GetDBConnection()->Exec(strSQL);
  } catch (const Sqlite3DO::CSQlite3Error&) {
    return false;
  }
}

bool ExecSQL(const std::string& strSQL, const std::vector<Sqlite3DO::CSQLite3Value>& vecParams) {
  try {
    return GetDBConnection()->Exec(strSQL, vecParams);
  } catch (const Sqlite3DO::CSQlite3Error&) {
    return false;
  }
}

bool QuerySQL(const std::string& strSQL, Sqlite3DO::CSQLite3Recordset& rs) {
  try {
    return GetDBConnection()->Prepare(strSQL, rs);
  } catch (const Sqlite3DO::CSQlite3Error&) {
    return false;
  }
}

bool QuerySQL(const std::string& strSQL, const std::vector<Sqlite3DO::CSQLite3Value>& vecParams,
              Sqlite3DO::CSQLite3Recordset& rs) {
  try {
    return GetDBConnection()->Prepare(strSQL, vecParams, rs);
  } catch (const Sqlite3DO::CSQlite3Error&) {
    return false;
  }
}

namespace {

// Hands each row of |rs| to |fnRow|; a failure of the layer ends the walk.
void WalkRows(Sqlite3DO::CSQLite3Recordset& rs,
              const std::function<void(const Sqlite3DO::CSQLite3Recordset&)>& fnRow) {
  try {
    while (!rs.IsEOF()) {
      fnRow(rs);
      rs.MoveNext();
    }
  } catch (const std::exception&) {
    // out_of_range / invalid_argument of the record set: a table without the expected
    // columns. The rows read so far stay.
  }
}

}  // namespace

bool QueryRows(const std::string& strSQL,
               const std::function<void(const Sqlite3DO::CSQLite3Recordset&)>& fnRow) {
  Sqlite3DO::CSQLite3Recordset rs;
  if (!QuerySQL(strSQL, rs)) {
    return false;
  }
  WalkRows(rs, fnRow);
  return true;
}

bool QueryRowsByID(const char* pszSQL, int iID,
                   const std::function<void(const Sqlite3DO::CSQLite3Recordset&)>& fnRow) {
  Sqlite3DO::CSQLite3Recordset rs;
  try {
    if (!GetDBConnection()->PrepareCached(pszSQL, {Sqlite3DO::CSQLite3Value(int64_t{iID})}, rs)) {
      return false;
    }
  } catch (const Sqlite3DO::CSQlite3Error&) {
    return false;
  }
  WalkRows(rs, fnRow);
  return true;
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

}  // namespace TranscoderDevicePlugin
