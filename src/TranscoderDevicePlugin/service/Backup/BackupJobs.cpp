/*
 * Drives the backup and restore jobs through their device and file steps. Each step clears its own
 * success flag first, and on failure it leaves a translated reason in strError and records in
 * bDeviceFailed whether the device was the cause. A restore's write runs only on a planned job.
 * After the write, the stream IDs it meant to create but whose end is unknown are read back over a
 * separate login. ApplyRestore then adds those to the device's unmanaged list and returns either
 * the applied or the planned results, so it can also follow a plan that never wrote.
 */
#include "BackupJobs.h"

#include <Corelib/SecretMemory.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <thread>

#include "logical/TranscoderDevice.h"
#include "logical/TranscoderStreamIDInfo.h"
#include "service/ServiceContext.h"
#include "service/StreamReadBack.h"
#include "service/Versions/VersionFile.h"

namespace TranscoderDevicePlugin {
namespace {

// Shares CBackupFile's translation context, so these texts are translated with that class's.
class CJobTexts {
  Q_DECLARE_TR_FUNCTIONS(CBackupFile)

 public:
  // %n is replaced by nStreams and selects the plural form of the translation.
  static QString LeftOnDevice(size_t nStreams) {
    return tr(
        "%n stream ID(s) the restore created are on the device, not stored (the device "
        "did not answer for them in time): take them over with \"Take Over\" in the "
        "configuration dialog, or restore again",
        nullptr, static_cast<int>(nStreams));
  }

  static QString DeviceFailure(const ExchangeOutcome& outcome) {
    return tr("the device call failed: %1")
        .arg(GetServiceContext()->GetErrorText(static_cast<int>(outcome.struError.dwModule),
                                               static_cast<int>(outcome.struError.dwCode)));
  }

  // "ID (reason), ..." of stream IDs the device did not answer for.
  static QString UnreadList(const std::vector<std::string>& vecUnread,
                            const std::vector<int32_t>& vecStatus) {
    QStringList listIDs;
    // Stops at the shorter of the two lists, so an ID without a status is left out; each status is
    // described under error module 1.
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
    // Reached for kRefused and for any value outside the listed cases.
    return tr("refused: %1").arg(Reason(result));
  }

