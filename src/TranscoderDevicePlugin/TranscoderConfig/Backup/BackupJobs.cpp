/*
 * Runs the device exchanges of a backup and a restore, and turns their outcomes into the texts the
 * user sees. A backup fetches from the device and writes nothing when the exchange failed or any
 * stream ID went unread; otherwise it encodes and saves. A restore takes two steps on the same
 * job. RunRestorePlan loads and decodes the file, fills credentials from cameras and asks the
 * device for a plan. RunRestoreWrite writes only when that plan succeeded, and ApplyRestore then
 * gives per-stream results, applied or only planned.
 */
#include "BackupJobs.h"

#include <Corelib/SecretMemory.h>
#include <PanelModel/PublicClientController.h>

#include <QCoreApplication>

namespace TranscoderDevicePlugin {
namespace {

class CJobTexts {
  Q_DECLARE_TR_FUNCTIONS(CBackupFile)

 public:
  // The text comes from the module and code of the exchange's error.
  static QString DeviceFailure(const ExchangeOutcome& outcome) {
    return tr("the device call failed: %1")
        .arg(PanelModel::CPublicClientController::Instance()->GetErrorInfoByCode(
            static_cast<int>(outcome.struError.dwModule),
            static_cast<int>(outcome.struError.dwCode)));
  }

  static QString Unread(const BackupExchange& exchange) {
    QStringList listIDs;
    // vecUnread and vecUnreadStatus are indexed together, so each ID is paired with its own
    // status, looked up under module 1.
    for (size_t i = 0; i < exchange.vecUnread.size(); ++i) {
      listIDs << QStringLiteral("%1 (%2)")
                     .arg(QString::fromStdString(exchange.vecUnread[i]))
                     .arg(PanelModel::CPublicClientController::Instance()->GetErrorInfoByCode(
                         1, exchange.vecUnreadStatus[i]));
    }
    // %n selects the plural form from the count of unread IDs, and %1 lists each ID with its
    // reason.
    return tr("the device did not answer for %n stream ID(s), no backup was written: %1", nullptr,
              static_cast<int>(exchange.vecUnread.size()))
        .arg(listIDs.join(QStringLiteral(", ")));
  }

  // kRefused leaves the switch, so a refusal is described with its error code under module 1.
  static QString Outcome(const RestoreResult& result) {
    switch (result.eOutcome) {
      case RestoreResult::kCreated:
        return tr("created");
      case RestoreResult::kChanged:
        return tr("changed");
      case RestoreResult::kUnchanged:
        return tr("unchanged");
      case RestoreResult::kRefused:
        break;
    }
    return tr("refused: %1")
        .arg(PanelModel::CPublicClientController::Instance()->GetErrorInfoByCode(1, result.iError));
  }
};

}  // namespace

// Both jobs wipe the passphrase when destroyed.
BackupJob::~BackupJob() { Corelib::SecretMemory::Cleanse(strPassphrase); }
RestoreJob::~RestoreJob() { Corelib::SecretMemory::Cleanse(strPassphrase); }

void RunBackup(int32_t lUserID, BackupJob& job) {
  job.bOk = false;
  ExchangeBackup(lUserID, job.exchange);
  // Unread stream IDs count as a device failure as well as a failed exchange, though each gets its
  // own text below.
  job.bDeviceFailed = !job.exchange.bDone || !job.exchange.vecUnread.empty();
  if (!job.exchange.bDone) {
    job.strError = CJobTexts::DeviceFailure(job.exchange);
    return;
  }
  if (!job.exchange.vecUnread.empty()) {
    job.strError = CJobTexts::Unread(job.exchange);
    return;
  }
  QByteArray baContent;
  BackupError error;
  // Save runs only after Encode succeeded, and the error of whichever failed is reported.
  if (!CBackupFile::Encode(job.exchange.backup, job.strPassphrase, baContent, error) ||
      !CBackupFile::Save(job.strFile, baContent, error)) {
    job.strError = error.Text();
    return;
  }
  job.bOk = true;
}

void RunRestorePlan(int32_t lUserID, RestoreJob& job) {
  job.bPlanned = false;
  QByteArray baContent;
  BackupError error;
  if (!CBackupFile::Load(job.strFile, baContent, error) ||
      !CBackupFile::Decode(baContent, job.strPassphrase, job.exchange.backup, error)) {
    job.strError = error.Text();
    return;
  }
  // Done after decoding and before the plan exchange. The result is kept in the job.
  job.vecWithoutCredentials = FillCredentialsFromCameras(job.exchange.backup);
  ExchangeRestorePlan(lUserID, job.exchange);
  job.bDeviceFailed = !job.exchange.bDone;
  if (!job.exchange.bDone) {
    job.strError = CJobTexts::DeviceFailure(job.exchange);
    return;
  }
  if (!job.exchange.bValid) {
    job.strError = job.exchange.struInvalid.Text();
    return;
  }
  job.bPlanned = true;
}

void RunRestoreWrite(int32_t lUserID, RestoreJob& job) {
  job.bWritten = false;
  // Without a successful plan nothing is sent, and bWritten stays false.
  if (!job.bPlanned) {
    return;
  }
  ExchangeRestoreWrite(lUserID, job.exchange);
  job.bDeviceFailed = !job.exchange.bDone;
  if (!job.exchange.bDone) {
    job.strError = CJobTexts::DeviceFailure(job.exchange);
    return;
  }
  job.bWritten = true;
}

std::vector<RestoreResult> ApplyRestore(const TranscoderDeviceRef& srDevice,
                                        const RestoreJob& job) {
  // Applies to the entities only after a write. Otherwise it returns the planned results.
  return job.bWritten ? ApplyRestoreToEntities(srDevice, job.exchange)
                      : PlannedResults(job.exchange);
}

QString OutcomeText(const RestoreResult& result) { return CJobTexts::Outcome(result); }

// Fixed untranslated words, unlike OutcomeText. kRefused and any other value give "refused".
const char* OutcomeWord(const RestoreResult& result) {
  switch (result.eOutcome) {
    case RestoreResult::kCreated:
      return "created";
    case RestoreResult::kChanged:
      return "changed";
    case RestoreResult::kUnchanged:
      return "unchanged";
    case RestoreResult::kRefused:
      break;
  }
  return "refused";
}

}  // namespace TranscoderDevicePlugin
