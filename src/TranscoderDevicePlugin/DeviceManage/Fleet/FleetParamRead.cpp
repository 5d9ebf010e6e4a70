/*
 * Reads each online device's stream-ID transcode parameters on the device task pool and passes
 * each device's result to a receiver through a queued call. Start answers offline targets at once,
 * posts one CFunctionTask per online target under its dwKey, and answers a refused post with a
 * failed state. Each task runs Read, which walks the device's stream IDs in batches and turns each
 * answer into display texts. The object and its tasks share only Shared, whose mutex guards the
 * receiver pointer; Stop clears that pointer and raises bStopped, so later deliveries are dropped
 * and reads end before their next batch.
 */
#include "FleetParamRead.h"

#include <Corelib/Task.h>

#include <QObject>
#include <atomic>
#include <mutex>

#include "logical/FunctionTask.h"
#include "logical/StreamConfigExchange.h"
#include "logical/WorkThread.h"
#include "service/Profiles/ProfileFleetRun.h"
#include "service/Profiles/ProfilePlan.h"
#include "service/StreamIDExchange.h"

namespace TranscoderDevicePlugin {

// Kept alive by every posted task that captured it, so it can outlive the CFleetParamRead; the
// tasks capture this, never the receiver or the object itself.
struct CFleetParamRead::Shared {
  std::mutex mutex;
  QObject* pReceiver = nullptr;  // null once stopped
  TakeFn fnTake;
  // Read by each task before each batch without the mutex, so a read can notice Stop even while
  // another task holds the lock in Deliver.
  std::atomic<bool> bStopped{false};

