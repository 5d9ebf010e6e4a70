/*
 * Static helpers for the AlarmInput table, which read rows by device and write one statement at a
 * time. Query maps columns by position into AlarmInputInfo and cuts the name to fit through
 * CopyText. Insert passes the name through TextOf, then records the ID with the MAX(ID) query.
 * Update rewrites every column except the device, and UpdateName rewrites only the name.
 */
#include "AlarmInputSession.h"

#include "RecordText.h"
#include "SessionSQL.h"

namespace TranscoderDevicePlugin {

namespace {

const char kInsert[] =
    "INSERT INTO AlarmInput (ID, TranscoderDeviceID, Name, AlarmInputType, AlarmInputNo, "
    "RelatedChanNo) VALUES (?, ?, ?, ?, ?, ?) ";
const char kQuery[] = "SELECT * FROM AlarmInput WHERE TranscoderDeviceID = ?";
const char kMaxID[] = "SELECT MAX(ID) FROM AlarmInput ";
const char kDelete[] = "DELETE FROM AlarmInput WHERE ID = ? ";
// Removes only AlarmInput rows; their events and trigger cameras stay, unlike
// DeleteAlarmInputWithDependentRows.
const char kDeleteByDeviceID[] = "DELETE FROM AlarmInput WHERE TranscoderDeviceID = ? ";
const char kUpdate[] =
    "UPDATE AlarmInput SET Name = ?, AlarmInputType = ?, AlarmInputNo = ?, RelatedChanNo = ? "
    "WHERE ID = ?";
const char kUpdateName[] = "UPDATE AlarmInput SET Name = ? WHERE ID = ?";

}  // namespace

bool AlarmInputSession::Insert(const AlarmInputInfo& struInfo) {
  const bool bRan = ExecCachedSQL(
      kInsert, {struInfo.ID, struInfo.TranscoderDeviceID, TextOf(struInfo.Name),
                struInfo.AlarmInputType, struInfo.AlarmInputNo, struInfo.RelatedChanNo});
  NoteRowID(kMaxID, struInfo.ID);  // after: the write may be the one that begins to wait
  return bRan;
}

bool AlarmInputSession::Query(std::vector<AlarmInputInfo>& vecOut, int iDeviceID) {
  return QueryRowsByID(kQuery, iDeviceID, [&vecOut](const Sqlite3DO::CSQLite3Recordset& rs) {
    AlarmInputInfo struInfo;
    struInfo.ID = rs.GetInt(0);
    struInfo.TranscoderDeviceID = rs.GetInt(1);
    // The name goes through CopyText, so a stored name longer than the buffer is cut when read.
    CopyText(struInfo.Name, rs.GetString(2));
    struInfo.AlarmInputType = rs.GetInt(3);
    struInfo.AlarmInputNo = rs.GetInt(4);
    struInfo.RelatedChanNo = rs.GetInt(5);
    vecOut.push_back(struInfo);
  });
}

int AlarmInputSession::GetMaxID() { return QueryMaxRowID(kMaxID); }

bool AlarmInputSession::Delete(int iID) { return ExecSQL(kDelete, {iID}); }

bool AlarmInputSession::DeleteByDeviceID(int iDeviceID) {
  return ExecSQL(kDeleteByDeviceID, {iDeviceID});
}

// Takes loose values instead of an AlarmInputInfo, in the order of kUpdate's placeholders with the
// row ID last.
bool AlarmInputSession::Update(const std::string& strName, int iType, int iNo, int iRelatedChanNo,
                               int iID) {
  return ExecSQL(kUpdate, {strName, iType, iNo, iRelatedChanNo, iID});
}

bool AlarmInputSession::UpdateName(const std::string& strName, int iID) {
  return ExecSQL(kUpdateName, {strName, iID});
}

}  // namespace TranscoderDevicePlugin
