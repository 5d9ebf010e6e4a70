#include "DBConnection.h"

#include <Corelib/FileUtil.h>
#include <Sqlite3DO/SQLite3Connection.h>
#include <Sqlite3DO/SQLite3Error.h>

#include <atomic>
#include <mutex>
#include <string>

#include "DatabaseName.h"
#include "WaitingWrites.h"

namespace TranscoderDevicePlugin {

namespace {

// Many single-row writes happen during a login: WAL with NORMAL sync spares each of them
// a disk sync. The busy timeout (WaitingWrites.h) lets the host's own check and import
// connections share the file.
const char kWriteAheadLog[] = "PRAGMA journal_mode=WAL;";
const char kConnectionSettings[] = "PRAGMA synchronous=NORMAL;";

// A reader never writes; it waits for a writer as the shared connection does. It reads each
// row once (the load takes half the devices' stream IDs through it), so a small page cache
// serves: 512 KiB instead of the default 2 MB.
const char kReadConnectionSettings[] =
    "PRAGMA query_only=1; PRAGMA busy_timeout=5000; PRAGMA cache_size=-512;";

std::atomic<Sqlite3DO::CSQLite3Connection*> s_pConnection{nullptr};
std::mutex s_mutexConnection;
std::string s_strOpenPath;  // the file the shared connection has open, under the mutex

// An open failure leaves the connection closed; it is not an error of the caller.
void OpenAtDataDirectory(Sqlite3DO::CSQLite3Connection& connection, bool bWriteAheadLog) {
  const std::string strPath = Corelib::FileUtil::GetCurExeDirUtf8() + g_strTranscoderDeviceDBName;
  try {
    connection.Open(strPath);
  } catch (const Sqlite3DO::CSQlite3Error&) {
    return;
  }
  s_strOpenPath = strPath;
  try {
    // The timeout first: setting the journal mode may itself wait for another program.
    connection.Exec("PRAGMA busy_timeout=" + std::to_string(SharedConnectionBusyTimeoutMs()));
    if (bWriteAheadLog) {
      connection.Exec(kWriteAheadLog);
    }
    connection.Exec(kConnectionSettings);
  } catch (const Sqlite3DO::CSQlite3Error&) {
    // A file that is not a database fails here; its statements fail the same way later.
  }
}

// Deletes the shared connection when the library is unloaded.
struct CConnectionReleaser {
  ~CConnectionReleaser() { delete s_pConnection.exchange(nullptr); }
} s_connectionReleaser;

}  // namespace

Sqlite3DO::CSQLite3Connection* GetDBConnection() {
  Sqlite3DO::CSQLite3Connection* pConnection = s_pConnection.load(std::memory_order_acquire);
  if (pConnection == nullptr) {
    std::lock_guard<std::mutex> lock(s_mutexConnection);
    pConnection = s_pConnection.load(std::memory_order_relaxed);
    if (pConnection == nullptr) {
      pConnection = new Sqlite3DO::CSQLite3Connection();
      OpenAtDataDirectory(*pConnection, true);
      s_pConnection.store(pConnection, std::memory_order_release);
    }
  }
  return pConnection;
}

std::unique_ptr<Sqlite3DO::CSQLite3Connection> OpenReadConnection() {
  Sqlite3DO::CSQLite3Connection* pShared = GetDBConnection();
  std::string strPath;
  {
    std::lock_guard<std::mutex> lock(s_mutexConnection);
    if (!pShared->IsOpen()) {
      return nullptr;
    }
    strPath = s_strOpenPath;
  }
  auto upConnection = std::make_unique<Sqlite3DO::CSQLite3Connection>();
  try {
    upConnection->Open(strPath);
    upConnection->Exec(kReadConnectionSettings);
  } catch (const Sqlite3DO::CSQlite3Error&) {
    return nullptr;
  }
  return upConnection->IsOpen() ? std::move(upConnection) : nullptr;
}

bool ReopenDBConnection(bool bWriteAheadLog) {
  DropWaitingWrites();
  std::lock_guard<std::mutex> lock(s_mutexConnection);
  // Made here when there is none yet, not opened the way GetDBConnection opens it.
  Sqlite3DO::CSQLite3Connection* pConnection = s_pConnection.load(std::memory_order_acquire);
  if (pConnection == nullptr) {
    pConnection = new Sqlite3DO::CSQLite3Connection();
    s_pConnection.store(pConnection, std::memory_order_release);
  }
  pConnection->Close();
  OpenAtDataDirectory(*pConnection, bWriteAheadLog);
  return pConnection->IsOpen();
}

void UseWriteAheadLog() {
  Sqlite3DO::CSQLite3Connection* pConnection = GetDBConnection();
  std::lock_guard<std::mutex> lock(s_mutexConnection);
  if (!pConnection->IsOpen()) {
    return;
  }
  try {
    pConnection->Exec(kWriteAheadLog);
  } catch (const Sqlite3DO::CSQlite3Error&) {
    // A full disk or another program's lock: the rollback journal serves, slower.
  }
}

void CloseDBConnection() {
  Sqlite3DO::CSQLite3Connection* pConnection = GetDBConnection();
  DropWaitingWrites();
  std::lock_guard<std::mutex> lock(s_mutexConnection);
  pConnection->Close();
}

void LeaveDBAtRest() {
  std::lock_guard<std::mutex> lock(s_mutexConnection);
  // Never opens one: a stop at the program's exit may come after the connection is gone.
  Sqlite3DO::CSQLite3Connection* pConnection = s_pConnection.load(std::memory_order_acquire);
  if (pConnection == nullptr || !pConnection->IsOpen()) {
    return;
  }
  try {
    // No wait: another connection still open keeps WAL, as it is.
    pConnection->Exec("PRAGMA busy_timeout=0; PRAGMA journal_mode=DELETE;");
    pConnection->Exec("PRAGMA busy_timeout=" + std::to_string(SharedConnectionBusyTimeoutMs()));
  } catch (const Sqlite3DO::CSQlite3Error&) {
    // Left in WAL: the next program opens it as before.
  }
}

}  // namespace TranscoderDevicePlugin
