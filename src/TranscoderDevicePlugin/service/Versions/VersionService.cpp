#include "VersionService.h"

#include <Corelib/Task.h>

#include <QDateTime>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <mutex>
#include <vector>

#include "logical/DeviceTaskPool.h"
#include "logical/FunctionTask.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderDeviceManager.h"
#include "logical/WorkThread.h"
#include "service/Health/HealthFeed.h"

namespace TranscoderDevicePlugin {

namespace {

CVersionService* g_pVersionService = nullptr;

// Milliseconds from |now| to the next |at| (tomorrow's when today's has passed).
qint64 MsUntil(const QDateTime& now, const QTime& at) {
  QDateTime next(now.date(), at);
  if (next <= now) {
    next = next.addDays(1);
  }
  return now.msecsTo(next);
}

}  // namespace

// Where the workers hand their results: gone with the service, so that a task that ends
// after it posts nothing.
struct CVersionService::Sink {
  std::mutex mutex;
  QPointer<CVersionService> pService;  // under mutex

  // False once the service is gone (the plug-in stops): a task not started yet calls no device.
  bool Alive() {
    std::lock_guard<std::mutex> lock(mutex);
    return !pService.isNull();
  }

  void Deliver(std::function<void(CVersionService*)> fn) {
    std::lock_guard<std::mutex> lock(mutex);
    if (pService.isNull()) {
      return;
    }
    CVersionService* pTarget = pService.data();
    QMetaObject::invokeMethod(
        pTarget, [pTarget, fn = std::move(fn)]() { fn(pTarget); }, Qt::QueuedConnection);
  }
};

CVersionService::CVersionService(const QString& strDir, QObject* pParent)
    : QObject(pParent),
      m_spStore(OpenVersionStore(strDir)),
      m_upGuard(std::make_unique<CChangeGuard>(strDir)),
      m_settings(LoadVersionSettings(strDir)),
      m_spSink(std::make_shared<Sink>()),
      m_pDailyTimer(new QTimer(this)) {
  m_spSink->pService = this;
  m_pDailyTimer->setSingleShot(true);
  connect(m_pDailyTimer, &QTimer::timeout, this, [this]() {
    CheckAll();
    ScheduleDaily();
  });
  ScheduleDaily();
}

CVersionService::~CVersionService() {
  {
    std::lock_guard<std::mutex> lock(m_spSink->mutex);
    m_spSink->pService = nullptr;
  }
  // The marks of the changes still running stay for the next start (the guard's destructor
  // writes them).
  m_upGuard.reset();
}

void CVersionService::WatchLogins(CHealthFeed* pFeed) {
  if (pFeed != nullptr) {
    connect(pFeed, &CHealthFeed::SignalDeviceRecord, this, &CVersionService::OnDeviceRecord,
            Qt::QueuedConnection);
  }
}

void CVersionService::CheckDevice(vorlan::ID id) { PostCheck(id, false); }

void CVersionService::RecordNow(vorlan::ID id) { Post(id, EJob::kRecord); }

void CVersionService::RecordChange(vorlan::ID id, std::vector<std::string> vecStreamIDs) {
  if (vecStreamIDs.empty()) {
    return;  // nothing was written
  }
  Post(id, EJob::kRecordChange, std::move(vecStreamIDs));
  // In the device's order, after the version: what drift remains.
  PostCheck(id, true);
}

namespace {

std::string SerialOf(vorlan::ID id) {
  CTranscoderDeviceManager::DeviceRef srDevice;
  GetDeviceManagerInstance()->GetDevice(srDevice, id);
  return srDevice ? srDevice->GetSerialNo() : std::string();
}

}  // namespace

void CVersionService::BeginChange(vorlan::ID id) {
  Changes& changes = m_mapChanges[id];
  ++changes.nRunning;
  ++changes.ullGeneration;
  m_upGuard->Begin(SerialOf(id));
}

void CVersionService::EndChange(vorlan::ID id, std::vector<std::string> vecStreamIDs, bool bKnown) {
  Changes& changes = m_mapChanges[id];
  if (changes.nRunning > 0) {
    --changes.nRunning;
  }
  ++changes.ullGeneration;
  const std::string strSerial = SerialOf(id);
  if (!bKnown) {
    // The mark stays: the device's next check keeps the whole device as a version and clears
    // it. None is posted now: the dropped change's writes may still run (or the program
    // stops, and no device is read on the way out).
    m_upGuard->End(strSerial, false);
    return;
  }
  if (vecStreamIDs.empty()) {
    m_upGuard->End(strSerial, true);  // nothing written
  } else {
    Post(id, EJob::kRecordChange, std::move(vecStreamIDs));  // its result ends the mark
  }
  // The checks that read during the change said nothing: this one, after its version, does.
  PostCheck(id, true);
}

bool CVersionService::IsChangePending(vorlan::ID id) const {
  const std::string strSerial = SerialOf(id);
  return !strSerial.empty() && m_upGuard->IsPending(strSerial);
}

bool CVersionService::NeedsVersion(vorlan::ID id) const {
  const auto it = m_mapChanges.find(id);
  const bool bRunning = it != m_mapChanges.end() && it->second.nRunning > 0;
  const std::string strSerial = SerialOf(id);
  return !bRunning && !strSerial.empty() && m_upGuard->NeedsVersion(strSerial);
}

void CVersionService::PostCheck(vorlan::ID id, bool bAfterChange) {
  if (NeedsVersion(id)) {
    // A change of the plug-in's own whose version was never kept (a stop, a full disk): what
    // the device holds is that change, not drift.
    Post(id, EJob::kRecord);
    return;
  }
  Post(id, EJob::kCheck, {}, bAfterChange);
}

void CVersionService::CheckAll() {
  std::vector<CTranscoderDeviceManager::DeviceRef> vecDevices;
  GetDeviceManagerInstance()->GetDevices(vecDevices);
  for (const auto& srDevice : vecDevices) {
    if (srDevice->IsOnline()) {
      CheckDevice(srDevice->GetID());
    }
  }
}

const DriftReport* CVersionService::LastCheck(vorlan::ID id) const {
  const auto it = m_mapLast.find(id);
  return it == m_mapLast.end() ? nullptr : it->second.get();
}

bool CVersionService::HasDrift(vorlan::ID id) const {
  const DriftReport* pReport = LastCheck(id);
  return pReport != nullptr && pReport->HasDrift();
}

void CVersionService::Post(vorlan::ID id, EJob eJob, std::vector<std::string> vecStreamIDs,
                           bool bAfterChange) {
  CTranscoderDeviceManager::DeviceRef srDevice;
  GetDeviceManagerInstance()->GetDevice(srDevice, id);
  if (!srDevice) {
    return;
  }
  const quint64 ullGeneration = m_mapChanges[id].ullGeneration;
  const std::string strSerial = srDevice->GetSerialNo();
  const std::shared_ptr<CVersionStore> spStore = m_spStore;
  const std::shared_ptr<Sink> spSink = m_spSink;
  const int iKeep = m_settings.iKeep;
  auto fnJob = [srDevice, spStore, spSink, iKeep, eJob, id, ullGeneration, bAfterChange, strSerial,
                vecStreamIDs = std::move(vecStreamIDs)]() {
    // Stopping, or logged out meanwhile (its next login checks it).
    if (!spSink->Alive() || !srDevice->IsOnline()) {
      return;
    }
    // Another unit answers at the address: its configuration is not this device's, so it
    // is neither compared with this device's versions nor kept as one of them.
    if (srDevice->IsReplaced()) {
      spSink->Deliver([id](CVersionService* pService) { pService->OnReplaced(id); });
      return;
    }
    const VersionTarget target = TargetOfDevice(srDevice);
    if (eJob == EJob::kCheck) {
      auto spReport = std::make_shared<const DriftReport>(CheckDrift(target, *spStore, iKeep));
      spSink->Deliver([id, spReport, ullGeneration, bAfterChange](CVersionService* pService) {
        pService->OnChecked(id, spReport, ullGeneration, bAfterChange);
      });
    } else if (eJob == EJob::kRecord) {
      const VersionRecordResult result = RecordDeviceVersion(target, *spStore, iKeep);
      spSink->Deliver([id, strSerial, result](CVersionService* pService) {
        pService->OnRecorded(id, strSerial, result, true);
      });
    } else {
      const VersionRecordResult result =
          RecordChangedStreams(target, *spStore, iKeep, vecStreamIDs);
      spSink->Deliver([id, strSerial, result](CVersionService* pService) {
        pService->OnRecorded(id, strSerial, result, false);
      });
    }
  };
  m_queJobs.push_back([id, spSink, fnJob = std::move(fnJob)]() mutable {
    auto pTask = std::make_unique<CFunctionTask>([spSink, fnJob = std::move(fnJob)]() {
      fnJob();
      // After the job's result, whatever it was (nothing once the service is gone).
      spSink->Deliver([](CVersionService* pService) { pService->OnJobDone(); });
    });
    return GetDeviceTaskPool()->PostTask(static_cast<uint32_t>(id), std::move(pTask));
  });
  StartQueuedJobs();
}

void CVersionService::StartQueuedJobs() {
  while (m_nJobsRunning < kJobsAtOnce && !m_queJobs.empty()) {
    std::function<bool()> fnPost = std::move(m_queJobs.front());
    m_queJobs.pop_front();
    if (fnPost()) {
      ++m_nJobsRunning;
    }
  }
}

void CVersionService::OnJobDone() {
  if (m_nJobsRunning > 0) {
    --m_nJobsRunning;
  }
  StartQueuedJobs();
}

void CVersionService::OnDeviceRecord(quint32 dwDeviceID, qint32 iType, qint32, qint32) {
  if (iType == CTranscoderDevice::kRecordLoggedIn) {
    CheckDevice(dwDeviceID);
  }
}

void CVersionService::OnChecked(vorlan::ID id, std::shared_ptr<const DriftReport> spReport,
                                quint64 ullGeneration, bool bAfterChange) {
  const Changes& changes = m_mapChanges[id];
  if (changes.nRunning > 0 || (!bAfterChange && changes.ullGeneration != ullGeneration)) {
    return;  // it may have read a change of the plug-in half written: the check after it tells
  }
  if (NeedsVersion(id)) {
    // The version of a change of the plug-in's own could not be kept meanwhile: what differs
    // is that change, kept as a version now rather than reported.
    PostCheck(id, true);
    return;
  }
  if (!spReport->bRead) {
    emit SignalCheckFailed(id, spReport->strError);
    return;
  }
  const DriftReport* pBefore = LastCheck(id);
  const bool bHadDrift = pBefore != nullptr && pBefore->HasDrift();
  const bool bSame = bHadDrift && pBefore->nFingerprint == spReport->nFingerprint;
  const bool bDrift = spReport->HasDrift();
  m_mapLast[id] = std::move(spReport);
  if (bDrift && !bSame) {
    emit SignalDriftFound(id);
  } else if (!bDrift && bHadDrift) {
    emit SignalDriftCleared(id);
  }
  emit SignalChecked(id);
}

void CVersionService::OnRecorded(vorlan::ID id, const std::string& strSerial,
                                 const VersionRecordResult& result, bool bWhole) {
  if (!result.bOk) {
    if (!bWhole) {
      m_upGuard->End(strSerial, false);  // the next check keeps it
    }
    emit SignalFailed(id, result.error.Text());
    return;
  }
  if (bWhole) {
    m_upGuard->Clear(strSerial);  // what the device holds is kept: no change is left unkept
  } else {
    m_upGuard->End(strSerial, true);
  }
  if (!bWhole) {
    emit SignalRecorded(id, result.iNumber, result.bWritten);
    return;  // the check that follows tells what drift remains
  }
  auto spReport = std::make_shared<DriftReport>();
  spReport->bRead = true;
  spReport->iVersion = result.iNumber;
  const bool bHadDrift = HasDrift(id);
  m_mapLast[id] = std::move(spReport);
  emit SignalRecorded(id, result.iNumber, result.bWritten);
  if (bHadDrift) {
    emit SignalDriftCleared(id);
  }
}

void CVersionService::OnReplaced(vorlan::ID id) {
  // What was found of the stored unit says nothing of the unit that answers now.
  const bool bHadDrift = HasDrift(id);
  m_mapLast.erase(id);
  if (bHadDrift) {
    emit SignalDriftCleared(id);
  }
}

void CVersionService::ScheduleDaily() {
  if (!m_settings.dailyAt.isValid()) {
    return;
  }
  m_pDailyTimer->start(static_cast<int>(MsUntil(QDateTime::currentDateTime(), m_settings.dailyAt)));
}

CVersionService* GetVersionService() { return g_pVersionService; }

void SetVersionService(CVersionService* pService) { g_pVersionService = pService; }

void RecordVersionOf(vorlan::ID idDevice) {
  if (g_pVersionService != nullptr) {
    g_pVersionService->RecordNow(idDevice);
  }
}

void RecordVersionOf(vorlan::ID idDevice, std::vector<std::string> vecStreamIDs) {
  if (g_pVersionService != nullptr) {
    g_pVersionService->RecordChange(idDevice, std::move(vecStreamIDs));
  }
}

CPluginDeviceChange::CPluginDeviceChange(vorlan::ID idDevice)
    : m_idDevice(idDevice), m_pService(g_pVersionService) {
  if (!m_pService.isNull()) {
    m_pService->BeginChange(m_idDevice);
  }
}

CPluginDeviceChange::~CPluginDeviceChange() {
  // Dropped without Finish (the window closed or the program stops half way): what was
  // written is not known.
  if (!m_pService.isNull()) {
    m_pService->EndChange(m_idDevice, {}, false);
  }
}

void CPluginDeviceChange::Finish(std::vector<std::string> vecStreamIDs) {
  if (!m_pService.isNull()) {
    m_pService->EndChange(m_idDevice, std::move(vecStreamIDs));
  }
  m_pService = nullptr;
}

}  // namespace TranscoderDevicePlugin
