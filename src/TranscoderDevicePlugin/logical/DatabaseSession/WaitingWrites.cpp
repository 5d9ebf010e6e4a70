#include "WaitingWrites.h"

#include <Sqlite3DO/SQLite3Connection.h>
#include <Sqlite3DO/SQLite3Error.h>

#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "DBConnection.h"
#include "SessionLog.h"
#include "StorageErrors.h"

namespace TranscoderDevicePlugin {

namespace {

constexpr int kSqliteBusy = 5;    // SQLITE_BUSY: another connection holds the lock
constexpr int kSqliteLocked = 6;  // SQLITE_LOCKED: a table of this process is in use
constexpr int kFirstRetryMs = 250;
constexpr int kLongestRetryMs = 2000;
// A retry writes at most this many statements per event-loop turn; the rest follow at once.
constexpr size_t kStatementsPerRetry = 500;

using Clock = std::chrono::steady_clock;

struct WaitingStatement {
  std::string strSQL;
  std::vector<Sqlite3DO::CSQLite3Value> vecParams;
};
// Written together or not at all: one statement, or the writes of one transaction.
using WaitingGroup = std::vector<WaitingStatement>;

// The state of the bounded thread; only that thread touches it (the handler has a lock of its
// own, the thread id is atomic).
struct CWaitingState {
  std::atomic<std::thread::id> boundThread{std::thread::id()};
  std::deque<WaitingGroup> queGroups;
  size_t nStatements = 0;
  WaitingGroup openGroup;
  bool bGroupOpen = false;
  int nTransactions = 0;
  bool bWaiting = false;  // since writes began to wait (the user was told)
  Clock::time_point tpNextTry;
  int iRetryMs = kFirstRetryMs;
  QTimer* pRetryTimer = nullptr;
  std::map<std::string, int> mapRowIDs;  // by the table's "SELECT MAX(ID) ..." text
  std::mutex handlerMutex;
  std::function<void(const std::string&)> fnHandler;
};

CWaitingState& State() {
  static CWaitingState s_state;
  return s_state;
}

void SetSharedBusyTimeout(int iMs) {
  try {
    GetDBConnection()->Exec("PRAGMA busy_timeout=" + std::to_string(iMs));
  } catch (const Sqlite3DO::CSQlite3Error&) {
    // A closed or broken file: its statements fail and are reported on their own.
  }
}

void RetryLater() {
  CWaitingState& state = State();
  state.tpNextTry = Clock::now() + std::chrono::milliseconds(state.iRetryMs);
  if (state.pRetryTimer != nullptr) {
    state.pRetryTimer->start(state.iRetryMs);
  }
  state.iRetryMs = std::min(2 * state.iRetryMs, kLongestRetryMs);
}

// Makes sure a retry comes when the back-off ends (writes kept while none was due).
void ArmRetryTimer() {
  CWaitingState& state = State();
  if (state.pRetryTimer == nullptr || state.pRetryTimer->isActive()) {
    return;
  }
  const auto msLeft =
      std::chrono::duration_cast<std::chrono::milliseconds>(state.tpNextTry - Clock::now());
  state.pRetryTimer->start(static_cast<int>(std::max<int64_t>(0, msLeft.count())));
}

// Runs |strSQL| on |connection|; false (not thrown) on failure.
bool ExecQuietly(Sqlite3DO::CSQLite3Connection& connection, const char* pszSQL) {
  try {
    return connection.Exec(pszSQL);
  } catch (const Sqlite3DO::CSQlite3Error&) {
    return false;
  }
}

// Writes one group inside the retry's transaction; false when the file refused it for
// another reason than the lock (a row another program changed meanwhile): it is reported and
// dropped, as retrying it would refuse it again and hold up every write behind it.
bool WriteGroup(Sqlite3DO::CSQLite3Connection& connection, const WaitingGroup& group) {
  ExecQuietly(connection, "SAVEPOINT waiting_group");
  const std::string* pCurrentSQL = nullptr;
  bool bWritten = true;
  try {
    for (const WaitingStatement& statement : group) {
      pCurrentSQL = &statement.strSQL;
      if (statement.vecParams.empty()) {
        connection.Exec(statement.strSQL);
      } else {
        connection.Exec(statement.strSQL, statement.vecParams);
      }
    }
  } catch (const Sqlite3DO::CSQlite3Error& error) {
    ExecQuietly(connection, "ROLLBACK TO waiting_group");
    ReportStorageError(error.GetCode(), error.what(),
                       pCurrentSQL != nullptr ? *pCurrentSQL : std::string());
    bWritten = false;
  }
  ExecQuietly(connection, "RELEASE waiting_group");
  return bWritten;
}

// Writes the waiting groups in order, as many as one turn allows; true when none waits any
// more. Not while a transaction of the callers is open (its writes would join it).
bool WriteWaiting(bool bIgnoreBackOff) {
  CWaitingState& state = State();
  if (state.queGroups.empty()) {
    return true;
  }
  if (state.bGroupOpen || state.nTransactions > 0 ||
      (!bIgnoreBackOff && Clock::now() < state.tpNextTry)) {
    return false;
  }
  Sqlite3DO::CSQLite3Connection& connection = *GetDBConnection();
  if (!connection.BeginTransaction()) {
    RetryLater();
    return false;
  }
  size_t nGroups = 0;
  size_t nWritten = 0;
  bool bRefused = false;
  for (; nGroups < state.queGroups.size() && nWritten < kStatementsPerRetry && !bRefused;
       ++nGroups) {
    // After a refused group the batch ends: what failed may have ended the transaction too
    // (a full disk), and then the commit fails and everything is tried again later.
    bRefused = !WriteGroup(connection, state.queGroups[nGroups]);
    nWritten += state.queGroups[nGroups].size();
  }
  if (!connection.Commit()) {
    connection.Rollback();
    RetryLater();
    return false;
  }
  state.queGroups.erase(state.queGroups.begin(),
                        state.queGroups.begin() + static_cast<std::ptrdiff_t>(nGroups));
  state.nStatements -= nWritten;
  if (!state.queGroups.empty()) {
    if (state.pRetryTimer != nullptr) {
      state.pRetryTimer->start(0);  // the rest in the next turn
    }
    return false;
  }
  state.iRetryMs = kFirstRetryMs;
  state.tpNextTry = Clock::now();
  state.mapRowIDs.clear();
  if (state.bWaiting) {
    state.bWaiting = false;
    SESSION_LOG_ERROR("the database is free again: the changes that waited for it are written");
  }
  return true;
}

// The user learns once per wait that changes are kept, not lost.
void TellWritesWait() {
  CWaitingState& state = State();
  if (state.bWaiting) {
    return;
  }
  state.bWaiting = true;
  const std::string strReason = LockedMessage("changes wait and are written as soon as it is free");
  SESSION_LOG_ERROR("%s", strReason.c_str());
  std::lock_guard<std::mutex> lock(state.handlerMutex);
  if (state.fnHandler) {
    state.fnHandler(strReason);
  }
}

void OnRetryTimer() {
  CWaitingState& state = State();
  if (!WriteWaiting(true) && (state.bGroupOpen || state.nTransactions > 0)) {
    state.pRetryTimer->start(kFirstRetryMs);  // a transaction is open (a nested event loop)
  }
}

void LogLost(const char* pszWhy) {
  CWaitingState& state = State();
  if (state.nStatements != 0 || !state.openGroup.empty()) {
    SESSION_LOG_ERROR("%zu changes that waited for the database are lost: %s",
                      state.nStatements + state.openGroup.size(), pszWhy);
  }
  state.queGroups.clear();
  state.nStatements = 0;
  state.openGroup.clear();
  state.bGroupOpen = false;
  state.bWaiting = false;
  state.iRetryMs = kFirstRetryMs;
  state.mapRowIDs.clear();
}

}  // namespace

bool IsLockedCode(int iCode) {
  const int iPrimary = iCode & 0xff;
  return iCode > 0 && (iPrimary == kSqliteBusy || iPrimary == kSqliteLocked);
}

std::string LockedMessage(const std::string& strMessage) {
  return "the database is locked by another program: " + strMessage;
}

void BoundDatabaseWaits() {
  CWaitingState& state = State();
  state.boundThread = std::this_thread::get_id();
  if (state.pRetryTimer == nullptr) {
    state.pRetryTimer = new QTimer();
    state.pRetryTimer->setSingleShot(true);
    QObject::connect(state.pRetryTimer, &QTimer::timeout, &OnRetryTimer);
  }
  SetSharedBusyTimeout(kBoundedBusyTimeoutMs);
}

void FinishWaitingWrites() {
  if (!details::IsBoundedThread()) {
    return;
  }
  CWaitingState& state = State();
  SetSharedBusyTimeout(kUnboundedBusyTimeoutMs);
  state.bGroupOpen = false;  // a transaction still open at a stop is not committed
  state.openGroup.clear();
  for (size_t nBefore = state.nStatements + 1;
       !state.queGroups.empty() && state.nStatements < nBefore;) {
    nBefore = state.nStatements;
    WriteWaiting(true);
  }
  LogLost("the database is still locked by another program at the stop");
  delete state.pRetryTimer;
  state.pRetryTimer = nullptr;
  state.boundThread = std::thread::id();
}

void DropWaitingWrites() {
  if (details::IsBoundedThread()) {
    LogLost("the database connection was closed");
  }
}

int SharedConnectionBusyTimeoutMs() {
  return details::IsBoundedThread() ? kBoundedBusyTimeoutMs : kUnboundedBusyTimeoutMs;
}

size_t WaitingWriteCount() { return State().nStatements + State().openGroup.size(); }

void SetWritesWaitHandler(std::function<void(const std::string&)> fnHandler) {
  CWaitingState& state = State();
  std::lock_guard<std::mutex> lock(state.handlerMutex);
  state.fnHandler = std::move(fnHandler);
}

namespace details {

bool IsBoundedThread() { return State().boundThread.load() == std::this_thread::get_id(); }

bool WritesWait() {
  CWaitingState& state = State();
  return state.bGroupOpen || !WriteWaiting(false);
}

bool WriteMustWait() {
  // Within the back-off a lock was found just now: trying again would wait once more in the
  // same turn.
  return WritesWait() || Clock::now() < State().tpNextTry;
}

void KeepWrite(const std::string& strSQL, const std::vector<Sqlite3DO::CSQLite3Value>& vecParams) {
  CWaitingState& state = State();
  if (state.bGroupOpen) {
    state.openGroup.push_back({strSQL, vecParams});
    return;
  }
  state.queGroups.push_back({{strSQL, vecParams}});
  ++state.nStatements;
  TellWritesWait();
  ArmRetryTimer();
}

void OnLockTaken() { RetryLater(); }

void OpenWaitingGroup() {
  CWaitingState& state = State();
  state.bGroupOpen = true;
  state.openGroup.clear();
}

void CloseWaitingGroup() {
  CWaitingState& state = State();
  state.bGroupOpen = false;
  if (!state.openGroup.empty()) {
    state.nStatements += state.openGroup.size();
    state.queGroups.push_back(std::move(state.openGroup));
    state.openGroup.clear();
    TellWritesWait();
    ArmRetryTimer();
  }
}

void DiscardWaitingGroup() {
  CWaitingState& state = State();
  state.bGroupOpen = false;
  state.openGroup.clear();
}

bool IsWaitingGroupOpen() { return State().bGroupOpen; }

void EnterTransaction() { ++State().nTransactions; }

void LeaveTransaction() {
  CWaitingState& state = State();
  state.nTransactions = std::max(0, state.nTransactions - 1);
}

bool IsInTransaction() { return State().nTransactions > 0; }

int WaitingRowID(const std::string& strMaxSQL) {
  const CWaitingState& state = State();
  const auto it = state.mapRowIDs.find(strMaxSQL);
  return it != state.mapRowIDs.end() ? it->second : -1;
}

void NoteWaitingRowID(const std::string& strMaxSQL, int iID) {
  CWaitingState& state = State();
  if (!state.bGroupOpen && state.queGroups.empty()) {
    return;  // written: the file knows it
  }
  int& iNoted = state.mapRowIDs.emplace(strMaxSQL, iID).first->second;
  iNoted = std::max(iNoted, iID);
}

}  // namespace details
}  // namespace TranscoderDevicePlugin
