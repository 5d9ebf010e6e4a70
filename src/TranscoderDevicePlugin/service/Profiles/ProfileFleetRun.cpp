/*
 * Previews or applies one transcode profile across a set of devices, running each device as its
 * own task on the device task pool. Preview reads parameters in batches and plans the changes.
 * Apply reads a full backup and plans from it, creates a shared snapshot when the first device
 * with writes reaches that point, and stores that device's backup and snapshot entry. It then
 * writes in batches, settling lost answers by reading the device back. All tasks share one State
 * through a shared_ptr, and each task fills only its own result slot. The last device to finish
 * runs Finish, which calls the finished callback and then releases Wait.
 */
#include "ProfileFleetRun.h"

#include <AbilityKit/AudioVideoCompressInfo.h>
#include <DevNetKit/DevNetKit.h>
#include <openssl/crypto.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include "ProfileSnapshot.h"
#include "logical/FunctionTask.h"
#include "logical/PluginErrors.h"
#include "logical/StreamConfigExchange.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderStreamIDInfo.h"
#include "logical/WorkThread.h"
#include "service/Backup/BackupJobs.h"
#include "service/Backup/PreDeleteBackup.h"
#include "service/ServiceContext.h"
#include "service/StreamReadBack.h"

namespace TranscoderDevicePlugin {
namespace {

// The stream IDs of |vecAll| that the device's choice takes.
std::vector<std::string> Chosen(const FleetDevice& device, const std::vector<std::string>& vecAll) {
  // An explicit list is taken as given, even when it contains IDs missing from vecAll. An empty
  // glob takes every ID. A glob such as "cam*" takes "cam01".
  if (device.bListed) {
    return device.vecStreamID;
  }
  if (device.strGlob.empty()) {
    return vecAll;
  }
  const QRegularExpression reGlob(
      QRegularExpression::wildcardToRegularExpression(QString::fromStdString(device.strGlob)));
  std::vector<std::string> vecChosen;
  for (const std::string& strID : vecAll) {
    if (reGlob.match(QString::fromStdString(strID)).hasMatch()) {
      vecChosen.push_back(strID);
    }
  }
  return vecChosen;
}

// The plans of |vecAt| from |nFrom| on, which will not be written (cancelled, the device gone).
void NotWrittenFrom(std::vector<StreamPlan>& vecStreams, const std::vector<size_t>& vecAt,
                    size_t nFrom) {
  // Only positions from nFrom onward change. Earlier batches keep the outcome their own Settle
  // gave them.
  for (size_t k = nFrom; k < vecAt.size(); ++k) {
    vecStreams[vecAt[k]].eOutcome = ProfileOutcome::kNotWritten;
  }
}

// Every plan that would write, not written (no snapshot of the device).
void NoneWritten(std::vector<StreamPlan>& vecStreams) {
  // Only plans with a write outcome change; every other outcome is kept as it is.
  for (StreamPlan& plan : vecStreams) {
    if (IsWrite(plan.eOutcome)) {
      plan.eOutcome = ProfileOutcome::kNotWritten;
    }
  }
}

// Every chosen stream ID with one outcome (an offline device, a failed snapshot).
void ListAll(const FleetDevice& device, const std::vector<std::string>& vecIDs,
             ProfileOutcome eOutcome, int32_t iError, FleetDeviceResult& result) {
  // Callers pass vecKnownStreamID, so a device whose list could not be read is still reported
  // stream by stream, filtered by the same choice.
  for (const std::string& strID : Chosen(device, vecIDs)) {
    StreamPlan plan;
    plan.strStreamID = strID;
    plan.eOutcome = eOutcome;
    plan.iError = iError;
    result.vecStreams.push_back(std::move(plan));
  }
}

}  // namespace

// The module argument is fixed here, whereas ErrorCodeText takes the module from the error code
// itself.
QString DeviceErrorText(int32_t iError) { return GetServiceContext()->GetErrorText(1, iError); }

QString ErrorCodeText(const Corelib::ErrorCode& struError) {
  return GetServiceContext()->GetErrorText(static_cast<int>(struError.dwModule),
                                           static_cast<int>(struError.dwCode));
}

QString StreamNotes(const StreamPlan& plan, const FleetDeviceResult& result) {
  // Device-level outcomes show the device's error text. Per-stream failures show their own device
  // error when it is positive. Otherwise they fall back to the device's text: for example, an
  // unread stream with iError 0 shows result.strError.
  switch (plan.eOutcome) {
    case ProfileOutcome::kOffline:
    case ProfileOutcome::kNotWritten:
      return result.strError;
    case ProfileOutcome::kUnread:
    case ProfileOutcome::kRefused:
    case ProfileOutcome::kUnknown:
      return plan.iError > 0 ? DeviceErrorText(plan.iError) : result.strError;
    default:
      return plan.strNotes;
  }
}

// The entity reference is kept so that ReadEntity can read stream data later, on the worker
// thread. The other fields are copied values.
FleetDevice MakeFleetDevice(const TranscoderDeviceRef& srDevice) {
  FleetDevice device;
  device.dwKey = srDevice->GetID();
  device.strName = srDevice->GetName();
  device.strSerialNo = srDevice->GetSerialNo();
  device.lUserID = srDevice->GetUserID();
  device.struLogin = srDevice->GetLoginParam();
  device.srEntity = srDevice;
  return device;
}

namespace {

// Worker: the stream-level data of |device| read from its entity, once.
void ReadEntity(FleetDevice& device, bool bBackup) {
  // A second call finds srEntity null and returns at once, so the entity is read at most once.
  if (!device.srEntity) {
    return;
  }
  std::vector<CTranscoderDevice::StreamIDRef> vecStreams;
  device.srEntity->GetStreamIDInfos(vecStreams);
  device.vecKnownStreamID.reserve(vecStreams.size());
  for (const auto& srStream : vecStreams) {
    device.vecKnownStreamID.push_back(srStream->GetStreamID());
  }
  if (bBackup) {
    device.backup = PrepareBackup(device.srEntity);
  }
  // Once this reference is dropped, the run no longer holds the entity after its read.
  device.srEntity = nullptr;
}

}  // namespace

struct CProfileFleetRun::State {
  TranscodeProfile profile;
  std::vector<FleetDevice> vecDevices;
  EMode eMode = EMode::kPreview;
  std::vector<FleetDeviceResult> vecResults;
  // These are per-device counters, written by Progress and summed without the mutex by DoneCount
  // and TotalCount.
  std::unique_ptr<std::atomic<size_t>[]> pDone;
  std::unique_ptr<std::atomic<size_t>[]> pTotal;
  std::atomic<bool> bCancel{false};
  // Each task increments this once its Preview or Plan has returned.
  std::atomic<size_t> nPlanned{0};
  ProgressFn fnProgress;
  std::function<void()> fnFinished;