  // From any thread: one queued call on the receiver's thread.
  void Deliver(size_t nDevice, FleetDeviceParamsPtr spParams) {
    // The lock is held across the post, so Stop cannot clear the receiver between the null check
    // and invokeMethod.
    std::lock_guard<std::mutex> lock(mutex);
    if (pReceiver == nullptr) {
      return;
    }
    // A call still queued when the receiver goes is dropped with it.
    QMetaObject::invokeMethod(
        pReceiver, [fnTake = fnTake, nDevice, spParams] { fnTake(nDevice, spParams); },
        Qt::QueuedConnection);
  }
};

CFleetParamRead::CFleetParamRead(QObject* pReceiver, TakeFn fnTake)
    : m_spShared(std::make_shared<Shared>()) {
  m_spShared->pReceiver = pReceiver;
  m_spShared->fnTake = std::move(fnTake);
}

CFleetParamRead::~CFleetParamRead() { Stop(); }

void CFleetParamRead::Stop() {
  // Raised before the lock is taken, so reads between batches end at their next check without
  // waiting for a Deliver in progress.
  m_spShared->bStopped = true;
  std::lock_guard<std::mutex> lock(m_spShared->mutex);
  m_spShared->pReceiver = nullptr;
}

FleetDeviceParamsPtr CFleetParamRead::Reading() {
  auto spParams = std::make_shared<FleetDeviceParams>();
  spParams->eState = FleetDeviceParams::EState::kReading;
  spParams->strState = tr("Reading the parameters...");
  return spParams;
}

void CFleetParamRead::Start(const std::shared_ptr<const FleetTreeData>& spData,
                            std::vector<FleetParamTarget> vecTargets) {
  for (FleetParamTarget& target : vecTargets) {
    // A negative user ID marks an offline device: it is answered at once and no task is posted.
    if (target.lUserID < 0) {
      auto spParams = std::make_shared<FleetDeviceParams>();
      spParams->eState = FleetDeviceParams::EState::kOffline;
      spParams->strState =
          tr("Offline: its stored stream IDs are listed, their parameters "
             "are not known");
      m_spShared->Deliver(target.nDevice, std::move(spParams));
      continue;
    }
    // These are copied before target is moved into the lambda, because nDevice and dwKey are still
    // needed if the post fails.
    const std::shared_ptr<Shared> spShared = m_spShared;
    const size_t nDevice = target.nDevice;
    const uint32_t dwKey = target.dwKey;
    auto pTask = std::make_unique<CFunctionTask>([spShared, spData, target = std::move(target)] {
      const FleetDeviceParamsPtr spParams =
          Read(*spData, target, [&spShared] { return spShared->bStopped.load(); });
      // A null result means the read was stopped, so nothing is delivered.
      if (spParams != nullptr) {
        spShared->Deliver(target.nDevice, spParams);
      }
    });
    // If the pool refuses the task, the target is still answered with a failed state.
    if (!GetDeviceTaskPool()->PostTask(dwKey, std::move(pTask))) {
      auto spParams = std::make_shared<FleetDeviceParams>();
      spParams->eState = FleetDeviceParams::EState::kFailed;
      spParams->strState = tr("Parameters not read: the plug-in is stopping");
      m_spShared->Deliver(nDevice, std::move(spParams));
    }
  }
}

FleetDeviceParamsPtr CFleetParamRead::Read(const FleetTreeData& data,
                                           const FleetParamTarget& target,
                                           const std::function<bool()>& fnStop) {
  // Each per-stream vector is sized to the device's count, so index n matches
  // data.vecStreams[device.nFirst + n]. Entries that are never read keep their default value.
  const FleetTreeDevice& device = data.vecDevices[target.nDevice];
  auto spParams = std::make_shared<FleetDeviceParams>();
  spParams->vecResolution.resize(device.nCount);
  spParams->vecBitrate.resize(device.nCount);
  spParams->vecEncodeType.resize(device.nCount);
  spParams->vecError.resize(device.nCount);
  AbilityKit::AudioVideoCompressInfo capability;
  const AbilityKit::AudioVideoCompressInfo* pCapability = target.spCapability.get();
  int iError = 0;
  // The capability is fetched from the device only when the target carries none and there are
  // stream IDs to read. If that fetch fails, pCapability stays null and FieldValueText receives
  // null.
  if (pCapability == nullptr && device.nCount > 0 &&
      AbilityKit::AudioVideoCompressInfo::GetAudioVideoCompressInfo(capability, iError,
                                                                    target.lUserID, 1, 1, 1)) {
    pCapability = &capability;
  }
  size_t nUnread = 0;
  QString strFirstError;
  std::vector<std::string> vecSlice;
  // For example, with a batch size of 100 and 250 stream IDs, the batches cover 0-99, 100-199 and
  // 200-249; std::min cuts the last one.
  for (size_t nStart = 0; nStart < device.nCount; nStart += kStreamConfigBatchSize) {
    if (fnStop()) {
      return nullptr;
    }
    const size_t nEnd = std::min(device.nCount, nStart + kStreamConfigBatchSize);
    vecSlice.clear();
    for (size_t n = nStart; n < nEnd; ++n) {
      vecSlice.push_back(data.vecStreams[device.nFirst + n].strStreamID);
    }
    std::vector<TranscodeParams> vecRead;
    std::vector<int32_t> vecStatus;
    // A failed call, or answer vectors whose size differs from the slice, counts as no answer for
    // the whole batch.
    if (!GetTranscodeParams(target.lUserID, vecSlice, vecRead, vecStatus) ||
        vecStatus.size() != vecSlice.size() || vecRead.size() != vecSlice.size()) {
      // The device did not answer: the rest stays unread, and says why.
      const QString strError = ErrorCodeText(FailureOf(target.lUserID));
      for (size_t n = nStart; n < device.nCount; ++n) {
        spParams->vecError[n] = strError;
      }
      // This batch and every later one are counted as unread, since the break skips them.
      nUnread += device.nCount - nStart;
      // Only the first error is kept for the summary text.
      strFirstError = strFirstError.isEmpty() ? strError : strFirstError;
      break;
    }
    for (size_t i = 0; i < vecSlice.size(); ++i) {
      const size_t n = nStart + i;
      // A nonzero status fails only that stream ID; the other stream IDs in the batch are still
      // filled.
      if (vecStatus[i] != 0) {
        spParams->vecError[n] = DeviceErrorText(vecStatus[i]);
        strFirstError = strFirstError.isEmpty() ? spParams->vecError[n] : strFirstError;
        ++nUnread;
        continue;
      }
      const TranscodeParams& struParams = vecRead[i];
      spParams->vecResolution[n] =
          FieldValueText("resolution", struParams.byResolution, pCapability);
      spParams->vecBitrate[n] = FieldValueText("bitrate", struParams.dwBitrate, pCapability);
      spParams->vecEncodeType[n] =
          FieldValueText("videoEncodeType", struParams.byVideoEncodeType, pCapability);
    }
  }
  // A device with no stream IDs never enters the loop, so it ends with nUnread 0 and state kRead.
  if (nUnread == 0) {
    spParams->eState = FleetDeviceParams::EState::kRead;
  } else {
    spParams->eState = FleetDeviceParams::EState::kFailed;
    // For example, 10 stream IDs with 3 unread give the plural form with 3 and the first error;
    // all 10 unread give the plain form with only the first error.
    spParams->strState = nUnread == device.nCount ? tr("Parameters not read: %1").arg(strFirstError)
                                                  : tr("Parameters of %n stream ID(s) not read: %1",
                                                       nullptr, static_cast<int>(nUnread))
                                                        .arg(strFirstError);
  }
  return spParams;
}

}  // namespace TranscoderDevicePlugin
