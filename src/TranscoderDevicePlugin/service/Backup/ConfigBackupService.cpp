/*
 * Serves command-line backup and restore of a stored transcoder named by the caller. The device is
 * looked up by name and logged in while the calling thread pumps the event loop, and then the job
 * steps run on that same thread. Results become tab-separated lines of outcome, stream ID and
 * escaped name, plus an error text and a Result code. A restore plans first; only without a dry
 * run does it mark the device's changes, write and keep a version of the change. ApplyRestore runs
 * in both cases, so a dry run lists the planned outcomes.
 */
#include "ConfigBackupService.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <memory>
#include <vector>

#include "BackupJobs.h"
#include "ServiceLogin.h"
#include "logical/NameRule.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderDeviceManager.h"
#include "service/ServiceContext.h"
#include "service/Versions/CommandLineChanges.h"

namespace TranscoderDevicePlugin {
namespace {

class CServiceTexts {
  // Uses CBackupFile's translation context, as the job texts do.
  Q_DECLARE_TR_FUNCTIONS(CBackupFile)

 public:
  static std::string NoDevice(const std::string& strDevice) {
    return tr("no transcoder named \"%1\" is stored")
        .arg(QString::fromStdString(strDevice))
        .toStdString();
  }
  static std::string NotLoggedIn(const std::string& strDevice, const QString& strReason) {
    return tr("the transcoder \"%1\" could not be logged in: %2")
        .arg(QString::fromStdString(strDevice), strReason)
        .toStdString();
  }
  static QString TimedOut() { return tr("no answer in time"); }
  // %n is replaced by nStreams and selects the plural form.
  static std::string Unknown(int nStreams) {
    return tr("the device's answer was lost for %n stream ID(s) and they could not be read "
              "again: what the device holds of them is not known",
              nullptr, nStreams)
        .toStdString();
  }
};

// Keeps the error of a failed login (records arrive on the notify loop).
class CLoginFailureWatch : public vorlan::IAbstractTranscoderDeviceObserver {
 public:
  // The flag is stored after the code, and all three are sequentially consistent atomics, so a
  // waiter that sees Failed also reads this failure's module and code.
  void UpdateTranscoderDeviceState(const Param& struParam) override {
    if (struParam.Type == CTranscoderDevice::kRecordLoginFailed) {
      m_iModule = struParam.ErrorModule;
      m_iCode = struParam.ErrorCode;
      m_bFailed = true;
    }
  }
  bool Failed() const { return m_bFailed; }
  QString Reason() const { return GetServiceContext()->GetErrorText(m_iModule, m_iCode); }

