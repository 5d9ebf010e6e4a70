#pragma once
// The device side of versions and drift: the device's stream configuration read whole, kept
// as a version, or compared with the last version (or another backup). Each call blocks on
// the device: run it on the device task pool or where no window waits.

#include <Corelib/RefCounted.h>

#include <QString>
#include <map>
#include <string>
#include <vector>

#include "ConfigDiff.h"
#include "VersionStore.h"
#include "service/Backup/BackupExchange.h"

namespace TranscoderDevicePlugin {

class CTranscoderDevice;

// Which device, as the worker needs it.
struct VersionTarget {
  int32_t lUserID = -1;
  std::string strName;
  std::string strSerial;
  // The plug-in's stream IDs of the device (name, camera, index), which a version keeps as a
  // backup does: a stream ID put back from a version is bound to its camera and named.
  std::map<std::string, StreamEntityInfo> mapEntities;
};

// The target of |srDevice| as it stands (any thread: the device's containers are locked).
VersionTarget TargetOfDevice(const Corelib::CScopedRefptr<CTranscoderDevice>& srDevice);

struct DriftReport {
  bool bRead = false;      // the device and the last version could be read
  QString strError;        // when !bRead
  bool bBaseline = false;  // there was no version: this read became the first
  int iVersion = 0;        // the version compared with
  std::vector<ConfigDifference> vecDifferences;
  size_t nFingerprint = 0;  // DifferencesFingerprint(vecDifferences)

  bool HasDrift() const { return bRead && !vecDifferences.empty(); }
};

// Every stream ID with its source and parameters; false with the reason.
bool ReadDeviceConfiguration(const VersionTarget& target, DeviceBackup& backup, QString& strError);
// Compares the device with its last version; with none yet, the read becomes version 1.
DriftReport CheckDrift(const VersionTarget& target, CVersionStore& store, int iKeep);
// Compares the device with |reference| (a version or a backup file).
DriftReport CompareWithDevice(const VersionTarget& target, const DeviceBackup& reference);
// A version of what the device holds now (nothing written when it equals the last one).
VersionRecordResult RecordDeviceVersion(const VersionTarget& target, CVersionStore& store,
                                        int iKeep);
// A version after a change made through the plug-in: the last version with the stream IDs
// |vecStreamIDs| as the device holds them now (those it does not hold left out), so that a
// drift of other stream IDs stays a drift. Without a last version, the whole device.
VersionRecordResult RecordChangedStreams(const VersionTarget& target, CVersionStore& store,
                                         int iKeep, const std::vector<std::string>& vecStreamIDs);

}  // namespace TranscoderDevicePlugin
