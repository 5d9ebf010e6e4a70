/*
 * Brackets a command-line change of several devices so that it is never later taken for drift.
 * With a version service, each device gets a CPluginDeviceChange that Keep finishes with its
 * stream IDs. Without one, the constructor marks every device in a CChangeGuard and flushes it.
 * Keep then records each written device on the device task pool, waits for all of them, ends each
 * mark as kept or not, and reports the failures. The destructor ends as unkept any mark that Keep
 * did not reach.
 */
#include "CommandLineChanges.h"

#include <Corelib/FileUtil.h>
#include <Corelib/Log.h>
#include <Corelib/Singleton.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "ChangeGuard.h"
#include "DriftCheck.h"
#include "VersionService.h"
#include "VersionSettings.h"
#include "VersionStore.h"
#include "logical/DatabaseSession/SessionLog.h"
#include "logical/DeviceTaskPool.h"
#include "logical/FunctionTask.h"
#include "logical/TranscoderDevice.h"
#include "logical/WorkThread.h"
#include "service/Health/HealthFormats.h"

namespace TranscoderDevicePlugin {
namespace {

constexpr int kPumpMs = 50;
constexpr unsigned kEventsFileMode = 0644;

class CChangesTexts {
  // tr looks these texts up under the version service's context, so they share its translations.
  Q_DECLARE_TR_FUNCTIONS(CVersionService)