 private:
  std::atomic<int32_t> m_iModule{0};
  std::atomic<int32_t> m_iCode{0};
  std::atomic<bool> m_bFailed{false};
};

// Joins the outcome, the stream ID and the escaped name with tabs.
std::string Line(const QString& strOutcome, const std::string& strStreamID,
                 const std::string& strName) {
  // Never a name's control or direction characters raw on a terminal. Names are local 8-bit
  // text, UTF-8 on this platform.
  return (strOutcome + '\t' + QString::fromStdString(strStreamID) + '\t' +
          EscapedName(QString::fromStdString(strName)))
      .toStdString();
}

}  // namespace

TranscoderDeviceRef StoredDevice(const std::string& strDevice, std::string& strError) {
  std::vector<CTranscoderDeviceManager::DeviceRef> vecDevices;
  GetDeviceManagerInstance()->GetDevices(vecDevices);
  TranscoderDeviceRef srDevice;
  for (const auto& srCandidate : vecDevices) {
    // Every stored device is checked, so when two share a name the later one in GetDevices' order
    // is taken.
    if (srCandidate->GetName() == strDevice) {
      srDevice = srCandidate;
    }
  }
  if (!srDevice) {
    strError = CServiceTexts::NoDevice(strDevice);
  }
  return srDevice;
}

TranscoderDeviceRef LoggedInDevice(const std::string& strDevice, int iTimeoutMs,
                                   std::string& strError) {
  const TranscoderDeviceRef srDevice = StoredDevice(strDevice, strError);
  if (!srDevice) {
    return srDevice;
  }
  // A device already online is used as it is; a Login call that fails at once reports the last
  // error without waiting.
  if (!srDevice->IsOnline() && !srDevice->Login(false, false)) {
    const Corelib::ErrorCode struError = Corelib::Error::GetLastError();
    strError = CServiceTexts::NotLoggedIn(
        strDevice, GetServiceContext()->GetErrorText(static_cast<int>(struError.dwModule),
                                                     static_cast<int>(struError.dwCode)));
    return TranscoderDeviceRef();
  }
  // The login runs on the work thread; its result comes back through the event loop.
  CLoginFailureWatch watch;
  srDevice->AddObserver(&watch);
  QElapsedTimer timer;
  timer.start();
  // Ends on login, on a failure record or after iTimeoutMs; each pass handles events for up to 50
  // ms and then sleeps 5 ms, so results posted by the work thread get delivered.
  while (!srDevice->IsOnline() && !watch.Failed() && timer.elapsed() < iTimeoutMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(5);
  }
  // Removed before |watch|, a local, goes out of scope.
  srDevice->RemoveObserverSync(&watch);
  // A failure record gives the device's reason; otherwise the wait timed out.
  if (!srDevice->IsOnline()) {
    strError = CServiceTexts::NotLoggedIn(
        strDevice, watch.Failed() ? watch.Reason() : CServiceTexts::TimedOut());
    return TranscoderDeviceRef();
  }
  return srDevice;
}

void LogInAll(const std::vector<TranscoderDeviceRef>& vecDevices, int iTimeoutMs) {
  std::vector<TranscoderDeviceRef> vecWaiting;
  for (const auto& srDevice : vecDevices) {
    // Devices already online, or whose Login call fails at once, are not waited for, and nothing
    // is reported for them.
    if (!srDevice->IsOnline() && srDevice->Login(false, false)) {
      vecWaiting.push_back(srDevice);
    }
  }
  std::vector<std::unique_ptr<CLoginFailureWatch>> vecWatches;
  for (const auto& srDevice : vecWaiting) {
    // Held by pointer so each observer keeps its address while the vector grows.
    vecWatches.push_back(std::make_unique<CLoginFailureWatch>());
    srDevice->AddObserver(vecWatches.back().get());
  }
  QElapsedTimer timer;
  timer.start();
  // True while some device is neither online nor failed; the wait ends when none is left, or on
  // the timeout shared by all.
  const auto fnWaiting = [&] {
    for (size_t n = 0; n < vecWaiting.size(); ++n) {
      if (!vecWaiting[n]->IsOnline() && !vecWatches[n]->Failed()) {
        return true;
      }
    }
    return false;
  };
  while (fnWaiting() && timer.elapsed() < iTimeoutMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(5);
  }
  for (size_t n = 0; n < vecWaiting.size(); ++n) {
    vecWaiting[n]->RemoveObserverSync(vecWatches[n].get());
  }
}

ITranscoderConfigBackup::Result CConfigBackupService::BackupDevice(
    const std::string& strDevice, const std::string& strFile, const std::string& strPassphrase,
    int iLoginTimeoutMs, std::vector<std::string>& vecLines, std::string& strError) {
  const TranscoderDeviceRef srDevice = LoggedInDevice(strDevice, iLoginTimeoutMs, strError);
  if (!srDevice) {
    return kNoDevice;
  }
  BackupJob job;
  job.strFile = QString::fromStdString(strFile);
  job.strPassphrase = strPassphrase;
  // PrepareBackup and then the blocking RunBackup, both on this thread.
  job.exchange = PrepareBackup(srDevice);
  RunBackup(srDevice->GetUserID(), job);
  if (!job.bOk) {
    strError = job.strError.toStdString();
    // A device failure, including unanswered stream IDs, maps to kDeviceFailed; an encode or save
    // failure maps to kBadFile.
    return job.bDeviceFailed ? kDeviceFailed : kBadFile;
  }
  for (const StreamBackup& stream : job.exchange.backup.vecStreams) {
    vecLines.push_back(Line(QStringLiteral("backed-up"), stream.strStreamID, stream.strName));
  }
  return kDone;
}

ITranscoderConfigBackup::Result CConfigBackupService::RestoreDevice(
    const std::string& strDevice, const std::string& strFile, const std::string& strPassphrase,
    bool bDryRun, int iLoginTimeoutMs, std::vector<std::string>& vecLines, std::string& strError) {
  return RestoreDeviceFile(strDevice, strFile, strPassphrase, std::string(), bDryRun,
                           iLoginTimeoutMs, vecLines, strError);
}

ITranscoderConfigBackup::Result RestoreDeviceFile(
    const std::string& strDevice, const std::string& strFile, const std::string& strPassphrase,
    const std::string& strVersionSerial, bool bDryRun, int iLoginTimeoutMs,
    std::vector<std::string>& vecLines, std::string& strError) {
  using Result = ITranscoderConfigBackup::Result;
  const TranscoderDeviceRef srDevice = LoggedInDevice(strDevice, iLoginTimeoutMs, strError);
  if (!srDevice) {
    return Result::kNoDevice;
  }
  RestoreJob job;
  job.strFile = QString::fromStdString(strFile);
  job.strPassphrase = strPassphrase;
  job.strVersionSerial = strVersionSerial;
  // Kept so that the read-back after the writes can log in on its own.
  job.exchange.struLogin = srDevice->GetLoginParam();
  RunRestorePlan(srDevice->GetUserID(), job);
  if (!job.bPlanned) {
    strError = job.strError.toStdString();
    // A file that cannot be read, or a plan the device answered but that does not fit, returns
    // kBadFile; only a failed exchange returns kDeviceFailed.
    return job.bDeviceFailed ? Result::kDeviceFailed : Result::kBadFile;
  }
  std::vector<CCommandLineChanges::Failure> vecVersionFailures;
  if (!bDryRun) {
    CCommandLineChanges changes({srDevice});  // marked before the first write
    RunRestoreWrite(srDevice->GetUserID(), job);
    // The plug-in's own change: a version of it, so that it never shows as drift.
    vecVersionFailures = changes.Keep({RestoredStreamIDs(job.exchange)});
  }
  // A version that could not be read back is told beside the device's outcome.
  if (!vecVersionFailures.empty()) {
    strError = CCommandLineChanges::FailureText(vecVersionFailures).toStdString();
  }
  // Refused, incomplete, unknown and skipped results all lead to kSomeRefused, unless a check
  // further down returns first.
  bool bRefused = false;
  int nUnknown = 0;
  for (const RestoreResult& result : ApplyRestore(srDevice, job)) {
    const bool bWithReason = result.eOutcome == RestoreResult::kRefused ||
                             result.eOutcome == RestoreResult::kIncomplete ||
                             result.eOutcome == RestoreResult::kUnknown;
    bRefused = bRefused || bWithReason || result.eOutcome == RestoreResult::kSkipped;
    nUnknown += result.eOutcome == RestoreResult::kUnknown ? 1 : 0;
    std::string strLine =
        Line(QLatin1String(OutcomeWord(result)), result.strStreamID, result.strName);
    if (bWithReason) {
      // The reason goes in as a fourth tab-separated field.
      strLine += '\t' + GetServiceContext()->GetErrorText(1, result.iError).toStdString();
    }
    vecLines.push_back(strLine);
  }
  // Created by the restore, on the device, not stored: listed, with what to do.
  for (const std::string& strID : job.vecLeftOnDevice) {
    // These lines carry an empty name.
    vecLines.push_back(Line(QStringLiteral("not-stored"), strID, std::string()));
  }
  if (!job.vecLeftOnDevice.empty()) {
    // Each new message goes in front of those so far, joined by "; ": a version failure V followed
    // by left IDs L gives "L; V".
    strError =
        LeftOnDeviceText(job).toStdString() + (strError.empty() ? std::string() : "; " + strError);
  }
  // Checked first: a failed write returns kDeviceFailed with the write error in front, ahead of
  // version, unknown and refused results.
  if (!bDryRun && !job.bWritten) {
    strError = job.strError.toStdString() + (strError.empty() ? std::string() : "; " + strError);
    return Result::kDeviceFailed;
  }
  if (CCommandLineChanges::AnyNotWritten(vecVersionFailures)) {
    return Result::kVersionNotKept;  // before the rest: the change would show as drift
  }
  // What the device holds of some stream IDs is not known: the device call failed.
  if (nUnknown > 0) {
    strError =
        CServiceTexts::Unknown(nUnknown) + (strError.empty() ? std::string() : "; " + strError);
    return Result::kDeviceFailed;
  }
  return bRefused ? Result::kSomeRefused : Result::kDone;
}

}  // namespace TranscoderDevicePlugin
