/*
 * Wraps one SQLite handle for opening, closing, plain and bound execution, recordset preparation,
 * transactions and error queries; failures are thrown as CSQlite3Error, while a closed connection
 * answers false. Bound statements go through Compile and BindOrThrow. The cached variants lend a
 * compiled statement out of a map keyed by SQL text and take it back through ReturnCached. A
 * generation counter, bumped by ClearCache when the handle closes, makes statements lent before
 * the close be finalized on return instead of kept.
 */
#include <Sqlite3DO/SQLite3Connection.h>
#include <Sqlite3DO/SQLite3Error.h>
#include <Sqlite3DO/SQLite3Recordset.h>
#include <sqlite3.h>

#include <functional>
#include <utility>

namespace Sqlite3DO {

namespace {

const char kVersion[] = "2.1.0.0";

std::string ErrorMessageOf(sqlite3* pDB) {
  const char* pszMessage = sqlite3_errmsg(pDB);
  return pszMessage != nullptr ? pszMessage : "";
}

// Binds |vecParams| to the '?' placeholders of |pStmt|; false with the SQLite result on
// failure (the statement is left to the caller).
int BindParams(sqlite3_stmt* pStmt, const std::vector<CSQLite3Value>& vecParams) {
  // A count mismatch is caught before anything is bound; e.g. three values for 'insert into t
  // values(?,?)' yield SQLITE_RANGE.
  if (sqlite3_bind_parameter_count(pStmt) != static_cast<int>(vecParams.size())) {
    return SQLITE_RANGE;
  }
  for (size_t i = 0; i < vecParams.size(); ++i) {
    const CSQLite3Value& value = vecParams[i];
    // SQLite numbers placeholders from 1, so value 0 binds to position 1.
    const int iPosition = static_cast<int>(i) + 1;
    // SQLITE_TRANSIENT makes SQLite copy the text, so the value may go away after binding; every
    // kind other than Integer is bound as UTF-8 text.
    const int iResult =
        value.GetKind() == CSQLite3Value::EKind::Integer
            ? sqlite3_bind_int64(pStmt, iPosition, value.GetInt64())
            : sqlite3_bind_text64(pStmt, iPosition, value.GetText().data(), value.GetText().size(),
                                  SQLITE_TRANSIENT, SQLITE_UTF8);
    if (iResult != SQLITE_OK) {
      return iResult;
    }
  }
  return SQLITE_OK;
}

// Compiles |strSQL|; the failure is thrown.
sqlite3_stmt* Compile(sqlite3* pDB, const std::string& strSQL) {
  sqlite3_stmt* pStmt = nullptr;
  if (sqlite3_prepare_v2(pDB, strSQL.c_str(), static_cast<int>(strSQL.size()), &pStmt, nullptr) !=
      SQLITE_OK) {
    throw CSQlite3Error(sqlite3_errcode(pDB), ErrorMessageOf(pDB));
  }
  if (pStmt == nullptr) {  // only blanks or comments
    throw CSQlite3Error(SQLITE_MISUSE, "no statement to run");
  }
  return pStmt;
}

// Binds |vecParams| to |pStmt|; on failure finalizes or hands back the statement as told
// and throws.
void BindOrThrow(sqlite3* pDB, sqlite3_stmt* pStmt, const std::vector<CSQLite3Value>& vecParams,
                 const std::function<void(sqlite3_stmt*)>& fnDispose) {
  const int iResult = BindParams(pStmt, vecParams);
  if (iResult == SQLITE_OK) {
    return;
  }
  const std::string strMessage =
      iResult == SQLITE_RANGE ? "wrong number of bound parameters" : ErrorMessageOf(pDB);
  // The statement is disposed of before throwing, finalized for one-off statements or given back
  // to the cache for lent ones.
  fnDispose(pStmt);
  throw CSQlite3Error(iResult, strMessage);
}

// Prepares |strSQL| and binds |vecParams|; the statement is finalized again on any
// failure, which is thrown.
sqlite3_stmt* PrepareBound(sqlite3* pDB, const std::string& strSQL,
                           const std::vector<CSQLite3Value>& vecParams) {
  sqlite3_stmt* pStmt = Compile(pDB, strSQL);
  BindOrThrow(pDB, pStmt, vecParams, [](sqlite3_stmt* p) { sqlite3_finalize(p); });
  return pStmt;
}

}  // namespace

CSQLite3Connection::CSQLite3Connection() = default;

CSQLite3Connection::~CSQLite3Connection() { Close(); }

std::string CSQLite3Connection::GetVersion() { return kVersion; }

bool CSQLite3Connection::IsOpen() const { return m_pDB != nullptr; }

void CSQLite3Connection::Open(const std::string& strPath) {
  // Closing first drops any earlier database and its cached statements before the handle is
  // replaced.
  Close();
  sqlite3* pDB = nullptr;
  if (sqlite3_open(strPath.c_str(), &pDB) == SQLITE_OK) {
    m_pDB = pDB;
    sqlite3_extended_result_codes(m_pDB, 1);
    return;
  }
  // sqlite3_open hands out a handle even on failure (null only when out of memory).
  const int iCode = pDB != nullptr ? sqlite3_errcode(pDB) : SQLITE_NOMEM;
  const std::string strMessage = pDB != nullptr ? ErrorMessageOf(pDB) : "out of memory";
  // The failed handle is put in place only so Close can release it the usual way.
  m_pDB = pDB;
  Close();
  m_pDB = nullptr;  // a handle that refuses to close after a failed open is given up
  throw CSQlite3Error(iCode, strMessage);
}

bool CSQLite3Connection::Close() {
  if (m_pDB == nullptr) {
    return true;
  }
  // Any open transaction is committed before closing; the result is ignored, so with none open
  // this fails quietly.
  sqlite3_exec(m_pDB, "commit", nullptr, nullptr, nullptr);
  // Cached statements are finalized first because sqlite3_close refuses with SQLITE_BUSY while
  // statements remain; on that refusal the handle stays open and false is answered.
  ClearCache();
  if (sqlite3_close(m_pDB) != SQLITE_OK) {
    return false;
  }
  m_pDB = nullptr;
  return true;
}

bool CSQLite3Connection::Exec(const std::string& strSQL) {
  if (m_pDB == nullptr) {
    return false;
  }
  char* pszError = nullptr;
  // sqlite3_exec runs every statement in the text in turn and stops at the first error.
  const int iResult = sqlite3_exec(m_pDB, strSQL.c_str(), nullptr, nullptr, &pszError);
  if (iResult == SQLITE_OK) {
    return true;
  }
  const std::string strMessage = pszError != nullptr ? pszError : "";
  sqlite3_free(pszError);
  throw CSQlite3Error(iResult, strMessage);
}

bool CSQLite3Connection::Exec(const std::string& strSQL,
                              const std::vector<CSQLite3Value>& vecParams) {
  if (m_pDB == nullptr) {
    return false;
  }
  sqlite3_stmt* pStmt = PrepareBound(m_pDB, strSQL, vecParams);
  int iResult = SQLITE_ROW;
  // Result rows are stepped through and discarded; only the final code matters.
  while (iResult == SQLITE_ROW) {
    iResult = sqlite3_step(pStmt);
  }
  if (iResult == SQLITE_DONE) {
    sqlite3_finalize(pStmt);
    return true;
  }
  const std::string strMessage = ErrorMessageOf(m_pDB);
  sqlite3_finalize(pStmt);
  throw CSQlite3Error(iResult, strMessage);
}

bool CSQLite3Connection::Prepare(const std::string& strSQL, CSQLite3Recordset& rs) {
  if (m_pDB == nullptr) {
    return false;
  }
  sqlite3_stmt* pStmt = nullptr;
  if (sqlite3_prepare(m_pDB, strSQL.c_str(), static_cast<int>(strSQL.size()), &pStmt, nullptr) !=
      SQLITE_OK) {
    throw CSQlite3Error(sqlite3_errcode(m_pDB), ErrorMessageOf(m_pDB));
  }
  rs.Attach(m_pDB, pStmt);
  return true;
}

bool CSQLite3Connection::Prepare(const std::string& strSQL,
                                 const std::vector<CSQLite3Value>& vecParams,
                                 CSQLite3Recordset& rs) {
  if (m_pDB == nullptr) {
    return false;
  }
  rs.Attach(m_pDB, PrepareBound(m_pDB, strSQL, vecParams));
  return true;
}

sqlite3_stmt* CSQLite3Connection::TakeCached(const std::string& strSQL, uint64_t& uGeneration) {
  sqlite3_stmt* pStmt = nullptr;
  {
    std::lock_guard<std::mutex> guard(m_cacheLock);
    // The generation is read under the same lock as the lookup, so a ClearCache that runs later is
    // seen by ReturnCached.
    uGeneration = m_uGeneration;
    const auto it = m_mapCache.find(strSQL);
    if (it != m_mapCache.end()) {
      // The map keeps a null slot while the statement is out; a second caller with the same text
      // compiles its own copy.
      pStmt = std::exchange(it->second, nullptr);  // lent out until it comes back
    }
  }
  // Compiling happens outside the lock, so other threads are not held up by it.
  return pStmt != nullptr ? pStmt : Compile(m_pDB, strSQL);
}

bool CSQLite3Connection::PrepareCached(const std::string& strSQL,
                                       const std::vector<CSQLite3Value>& vecParams,
                                       CSQLite3Recordset& rs) {
  if (m_pDB == nullptr) {
    return false;
  }
  uint64_t uGeneration = 0;
  sqlite3_stmt* pStmt = TakeCached(strSQL, uGeneration);
  // The lambda copies the text and the generation, so the recordset can give the statement back
  // after the caller's string is gone.
  auto fnGiveBack = [this, uGeneration, strSQL](sqlite3_stmt* p) {
    ReturnCached(uGeneration, strSQL, p);
  };
  // A bind failure returns the statement to the cache rather than finalizing it.
  BindOrThrow(m_pDB, pStmt, vecParams, fnGiveBack);
  rs.AttachLent(m_pDB, pStmt, fnGiveBack);
  return true;
}

bool CSQLite3Connection::ExecCached(const std::string& strSQL,
                                    const std::vector<CSQLite3Value>& vecParams) {
  if (m_pDB == nullptr) {
    return false;
  }
  uint64_t uGeneration = 0;
  sqlite3_stmt* pStmt = TakeCached(strSQL, uGeneration);
  const int iBound = BindParams(pStmt, vecParams);
  // A bind failure skips the step loop and becomes the thrown code.
  int iResult = iBound == SQLITE_OK ? SQLITE_ROW : iBound;
  while (iResult == SQLITE_ROW) {
    iResult = sqlite3_step(pStmt);
  }
  if (iResult == SQLITE_DONE) {
    ReturnCached(uGeneration, strSQL, pStmt);
    return true;
  }
  if (iResult == SQLITE_ERROR) {
    iResult = sqlite3_reset(pStmt);  // the specific error of the failed step
  }
  const std::string strMessage =
      iBound == SQLITE_RANGE ? "wrong number of bound parameters" : ErrorMessageOf(m_pDB);
  // The statement goes back to the cache even on failure; ReturnCached resets it first.
  ReturnCached(uGeneration, strSQL, pStmt);
  throw CSQlite3Error(iResult, strMessage);
}

void CSQLite3Connection::ReturnCached(uint64_t uGeneration, const std::string& strSQL,
                                      sqlite3_stmt* pStmt) {
  // Reset and cleared bindings leave the statement ready for its next user; this is done before
  // taking the lock.
  sqlite3_reset(pStmt);
  sqlite3_clear_bindings(pStmt);
  std::lock_guard<std::mutex> guard(m_cacheLock);
  // A statement of a handle closed meanwhile, or a second copy of a text, is not kept.
  if (uGeneration == m_uGeneration) {
    // operator[] creates a null slot for text never cached before. Example: two callers run the
    // same text at once; the first returns its statement into the empty slot, the second finds the
    // slot filled and finalizes its copy.
    sqlite3_stmt*& pKept = m_mapCache[strSQL];
    if (pKept == nullptr) {
      pKept = pStmt;
      return;
    }
  }
  sqlite3_finalize(pStmt);
}

void CSQLite3Connection::ClearCache() {
  std::lock_guard<std::mutex> guard(m_cacheLock);
  for (auto& entry : m_mapCache) {
    // Null entries are statements still lent out; they are not finalized here, and the bumped
    // generation makes ReturnCached finalize them later.
    if (entry.second != nullptr) {
      sqlite3_finalize(entry.second);
    }
  }
  m_mapCache.clear();
  ++m_uGeneration;
}

// 'begin immediate' takes the write lock when the transaction starts rather than at its first
// write; like Commit and Rollback it answers false on failure instead of throwing.
bool CSQLite3Connection::BeginTransaction() { return ExecPlain("begin immediate;"); }

bool CSQLite3Connection::Commit() { return ExecPlain("commit"); }

bool CSQLite3Connection::Rollback() { return ExecPlain("rollback"); }

bool CSQLite3Connection::IsInTransaction() const {
  // SQLite reports autocommit 0 while a transaction is open.
  return m_pDB != nullptr && sqlite3_get_autocommit(m_pDB) == 0;
}

bool CSQLite3Connection::GetLastError(int& iCode, std::string& strMessage) const {
  if (m_pDB == nullptr) {
    return false;
  }
  iCode = sqlite3_errcode(m_pDB);
  strMessage = ErrorMessageOf(m_pDB);
  return true;
}

// Counts rows changed by the most recent insert, update or delete; 0 when closed.
int CSQLite3Connection::GetChanges() const { return m_pDB != nullptr ? sqlite3_changes(m_pDB) : 0; }

bool CSQLite3Connection::ExecPlain(const char* pszSQL) {
  if (m_pDB == nullptr) {
    return false;
  }
  return sqlite3_exec(m_pDB, pszSQL, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace Sqlite3DO
