/*
 * Maps the TranscoderStreamIDInfo table to StreamIDInfo records through the shared session
 * helpers. Reads select rows by device ID through QueryRowsByID, per-row writes go through
 * ExecCachedSQL, and bulk deletes go through ExecSQL. Insert also notes each new row's ID under
 * the table's MAX(ID) text, and GetMaxID passes that same text to QueryMaxRowID, so IDs stay
 * unique while writes wait.
 */
#include "TranscoderStreamIDInfoSession.h"

#include "RecordText.h"
#include "SessionSQL.h"

namespace TranscoderDevicePlugin {

namespace {

// Query and QueryEach read columns by position 0 to 5, so this SELECT * depends on the table
// keeping the order ID, device, camera, index, name, stream ID.
const char kQuery[] = "SELECT * FROM TranscoderStreamIDInfo WHERE TranscoderDeviceID = ?";
// The statements written once per row are compiled once and bound per row (ExecCachedSQL).
const char kInsert[] =
    "INSERT INTO TranscoderStreamIDInfo (ID, TranscoderDeviceID, CameraID, StreamIDIndex, "
    "StreamIDName, StreamID) VALUES (?, ?, ?, ?, ?, ?) ";
const char kUpdateName[] = "UPDATE TranscoderStreamIDInfo SET StreamIDName = ? WHERE ID = ?";
const char kDelete[] = "DELETE FROM TranscoderStreamIDInfo WHERE ID = ? ";
const char kDeleteByCameraID[] = "DELETE FROM TranscoderStreamIDInfo WHERE CameraID = ? ";
const char kDeleteByDeviceID[] = "DELETE FROM TranscoderStreamIDInfo WHERE TranscoderDeviceID = ? ";
// This text is also the key under which Insert notes its ID, so it must stay identical to the text
// GetMaxID passes.
const char kMaxID[] = "SELECT MAX(ID) FROM TranscoderStreamIDInfo ";

}  // namespace

// Rows are appended without clearing vecOut, so any rows already in it are kept.
bool TranscoderStreamIDInfoSession::Query(std::vector<StreamIDInfo>& vecOut, int iDeviceID) {
  return QueryRowsByID(kQuery, iDeviceID, [&vecOut](const Sqlite3DO::CSQLite3Recordset& rs) {
    StreamIDInfo struInfo;
    struInfo.ID = rs.GetInt(0);
    struInfo.TranscoderDeviceID = rs.GetInt(1);
    struInfo.CameraID = rs.GetInt(2);
    struInfo.StreamIDIndex = rs.GetInt(3);
    CopyText(struInfo.StreamIDName, rs.GetString(4));
    CopyTextFillingField(struInfo.StreamID, rs.GetString(5));
    vecOut.push_back(struInfo);
  });
}

bool TranscoderStreamIDInfoSession::QueryEach(
    int iDeviceID,
    const std::function<void(int32_t, int32_t, int32_t, std::string&&, std::string&&)>& fnRow,
    Sqlite3DO::CSQLite3Connection* pConnection) {
  const auto fnEach = [&fnRow](const Sqlite3DO::CSQLite3Recordset& rs) {
    // Column 1 (the device ID) is skipped, because the caller already passed it; the two strings
    // are temporaries and are moved into fnRow.
    fnRow(rs.GetInt(0), rs.GetInt(2), rs.GetInt(3), rs.GetString(4), rs.GetString(5));
  };
  return pConnection != nullptr ? QueryRowsByIDOn(*pConnection, kQuery, iDeviceID, fnEach)
                                : QueryRowsByID(kQuery, iDeviceID, fnEach);
}

// Returns whether the insert ran, but the ID is noted in either case.
bool TranscoderStreamIDInfoSession::Insert(const StreamIDInfo& struInfo) {
  const bool bRan = ExecCachedSQL(kInsert, {Sqlite3DO::CSQLite3Value(struInfo.ID),
                                            Sqlite3DO::CSQLite3Value(struInfo.TranscoderDeviceID),
                                            Sqlite3DO::CSQLite3Value(struInfo.CameraID),
                                            Sqlite3DO::CSQLite3Value(struInfo.StreamIDIndex),
                                            Sqlite3DO::CSQLite3Value(TextOf(struInfo.StreamIDName)),
                                            Sqlite3DO::CSQLite3Value(TextOf(struInfo.StreamID))});
  NoteRowID(kMaxID, struInfo.ID);  // after: the write may be the one that begins to wait
  return bRan;
}

bool TranscoderStreamIDInfoSession::UpdateStreamIDName(const std::string& strName, int iID) {
  return ExecCachedSQL(kUpdateName,
                       {Sqlite3DO::CSQLite3Value(strName), Sqlite3DO::CSQLite3Value(iID)});
}

bool TranscoderStreamIDInfoSession::Delete(int iID) {
  return ExecCachedSQL(kDelete, {Sqlite3DO::CSQLite3Value(iID)});
}

// Bulk deletes run once per call, so they use ExecSQL instead of a cached statement.
bool TranscoderStreamIDInfoSession::DeleteByCameraID(int iCameraID) {
  return ExecSQL(kDeleteByCameraID, {iCameraID});
}

bool TranscoderStreamIDInfoSession::DeleteByDeviceID(int iDeviceID) {
  return ExecSQL(kDeleteByDeviceID, {iDeviceID});
}

// Passes kMaxID so that QueryMaxRowID can also count IDs noted by Insert while writes wait.
int TranscoderStreamIDInfoSession::GetMaxID() { return QueryMaxRowID(kMaxID); }

}  // namespace TranscoderDevicePlugin