  mutable std::mutex mutex;
  std::condition_variable cvDone;
  size_t nRunning = 0;    // devices not done
  bool bFinished = true;  // until started
  std::string strSnapshotID;
  QString strSnapshotError;
  // The snapshot's folder, made by the first device that has something to write (a pool
  // thread, not the caller's): an apply that writes nothing leaves no snapshot.
  std::mutex mutexSnapshot;
  bool bSnapshotTried = false;
  QString strSnapshotFolder;

  // Each task is posted under its device's dwKey. When PostTask refuses the task, it runs on the
  // calling thread instead.
  void Post(size_t nDevice, std::function<void()> fn) {
    CDeviceTaskPool::TaskPtr pTask = std::make_unique<CFunctionTask>(std::move(fn));
    if (!GetDeviceTaskPool()->PostTask(vecDevices[nDevice].dwKey, std::move(pTask))) {
      pTask->Run();  // the pool no longer takes tasks: run here
    }
  }

  // This is called from pool threads, so the callback runs on that thread and not on the caller's.
  void Progress(size_t nDevice, size_t nDone, size_t nTotal) {
    pDone[nDevice] = nDone;
    pTotal[nDevice] = nTotal;
    if (fnProgress) {
      fnProgress(nDevice, nDone, nTotal);
    }
  }