  static QString Reason(const RestoreResult& result) {
    return GetServiceContext()->GetErrorText(1, result.iError);
  }
};

}  // namespace

// Cleansed here so the passphrase does not linger in the freed memory.
BackupJob::~BackupJob() { Corelib::SecretMemory::Cleanse(strPassphrase); }
RestoreJob::~RestoreJob() { Corelib::SecretMemory::Cleanse(strPassphrase); }

QString DeviceCallFailure(const ExchangeOutcome& outcome) {
  return CJobTexts::DeviceFailure(outcome);
}

void RunBackup(int32_t lUserID, BackupJob& job) {
  ReadBackup(lUserID, job);
  // WriteBackup runs only on records read in full; a failed read keeps its own reason.
  if (job.bOk) {
    WriteBackup(job);
  }
}

void ReadBackup(int32_t lUserID, BackupJob& job) {
  // Cleared first so a reused job never reports the previous run's success.
  job.bOk = false;
  ExchangeBackup(lUserID, job.exchange);
  // A failed exchange and unanswered stream IDs both count as device failures; WriteBackup's file
  // errors leave this flag as set here.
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
  // Save runs only when Encode succeeded, and |error| carries the reason of whichever one failed.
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
  // Done before the device exchange; the stream IDs for which no camera supplied credentials are
  // kept on the job.
  job.vecWithoutCredentials = FillCredentialsFromCameras(job.exchange.backup);
  ExchangeRestorePlan(lUserID, job.exchange);
  job.bDeviceFailed = !job.exchange.bDone;
  if (!job.exchange.bDone) {
    // Unanswered stream IDs, when there are any, give the more precise message; otherwise the
    // exchange's error code is described.
    job.strError = job.exchange.vecUnread.empty() ? CJobTexts::DeviceFailure(job.exchange)
                                                  : CJobTexts::Unread(job.exchange);
    return;
  }
  // A plan the device answered but that does not fit is not a device failure, so bDeviceFailed
  // stays false and the command line reports it as a bad file.
  if (!job.exchange.bValid) {
    job.strError = job.exchange.struInvalid.Text();
    return;
  }
  job.bPlanned = true;
}

namespace {

// Up to 10 reads with a 1 s pause between them: the tenth failure returns after nine pauses, about
// nine seconds plus the reads themselves.
constexpr int kLeftReadTries = 10;
constexpr auto kLeftReadPause = std::chrono::seconds(1);

// The stream IDs the restore meant to create whose end is not known (its writes failed as a
// whole, or their answers were lost and could not be read again) that the device holds, read
// with a login of their own when the write's is gone: a device that restarted half way is
// given a few seconds to answer again.
std::vector<std::string> CreatedButNotStored(int32_t lUserID, const RestoreExchange& exchange) {
  std::vector<std::string> vecAsk;
  for (size_t i = 0; i < exchange.backup.vecStreams.size() && i < exchange.vecAction.size(); ++i) {
    // When the exchange failed as a whole no end is known, so every planned creation is asked for.
    const bool bUnknown = !exchange.bDone || (i < exchange.vecEnd.size() &&
                                              exchange.vecEnd[i] == RestoreEnd::kUnknown);
    if (exchange.vecAction[i] == RestoreAction::kCreate && bUnknown) {
      vecAsk.push_back(exchange.backup.vecStreams[i].strStreamID);
    }
  }
  std::vector<std::string> vecHeld;
  if (vecAsk.empty()) {
    return vecHeld;
  }
  CReadBackLogin login(lUserID, exchange.struLogin);
  StreamConfigRead struRead;
  // Read returning false means no answer at all; iTry counts the failed reads.
  for (int iTry = 0; !login.Read(vecAsk, struRead); ++iTry) {
    if (iTry + 1 >= kLeftReadTries) {
      return vecHeld;  // not known: the device's next login lists them to take over
    }
    std::this_thread::sleep_for(kLeftReadPause);
    // Cleared so that a failed try leaves no partial answer for the next one.
    struRead = StreamConfigRead();
  }
  for (size_t k = 0; k < struRead.vecStreamID.size() && k < struRead.vecStatus.size(); ++k) {
    // Status 0 counts as held; any other status drops the ID.
    if (struRead.vecStatus[k] == 0) {
      vecHeld.push_back(struRead.vecStreamID[k]);
    }
  }
  return vecHeld;
}

}  // namespace

void RunRestoreWrite(int32_t lUserID, RestoreJob& job) {
  job.bWritten = false;
  if (!job.bPlanned) {
    return;
  }
  ExchangeRestoreWrite(lUserID, job.exchange);
  // Read back before bDone is checked, because a failed exchange is one of the cases that leaves
  // creations of unknown end.
  job.vecLeftOnDevice = CreatedButNotStored(lUserID, job.exchange);
  job.bDeviceFailed = !job.exchange.bDone;
  if (!job.exchange.bDone) {
    job.strError = CJobTexts::DeviceFailure(job.exchange);
    return;
  }
  job.bWritten = true;
}

std::vector<RestoreResult> ApplyRestore(const TranscoderDeviceRef& srDevice,
                                        const RestoreJob& job) {
  if (!job.vecLeftOnDevice.empty()) {
    // Listed with the device's other stream IDs that the client does not hold, to take over.
    std::vector<std::string> vecUnmanaged = srDevice->GetUnmanagedStreamIDs();
    for (const std::string& strID : job.vecLeftOnDevice) {
      // Skips IDs already listed and IDs the client already stores, so the list gains no
      // duplicates.
      if (std::find(vecUnmanaged.begin(), vecUnmanaged.end(), strID) == vecUnmanaged.end() &&
          !srDevice->GetStreamIDInfoByStreamID(strID)) {
        vecUnmanaged.push_back(strID);
      }
    }
    srDevice->SetUnmanagedStreamIDs(std::move(vecUnmanaged));
  }
  // Without the writes (a dry run, an unplanned job or a failed exchange), the planned actions are
  // reported instead of entity changes.
  return job.bWritten ? ApplyRestoreToEntities(srDevice, job.exchange, job.eLogKind)
                      : PlannedResults(job.exchange);
}

QString LeftOnDeviceText(const RestoreJob& job) {
  return job.vecLeftOnDevice.empty() ? QString()
                                     : CJobTexts::LeftOnDevice(job.vecLeftOnDevice.size());
}

QString OutcomeText(const RestoreResult& result) { return CJobTexts::Outcome(result); }

// Covers the same cases as CJobTexts::Outcome, without translation or reason; unlisted values also
// give refused.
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
