#pragma once
// A transcoding profile: a named set of parameter fields, each a value to set or absent
// ("keep" the stream's own), and the fields that may take the value the device offers
// nearest to the one asked instead of being unsupported. Fields are named and numbered as in
// a backup file's "params" (docs/backup-format.md, docs/profile-format.md).

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "logical/StreamConfigRecords.h"

namespace TranscoderDevicePlugin {

struct TranscodeProfile {
  std::string strName;
  std::map<std::string, int64_t> mapParams;  // member name -> value; absent: keep
  std::set<std::string> setClamp;            // members that may take the nearest offered value
};

// The members a profile may set, in the backup file's order (every named numeric field of
// the record but its size).
const std::vector<std::string>& ProfileMembers();
bool IsProfileMember(const std::string& strMember);

// |struParams| with the profile's values set; the other bytes stay.
TranscodeParams WithProfile(const TranscodeProfile& profile, const TranscodeParams& struParams);
// A profile named |strName| that sets every member to the value |struParams| holds.
TranscodeProfile ProfileFromParams(const std::string& strName, const TranscodeParams& struParams);

}  // namespace TranscoderDevicePlugin
