#pragma once
// A transcoding profile: a named set of parameter fields, each a value to set or absent
// ("keep" the stream's own), and the fields that may take the value the device offers
// nearest to the one asked instead of being unsupported. Fields are named and numbered as in
// a backup file's "params" (docs/backup-format.md, docs/profile-format.md); the protocol and
// the main/sub stream are fields of the stream's source, named as in a backup file's "source".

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
  std::map<std::string, int64_t> mapSource;  // source member name -> value; absent: keep
  std::set<std::string> setClamp;            // members that may take the nearest offered value
};

// The members a profile may set, in the backup file's order (every named numeric field of
// the record but its size).
const std::vector<std::string>& ProfileMembers();
bool IsProfileMember(const std::string& strMember);

// The members of the source a profile may set: "protocol" and "streamType" (main or sub),
// which both source layouts (direct, via a stream media server) hold.
const std::vector<std::string>& ProfileSourceMembers();
bool IsProfileSourceMember(const std::string& strMember);
// Whether |llValue| is one the configuration dialog's list of the member offers.
bool IsProfileSourceValue(const std::string& strMember, int64_t llValue);
// A source member of |struSource|; false for a source without either layout (the empty
// source counts as none) or a name that is no source member.
bool GetSourceField(const StreamSource& struSource, const std::string& strMember, int64_t& llValue);
// Whether |struSource| has a layout that holds the source members.
bool HasProfileSourceLayout(const StreamSource& struSource);

// |struParams| with the profile's values set; the other bytes stay.
TranscodeParams WithProfile(const TranscodeProfile& profile, const TranscodeParams& struParams);
// |struSource| with the profile's source values set, the other bytes (credentials among them)
// as they are; false, and |struSource| unchanged, when the profile sets a source member and
// the source has no layout that holds it.
bool WithProfileSource(const TranscodeProfile& profile, StreamSource& struSource);
// A profile named |strName| that sets every member to the value |struParams| holds.
TranscodeProfile ProfileFromParams(const std::string& strName, const TranscodeParams& struParams);
// The same with the source members too, as |struSource| holds them (kept when it has neither
// layout, or a value the lists do not offer).
TranscodeProfile ProfileFromStream(const std::string& strName, const TranscodeParams& struParams,
                                   const StreamSource& struSource);

}  // namespace TranscoderDevicePlugin
