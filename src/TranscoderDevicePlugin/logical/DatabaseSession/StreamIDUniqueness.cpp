/*
 * Finds duplicate (device, stream ID) rows in the stream-ID table, deletes chosen ones and then
 * makes the unique index. The duplicate list is ordered by device, stream ID and ID, so the rows
 * of one pair sit together and a caller can pick which IDs to drop before the index is made.
 */
#include "StreamIDUniqueness.h"

#include "SessionSQL.h"

namespace TranscoderDevicePlugin {

namespace {

constexpr char kIndexExists[] =
    "SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = "
    "'UX_TranscoderStreamIDInfo_DeviceStreamID'";
constexpr char kMakeIndex[] =
    "CREATE UNIQUE INDEX IF NOT EXISTS UX_TranscoderStreamIDInfo_DeviceStreamID ON "
    "TranscoderStreamIDInfo (TranscoderDeviceID, StreamID)";
constexpr char kDuplicateRows[] =
    "SELECT ID, TranscoderDeviceID, CameraID, StreamID FROM TranscoderStreamIDInfo WHERE "
    "(TranscoderDeviceID, StreamID) IN (SELECT TranscoderDeviceID, StreamID FROM "
    "TranscoderStreamIDInfo GROUP BY TranscoderDeviceID, StreamID HAVING COUNT(*) > 1) "
    "ORDER BY TranscoderDeviceID, StreamID, ID";
constexpr char kDeleteRow[] = "DELETE FROM TranscoderStreamIDInfo WHERE ID = ?";

}  // namespace

int HasUniqueStreamIDIndex() {
  // QueryMaxID reads the single COUNT(*) value here, and a negative result means the query failed;
  // for example, 1 maps to 1, 0 to 0 and -1 to -1.
  const int iCount = QueryMaxID(kIndexExists);
  return iCount < 0 ? -1 : (iCount > 0 ? 1 : 0);
}

bool QueryDuplicateStreamIDRows(std::vector<StreamIDRowRef>& vecOut) {
  vecOut.clear();
  // The lambda appends one StreamIDRowRef per row; the vector was cleared above, so after a failed
  // read it holds only the rows read before the failure.
  return QueryRows(kDuplicateRows, [&](const Sqlite3DO::CSQLite3Recordset& rs) {
    StreamIDRowRef struRow;
    struRow.iID = rs.GetInt(0);
    struRow.iDeviceID = rs.GetInt(1);
    struRow.iCameraID = rs.GetInt(2);
    struRow.strStreamID = rs.GetString(3);
    vecOut.push_back(struRow);
  });
}

bool DeleteRowsAndMakeUniqueStreamIDIndex(const std::vector<int>& vecDeleteIDs) {
  CSessionTransaction transaction;
  // If no transaction could be opened, nothing is deleted and the index is not tried.
  if (!transaction.IsActive()) {
    return false;
  }
  for (int iID : vecDeleteIDs) {
    if (!ExecCachedSQL(kDeleteRow, {Sqlite3DO::CSQLite3Value(iID)})) {
      return false;
    }
  }
  // The index is made after the deletes and before Commit, so a duplicate that is still present
  // makes the create fail and Commit is skipped.
  return ExecSQL(kMakeIndex) && transaction.Commit();
}

}  // namespace TranscoderDevicePlugin
