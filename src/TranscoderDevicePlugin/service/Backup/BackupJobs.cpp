#include "BackupJobs.h"

#include <Corelib/SecretMemory.h>

#include <QCoreApplication>

#include "service/ServiceContext.h"
#include "service/Versions/VersionFile.h"

namespace TranscoderDevicePlugin {
namespace {

class CJobTexts {
  Q_DECLARE_TR_FUNCTIONS(CBackupFile)

 public:
  static QString DeviceFailure(const ExchangeOutcome& outcome) {
    return tr("the device call failed: %1")
        .arg(GetServiceContext()->GetErrorText(static_cast<int>(outcome.struError.dwModule),
                                               static_cast<int>(outcome.struError.dwCode)));
  }

  // "ID (reason), ..." of stream IDs the device did not answer for.
  static QString UnreadList(const std::vector<std::string>& vecUnread,
                            const std::vector<int32_t>& vecStatus) {
    QStringList listIDs;
    for (size_t i = 0; i < vecUnread.size() && i < vecStatus.size(); ++i) {
      listIDs << QStringLiteral("%1 (%2)")
                     .arg(QString::fromStdString(vecUnread[i]))
                     .arg(GetServiceContext()->GetErrorText(1, vecStatus[i]));
    }
    return listIDs.join(QStringLiteral(", "));
  }

  static QString Unread(const BackupExchange& exchange) {
    return tr("the device did not answer for %n stream ID(s), no backup was written: %1", nullptr,
              static_cast<int>(exchange.vecUnread.size()))
        .arg(UnreadList(exchange.vecUnread, exchange.vecUnreadStatus));
  }

  static QString Unread(const RestoreExchange& exchange) {
    return tr("the device did not answer for %n of its stream ID(s), nothing was written: %1",
              nullptr, static_cast<int>(exchange.vecUnread.size()))
        .arg(UnreadList(exchange.vecUnread, exchange.vecUnreadStatus));
  }

  static QString Outcome(const RestoreResult& result) {
    switch (result.eOutcome) {
      case RestoreResult::kCreated:
        return tr("created");
      case RestoreResult::kChanged:
        return tr("changed");
      case RestoreResult::kUnchanged:
        return tr("unchanged");
      case RestoreResult::kSkipped:
        return tr("skipped: the backup holds no source for it and the device does not have it");
      case RestoreResult::kIncomplete:
        return tr("incomplete: the device took only part of it: %1").arg(Reason(result));
      case RestoreResult::kUnknown:
        return tr("unknown: the device's answer was lost and it could not be read again: %1")
            .arg(Reason(result));
      case RestoreResult::kRefused:
        break;
    }
    return tr("refused: %1").arg(Reason(result));
  }

  static QString Reason(const RestoreResult& result) {
    return GetServiceContext()->GetErrorText(1, result.iError);
  }
};

}  // namespace

BackupJob::~BackupJob() { Corelib::SecretMemory::Cleanse(strPassphrase); }
RestoreJob::~RestoreJob() { Corelib::SecretMemory::Cleanse(strPassphrase); }

QString DeviceCallFailure(const ExchangeOutcome& outcome) {
  return CJobTexts::DeviceFailure(outcome);
}

void RunBackup(int32_t lUserID, BackupJob& job) {
  ReadBackup(lUserID, job);
  if (job.bOk) {
    WriteBackup(job);
  }
}

void ReadBackup(int32_t lUserID, BackupJob& job) {
  job.bOk = false;
  ExchangeBackup(lUserID, job.exchange);
  job.bDeviceFailed = !job.exchange.bDone || !job.exchange.vecUnread.empty();
  if (!job.exchange.bDone) {
    job.strError = CJobTexts::DeviceFailure(job.exchange);
    return;
  }
  if (!job.exchange.vecUnread.empty()) {
    job.strError = CJobTexts::Unread(job.exchange);
    return;
  }
  job.bOk = true;
}

void WriteBackup(BackupJob& job) {
  job.bOk = false;
  QByteArray baContent;
  BackupError error;
  if (!CBackupFile::Encode(job.exchange.backup, job.strPassphrase, baContent, error) ||
      !CBackupFile::Save(job.strFile, baContent, error)) {
    job.strError = error.Text();
    return;
  }
  job.bOk = true;
}

void RunRestorePlan(int32_t lUserID, RestoreJob& job) {
  job.bPlanned = false;
  BackupError error;
  if (!ReadBackupOrVersionFile(job.strFile, job.strPassphrase, job.strVersionSerial,
                               job.exchange.backup, error)) {
    job.strError = error.Text();
    return;
  }
  job.vecWithoutCredentials = FillCredentialsFromCameras(job.exchange.backup);
  ExchangeRestorePlan(lUserID, job.exchange);
  job.bDeviceFailed = !job.exchange.bDone;
  if (!job.exchange.bDone) {
    job.strError = job.exchange.vecUnread.empty() ? CJobTexts::DeviceFailure(job.exchange)
                                                  : CJobTexts::Unread(job.exchange);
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
  return job.bWritten ? ApplyRestoreToEntities(srDevice, job.exchange)
                      : PlannedResults(job.exchange);
}

QString OutcomeText(const RestoreResult& result) { return CJobTexts::Outcome(result); }

const char* OutcomeWord(const RestoreResult& result) {
  switch (result.eOutcome) {
    case RestoreResult::kCreated:
      return "created";
    case RestoreResult::kChanged:
      return "changed";
    case RestoreResult::kUnchanged:
      return "unchanged";
    case RestoreResult::kIncomplete:
      return "incomplete";
    case RestoreResult::kUnknown:
      return "unknown";
    case RestoreResult::kSkipped:
      return "skipped";
    case RestoreResult::kRefused:
      break;
  }
  return "refused";
}

}  // namespace TranscoderDevicePlugin
