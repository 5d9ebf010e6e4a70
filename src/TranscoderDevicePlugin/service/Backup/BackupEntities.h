#pragma once
// The plug-in's side of a backup and of a restore (GUI thread): what the entities say about
// each stream ID before a backup; the camera credentials a backup left out, taken from the
// host's camera data as an import takes them; and, after the device took a restore, the
// stream-ID entities and camera bindings made to match it.

#include <Corelib/RefCounted.h>

#include <string>
#include <vector>

#include "BackupExchange.h"

namespace TranscoderDevicePlugin {

class CTranscoderDevice;
using TranscoderDeviceRef = Corelib::CScopedRefptr<CTranscoderDevice>;

// What happened to one stream ID of a restore.
struct RestoreResult {
  enum Outcome {
    kCreated,
    kChanged,
    kUnchanged,
    kRefused,     // the device holds none of it (refused, or created and removed again)
    kIncomplete,  // the device holds part of it
    kUnknown,     // its answer was lost and the device could not be read again
    kSkipped,     // no source in the backup and no such stream ID on the device: not written
  };
  std::string strStreamID;
  std::string strName;
  Outcome eOutcome = kUnchanged;
  int32_t iError = 0;        // the device's error when kRefused, kIncomplete or kUnknown
  bool bParamsOnly = false;  // no source in the backup: the device's source stays
};

// The entity data of every stream ID of |srDevice|, the device's name and serial number.
BackupExchange PrepareBackup(const TranscoderDeviceRef& srDevice);

// Fills the credentials of every stream the backup left them out of from its camera's
// device login (the host's camera data). Answers the stream IDs whose camera the host does
// not know: they are restored without credentials.
std::vector<std::string> FillCredentialsFromCameras(DeviceBackup& backup);

// What a restore is in the client's operation log: a restore of a backup file, or the drift's
// "Put back" of the last version.
enum class RestoreLogKind { kRestore, kPutBack };

// After ExchangeRestoreWrite: for each stream ID the device took (or already held as the
// backup has it, or holds in part), the entity with the backup's name and camera, bound to
// the camera; a stream ID the backup holds without a camera keeps the entity it has, and one
// without an entity is listed among the device's unmanaged stream IDs. Each stream ID
// written (created, changed or taken in part) is one line of the operation log of |eLogKind|,
// named by its entity or, without one, by its stream ID.
// Answers one result per stream of the backup, in its order.
std::vector<RestoreResult> ApplyRestoreToEntities(
    const TranscoderDeviceRef& srDevice, const RestoreExchange& exchange,
    RestoreLogKind eLogKind = RestoreLogKind::kRestore);

// The stream IDs a restore may have written (every one of its backup).
std::vector<std::string> RestoredStreamIDs(const RestoreExchange& exchange);

// The results without touching anything (a dry run): the plan as outcomes.
std::vector<RestoreResult> PlannedResults(const RestoreExchange& exchange);

}  // namespace TranscoderDevicePlugin
