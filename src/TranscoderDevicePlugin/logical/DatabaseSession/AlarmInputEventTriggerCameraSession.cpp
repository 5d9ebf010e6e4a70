/*
 * Static helpers for the AlarmInputEventTriggerCamera table, whose rows pair an AlarmInputEventID
 * with a CameraID. Writes answer only whether the statement ran, not how many rows it changed.
 * Query answers whether a row was seen.
 */
#include "AlarmInputEventTriggerCameraSession.h"

#include "SessionSQL.h"

namespace TranscoderDevicePlugin {

namespace {

const char kInsert[] =
    "INSERT INTO AlarmInputEventTriggerCamera (AlarmInputEventID, CameraID) VALUES (?, ?) ";
const char kQuery[] = "SELECT * FROM AlarmInputEventTriggerCamera WHERE AlarmInputEventID = ?";
const char kUpdate[] =
    "UPDATE AlarmInputEventTriggerCamera SET CameraID = ? WHERE AlarmInputEventID = ? ";
const char kDeleteByEventID[] =
    "DELETE FROM AlarmInputEventTriggerCamera WHERE AlarmInputEventID = ? ";
const char kDeleteByCameraID[] = "DELETE FROM AlarmInputEventTriggerCamera WHERE CameraID = ? ";

}  // namespace

bool AlarmInputEventTriggerCameraSession::Insert(const TriggerCameraInfo& struInfo) {
  return ExecSQL(kInsert, {struInfo.AlarmInputEventID, struInfo.CameraID});
}

bool AlarmInputEventTriggerCameraSession::Query(TriggerCameraInfo& struOut,
                                                int iAlarmInputEventID) {
  bool bFound = false;
  // The answer depends on bFound alone, so a query that cannot run reads the same as an event with
  // no row.
  QueryRowsByID(kQuery, iAlarmInputEventID, [&](const Sqlite3DO::CSQLite3Recordset& rs) {
    if (bFound) {
      return;  // only the first row counts
    }
    // The row is built apart and copied whole, so |struOut| changes only once a full row has been
    // read.
    TriggerCameraInfo struRow;
    struRow.AlarmInputEventID = rs.GetInt(0);
    struRow.CameraID = rs.GetInt(1);
    struOut = struRow;
    bFound = true;
  });
  return bFound;
}

bool AlarmInputEventTriggerCameraSession::Update(const TriggerCameraInfo& struInfo) {
  // The WHERE matches on the event ID alone, so every row of that event gets the new camera.
  return ExecSQL(kUpdate, {struInfo.CameraID, struInfo.AlarmInputEventID});
}

bool AlarmInputEventTriggerCameraSession::DeleteByEventID(int iAlarmInputEventID) {
  return ExecSQL(kDeleteByEventID, {iAlarmInputEventID});
}

bool AlarmInputEventTriggerCameraSession::DeleteByCameraID(int iCameraID) {
  return ExecSQL(kDeleteByCameraID, {iCameraID});
}

}  // namespace TranscoderDevicePlugin
