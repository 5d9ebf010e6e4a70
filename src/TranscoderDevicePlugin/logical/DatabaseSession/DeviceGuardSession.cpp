/*
 * Stores and reads the AutoGuard flag kept per device in the DeviceGuard table, as 1 or 0.
 */
#include "DeviceGuardSession.h"

#include "SessionSQL.h"

namespace TranscoderDevicePlugin {

namespace {

const char kInsert[] = "INSERT INTO DeviceGuard (DeviceID, AutoGuard) VALUES (?, ?) ";
const char kQuery[] = "SELECT * FROM DeviceGuard WHERE DeviceID = ?";
const char kUpdate[] = "UPDATE DeviceGuard SET AutoGuard = ? WHERE DeviceID = ?";

}  // namespace

bool DeviceGuardSession::Insert(bool bAutoGuard, int iDeviceID) {
  // Parameters go in column order, device ID first, though the method takes the flag first.
  return ExecSQL(kInsert, {iDeviceID, bAutoGuard ? 1 : 0});
}

bool DeviceGuardSession::Query(bool& bAutoGuard, int iDeviceID) {
  bool bFound = false;
  bool bStored = false;
  QueryRowsByID(kQuery, iDeviceID, [&](const Sqlite3DO::CSQLite3Recordset& rs) {
    // Only the first row counts if a device has several; a read that fails before any row answers
    // false, as no row does.
    if (!bFound) {
      bStored = rs.GetInt(1) != 0;
      bFound = true;
    }
  });
  if (bFound) {
    bAutoGuard = bStored;
  }
  return bFound;
}

bool DeviceGuardSession::Update(bool bAutoGuard, int iDeviceID) {
  return ExecSQL(kUpdate, {bAutoGuard ? 1 : 0, iDeviceID});
}

}  // namespace TranscoderDevicePlugin