 public:
  static QString NoVersion(const QString& strDevice, const QString& strReason) {
    return tr("no version of the change to \"%1\" could be kept: %2").arg(strDevice, strReason);
  }
};

// The failure as the client's health events tell it, for monitoring that reads events.jsonl.
void AppendFailureEvent(const QString& strDir, const TranscoderDeviceRef& srDevice,
                        const QString& strReason) {
  HealthEvent event;
  event.llTimeMs = QDateTime::currentMSecsSinceEpoch();
  event.id = srDevice->GetID();
  event.strDevice = QString::fromStdString(srDevice->GetName());
  event.strSerial = QString::fromStdString(srDevice->GetSerialNo());
  event.eKind = EHealthEventKind::kBackupFailed;
  event.strReason = strReason;
  Corelib::FileUtil::FileFailure failure;
  // Best effort: the disk that refused the version may refuse this line too; the log and
  // the exit code tell it then.
  Corelib::FileUtil::AppendWhole(
      QFile::encodeName(strDir + QStringLiteral("events.jsonl")).toStdString(),
      EventLine(event).toStdString(), kEventsFileMode, failure);
}

}  // namespace

CCommandLineChanges::CCommandLineChanges(std::vector<TranscoderDeviceRef> vecDevices)
    : m_vecDevices(std::move(vecDevices)),
      m_strDir(QString::fromStdString(Corelib::FileUtil::GetCurExeDirUtf8())) {
  // The service takes both the marking and the keeping, so no guard or file is used here.
  if (GetVersionService() != nullptr) {
    for (const TranscoderDeviceRef& srDevice : m_vecDevices) {
      m_vecChanges.push_back(std::make_unique<CPluginDeviceChange>(srDevice->GetID()));
    }
    return;
  }
  m_upGuard = std::make_unique<CChangeGuard>(m_strDir);
  for (const TranscoderDeviceRef& srDevice : m_vecDevices) {
    // Begin ignores an empty serial, so devices without one are not marked.
    m_upGuard->Begin(srDevice->GetSerialNo());
  }
  m_upGuard->Flush();  // on disk before the first write (a failure is retried with each change)
}

CCommandLineChanges::~CCommandLineChanges() {
  // Not kept: marked as not known, so the next check keeps the whole device.
  if (m_upGuard) {
    // Keep clears m_vecDevices when it finishes, so this only acts on changes that Keep never
    // reached.
    for (const TranscoderDeviceRef& srDevice : m_vecDevices) {
      if (m_upGuard->IsPending(srDevice->GetSerialNo())) {
        m_upGuard->End(srDevice->GetSerialNo(), false);
      }
    }
  }
}

std::vector<CCommandLineChanges::Failure> CCommandLineChanges::Keep(
    const std::vector<std::vector<std::string>>& vecStreamIDs) {
  std::vector<Failure> vecFailures;
  if (!m_vecChanges.empty()) {
    for (size_t i = 0; i < m_vecChanges.size(); ++i) {
      // A change with no entry in vecStreamIDs is finished with an empty list.
      m_vecChanges[i]->Finish(i < vecStreamIDs.size() ? vecStreamIDs[i]
                                                      : std::vector<std::string>());
    }
    m_vecChanges.clear();
    return vecFailures;
  }
  const std::shared_ptr<CVersionStore> spStore = OpenVersionStore(m_strDir);
  const int iKeep = LoadVersionSettings(m_strDir).iKeep;
  // Held by a shared_ptr that is copied into every task, so each task keeps the results and the
  // counter alive while it runs.
  struct Shared {
    std::mutex mutex;
    std::condition_variable cvDone;
    size_t nRunning = 0;
    std::vector<QString> vecErrors;  // per device; empty: kept
    std::vector<bool> vecDeviceFailed;
  };
  auto spShared = std::make_shared<Shared>();
  spShared->vecErrors.resize(m_vecDevices.size());
  spShared->vecDeviceFailed.resize(m_vecDevices.size());
  std::vector<bool> vecPosted(m_vecDevices.size(), false);
  for (size_t i = 0; i < m_vecDevices.size(); ++i) {
    const TranscoderDeviceRef& srDevice = m_vecDevices[i];
    // For example, with three devices and two lists, the third device is skipped here and ended as
    // kept below, since nothing was written to it.
    if (i >= vecStreamIDs.size() || vecStreamIDs[i].empty() || !srDevice->IsOnline()) {
      continue;  // nothing written (or nothing that could be read back)
    }
    auto fnKeep = [spShared, spStore, iKeep, i, srDevice, vecIDs = vecStreamIDs[i]] {
      const VersionRecordResult result =
          RecordChangedStreams(TargetOfDevice(srDevice), *spStore, iKeep, vecIDs);
      std::lock_guard<std::mutex> lock(spShared->mutex);
      spShared->vecErrors[i] = result.bOk ? QString() : result.error.Text();
      spShared->vecDeviceFailed[i] = !result.bOk && result.bDeviceFailed;
      --spShared->nRunning;
      spShared->cvDone.notify_all();
    };
    {
      std::lock_guard<std::mutex> lock(spShared->mutex);
      // Counted before the task is posted, so the wait below cannot see zero while a task has yet
      // to start.
      ++spShared->nRunning;
    }
    vecPosted[i] = true;
    CDeviceTaskPool::TaskPtr pTask = std::make_unique<CFunctionTask>(fnKeep);
    if (!GetDeviceTaskPool()->PostTask(srDevice->GetID(), std::move(pTask))) {
      // When the pool refuses the task, it runs here on this thread instead, counted and uncounted
      // the same way.
      fnKeep();
    }
  }
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(spShared->mutex);
      // A short wait, then a pump of this thread's events for up to kPumpMs (50 ms), so the thread
      // keeps handling its events while the tasks run.
      if (spShared->cvDone.wait_for(lock, std::chrono::milliseconds(5),
                                    [&] { return spShared->nRunning == 0; })) {
        break;
      }
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, kPumpMs);
  }
  for (size_t i = 0; i < m_vecDevices.size(); ++i) {
    const TranscoderDeviceRef& srDevice = m_vecDevices[i];
    const std::string strSerial = srDevice->GetSerialNo();
    const bool bPosted = vecPosted[i];
    const bool bWritten = i < vecStreamIDs.size() && !vecStreamIDs[i].empty();
    if (!bPosted && bWritten) {
      // Written but logged out meanwhile: not read back; the next check keeps it.
      m_upGuard->End(strSerial, false);
      continue;
    }
    // An empty error means a recorded version; it is also the case of a device with no written
    // stream IDs.
    if (spShared->vecErrors[i].isEmpty()) {
      m_upGuard->End(strSerial, true);
      continue;
    }
    m_upGuard->End(strSerial, false);
    const QString strReason = spShared->vecErrors[i];
    vecFailures.push_back(Failure{srDevice->GetName(), strReason, spShared->vecDeviceFailed[i]});
    // The next drift check would show this change as drift: the operator learns why.
    Corelib::CSingleton<Corelib::details::CLog>::Instance()->Error(
        kPluginLoggerName,
        CChangesTexts::NoVersion(QString::fromStdString(srDevice->GetName()), strReason)
            .toStdString(),
        CORELIB_LOG_LOCATION);
    AppendFailureEvent(m_strDir, srDevice, strReason);
  }
  // Writes the ended marks; its result is not checked here, because the failures were already
  // reported per device.
  m_upGuard->Flush();
  m_vecDevices.clear();  // every mark is ended
  return vecFailures;
}

bool CCommandLineChanges::AnyNotWritten(const std::vector<Failure>& vecFailures) {
  // A failure flagged bDeviceFailed is a read back that failed; any other is a version that could
  // not be written.
  return std::any_of(vecFailures.begin(), vecFailures.end(),
                     [](const Failure& failure) { return !failure.bDeviceFailed; });
}

QString CCommandLineChanges::FailureText(const std::vector<Failure>& vecFailures) {
  QStringList lstTexts;
  for (const Failure& failure : vecFailures) {
    lstTexts << CChangesTexts::NoVersion(QString::fromStdString(failure.strDevice),
                                         failure.strReason);
  }
  // Joined with "; " into one text, in the order of vecFailures.
  return lstTexts.join(QStringLiteral("; "));
}

}  // namespace TranscoderDevicePlugin
