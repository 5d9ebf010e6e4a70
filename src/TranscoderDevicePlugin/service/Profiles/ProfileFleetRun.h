#pragma once
// A profile previewed or applied on many devices at once: each device on the device task pool
// (devices in parallel, one device's work in order), the calling thread never waits on a
// device unless it asks to (Wait).
//
//   preview: capability and the chosen stream IDs' records read (their sources too when the
//            profile sets a source member) -> plan (ProfilePlan.h)
//   apply:   per device its records read as for a backup and the plan made from them; a
//            device the plan touches then has that backup (credentials left out) and its
//            entry written into the snapshot (made by the first such device), then its
//            writes, in batches of 256 stream IDs (the changed parameters, then the changed
//            sources), progress after each batch. Cancel stops before the next batch: what is
//            written stays written and is listed. A device that goes away ends its own writes
//            only. Nothing touched: no snapshot.
//
// Inputs are prepared on the GUI thread (MakeFleetDevice); results are read once finished.

#include <Corelib/Error.h>

#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ProfilePlan.h"
#include "TranscodeProfile.h"
#include "logical/DeviceLoginRecords.h"
#include "service/Backup/BackupEntities.h"

namespace TranscoderDevicePlugin {

// One device of a run and the stream IDs chosen on it.
struct FleetDevice {
  uint32_t dwKey = 0;  // the device's ID: its tasks' key on the pool
  std::string strName;
  std::string strSerialNo;
  int32_t lUserID = -1;  // -1: offline
  TranscoderDeviceLoginInfo struLogin;
  // The stream IDs: |vecStreamID| when bListed, else every stream ID of the device whose ID
  // matches |strGlob| (wildcards * and ?; empty matches all).
  bool bListed = false;
  std::vector<std::string> vecStreamID;
  std::string strGlob;
  // Filled on the run's worker from |srEntity| (whose getters may be called from any thread),
  // so that starting a run costs the calling thread nothing per stream ID:
  TranscoderDeviceRef srEntity;
  std::vector<std::string> vecKnownStreamID;  // the plug-in's, listed when the device is offline
  BackupExchange backup;                      // the entity data of its snapshot (apply)
};

// GUI thread: the run's view of |srDevice| with its current login; nothing per stream ID.
FleetDevice MakeFleetDevice(const TranscoderDeviceRef& srDevice);

struct FleetDeviceResult {
  std::string strName;
  bool bOnline = false;
  QString strError;  // why the device's stream IDs were not previewed or written
  std::vector<StreamPlan> vecStreams;
  size_t nToWrite = 0;
  std::string strSnapshotFile;  // its backup in the snapshot, when the apply touched it
};

// The SDK's text of a device's error number |iError| for one stream ID, translated.
QString DeviceErrorText(int32_t iError);
// The text of an error (its module and code), translated.
QString ErrorCodeText(const Corelib::ErrorCode& struError);
// The notes of a stream ID's outcome: the plan's (a clamp, an unsupported field), or the
// device's reason for a read or write it did not take, or why the device was not reached.
QString StreamNotes(const StreamPlan& plan, const FleetDeviceResult& result);

class CProfileFleetRun {
 public:
  enum class EMode { kPreview, kApply };
  // Called on the pool's threads after each batch of a device: its index and the stream IDs
  // read (preview) or written (apply) so far of how many.
  using ProgressFn = std::function<void(size_t nDevice, size_t nDone, size_t nTotal)>;

  CProfileFleetRun(TranscodeProfile profile, std::vector<FleetDevice> vecDevices, EMode eMode);
  ~CProfileFleetRun();  // waits for the tasks still running (after a Cancel)
  CProfileFleetRun(const CProfileFleetRun&) = delete;
  CProfileFleetRun& operator=(const CProfileFleetRun&) = delete;

  void SetProgress(ProgressFn fnProgress);
  // Called once on a pool thread when every device is done, before Wait and IsFinished
  // report the run finished; it must not wait on the run.
  void SetFinished(std::function<void()> fnFinished);
  // Posts the devices' tasks; false when the pool takes none.
  bool Start();
  void Cancel();
  // Blocks until every device is done; false after |iTimeoutMs|.
  bool Wait(int iTimeoutMs);
  bool IsFinished() const;

  // Once finished:
  const std::vector<FleetDeviceResult>& Results() const;
  // The apply's snapshot ("" when none was made) and why none could be made.
  std::string SnapshotID() const;
  QString SnapshotError() const;
  // Devices whose records are read and plan made (for an apply, with its snapshot taken when
  // it is touched), of all; an apply writes after that.
  size_t PlannedCount() const;
  // Stream IDs read or written so far, of all devices, and of how many.
  size_t DoneCount() const;
  size_t TotalCount() const;

 private:
  struct State;
  std::shared_ptr<State> m_spState;
};

}  // namespace TranscoderDevicePlugin
