/*
 * Deletes a device or an alarm input together with the rows that refer to it, and sweeps away rows
 * whose owner is gone. The device delete and the orphan sweep each run inside one
 * CSessionTransaction and return before Commit on the first failure. The alarm input delete runs
 * its statements with no transaction of its own. In each list, the order of the statements decides
 * which rows the later statements can still find.
 */
#include "DependentRows.h"

#include <vector>

#include "SessionSQL.h"

namespace TranscoderDevicePlugin {

namespace {

// Children before parents: each statement finds its rows through the next one's table.
const char* const kDeleteDevice[] = {
    "DELETE FROM AlarmInputEventTriggerCamera WHERE AlarmInputEventID IN (SELECT ID FROM "
    "AlarmInputEvent WHERE AlarmInputID IN (SELECT ID FROM AlarmInput WHERE TranscoderDeviceID "
    "= ?)) ",
    "DELETE FROM AlarmInputEvent WHERE AlarmInputID IN (SELECT ID FROM AlarmInput WHERE "
    "TranscoderDeviceID = ?) ",
    "DELETE FROM AlarmInput WHERE TranscoderDeviceID = ? ",
    "DELETE FROM TranscoderStreamIDInfo WHERE TranscoderDeviceID = ? ",
    "DELETE FROM DeviceEvent WHERE DeviceID = ? ",
    "DELETE FROM DeviceGuard WHERE DeviceID = ? ",
    "DELETE FROM TranscoderDevice WHERE ID = ? ",
};

// The same child-first order as for a device, from trigger cameras up to the alarm input row; each
// statement binds the one alarm input ID.
const char* const kDeleteAlarmInput[] = {
    "DELETE FROM AlarmInputEventTriggerCamera WHERE AlarmInputEventID IN (SELECT ID FROM "
    "AlarmInputEvent WHERE AlarmInputID = ?) ",
    "DELETE FROM AlarmInputEvent WHERE AlarmInputID = ? ",
    "DELETE FROM AlarmInput WHERE ID = ? ",
};

// The stream-ID table holds thousands of rows per device: its orphans are found through the
// distinct device IDs of its device index, one index seek each, not by a visit of every row.
constexpr char kOrphanStreamIDDevices[] =
    "WITH RECURSIVE Owner(ID) AS (SELECT MIN(TranscoderDeviceID) FROM TranscoderStreamIDInfo "
    "UNION ALL SELECT (SELECT MIN(TranscoderDeviceID) FROM TranscoderStreamIDInfo WHERE "
    "TranscoderDeviceID > Owner.ID) FROM Owner WHERE Owner.ID IS NOT NULL) "
    "SELECT ID FROM Owner WHERE ID IS NOT NULL AND ID NOT IN (SELECT ID FROM TranscoderDevice)";
// Run once for each orphan device ID found by the query above, so that each delete seeks through
// the device index.
constexpr char kDeleteStreamIDsOfDevice[] =
    "DELETE FROM TranscoderStreamIDInfo WHERE TranscoderDeviceID = ? ";

// Parents before children: rows orphaned by the first statements are found by the later.
const char* const kDeleteOrphans[] = {
    "DELETE FROM AlarmInput WHERE TranscoderDeviceID NOT IN (SELECT ID FROM TranscoderDevice) ",
    "DELETE FROM AlarmInputEvent WHERE AlarmInputID NOT IN (SELECT ID FROM AlarmInput) ",
    "DELETE FROM AlarmInputEventTriggerCamera WHERE AlarmInputEventID NOT IN (SELECT ID FROM "
    "AlarmInputEvent) ",
    "DELETE FROM DeviceEvent WHERE DeviceID NOT IN (SELECT ID FROM TranscoderDevice) ",
    "DELETE FROM DeviceGuard WHERE DeviceID NOT IN (SELECT ID FROM TranscoderDevice) ",
};

}  // namespace

// Returns false when no transaction can begin; otherwise every statement binds the same device ID
// and the answer is that of Commit.
bool DeleteDeviceWithDependentRows(int iDeviceID) {
  CSessionTransaction transaction;
  if (!transaction.IsActive()) {
    return false;
  }
  for (const char* pszSQL : kDeleteDevice) {
    if (!ExecSQL(pszSQL, {iDeviceID})) {
      return false;  // rolled back
    }
  }
  return transaction.Commit();
}

// Stops at the first failed statement; the deletes of the statements before it have already run.
bool DeleteAlarmInputWithDependentRows(int iAlarmInputID) {
  for (const char* pszSQL : kDeleteAlarmInput) {
    if (!ExecSQL(pszSQL, {iAlarmInputID})) {
      return false;
    }
  }
  return true;
}

// Returns the number of rows deleted, or -1 when the transaction cannot begin, a statement fails
// or Commit fails. Example: device 7 is gone but left 3000 stream IDs and 2 alarm inputs, each
// with one event and one trigger camera; that gives 3000 + 2 + 2 + 2 = 3006.
int DeleteOrphanRows() {
  CSessionTransaction transaction;
  if (!transaction.IsActive()) {
    return -1;
  }
  std::vector<int> vecOrphanOwners;
  // The owner IDs are collected first and deleted afterwards, so no delete runs while this query's
  // rows are still being read.
  if (!QueryRows(kOrphanStreamIDDevices, [&](const Sqlite3DO::CSQLite3Recordset& rs) {
        vecOrphanOwners.push_back(rs.GetInt(0));
      })) {
    return -1;
  }
  int nDeleted = 0;
  for (int iDeviceID : vecOrphanOwners) {
    if (!ExecSQL(kDeleteStreamIDsOfDevice, {iDeviceID})) {
      return -1;
    }
    // Read right after each delete, so each statement's own count is added.
    nDeleted += ChangedRows();
  }
  // Parents come first here: the AlarmInput rows removed by the first statement leave their events
  // without an owner, so the second statement finds them.
  for (const char* pszSQL : kDeleteOrphans) {
    if (!ExecSQL(pszSQL)) {
      return -1;
    }
    nDeleted += ChangedRows();
  }
  return transaction.Commit() ? nDeleted : -1;
}

}  // namespace TranscoderDevicePlugin
