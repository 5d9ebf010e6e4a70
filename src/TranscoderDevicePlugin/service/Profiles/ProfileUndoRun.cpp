/*
 * Runs the undo of a snapshot across its devices. UndoTargets matches each snapshot device by name
 * to a stored device. CProfileUndoRun then posts one task per device to the device task pool. Each
 * task loads that device's backup file, keeps only the touched stream IDs, and runs the restore's
 * plan and, unless plan only, its write. The tasks share one State through a shared pointer: each
 * writes results to its own slot, a counter under the mutex tracks running tasks, and an atomic
 * flag carries cancellation. Callers set progress, call Start, then Wait before reading Results.
 */
#include "ProfileUndoRun.h"

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <unordered_set>

#include "ProfileFleetRun.h"
#include "logical/FunctionTask.h"
#include "logical/TranscoderDevice.h"
#include "logical/WorkThread.h"

namespace TranscoderDevicePlugin {
namespace {

class CUndoTexts {
  Q_DECLARE_TR_FUNCTIONS(CProfileSnapshotStore)

 public:
  static QString NotStored() { return tr("no stored transcoder of this name"); }
  static QString Offline() { return tr("not logged in"); }
  static QString Cancelled() { return tr("cancelled before it began"); }
};

}  // namespace

std::vector<UndoDevice> UndoTargets(const ProfileSnapshot& snapshot,
                                    const std::vector<TranscoderDeviceRef>& vecDevices) {
  std::vector<UndoDevice> vecTargets;
  for (const SnapshotDevice& device : snapshot.vecDevices) {
    UndoDevice target;
    for (const TranscoderDeviceRef& srDevice : vecDevices) {
      // When several stored devices share the name, the last one in vecDevices becomes the target.
      if (srDevice->GetName() == device.strName) {
        target.bStored = true;
        target.dwKey = srDevice->GetID();
        target.lUserID = srDevice->GetUserID();
        target.struLogin = srDevice->GetLoginParam();
      }
    }
    // A target is pushed for every snapshot device, matched or not, so positions line up with the
    // snapshot's.
    vecTargets.push_back(target);
  }
  return vecTargets;
}

const char* UndoOutcomeWord(const UndoStream& stream, bool bWritten) {
  // A write's end outranks the planned action: a change whose write was cancelled reads
  // "cancelled", while the same stream in a plan (bWritten false) reads "restored".
  if (bWritten) {
    switch (stream.eEnd) {
      case RestoreEnd::kRefused:
        return "refused";
      case RestoreEnd::kIncomplete:
        return "incomplete";
      case RestoreEnd::kUnknown:
        return "unknown";
      case RestoreEnd::kCancelled:
        return "cancelled";
      case RestoreEnd::kAsPlanned:
        break;
    }
  }
  switch (stream.eAction) {
    case RestoreAction::kCreate:
      return "created";
    case RestoreAction::kChange:
      return "restored";
    case RestoreAction::kSkip:
      return "skipped";
    case RestoreAction::kKeep:
      break;
  }
  return "unchanged";
}

UndoFault UndoFaultOf(const UndoStream& stream, bool bWritten) {
  if (bWritten) {
    switch (stream.eEnd) {
      case RestoreEnd::kRefused:
      case RestoreEnd::kIncomplete:
      case RestoreEnd::kCancelled:  // not put back
        return UndoFault::kRefused;
      case RestoreEnd::kUnknown:
        return UndoFault::kUnknown;
      case RestoreEnd::kAsPlanned:
        break;
    }
  }
  // A skipped stream counts as refused even in a plan, since the restore will not put it back.
  return stream.eAction == RestoreAction::kSkip ? UndoFault::kRefused : UndoFault::kNone;
}

struct CProfileUndoRun::State {
  ProfileSnapshot snapshot;
  std::vector<UndoDevice> vecDevices;
  bool bPlanOnly = true;
  std::vector<UndoDeviceResult> vecResults;
  ProgressFn fnProgress;
  std::mutex mutex;
  std::condition_variable cvDone;
  size_t nRunning = 0;
  std::atomic<bool> bCancel{false};

