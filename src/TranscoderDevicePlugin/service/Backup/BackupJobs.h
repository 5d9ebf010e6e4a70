#pragma once
// A backup and a restore as the frame and the command line run them. The Run... functions
// block (device and file work): call them in a worker, or where no window waits. Only
// ApplyRestore touches entities and runs on the GUI thread.
//
//   backup:  PrepareBackup (GUI) -> RunBackup (worker: device read, encode, file)
//   restore: RunRestorePlan (worker: file, decode, credentials, device read, capability)
//            -> preview -> RunRestoreWrite (worker: device writes) -> ApplyRestore (GUI)

#include <QString>
#include <string>
#include <vector>

#include "BackupEntities.h"
#include "BackupExchange.h"
#include "BackupFile.h"

namespace TranscoderDevicePlugin {

struct BackupJob {
  BackupJob() = default;
  BackupJob(const BackupJob&) = delete;
  BackupJob& operator=(const BackupJob&) = delete;
  BackupJob(BackupJob&&) = default;
  BackupJob& operator=(BackupJob&&) = default;
  ~BackupJob();  // overwrites the passphrase

  QString strFile;
  std::string strPassphrase;  // empty: credentials left out
  BackupExchange exchange;    // from PrepareBackup
  bool bOk = false;
  bool bDeviceFailed = false;  // the device, not the file, was why
  QString strError;            // when !bOk
};

struct RestoreJob {
  RestoreJob() = default;
  RestoreJob(const RestoreJob&) = delete;
  RestoreJob& operator=(const RestoreJob&) = delete;
  RestoreJob(RestoreJob&&) = default;
  RestoreJob& operator=(RestoreJob&&) = default;
  ~RestoreJob();  // overwrites the passphrase

  QString strFile;  // a backup file, or a version file (service/Versions/VersionNames.h)
  std::string strPassphrase;
  // Set for a version of the device's own: the version must be of this serial number.
  std::string strVersionSerial;
  RestoreExchange exchange;
  std::vector<std::string> vecWithoutCredentials;  // no camera to take them from
  bool bPlanned = false;                           // the preview may be shown
  bool bWritten = false;                           // the device calls ran
  bool bDeviceFailed = false;                      // the device, not the file, was why
  QString strError;  // when a step failed: the file's field, the capability or the device
  RestoreLogKind eLogKind = RestoreLogKind::kRestore;  // how ApplyRestore logs what it wrote
  // Stream IDs the restore created whose end was not known after the writes (they failed as
  // a whole, or the device restarted half way and did not answer for them), read back: on the
  // device, not stored by the client. ApplyRestore lists them among the device's stream IDs
  // to take over.
  std::vector<std::string> vecLeftOnDevice;
};

// "the device call failed: <the SDK's reason>", translated: a device exchange that failed as a
// whole.
QString DeviceCallFailure(const ExchangeOutcome& outcome);

// Worker: ReadBackup then WriteBackup; the two apart for a caller that decides on the records
// read whether to keep them. Each sets job.bOk; ReadBackup fails only by the device.
void RunBackup(int32_t lUserID, BackupJob& job);
void ReadBackup(int32_t lUserID, BackupJob& job);
void WriteBackup(BackupJob& job);
void RunRestorePlan(int32_t lUserID, RestoreJob& job);
void RunRestoreWrite(int32_t lUserID, RestoreJob& job);
// GUI thread, after RunRestoreWrite.
std::vector<RestoreResult> ApplyRestore(const TranscoderDeviceRef& srDevice, const RestoreJob& job);

// "created", "changed", "unchanged", "skipped: ...", or "refused: ", "incomplete: ",
// "unknown: " with the device's reason (translated).
QString OutcomeText(const RestoreResult& result);
// What to say of job.vecLeftOnDevice (empty when there are none): how many, and how to take
// them over.
QString LeftOnDeviceText(const RestoreJob& job);
// The same as one untranslated word for scripts: created, changed, unchanged, refused,
// incomplete, unknown, skipped.
const char* OutcomeWord(const RestoreResult& result);

}  // namespace TranscoderDevicePlugin
