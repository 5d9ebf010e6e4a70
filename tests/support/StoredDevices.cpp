/*
 * Inserts device rows directly into the TranscoderDevice table of an existing database file, with
 * user name and password first encoded by Corelib::Encrypt::Base64AndAESEncode. StoreDeviceRows
 * prepares one INSERT, runs it for each device inside a single transaction through BindAndStep,
 * and then checkpoints the write-ahead log.
 */
#include "StoredDevices.h"

#include <Corelib/Encrypt.h>
#include <sqlite3.h>

namespace testsupport {
namespace {

// Both values are encoded before anything is bound, so a failed encoding leaves the statement
// untouched. SQLITE_TRANSIENT makes SQLite copy each text, as the local strings end with this
// function.
bool BindAndStep(sqlite3_stmt* pInsert, const SStoredDevice& struDevice) {
  std::string strUser;
  std::string strPassword;
  if (!Corelib::Encrypt::Base64AndAESEncode(strUser, struDevice.strUser) ||
      !Corelib::Encrypt::Base64AndAESEncode(strPassword, struDevice.strPassword)) {
    return false;
  }
  sqlite3_bind_int(pInsert, 1, struDevice.iID);
  sqlite3_bind_text(pInsert, 2, struDevice.strName.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(pInsert, 3, struDevice.strAddress.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_int(pInsert, 4, struDevice.iPort);
  sqlite3_bind_text(pInsert, 5, strUser.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(pInsert, 6, strPassword.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(pInsert, 7, struDevice.strSerial.c_str(), -1, SQLITE_TRANSIENT);
  // The reset lets the same statement run again for the next device; each parameter is bound again
  // there.
  const bool bDone = sqlite3_step(pInsert) == SQLITE_DONE;
  sqlite3_reset(pInsert);
  return bDone;
}

}  // namespace

bool StoreDeviceRows(const std::string& strDatabase, const std::vector<SStoredDevice>& vecDevices) {
  sqlite3* pDb = nullptr;
  if (sqlite3_open(strDatabase.c_str(), &pDb) != SQLITE_OK) {
    sqlite3_close(pDb);
    return false;
  }
  sqlite3_busy_timeout(pDb, 5000);
  sqlite3_stmt* pInsert = nullptr;
  // bOk chains every step, so one failure skips all later steps up to finalize and close.
  bool bOk = sqlite3_prepare_v2(pDb,
                                "INSERT INTO TranscoderDevice (ID, Name, LoginMode, LoginAddress, "
                                "LoginPort, UserName, UserPwd, LoginServerID, SN) "
                                "VALUES (?, ?, 0, ?, ?, ?, ?, '', ?)",
                                -1, &pInsert, nullptr) == SQLITE_OK;
  bOk = bOk && sqlite3_exec(pDb, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
  // Stops at the first row that fails; COMMIT is then skipped, and closing the connection with the
  // transaction open rolls it back, so no row of the call is stored.
  for (size_t i = 0; bOk && i < vecDevices.size(); ++i) {
    bOk = BindAndStep(pInsert, vecDevices[i]);
  }
  bOk = bOk && sqlite3_exec(pDb, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  // Finalized before the checkpoint and close, as sqlite3_close refuses to close while a statement
  // is still open.
  sqlite3_finalize(pInsert);
  bOk = bOk && sqlite3_wal_checkpoint_v2(pDb, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                         nullptr) == SQLITE_OK;
  sqlite3_close(pDb);
  return bOk;
}

}  // namespace testsupport
