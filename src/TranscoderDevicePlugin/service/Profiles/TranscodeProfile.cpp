#include "TranscodeProfile.h"

#include <algorithm>

#include "service/Backup/BackupFields.h"
#include "service/ParamFieldAccess.h"

namespace TranscoderDevicePlugin {

const std::vector<std::string>& ProfileMembers() {
  static const std::vector<std::string> vecMembers = [] {
    std::vector<std::string> vecNames;
    const FieldTable table = ParamsFields();
    for (size_t i = 0; i < table.nCount; ++i) {
      if (table.pFields[i].eKind == FieldKind::kUnsigned &&
          std::string(table.pFields[i].szName) != "size") {
        vecNames.emplace_back(table.pFields[i].szName);
      }
    }
    return vecNames;
  }();
  return vecMembers;
}

bool IsProfileMember(const std::string& strMember) {
  const std::vector<std::string>& vecMembers = ProfileMembers();
  return std::find(vecMembers.begin(), vecMembers.end(), strMember) != vecMembers.end();
}

TranscodeParams WithProfile(const TranscodeProfile& profile, const TranscodeParams& struParams) {
  TranscodeParams struNew = struParams;
  for (const auto& [strMember, llValue] : profile.mapParams) {
    SetParamField(struNew, strMember, llValue);
  }
  return struNew;
}

TranscodeProfile ProfileFromParams(const std::string& strName, const TranscodeParams& struParams) {
  TranscodeProfile profile;
  profile.strName = strName;
  for (const std::string& strMember : ProfileMembers()) {
    int64_t llValue = 0;
    if (GetParamField(struParams, strMember, llValue)) {
      profile.mapParams[strMember] = llValue;
    }
  }
  return profile;
}

}  // namespace TranscoderDevicePlugin
