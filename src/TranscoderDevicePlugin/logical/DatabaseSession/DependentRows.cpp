#include "DatabaseSession/DependentRows.h"

#include "DatabaseSession/SessionSQL.h"

namespace TranscoderDevicePlugin {

namespace {

// Children before parents: each statement finds its rows through the next one's table.
const char* const kDeleteDevice[] = {
    "DELETE FROM AlarmInputEventTriggerCamera WHERE AlarmInputEventID IN (SELECT ID FROM "
    "AlarmInputEvent WHERE AlarmInputID IN (SELECT ID FROM AlarmInput WHERE TranscoderDeviceID "
    "= %d)) ",
    "DELETE FROM AlarmInputEvent WHERE AlarmInputID IN (SELECT ID FROM AlarmInput WHERE "
    "TranscoderDeviceID = %d) ",
    "DELETE FROM AlarmInput WHERE TranscoderDeviceID = %d ",
    "DELETE FROM TranscoderStreamIDInfo WHERE TranscoderDeviceID = %d ",
    "DELETE FROM DeviceEvent WHERE DeviceID = %d ",
    "DELETE FROM DeviceGuard WHERE DeviceID = %d ",
    "DELETE FROM TranscoderDevice WHERE ID = %d ",
};

const char* const kDeleteAlarmInput[] = {
    "DELETE FROM AlarmInputEventTriggerCamera WHERE AlarmInputEventID IN (SELECT ID FROM "
    "AlarmInputEvent WHERE AlarmInputID = %d) ",
    "DELETE FROM AlarmInputEvent WHERE AlarmInputID = %d ",
    "DELETE FROM AlarmInput WHERE ID = %d ",
};

// Parents before children: rows orphaned by the first statements are found by the later.
const char* const kDeleteOrphans[] = {
    "DELETE FROM TranscoderStreamIDInfo WHERE TranscoderDeviceID NOT IN (SELECT ID FROM "
    "TranscoderDevice) ",
    "DELETE FROM AlarmInput WHERE TranscoderDeviceID NOT IN (SELECT ID FROM TranscoderDevice) ",
    "DELETE FROM AlarmInputEvent WHERE AlarmInputID NOT IN (SELECT ID FROM AlarmInput) ",
    "DELETE FROM AlarmInputEventTriggerCamera WHERE AlarmInputEventID NOT IN (SELECT ID FROM "
    "AlarmInputEvent) ",
    "DELETE FROM DeviceEvent WHERE DeviceID NOT IN (SELECT ID FROM TranscoderDevice) ",
    "DELETE FROM DeviceGuard WHERE DeviceID NOT IN (SELECT ID FROM TranscoderDevice) ",
};

}  // namespace

bool DeleteDeviceWithDependentRows(int iDeviceID) {
  CSessionTransaction transaction;
  if (!transaction.IsActive()) {
    return false;
  }
  for (const char* pszFormat : kDeleteDevice) {
    if (!ExecSQL(FormatSQL(pszFormat, iDeviceID))) {
      return false;  // rolled back
    }
  }
  return transaction.Commit();
}

bool DeleteAlarmInputWithDependentRows(int iAlarmInputID) {
  for (const char* pszFormat : kDeleteAlarmInput) {
    if (!ExecSQL(FormatSQL(pszFormat, iAlarmInputID))) {
      return false;
    }
  }
  return true;
}

int DeleteOrphanRows() {
  CSessionTransaction transaction;
  if (!transaction.IsActive()) {
    return -1;
  }
  int nDeleted = 0;
  for (const char* pszSQL : kDeleteOrphans) {
    if (!ExecSQL(pszSQL)) {
      return -1;
    }
    nDeleted += ChangedRows();
  }
  return transaction.Commit() ? nDeleted : -1;
}

}  // namespace TranscoderDevicePlugin
