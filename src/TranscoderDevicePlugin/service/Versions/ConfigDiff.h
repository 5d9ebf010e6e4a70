#pragma once
// The differences between two stream configurations of one transcoder (a version and what
// the device holds now): stream IDs added or removed, and every source and parameter field
// that changed, by the backup file's field names. Camera credentials are never compared (a
// version leaves them out); bytes outside the named fields are compared as "extra", so that
// no difference stays hidden.
// Thread rules: any thread; no shared state.

#include <string>
#include <vector>

#include "service/Backup/BackupRecords.h"

namespace TranscoderDevicePlugin {

struct ConfigDifference {
  enum Kind { kAdded, kRemoved, kChanged };
  Kind eKind = kChanged;
  std::string strStreamID;
  std::string strField;  // "source.port", "params.bitrate"; empty when added or removed
  std::string strVersionValue;
  std::string strDeviceValue;
};

// In |version|'s order: changed and removed stream IDs, then the added ones in |device|'s.
std::vector<ConfigDifference> CompareConfigurations(const DeviceBackup& version,
                                                    const DeviceBackup& device);

// The source with its credential fields zeroed: what a version keeps of it.
StreamSource WithoutCredentials(const StreamSource& struSource);

// A hash of the differences (kind, stream ID, field, device value): equal lists hash equal,
// so that the GUI thread tells a drift seen before from a new one without walking the list.
size_t DifferencesFingerprint(const std::vector<ConfigDifference>& vecDifferences);

// "added", "removed" or "changed".
const char* DifferenceWord(ConfigDifference::Kind eKind);
// One tab-separated line: word, stream ID, and for a change the field, the version's value
// and the device's value (control characters of text values escaped).
std::string DifferenceLine(const ConfigDifference& difference);

}  // namespace TranscoderDevicePlugin
