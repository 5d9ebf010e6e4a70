/*
 * Reads and writes rows of the DeviceEvent table through the shared statement helpers, one
 * device's events at a time. Every value is bound to a parameter. Insert and GetMaxID share
 * kMaxID, so IDs of rows still waiting to be written count toward the largest ID on the bounded
 * thread.
 */
#include "DeviceEventSession.h"

#include "SessionSQL.h"

namespace TranscoderDevicePlugin {

namespace {

// The three trigger columns that DeviceEventInfo does not carry are always inserted as 0.
const char kInsert[] =
    "INSERT INTO DeviceEvent (ID, DeviceID, EventType, TriggerAlarmSound, TriggerSendEmail, "
    "AlarmSoundID, TriggerEMap, TriggerVideo, TriggerTVWall) VALUES (?, ?, ?, ?, ?, ?, 0, "
    "0, 0) ";
const char kQuery[] = "SELECT * FROM DeviceEvent WHERE DeviceID = ? ORDER BY EventType ASC";
const char kMaxID[] = "SELECT MAX(ID) FROM DeviceEvent ";
const char kDelete[] = "DELETE FROM DeviceEvent WHERE ID = ? ";
const char kUpdate[] =
    "UPDATE DeviceEvent SET EventType = ?, TriggerAlarmSound = ?, TriggerSendEmail = ?, "
    "AlarmSoundID = ? WHERE ID = ?";

}  // namespace

bool DeviceEventSession::Insert(const std::vector<DeviceEventInfo>& vecInfo) {
  bool bAllRan = true;
  for (const DeviceEventInfo& struInfo : vecInfo) {
    // The &= keeps the loop going after a failed row, so later rows are still tried and the answer
    // is false if any one of them failed.
    bAllRan &= ExecCachedSQL(kInsert, {struInfo.ID, struInfo.DeviceID, struInfo.EventType,
                                       struInfo.TriggerAlarmSound ? 1 : 0,
                                       struInfo.TriggerSendEmail ? 1 : 0, struInfo.AlarmSoundID});
    NoteRowID(kMaxID, struInfo.ID);
  }
  return bAllRan;
}

bool DeviceEventSession::Query(std::vector<DeviceEventInfo>& vecOut, int iDeviceID) {
  // Column indices follow the table's column order under SELECT *; a stored flag reads as true for
  // any nonzero value.
  return QueryRowsByID(kQuery, iDeviceID, [&vecOut](const Sqlite3DO::CSQLite3Recordset& rs) {
    DeviceEventInfo struInfo;
    struInfo.ID = rs.GetInt(0);
    struInfo.DeviceID = rs.GetInt(1);
    struInfo.EventType = rs.GetInt(2);
    struInfo.TriggerAlarmSound = rs.GetInt(3) != 0;
    struInfo.TriggerSendEmail = rs.GetInt(4) != 0;
    struInfo.AlarmSoundID = rs.GetInt(5);
    vecOut.push_back(struInfo);
  });
}

int DeviceEventSession::GetMaxID() { return QueryMaxRowID(kMaxID); }

bool DeviceEventSession::Delete(int iID) { return ExecSQL(kDelete, {iID}); }

bool DeviceEventSession::Update(const DeviceEventInfo& struInfo) {
  // The row is found by its ID, which is bound last for the WHERE; DeviceID is never changed here.
  return ExecSQL(kUpdate, {struInfo.EventType, struInfo.TriggerAlarmSound ? 1 : 0,
                           struInfo.TriggerSendEmail ? 1 : 0, struInfo.AlarmSoundID, struInfo.ID});
}

}  // namespace TranscoderDevicePlugin