  void Preview(size_t nDevice);
  void Plan(size_t nDevice);
  // Pool threads: the snapshot's folder, made by the first caller; false when it could not
  // be made (SnapshotError says why).
  bool EnsureSnapshot(QString& strFolder);
  QString SnapshotError() const;
  bool RecordInSnapshot(size_t nDevice);
  void Write(size_t nDevice);
  // Sends one batch's records; per stream ID of |vecBatch| its status. False when a call did
  // not run (the device went away).
  bool WriteBatch(size_t nDevice, const std::vector<size_t>& vecBatch,
                  std::vector<int32_t>& vecStatus);
  void Settle(size_t nDevice, const std::vector<size_t>& vecAt,
              const std::vector<int32_t>& vecStatus, bool bCallRan);
  void DeviceDone();
  void Finish();
};

void CProfileFleetRun::State::Preview(size_t nDevice) {
  FleetDevice& device = vecDevices[nDevice];
  ReadEntity(device, false);
  FleetDeviceResult& result = vecResults[nDevice];
  AbilityKit::AudioVideoCompressInfo capability;
  int iError = 0;
  std::vector<std::string> vecAll = device.vecStreamID;
  // Any of these failures marks every known stream offline: no login, a failed capability read, or
  // (when the device uses a glob or takes everything) a failed list fetch. A listed device skips
  // the list fetch and uses its own IDs.
  if (device.lUserID < 0 ||
      !AbilityKit::AudioVideoCompressInfo::GetAudioVideoCompressInfo(capability, iError,
                                                                     device.lUserID, 1, 1, 1) ||
      (!device.bListed && !GetStreamIDList(device.lUserID, vecAll))) {
    result.strError = ErrorCodeText(FailureOf(device.lUserID));
    ListAll(device, device.vecKnownStreamID, ProfileOutcome::kOffline, 0, result);
    return;
  }
  result.bOnline = true;
  const std::vector<std::string> vecIDs = Chosen(device, vecAll);
  // The sources only when the profile sets a member of them: one more read per batch.
  const bool bSources = !profile.mapSource.empty();
  std::vector<TranscodeParams> vecParams;
  std::vector<StreamSource> vecSources;
  std::vector<int32_t> vecStatus;
  vecParams.reserve(vecIDs.size());
  vecStatus.reserve(vecIDs.size());
  // Batches are read one after another, and cancel is checked before each one.
  for (size_t nStart = 0; nStart < vecIDs.size(); nStart += kStreamConfigBatchSize) {
    const size_t nEnd = std::min(vecIDs.size(), nStart + kStreamConfigBatchSize);
    const std::vector<std::string> vecSlice(vecIDs.begin() + static_cast<std::ptrdiff_t>(nStart),
                                            vecIDs.begin() + static_cast<std::ptrdiff_t>(nEnd));
    std::vector<TranscodeParams> vecSliceParams;
    std::vector<int32_t> vecSliceStatus;
    // A failed read, or a status count that does not match the slice, ends the loop. vecStatus
    // then holds only the completed batches.
    if (bCancel || !GetTranscodeParams(device.lUserID, vecSlice, vecSliceParams, vecSliceStatus) ||
        vecSliceStatus.size() != vecSlice.size()) {
      break;  // the rest stays unread
    }
    if (bSources) {
      std::vector<StreamSource> vecSliceSources;
      std::vector<int32_t> vecSourceStatus;
      if (!GetStreamSources(device.lUserID, vecSlice, vecSliceSources, vecSourceStatus) ||
          vecSourceStatus.size() != vecSlice.size()) {
        break;
      }
      for (size_t i = 0; i < vecSlice.size(); ++i) {
        // The parameter status wins, and the source status fills in only a zero. Parameter 0 with
        // source 5 gives 5; parameter 3 with source 5 gives 3.
        vecSliceStatus[i] = vecSliceStatus[i] != 0 ? vecSliceStatus[i] : vecSourceStatus[i];
      }
      vecSources.insert(vecSources.end(), vecSliceSources.begin(), vecSliceSources.end());
      // The sources are appended first, then the batch's temporary copy is wiped.
      OPENSSL_cleanse(vecSliceSources.data(), vecSliceSources.size() * sizeof(StreamSource));
    }
    vecParams.insert(vecParams.end(), vecSliceParams.begin(), vecSliceParams.end());
    vecStatus.insert(vecStatus.end(), vecSliceStatus.begin(), vecSliceStatus.end());
    Progress(nDevice, nEnd, vecIDs.size());
  }
  // PlanProfile may receive a vecStatus shorter than vecIDs after a failed batch. The loop below
  // overwrites those trailing plans.
  result.vecStreams = PlanProfile(profile, capability, vecIDs, vecParams, vecStatus, vecSources);
  OPENSSL_cleanse(vecSources.data(), vecSources.size() * sizeof(StreamSource));
  // For example, with 250 IDs, batches of 100 and a failure in the second batch, vecStatus has 100
  // entries. Plans 100 to 249 then become kOffline, or kNotWritten if cancel stopped the loop.
  for (size_t i = vecStatus.size(); i < vecIDs.size(); ++i) {
    result.vecStreams[i].eOutcome =
        bCancel ? ProfileOutcome::kNotWritten : ProfileOutcome::kOffline;
    result.vecStreams[i].iError = 0;
  }
  // Preview never writes. This count only reports how many streams an apply would change.
  for (const StreamPlan& plan : result.vecStreams) {
    result.nToWrite += IsWrite(plan.eOutcome) ? 1 : 0;
  }
}

void CProfileFleetRun::State::Plan(size_t nDevice) {
  FleetDevice& device = vecDevices[nDevice];
  ReadEntity(device, true);
  FleetDeviceResult& result = vecResults[nDevice];
  // A device with no login is reported offline without any read.
  if (device.lUserID < 0) {
    result.strError = ErrorCodeText(FailureOf(device.lUserID));
    ListAll(device, device.vecKnownStreamID, ProfileOutcome::kOffline, 0, result);
    return;
  }
  // The snapshot's read is also the plan's, so that an undo puts back exactly the records the
  // plan started from. It is written once the plan says the device is touched: an untouched
  // device is not part of the snapshot.
  BackupJob job;
  job.exchange = std::move(device.backup);
  // ReadBackup fills job.exchange.backup with each stream's parameters and source, and sets bOk
  // and strError.
  ReadBackup(device.lUserID, job);
  AbilityKit::AudioVideoCompressInfo capability;
  int iError = 0;
  if (!job.bOk || !AbilityKit::AudioVideoCompressInfo::GetAudioVideoCompressInfo(
                      capability, iError, device.lUserID, 1, 1, 1)) {
    result.strError = job.bOk ? ErrorCodeText(FailureOf(device.lUserID)) : job.strError;
    ListAll(device, device.vecKnownStreamID, ProfileOutcome::kOffline, 0, result);
    return;
  }
  result.bOnline = true;
  const std::vector<StreamBackup>& vecHeld = job.exchange.backup.vecStreams;
  std::unordered_map<std::string, size_t> mapAt;
  std::vector<std::string> vecAll;
  // mapAt maps each stream ID to its backup index. vecAll keeps the device's own order for Chosen.
  for (size_t i = 0; i < vecHeld.size(); ++i) {
    mapAt.emplace(vecHeld[i].strStreamID, i);
    vecAll.push_back(vecHeld[i].strStreamID);
  }
  const std::vector<std::string> vecIDs = Chosen(device, vecAll);
  std::vector<TranscodeParams> vecParams(vecIDs.size());
  // Sources are copied only when the profile sets a source member; otherwise the vector stays
  // empty.
  std::vector<StreamSource> vecSources(profile.mapSource.empty() ? 0 : vecIDs.size());
  // A chosen ID that is missing from the backup, such as a listed ID the device lacks, keeps
  // DNK_STREAMID_NOT_FOUND. Every ID found gets status 0 below.
  std::vector<int32_t> vecStatus(vecIDs.size(), DNK_STREAMID_NOT_FOUND);
  for (size_t i = 0; i < vecIDs.size(); ++i) {
    const auto it = mapAt.find(vecIDs[i]);
    if (it != mapAt.end()) {
      vecParams[i] = vecHeld[it->second].struParams;
      if (!vecSources.empty()) {
        vecSources[i] = vecHeld[it->second].struSource;  // as read: credentials included
      }
      vecStatus[i] = 0;
    }
  }
  result.vecStreams = PlanProfile(profile, capability, vecIDs, vecParams, vecStatus, vecSources);
  OPENSSL_cleanse(vecSources.data(), vecSources.size() * sizeof(StreamSource));
  for (const StreamPlan& plan : result.vecStreams) {
    result.nToWrite += IsWrite(plan.eOutcome) ? 1 : 0;
  }
  // In apply mode, progress counts writes, so the total is set before any write. It is 0 for a
  // device that is left untouched.
  pTotal[nDevice] = result.nToWrite;
  // Returning here before EnsureSnapshot means an untouched device never creates the snapshot
  // folder.
  if (result.nToWrite == 0) {
    return;
  }
  QString strFolder;
  if (EnsureSnapshot(strFolder)) {
    // The device's place in the run first: two devices never share a file name.
    job.strFile =
        strFolder + QStringLiteral("/%1-").arg(nDevice, 4, 10, QLatin1Char('0')) +
        PreDeleteBackupName(device.strName, device.strSerialNo, QDateTime::currentDateTimeUtc());
    // The run index prefixes the file name; for example, device 7 gets "0007-".
    WriteBackup(job);
  } else {
    job.bOk = false;
    job.strError = SnapshotError();
  }
  if (!job.bOk) {
    // Without its snapshot nothing is written to the device.
    result.strError = job.strError;
    NoneWritten(result.vecStreams);
    result.nToWrite = 0;
    pTotal[nDevice] = 0;
    return;
  }
  // Only the file name is kept. RecordInSnapshot stores it in the device's snapshot entry.
  result.strSnapshotFile = QFileInfo(job.strFile).fileName().toStdString();
}

bool CProfileFleetRun::State::EnsureSnapshot(QString& strFolder) {
  std::lock_guard<std::mutex> lockSnapshot(mutexSnapshot);
  // The flag is set before the attempt, so a failed attempt is never retried. Every later device
  // receives the same empty folder and SnapshotError.
  if (!bSnapshotTried) {
    bSnapshotTried = true;
    BackupError error;
    ProfileSnapshot head;
    head.strProfile = profile.strName;
    head.strCreated = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
    QString strMade;
    // Create fills head.strID and the folder path, and only then is WriteHead run. A failure in
    // either step counts as no snapshot.
    const bool bMade = CProfileSnapshotStore::Create(head.strID, strMade, error) &&
                       CProfileSnapshotStore::WriteHead(head, error);
    if (!bMade && !strMade.isEmpty()) {
      QDir(strMade).removeRecursively();  // a snapshot without its manifest is none
    }
    // mutex guards the values that the public getters read. It is taken inside mutexSnapshot, so
    // the lock order is mutexSnapshot first, then mutex.
    std::lock_guard<std::mutex> lock(mutex);
    if (bMade) {
      strSnapshotID = head.strID;
      strSnapshotFolder = strMade;
    } else {
      strSnapshotError = error.Text();
    }
  }
  // This is still under mutexSnapshot, so every caller sees the result of the single attempt that
  // has already completed.
  strFolder = strSnapshotFolder;
  return !strFolder.isEmpty();
}

QString CProfileFleetRun::State::SnapshotError() const {
  std::lock_guard<std::mutex> lock(mutex);
  return strSnapshotError;
}

bool CProfileFleetRun::State::RecordInSnapshot(size_t nDevice) {
  FleetDeviceResult& result = vecResults[nDevice];
  SnapshotDevice device;
  device.strName = vecDevices[nDevice].strName;
  device.strSerialNo = vecDevices[nDevice].strSerialNo;
  device.strFile = result.strSnapshotFile;
  // The entry lists only stream IDs with a write outcome.
  for (const StreamPlan& plan : result.vecStreams) {
    if (IsWrite(plan.eOutcome)) {
      device.vecStreamID.push_back(plan.strStreamID);
    }
  }
  BackupError error;
  // The entry is stored under the run index nDevice, the same index that prefixes the device's
  // backup file name.
  if (CProfileSnapshotStore::WriteDevice(strSnapshotID, nDevice, device, error)) {
    return true;
  }
  // Without its entry no undo finds this device's snapshot: nothing is written to it.
  result.strError = error.Text();
  NoneWritten(result.vecStreams);
  return false;
}

void CProfileFleetRun::State::Settle(size_t nDevice, const std::vector<size_t>& vecAt,
                                     const std::vector<int32_t>& vecStatus, bool bCallRan) {
  FleetDevice& device = vecDevices[nDevice];
  std::vector<StreamPlan>& vecStreams = vecResults[nDevice].vecStreams;
  std::vector<size_t> vecLost;
  for (size_t n = 0; n < vecAt.size(); ++n) {
    // The value -1 stands for "no answer", meaning the call did not run or the status list was
    // short. With bCallRan false, every stream in the batch goes to vecLost.
    const int32_t iStatus = bCallRan && n < vecStatus.size() ? vecStatus[n] : -1;
    StreamPlan& plan = vecStreams[vecAt[n]];
    if (iStatus == 0) {
      continue;
    }
    plan.iError = iStatus;
    // A definite nonzero answer marks the stream refused. Lost answers are resolved below by
    // reading the device back.
    if (!bCallRan || IsAnswerLost(iStatus)) {
      vecLost.push_back(vecAt[n]);
    } else {
      plan.eOutcome = ProfileOutcome::kRefused;
    }
  }
  if (vecLost.empty()) {
    return;
  }
  // The write may or may not have been applied: what the device holds now says which.
  std::vector<std::string> vecIDs;
  for (size_t i : vecLost) {
    vecIDs.push_back(vecStreams[i].strStreamID);
  }
  // The streams whose answers were lost are read again with the device's stored login.
  CReadBackLogin login(device.lUserID, device.struLogin);
  StreamConfigRead struRead;
  const bool bRead = login.Read(vecIDs, struRead);
  for (size_t n = 0; n < vecLost.size(); ++n) {
    StreamPlan& plan = vecStreams[vecLost[n]];
    // A failed read, a nonzero read status or a missing source entry leaves the outcome kUnknown.
    if (!bRead || n >= struRead.vecStatus.size() || struRead.vecStatus[n] != 0 ||
        n >= struRead.vecSources.size()) {
      plan.eOutcome = ProfileOutcome::kUnknown;
      continue;
    }
    // A source the plan does not change is not compared (it was not read for the plan).
    const auto fnHolds = [&](const TranscodeParams& struParams, bool bAfter) {
      // The comparison is bytewise over the whole struct.
      return std::memcmp(&struRead.vecParams[n], &struParams, sizeof(TranscodeParams)) == 0 &&
             (!plan.bSourceChange ||
              std::memcmp(&struRead.vecSources[n],
                          bAfter ? &plan.spSource->struAfter : &plan.spSource->struBefore,
                          sizeof(StreamSource)) == 0);
    };
    // When the device already holds the new values, the write outcome is kept and the error
    // cleared.
    if (fnHolds(plan.struAfter, true)) {
      plan.iError = 0;  // written after all
    } else {
      // Old values still in place mean the write never landed. Values matching neither the old nor
      // the new state leave the outcome unknown.
      plan.eOutcome =
          fnHolds(plan.struBefore, false) ? ProfileOutcome::kNotWritten : ProfileOutcome::kUnknown;
    }
  }
  // The sources that were read back are wiped once the comparison is done.
  OPENSSL_cleanse(struRead.vecSources.data(), struRead.vecSources.size() * sizeof(StreamSource));
}

bool CProfileFleetRun::State::WriteBatch(size_t nDevice, const std::vector<size_t>& vecBatch,
                                         std::vector<int32_t>& vecStatus) {
  const int32_t lUserID = vecDevices[nDevice].lUserID;
  const std::vector<StreamPlan>& vecStreams = vecResults[nDevice].vecStreams;
  // Every status starts at 0, so the first pass takes every stream. A nonzero answer from the
  // parameter pass then keeps that stream out of the source pass.
  vecStatus.assign(vecBatch.size(), 0);
  // The parameters first, then the sources of the stream IDs whose parameters were taken (or
  // stay): a refused stream ID keeps both records as they were.
  for (const bool bSource : {false, true}) {
    std::vector<size_t> vecAt;
    std::vector<std::string> vecIDs;
    std::vector<TranscodeParams> vecParams;
    std::vector<StreamSource> vecSources;
    for (size_t n = 0; n < vecBatch.size(); ++n) {
      const StreamPlan& plan = vecStreams[vecBatch[n]];
      // A stream with only a source change still has status 0 after the first pass, so it enters
      // the second pass.
      if (vecStatus[n] != 0 || !(bSource ? plan.bSourceChange : plan.bParamsChange)) {
        continue;
      }
      vecAt.push_back(n);
      vecIDs.push_back(plan.strStreamID);
      if (bSource) {
        vecSources.push_back(plan.spSource->struAfter);
      } else {
        vecParams.push_back(plan.struAfter);
      }
    }
    if (vecAt.empty()) {
      continue;
    }
    std::vector<int32_t> vecStepStatus;
    // A status count that differs from the ID count is treated the same as a call that did not
    // run.
    const bool bRan = (bSource ? SetStreamSources(lUserID, vecIDs, vecSources, vecStepStatus)
                               : SetTranscodeParams(lUserID, vecIDs, vecParams, vecStepStatus)) &&
                      vecStepStatus.size() == vecIDs.size();
    // The copies are wiped before returning, whichever way the call went.
    OPENSSL_cleanse(vecSources.data(), vecSources.size() * sizeof(StreamSource));
    if (!bRan) {
      // vecStatus may still hold statuses from the parameter pass. Settle ignores them when
      // bCallRan is false.
      return false;
    }
    for (size_t k = 0; k < vecAt.size(); ++k) {
      vecStatus[vecAt[k]] = vecStepStatus[k];
    }
  }
  return true;
}

void CProfileFleetRun::State::Write(size_t nDevice) {
  FleetDevice& device = vecDevices[nDevice];
  FleetDeviceResult& result = vecResults[nDevice];
  std::vector<size_t> vecAt;
  // The positions of the write plans are collected in plan order, and these positions are then
  // split into batches.
  for (size_t i = 0; i < result.vecStreams.size(); ++i) {
    if (IsWrite(result.vecStreams[i].eOutcome)) {
      vecAt.push_back(i);
    }
  }
  for (size_t nStart = 0; nStart < vecAt.size(); nStart += kStreamConfigBatchSize) {
    const size_t nEnd = std::min(vecAt.size(), nStart + kStreamConfigBatchSize);
    // Cancel is checked only between batches, so a batch already sent always completes and is
    // settled.
    if (bCancel) {
      NotWrittenFrom(result.vecStreams, vecAt, nStart);
      break;
    }
    const std::vector<size_t> vecBatch(vecAt.begin() + static_cast<std::ptrdiff_t>(nStart),
                                       vecAt.begin() + static_cast<std::ptrdiff_t>(nEnd));
    std::vector<int32_t> vecStatus;
    const bool bRan = WriteBatch(nDevice, vecBatch, vecStatus);
    if (!bRan) {
      // The device went away: this batch is settled by a read, the rest is not written.
      result.strError = ErrorCodeText(FailureOf(device.lUserID));
      Settle(nDevice, vecBatch, vecStatus, false);
      NotWrittenFrom(result.vecStreams, vecAt, nEnd);
      Progress(nDevice, nEnd, vecAt.size());
      break;
    }
    Settle(nDevice, vecBatch, vecStatus, true);
    Progress(nDevice, nEnd, vecAt.size());
    // Answers lost and the device not readable again: it went away, its rest is not written.
    const bool bGone = std::any_of(vecBatch.begin(), vecBatch.end(), [&](size_t i) {
      return result.vecStreams[i].eOutcome == ProfileOutcome::kUnknown;
    });
    if (bGone) {
      // The device's error is then reported as a network-closed SDK error.
      result.strError =
          ErrorCodeText(PluginError(static_cast<uint32_t>(DNK_NETWORK_CLOSED), kErrorModuleSdk));
      NotWrittenFrom(result.vecStreams, vecAt, nEnd);
      break;
    }
  }
}

void CProfileFleetRun::State::DeviceDone() {
  {
    std::lock_guard<std::mutex> lock(mutex);
    // Only the last device continues past this point. Finish takes mutex itself, so it is called
    // after this lock has been released.
    if (--nRunning != 0) {
      return;
    }
  }
  Finish();
}

void CProfileFleetRun::State::Finish() {
  // The callback first: a caller released by Wait or IsFinished may destroy what the
  // callback uses, and the run itself.
  if (fnFinished) {
    fnFinished();
  }
  {
    std::lock_guard<std::mutex> lock(mutex);
    bFinished = true;
  }
  // Waiters are woken after the lock is released, and they then see bFinished as true.
  cvDone.notify_all();
}

CProfileFleetRun::CProfileFleetRun(TranscodeProfile profile, std::vector<FleetDevice> vecDevices,
                                   EMode eMode)
    : m_spState(std::make_shared<State>()) {
  State& state = *m_spState;
  state.profile = std::move(profile);
  state.vecDevices = std::move(vecDevices);
  state.eMode = eMode;
  // One slot is made per device, sized in advance so each task writes its own slot without a lock.
  state.vecResults.resize(state.vecDevices.size());
  state.pDone = std::make_unique<std::atomic<size_t>[]>(state.vecDevices.size());
  state.pTotal = std::make_unique<std::atomic<size_t>[]>(state.vecDevices.size());
  for (size_t n = 0; n < state.vecDevices.size(); ++n) {
    state.vecResults[n].strName = state.vecDevices[n].strName;
    state.pDone[n] = 0;
    state.pTotal[n] = 0;
  }
}

CProfileFleetRun::~CProfileFleetRun() {
  // Cancel stops the remaining batches, and Wait(-1) blocks until Finish has run. A run that was
  // never started returns at once, because bFinished starts true.
  Cancel();
  Wait(-1);
}

// Pool threads read both callbacks without a lock, so they must be set before Start.
void CProfileFleetRun::SetProgress(ProgressFn fnProgress) {
  m_spState->fnProgress = std::move(fnProgress);
}

void CProfileFleetRun::SetFinished(std::function<void()> fnFinished) {
  m_spState->fnFinished = std::move(fnFinished);
}

bool CProfileFleetRun::Start() {
  const std::shared_ptr<State> spState = m_spState;
  State& state = *spState;
  const size_t nDevices = state.vecDevices.size();
  {
    std::lock_guard<std::mutex> lock(state.mutex);
    // nRunning is set before any task is posted, so a device that finishes early cannot bring the
    // count to zero first.
    state.nRunning = nDevices;
    state.bFinished = false;
  }
  // With no devices, Finish and its callback run on the calling thread before Start returns.
  if (nDevices == 0) {
    state.Finish();
    return true;
  }
  if (state.eMode == EMode::kPreview) {
    for (size_t n = 0; n < nDevices; ++n) {
      // Each task holds its own copy of spState, so State lives until the last task ends, even
      // after the run object is destroyed.
      state.Post(n, [spState, n] {
        spState->Preview(n);
        ++spState->nPlanned;
        spState->DeviceDone();
      });
    }
    return true;
  }
  for (size_t n = 0; n < nDevices; ++n) {
    // Each device on its own: its read and plan, its backup and entry in the snapshot (when
    // touched), its writes.
    state.Post(n, [spState, n] {
      spState->Plan(n);
      ++spState->nPlanned;
      // Write runs only when there is something to write and the snapshot entry was stored.
      // Otherwise the plans already say not written.
      if (spState->vecResults[n].nToWrite > 0 && spState->RecordInSnapshot(n)) {
        spState->Write(n);
      }
      spState->DeviceDone();
    });
  }
  return true;
}

// This only sets the flag. Plan does not check it, while Preview and Write check it between
// batches.
void CProfileFleetRun::Cancel() { m_spState->bCancel = true; }

bool CProfileFleetRun::Wait(int iTimeoutMs) {
  State& state = *m_spState;
  std::unique_lock<std::mutex> lock(state.mutex);
  if (iTimeoutMs < 0) {
    state.cvDone.wait(lock, [&] { return state.bFinished; });
    return true;
  }
  // wait_for returns false when the timeout passes before bFinished is set.
  return state.cvDone.wait_for(lock, std::chrono::milliseconds(iTimeoutMs),
                               [&] { return state.bFinished; });
}

bool CProfileFleetRun::IsFinished() const {
  std::lock_guard<std::mutex> lock(m_spState->mutex);
  return m_spState->bFinished;
}

// Tasks write vecResults without a lock, so results should be read once the run is finished.
const std::vector<FleetDeviceResult>& CProfileFleetRun::Results() const {
  return m_spState->vecResults;
}

std::string CProfileFleetRun::SnapshotID() const {
  std::lock_guard<std::mutex> lock(m_spState->mutex);
  return m_spState->strSnapshotID;  // set only once the snapshot is made
}

QString CProfileFleetRun::SnapshotError() const {
  std::lock_guard<std::mutex> lock(m_spState->mutex);
  return m_spState->strSnapshotError;
}

// This counts the devices whose Preview or Plan has returned.
size_t CProfileFleetRun::PlannedCount() const { return m_spState->nPlanned; }

size_t CProfileFleetRun::DoneCount() const {
  size_t nDone = 0;
  // Each counter is read on its own, so the sum may mix moments. In apply mode, the totals are the
  // numbers of planned writes.
  for (size_t n = 0; n < m_spState->vecDevices.size(); ++n) {
    nDone += m_spState->pDone[n];
  }
  return nDone;
}

size_t CProfileFleetRun::TotalCount() const {
  size_t nTotal = 0;
  for (size_t n = 0; n < m_spState->vecDevices.size(); ++n) {
    nTotal += m_spState->pTotal[n];
  }
  return nTotal;
}

}  // namespace TranscoderDevicePlugin
