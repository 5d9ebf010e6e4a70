#pragma once
// The device side of a backup and of a restore. Each Exchange... function talks to the
// device and blocks until it answered: call it in a worker. It touches no entity; the
// entities of a restore follow on the GUI thread (RestoreApply.h).
//
// A backup reads every stream ID the device holds; a stream ID that could not be read fails
// the whole backup (a backup with holes would restore as losses).
// A restore first plans (reads the device's list and the records of the stream IDs it
// already has, checks every value against the device's capability), then writes, in
// batches: the sources (which create missing stream IDs), then the parameters. Stream IDs
// that the backup does not hold are never touched.

#include <QString>
#include <map>
#include <string>
#include <vector>

#include "BackupFile.h"
#include "BackupRecords.h"
#include "TranscoderConfig/StreamIDExchange.h"

namespace TranscoderDevicePlugin {

// The plug-in's side of a stream ID, by stream ID, prepared on the GUI thread.
struct StreamEntityInfo {
  std::string strName;
  int32_t iCameraID = -1;
  int32_t iIndex = 1;
};

struct BackupExchange : ExchangeOutcome {
  std::map<std::string, StreamEntityInfo> mapEntities;  // in
  DeviceBackup backup;                                  // out: streams in the device's order
  std::vector<std::string> vecUnread;                   // out: stream IDs the device refused
  std::vector<int32_t> vecUnreadStatus;
};

enum class RestoreAction { kCreate, kChange, kKeep };

struct RestoreExchange : ExchangeOutcome {
  DeviceBackup backup;  // in: credentials filled where the file left them out
  // Planning (ExchangeRestorePlan): one action per stream of the backup, or an error.
  std::vector<RestoreAction> vecAction;
  BackupError struInvalid;  // a value outside the device's capability (field named)
  bool bValid = false;
  // Writing (ExchangeRestoreWrite): per stream, 0 or the device's error of the failed step
  // (kKeep streams are not written and stay 0).
  std::vector<int32_t> vecStatus;
};

void ExchangeBackup(int32_t lUserID, BackupExchange& exchange);
void ExchangeRestorePlan(int32_t lUserID, RestoreExchange& exchange);
void ExchangeRestoreWrite(int32_t lUserID, RestoreExchange& exchange);

}  // namespace TranscoderDevicePlugin
