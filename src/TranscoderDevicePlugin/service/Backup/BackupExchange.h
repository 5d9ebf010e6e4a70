#pragma once
// The device side of a backup and of a restore. Each Exchange... function talks to the
// device and blocks until it answered: call it in a worker. It touches no entity; the
// entities of a restore follow on the GUI thread (RestoreApply.h).
//
// A backup reads every stream ID the device holds; a stream ID that could not be read fails
// the whole backup (a backup with holes would restore as losses).
// A restore first plans (reads the device's list and the records of the stream IDs it
// already has, checks every value against the device's capability), then writes, in
// batches of stream IDs: the batch's sources (which create missing stream IDs), then its
// parameters. Stream IDs
// that the backup does not hold are never touched, and none is ever deleted: a stream
// without a source in the backup gets its parameters only. After a write whose answer was
// lost the device is read again, and a stream ID the restore created without its parameters
// is removed again.

#include <QString>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BackupFile.h"
#include "BackupRecords.h"
#include "logical/DeviceLoginRecords.h"
#include "service/StreamIDExchange.h"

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

// kSkip: the backup holds no source for the stream ID and the device does not have it. Only
// a source creates a stream ID, and writing the empty one would delete it: nothing is written.
enum class RestoreAction { kCreate, kChange, kKeep, kSkip };

// What the device holds of a written stream ID at the end.
enum class RestoreEnd {
  kAsPlanned,   // the backup's records (or, kKeep and kSkip, nothing was to be written)
  kRefused,     // none of it: the device refused, or the created stream ID was removed again
  kIncomplete,  // part of it (the device held it so afterwards and it could not be undone)
  kUnknown,     // its answer was lost and it could not be read again
  kCancelled,   // not written: the writes were cancelled before its batch
};

struct RestoreExchange : ExchangeOutcome {
  DeviceBackup backup;  // in: credentials filled where the file left them out
  // In: how to log in to read the device again when a write's answer was lost.
  TranscoderDeviceLoginInfo struLogin;
  // Planning (ExchangeRestorePlan): one action per stream of the backup, or an error.
  std::vector<RestoreAction> vecAction;
  BackupError struInvalid;  // a value outside the device's capability (field named)
  bool bValid = false;
  // Stream IDs on the device whose records could not be read: nothing may be written, as a
  // restore keeps fields of them (credentials) and tells changes from equals by them.
  std::vector<std::string> vecUnread;
  std::vector<int32_t> vecUnreadStatus;
  // Writing (ExchangeRestoreWrite): per stream, 0 or the device's error of the failed step
  // (kKeep and kSkip streams are not written and stay 0), and what the device holds at the end.
  std::vector<int32_t> vecStatus;
  std::vector<RestoreEnd> vecEnd;
  // In, optional: called on the writing thread after each batch of stream IDs with how many
  // of those to write are written (both records sent) and of how many.
  std::function<void(size_t nDone, size_t nTotal)> fnWritten;
  // In, optional: asked on the writing thread before each batch; true stops the writes there
  // (the batches sent are completed, the stream IDs after them end kCancelled).
  std::function<bool()> fnCancelled;
};

void ExchangeBackup(int32_t lUserID, BackupExchange& exchange);
void ExchangeRestorePlan(int32_t lUserID, RestoreExchange& exchange);
void ExchangeRestoreWrite(int32_t lUserID, RestoreExchange& exchange);

}  // namespace TranscoderDevicePlugin