  void Undo(size_t nDevice);
};

void CProfileUndoRun::State::Undo(size_t nDevice) {
  // The three vectors share the snapshot's order, and the constructor sized them all, so nDevice
  // is in range for each.
  const SnapshotDevice& device = snapshot.vecDevices[nDevice];
  const UndoDevice& target = vecDevices[nDevice];
  UndoDeviceResult& result = vecResults[nDevice];
  // A negative user ID means no login session, so nothing is sent to the device.
  if (!target.bStored || target.lUserID < 0) {
    result.strError = target.bStored ? CUndoTexts::Offline() : CUndoTexts::NotStored();
    return;
  }
  // Checked only before the load; once the restore runs, fnCancelled carries the flag into its
  // batches.
  if (bCancel) {
    result.strError = CUndoTexts::Cancelled();
    return;
  }
  QByteArray baFile;
  BackupError error;
  RestoreExchange exchange;
  if (!CBackupFile::Load(CProfileSnapshotStore::FolderOf(snapshot.strID) + QLatin1Char('/') +
                             QString::fromStdString(device.strFile),
                         baFile, error) ||
      !CBackupFile::Decode(baFile, std::string(), exchange.backup, error)) {
    result.strError = error.Text();
    return;
  }
  // Only the stream IDs the apply wrote; the device keeps its own credentials (the snapshot
  // left them out).
  const std::unordered_set<std::string> setTouched(device.vecStreamID.begin(),
                                                   device.vecStreamID.end());
  std::vector<StreamBackup>& vecStreams = exchange.backup.vecStreams;
  // Removes every stream the apply did not write, so a backup of 50 streams in which the apply
  // touched 3 restores just those 3.
  vecStreams.erase(std::remove_if(vecStreams.begin(), vecStreams.end(),
                                  [&](const StreamBackup& stream) {
                                    return setTouched.count(stream.strStreamID) == 0;
                                  }),
                   vecStreams.end());
  exchange.struLogin = target.struLogin;
  if (fnProgress) {
    exchange.fnWritten = [this, nDevice](size_t nDone, size_t nTotal) {
      fnProgress(nDevice, nDone, nTotal);
    };
  }
  exchange.fnCancelled = [this] { return bCancel.load(); };
  // The plan comes first and decides each stream's action; the write follows only when the plan
  // finished and found the backup valid.
  ExchangeRestorePlan(target.lUserID, exchange);
  if (exchange.bDone && exchange.bValid && !bPlanOnly) {
    ExchangeRestoreWrite(target.lUserID, exchange);
  }
  // A device error from either step is reported ahead of validity, and bDone stays false.
  if (!exchange.bDone) {
    result.strError = ErrorCodeText(exchange.struError);
    return;
  }
  if (!exchange.bValid) {
    result.strError = exchange.struInvalid.Text();
    return;
  }
  result.bDone = true;
  // Indices follow the filtered stream list; entries the restore did not fill default to kKeep,
  // kAsPlanned and status 0.
  for (size_t i = 0; i < vecStreams.size(); ++i) {
    UndoStream stream;
    stream.strStreamID = vecStreams[i].strStreamID;
    stream.eAction = i < exchange.vecAction.size() ? exchange.vecAction[i] : RestoreAction::kKeep;
    stream.eEnd = i < exchange.vecEnd.size() ? exchange.vecEnd[i] : RestoreEnd::kAsPlanned;
    stream.iStatus = i < exchange.vecStatus.size() ? exchange.vecStatus[i] : 0;
    result.vecStreams.push_back(stream);
  }
}

CProfileUndoRun::CProfileUndoRun(ProfileSnapshot snapshot, std::vector<UndoDevice> vecDevices,
                                 bool bPlanOnly)
    : m_spState(std::make_shared<State>()) {
  State& state = *m_spState;
  state.snapshot = std::move(snapshot);
  state.vecDevices = std::move(vecDevices);
  // Pads missing targets with defaults, which Undo reports as not stored, so every snapshot index
  // has a target.
  state.vecDevices.resize(state.snapshot.vecDevices.size());
  state.bPlanOnly = bPlanOnly;
  state.vecResults.resize(state.snapshot.vecDevices.size());
  // Names are filled up front, so a device that fails still carries its name in the results.
  for (size_t n = 0; n < state.vecResults.size(); ++n) {
    state.vecResults[n].strName = state.snapshot.vecDevices[n].strName;
  }
}

// The tasks share the state: a run dropped before its end is cancelled, never waited for.
CProfileUndoRun::~CProfileUndoRun() { Cancel(); }

void CProfileUndoRun::Cancel() { m_spState->bCancel = true; }

void CProfileUndoRun::SetProgress(ProgressFn fnProgress) {
  m_spState->fnProgress = std::move(fnProgress);
}

bool CProfileUndoRun::Start() {
  const std::shared_ptr<State> spState = m_spState;
  {
    std::lock_guard<std::mutex> lock(spState->mutex);
    // Set before any task is posted, so Wait cannot see zero while tasks are still to come.
    spState->nRunning = spState->vecResults.size();
  }
  for (size_t n = 0; n < spState->vecResults.size(); ++n) {
    // Capturing the shared pointer keeps State alive after the run object is gone, since the
    // destructor only cancels.
    auto fnUndo = [spState, n] {
      spState->Undo(n);
      {
        std::lock_guard<std::mutex> lock(spState->mutex);
        --spState->nRunning;
      }
      // Notified after the lock is released; Wait rechecks nRunning under the mutex, so no wake-up
      // is lost.
      spState->cvDone.notify_all();
    };
    CDeviceTaskPool::TaskPtr pTask = std::make_unique<CFunctionTask>(fnUndo);
    if (!GetDeviceTaskPool()->PostTask(spState->vecDevices[n].dwKey, std::move(pTask))) {
      // If the pool does not take the task, it runs here on the calling thread, so the counter
      // still reaches zero.
      fnUndo();
    }
  }
  return true;
}

bool CProfileUndoRun::Wait(int iTimeoutMs) {
  State& state = *m_spState;
  std::unique_lock<std::mutex> lock(state.mutex);
  if (iTimeoutMs < 0) {
    state.cvDone.wait(lock, [&] { return state.nRunning == 0; });
    return true;
  }
  // Returns false when the time runs out with devices still running; the results are then not
  // final.
  return state.cvDone.wait_for(lock, std::chrono::milliseconds(iTimeoutMs),
                               [&] { return state.nRunning == 0; });
}

const std::vector<UndoDeviceResult>& CProfileUndoRun::Results() const {
  // Each task writes only its own slot, so the vector is complete once Wait has returned true.
  return m_spState->vecResults;
}

}  // namespace TranscoderDevicePlugin
