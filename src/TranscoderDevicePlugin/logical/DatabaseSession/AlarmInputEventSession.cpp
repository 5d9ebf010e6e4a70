/*
 * Static helpers that read and write the AlarmInputEvent table through the shared SQL helpers of
 * SessionSQL.h. Both queries turn each row into an AlarmInputEventInfo through EventRowOf, which
 * maps the nine columns by position. Writes store each flag as 0 or 1. Insert uses the
 * cached-statement path and passes each row's ID to NoteRowID with the MAX(ID) query, while Update
 * and Delete run a single statement each.
 */
#include "AlarmInputEventSession.h"

#include "SessionSQL.h"

namespace TranscoderDevicePlugin {

namespace {

const char kInsert[] =
    "INSERT INTO AlarmInputEvent (ID, AlarmInputID, EventType, TriggerAlarmSound, "
    "TriggerSendEmail, TriggerEMap, TriggerVideo, TriggerTVWall, AlarmSoundID) VALUES (?, ?, ?, ?, "
    "?, ?, ?, ?, ?) ";
const char kQuery[] = "SELECT * FROM AlarmInputEvent WHERE AlarmInputID = ? ORDER BY EventType ASC";
// Only e.* is selected, so the column positions stay those of AlarmInputEvent despite the join and
// EventRowOf can read these rows too.
const char kQueryByDevice[] =
    "SELECT e.* FROM AlarmInputEvent e JOIN AlarmInput a ON e.AlarmInputID = a.ID "
    "WHERE a.TranscoderDeviceID = ? ORDER BY e.AlarmInputID ASC, e.EventType ASC";
const char kMaxID[] = "SELECT MAX(ID) FROM AlarmInputEvent ";
const char kDelete[] = "DELETE FROM AlarmInputEvent WHERE ID = ? ";
const char kUpdate[] =
    "UPDATE AlarmInputEvent SET EventType = ?, TriggerAlarmSound = ?, TriggerSendEmail = ?, "
    "TriggerEMap = ?, TriggerVideo = ?, TriggerTVWall = ?, AlarmSoundID = ? WHERE ID = ?";

// Reads by column position, so the table's column order must be ID, AlarmInputID, EventType, the
// five flags, then AlarmSoundID. Any nonzero flag value reads as true.
AlarmInputEventInfo EventRowOf(const Sqlite3DO::CSQLite3Recordset& rs) {
  AlarmInputEventInfo struInfo;
  struInfo.ID = rs.GetInt(0);
  struInfo.AlarmInputID = rs.GetInt(1);
  struInfo.EventType = rs.GetInt(2);
  struInfo.TriggerAlarmSound = rs.GetInt(3) != 0;
  struInfo.TriggerSendEmail = rs.GetInt(4) != 0;
  struInfo.TriggerEMap = rs.GetInt(5) != 0;
  struInfo.TriggerVideo = rs.GetInt(6) != 0;
  struInfo.TriggerTVWall = rs.GetInt(7) != 0;
  struInfo.AlarmSoundID = rs.GetInt(8);
  return struInfo;
}

}  // namespace

bool AlarmInputEventSession::Insert(const std::vector<AlarmInputEventInfo>& vecInfo) {
  bool bAllRan = true;
  for (const AlarmInputEventInfo& struInfo : vecInfo) {
    // The &= does not stop at a failed row: every later row is still tried, and the result is
    // false if any one of them failed.
    bAllRan &= ExecCachedSQL(
        kInsert,
        {struInfo.ID, struInfo.AlarmInputID, struInfo.EventType, struInfo.TriggerAlarmSound ? 1 : 0,
         struInfo.TriggerSendEmail ? 1 : 0, struInfo.TriggerEMap ? 1 : 0,
         struInfo.TriggerVideo ? 1 : 0, struInfo.TriggerTVWall ? 1 : 0, struInfo.AlarmSoundID});
    // Runs for every row, whether or not its insert ran.
    NoteRowID(kMaxID, struInfo.ID);
  }
  return bAllRan;
}

bool AlarmInputEventSession::Query(std::vector<AlarmInputEventInfo>& vecOut, int iAlarmInputID) {
  return QueryRowsByID(kQuery, iAlarmInputID, [&vecOut](const Sqlite3DO::CSQLite3Recordset& rs) {
    vecOut.push_back(EventRowOf(rs));
  });
}

bool AlarmInputEventSession::QueryByDevice(std::vector<AlarmInputEventInfo>& vecOut,
                                           int iDeviceID) {
  return QueryRowsByID(
      kQueryByDevice, iDeviceID,
      [&vecOut](const Sqlite3DO::CSQLite3Recordset& rs) { vecOut.push_back(EventRowOf(rs)); });
}

int AlarmInputEventSession::GetMaxID() { return QueryMaxRowID(kMaxID); }

bool AlarmInputEventSession::Delete(int iID) { return ExecSQL(kDelete, {iID}); }

bool AlarmInputEventSession::Update(const AlarmInputEventInfo& struInfo) {
  // The parameters follow kUpdate's placeholders, with the row ID last for the WHERE. AlarmInputID
  // is never changed by an update.
  return ExecSQL(kUpdate, {struInfo.EventType, struInfo.TriggerAlarmSound ? 1 : 0,
                           struInfo.TriggerSendEmail ? 1 : 0, struInfo.TriggerEMap ? 1 : 0,
                           struInfo.TriggerVideo ? 1 : 0, struInfo.TriggerTVWall ? 1 : 0,
                           struInfo.AlarmSoundID, struInfo.ID});
}

}  // namespace TranscoderDevicePlugin
