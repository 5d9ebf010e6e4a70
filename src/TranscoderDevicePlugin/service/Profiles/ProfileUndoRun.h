#pragma once
// The undo of an apply: every device of the snapshot gets back, from its backup file, the
// records of the stream IDs the apply wrote (and only those), by the restore's own plan and
// write (BackupExchange.h): a stream ID that holds its snapshot's record already is left
// alone. Devices in parallel on the device task pool; with bPlanOnly the plan is the
// undo's preview and nothing is written.

#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ProfileSnapshot.h"
#include "logical/DeviceLoginRecords.h"
#include "service/Backup/BackupEntities.h"
#include "service/Backup/BackupExchange.h"

namespace TranscoderDevicePlugin {

// A device of the snapshot as the plug-in holds it now (by position of the snapshot's).
struct UndoDevice {
  bool bStored = false;  // no stored device of that name: nothing to undo on it
  uint32_t dwKey = 0;
  int32_t lUserID = -1;
  TranscoderDeviceLoginInfo struLogin;
};

struct UndoStream {
  std::string strStreamID;
  RestoreAction eAction = RestoreAction::kKeep;
  RestoreEnd eEnd = RestoreEnd::kAsPlanned;
  int32_t iStatus = 0;
};

struct UndoDeviceResult {
  std::string strName;
  bool bDone = false;  // planned (and, unless plan only, written)
  QString strError;    // why not
  std::vector<UndoStream> vecStreams;
};

// The undo's target for each device of |snapshot|, in its order: the stored device of the same
// name among |vecDevices| (its login as it stands), or none.
std::vector<UndoDevice> UndoTargets(const ProfileSnapshot& snapshot,
                                    const std::vector<TranscoderDeviceRef>& vecDevices);

// The outcome of one stream ID as one untranslated word: restored (to be restored in a
// plan), created, unchanged, refused, incomplete, unknown, skipped.
const char* UndoOutcomeWord(const UndoStream& stream, bool bWritten);
// What went wrong with it: the device refused it (refused, incomplete, skipped), or what it
// holds is not known (unknown); kNone otherwise.
enum class UndoFault { kNone, kRefused, kUnknown };
UndoFault UndoFaultOf(const UndoStream& stream, bool bWritten);

class CProfileUndoRun {
 public:
  // Called on the pool's threads after each batch a device writes: its index (the
  // snapshot's order) and the stream IDs written so far of how many it writes.
  using ProgressFn = std::function<void(size_t nDevice, size_t nDone, size_t nTotal)>;

  CProfileUndoRun(ProfileSnapshot snapshot, std::vector<UndoDevice> vecDevices, bool bPlanOnly);
  ~CProfileUndoRun();  // cancels; never waits for a device
  CProfileUndoRun(const CProfileUndoRun&) = delete;
  CProfileUndoRun& operator=(const CProfileUndoRun&) = delete;

  // Before Start.
  void SetProgress(ProgressFn fnProgress);
  bool Start();
  // Stops before the next batch of each device: the batches sent are completed, the stream
  // IDs after them end RestoreEnd::kCancelled, a device not begun yet is not written.
  void Cancel();
  bool Wait(int iTimeoutMs);                             // -1: no limit
  const std::vector<UndoDeviceResult>& Results() const;  // once finished

 private:
  struct State;
  std::shared_ptr<State> m_spState;
};

}  // namespace TranscoderDevicePlugin
