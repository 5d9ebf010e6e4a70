/*
 * Builds and applies transcoding profiles. It keeps the lists of parameter and source members a
 * profile may name, and it copies a parameter record or stream source with a profile's values
 * written in. ProfileFromParams and ProfileFromStream read members out of records into a profile's
 * maps, and WithProfile and WithProfileSource write them back. Source members go through
 * SourceField, which gives a field only for a source member of a source whose layout holds them,
 * so reading and writing share one check. Both member lists are built on first use and kept in
 * function-local statics.
 */
#include "TranscodeProfile.h"

#include <algorithm>

#include "logical/StreamConfigExchange.h"
#include "service/Backup/BackupFields.h"
#include "service/ParamFieldAccess.h"
#include "service/ParamValueTables.h"

namespace TranscoderDevicePlugin {

const std::vector<std::string>& ProfileMembers() {
  // Built once, on the first call, from the params field table; C++ makes the initialization of a
  // function-local static run once even across threads, and the table's order is kept.
  static const std::vector<std::string> vecMembers = [] {
    std::vector<std::string> vecNames;
    const FieldTable table = ParamsFields();
    // Only unsigned fields become members, and the record's "size" field is left out even though
    // it is unsigned.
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

namespace {

// The field |strMember| of the layout |struSource| has; null for none.
const RecordField* SourceField(const StreamSource& struSource, const std::string& strMember) {
  if (!HasProfileSourceLayout(struSource) || !IsProfileSourceMember(strMember)) {
    return nullptr;
  }
  // The layout is chosen by the source type byte; the field is then looked up by member name in
  // that layout.
  return FindNumericField(SourceLayoutFields(struSource.struDirect.bySourceType), strMember);
}

}  // namespace

const std::vector<std::string>& ProfileSourceMembers() {
  static const std::vector<std::string> vecMembers = {"protocol", "streamType"};
  return vecMembers;
}

bool IsProfileSourceMember(const std::string& strMember) {
  const std::vector<std::string>& vecMembers = ProfileSourceMembers();
  return std::find(vecMembers.begin(), vecMembers.end(), strMember) != vecMembers.end();
}

// A member other than the two source members leaves vecItems empty, so the answer is false.
bool IsProfileSourceValue(const std::string& strMember, int64_t llValue) {
  ParamValueItems vecItems;
  if (strMember == "protocol") {
    vecItems = ProtocolItems();
  } else if (strMember == "streamType") {
    vecItems = SourceStreamTypeItems();
  }
  return std::any_of(vecItems.begin(), vecItems.end(),
                     [llValue](const ParamValueItem& item) { return item.llValue == llValue; });
}

bool HasProfileSourceLayout(const StreamSource& struSource) {
  const uint8_t byType = struSource.struDirect.bySourceType;
  // The empty source is refused even when its type byte names one of the two layouts.
  return (byType == kSourceTypeDirect || byType == kSourceTypeStreamServer) &&
         !IsEmptySource(struSource);
}

bool GetSourceField(const StreamSource& struSource, const std::string& strMember,
                    int64_t& llValue) {
  const RecordField* pField = SourceField(struSource, strMember);
  if (pField == nullptr) {
    return false;
  }
  llValue = ReadRecordField(struSource.byRaw, *pField);
  return true;
}

bool WithProfileSource(const TranscodeProfile& profile, StreamSource& struSource) {
  // Every member checked before the first is set: no copy of the credentials is made.
  for (const auto& member : profile.mapSource) {
    // Every member is resolved before anything is written, so a refusal leaves struSource exactly
    // as it came.
    if (SourceField(struSource, member.first) == nullptr) {
      return false;
    }
  }
  for (const auto& [strMember, llValue] : profile.mapSource) {
    // Each member was found by the first loop, so the field is not null here.
    WriteRecordField(struSource.byRaw, *SourceField(struSource, strMember), llValue);
  }
  return true;
}

TranscodeParams WithProfile(const TranscodeProfile& profile, const TranscodeParams& struParams) {
  TranscodeParams struNew = struParams;
  // Each map entry is set by name on the copy; members absent from the map keep the caller's
  // value.
  for (const auto& [strMember, llValue] : profile.mapParams) {
    SetParamField(struNew, strMember, llValue);
  }
  return struNew;
}

TranscodeProfile ProfileFromParams(const std::string& strName, const TranscodeParams& struParams) {
  TranscodeProfile profile;
  profile.strName = strName;
  // A member that GetParamField cannot read stays absent from the map, so applying the profile
  // keeps the stream's own value.
  for (const std::string& strMember : ProfileMembers()) {
    int64_t llValue = 0;
    if (GetParamField(struParams, strMember, llValue)) {
      profile.mapParams[strMember] = llValue;
    }
  }
  return profile;
}

TranscodeProfile ProfileFromStream(const std::string& strName, const TranscodeParams& struParams,
                                   const StreamSource& struSource) {
  TranscodeProfile profile = ProfileFromParams(strName, struParams);
  // A source value goes into the profile only when the source's layout holds it and the
  // configuration dialog's list offers it.
  for (const std::string& strMember : ProfileSourceMembers()) {
    int64_t llValue = 0;
    // A value outside the lists is no profile's (the file refuses it): kept.
    if (GetSourceField(struSource, strMember, llValue) &&
        IsProfileSourceValue(strMember, llValue)) {
      profile.mapSource[strMember] = llValue;
    }
  }
  return profile;
}

}  // namespace TranscoderDevicePlugin
