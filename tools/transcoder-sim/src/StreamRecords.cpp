/*
 * Checks and builds the fixed-size stream records: the condition that carries a stream ID, the
 * source record and the parameter record. Fields are read at the offsets given by ConditionLayout,
 * SourceLayout and ParamsLayout. The check functions return a Status code, kOk when the record
 * passes. CheckParams judges a parameter record against a device capability: the chosen resolution
 * entry decides which bitrates and frame rates apply, and a capability list left empty does not
 * restrict its field.
 */
#include "StreamRecords.h"

#include <algorithm>

#include "Frame.h"

namespace transim {

uint32_t ReadCondition(const uint8_t* pCondition, std::string& strStreamId) {
  // The size field must equal the layout size before any other field is read.
  if (ReadU32(pCondition + ConditionLayout::kSizeField) != ConditionLayout::kSize) {
    return Status::kStreamIdInvalid;
  }
  strStreamId = ReadText(pCondition + ConditionLayout::kStreamId, ConditionLayout::kStreamIdWidth);
  return IsValidStreamId(strStreamId) ? Status::kOk : Status::kStreamIdInvalid;
}

bool IsValidStreamId(const std::string& strStreamId) {
  // A valid ID is 1 to kStreamIdWidth ASCII letters and digits; an empty ID, punctuation or any
  // non-ASCII byte fails.
  if (strStreamId.empty() || strStreamId.size() > ConditionLayout::kStreamIdWidth) {
    return false;
  }
  return std::all_of(strStreamId.begin(), strStreamId.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  });
}

SourceRecord EmptySource() {
  // All bytes are zero except the size field, which is exactly the form IsEmptySource recognises.
  SourceRecord source{};
  WriteU32(source.data() + SourceLayout::kSizeField, SourceLayout::kSize);
  return source;
}

bool IsEmptySource(const uint8_t* pSource) {
  if (ReadU32(pSource + SourceLayout::kSizeField) != SourceLayout::kSize) {
    return false;
  }
  // Every byte from offset 4 to the end of the record must be zero.
  return std::all_of(pSource + 4, pSource + SourceLayout::kSize, [](uint8_t b) { return b == 0; });
}

uint32_t CheckSource(const uint8_t* pSource) {
  if (ReadU32(pSource + SourceLayout::kSizeField) != SourceLayout::kSize) {
    return Status::kRecordSizeError;
  }
  const uint8_t bySourceType = pSource[SourceLayout::kSourceType];
  // Direct and server sources keep port, stream type and protocol at different offsets, and the
  // source type picks which set is read.
  const bool bDirect = bySourceType == SourceLayout::kTypeDirect;
  if (!bDirect && bySourceType != SourceLayout::kTypeServer) {
    return Status::kSourceInvalid;
  }
  const uint16_t wPort =
      ReadU16(pSource + (bDirect ? SourceLayout::kDirectPort : SourceLayout::kServerPort));
  // A zero port makes the source invalid, whereas a bad stream type or protocol is reported as out
  // of range.
  if (wPort == 0) {
    return Status::kSourceInvalid;
  }
  const uint8_t byStreamType =
      pSource[bDirect ? SourceLayout::kDirectStreamType : SourceLayout::kServerStreamType];
  if (byStreamType > 1) {
    return Status::kParamOutOfRange;
  }
  const uint8_t byProtocol =
      pSource[bDirect ? SourceLayout::kDirectProtocol : SourceLayout::kServerProtocol];
  // Only the four listed protocol values pass.
  if (byProtocol != 0 && byProtocol != 1 && byProtocol != 2 && byProtocol != 5) {
    return Status::kParamOutOfRange;
  }
  return Status::kOk;
}

namespace {

// The resolution entry whose bitrates and frame rates apply; auto uses the entry of value 0.
const SResolutionCap* ResolutionEntry(const SCapability& capability, uint8_t byResolution) {
  if (byResolution == ParamsLayout::kAutoResolution) {
    const SResolutionCap* pEntry = capability.FindResolution(0);
    // When no entry has the value 0, the first entry is used.
    return pEntry != nullptr ? pEntry : &capability.vecResolutions.front();
  }
  return capability.FindResolution(byResolution);
}

bool BitrateAllowed(uint32_t dwBitrate, const SResolutionCap& resolution,
                    const SCapability& capability) {
  if (dwBitrate == ParamsLayout::kAutoBitrate) {
    // The auto bitrate passes only when the capability allows auto for bitrate.
    return capability.HasAuto(AutoKey::kBitrate);
  }
  if ((dwBitrate & ParamsLayout::kSelfDefinedBit) != 0) {
    // With the self-defined bit set, the remaining bits are kbps. The bit plus 4000 passes when
    // the entry lists -1 and 4000 lies between its minimum and maximum.
    const int64_t llKbps = dwBitrate & ~ParamsLayout::kSelfDefinedBit;
    return Contains(resolution.vecBitrates, -1) && llKbps >= resolution.llMinBitrate &&
           llKbps <= resolution.llMaxBitrate;
  }
  // Otherwise the value is an index from 1 to 27 that the entry must list.
  return dwBitrate >= 1 && dwBitrate <= 27 && Contains(resolution.vecBitrates, dwBitrate);
}

// A list that the capability leaves empty does not restrict the field.
bool ListedOrUnrestricted(const std::vector<int>& vecValues, int iValue) {
  return vecValues.empty() || Contains(vecValues, iValue);
}

}  // namespace

// Builds a record from the first resolution entry, taking its largest listed index from 1 to 27.
// An entry listing {-1, 10, 23} gives 23. An entry with no such index gets the self-defined bit
// with its maximum bitrate.
ParamsRecord DefaultParams(const SCapability& capability) {
  ParamsRecord params{};
  const SResolutionCap& resolution = capability.vecResolutions.front();
  WriteU32(params.data() + ParamsLayout::kSizeField, ParamsLayout::kSize);
  params[ParamsLayout::kResolution] = static_cast<uint8_t>(resolution.iValue);
  params[ParamsLayout::kImageQuality] = 2;
  int iLargestIndex = 0;
  for (int iIndex : resolution.vecBitrates) {
    if (iIndex >= 1 && iIndex <= 27) {
      iLargestIndex = std::max(iLargestIndex, iIndex);
    }
  }
  const uint32_t dwBitrate =
      iLargestIndex != 0
          ? static_cast<uint32_t>(iLargestIndex)
          : ParamsLayout::kSelfDefinedBit | static_cast<uint32_t>(resolution.llMaxBitrate);
  WriteU32(params.data() + ParamsLayout::kBitrate, dwBitrate);
  WriteU16(params.data() + ParamsLayout::kIFrameInterval, 50);
  // A field with a capability list gets a fixed choice or the list's first value. A field whose
  // list is empty gets 0, which ListedOrUnrestricted accepts.
  params[ParamsLayout::kFrameType] = capability.vecFrameTypes.empty() ? 0 : 2;
  params[ParamsLayout::kVideoEncodeType] = static_cast<uint8_t>(
      capability.vecVideoEncodeTypes.empty() ? 0 : capability.vecVideoEncodeTypes.front());
  params[ParamsLayout::kAudioEncodeType] = static_cast<uint8_t>(
      capability.vecAudioEncodeTypes.empty() ? 0 : capability.vecAudioEncodeTypes.front());
  params[ParamsLayout::kComplexity] = capability.vecComplexities.empty() ? 0 : 1;
  params[ParamsLayout::kFormatType] = static_cast<uint8_t>(
      capability.vecFormatTypes.empty() ? 0 : capability.vecFormatTypes.front());
  return params;
}

uint32_t CheckParams(const uint8_t* pParams, const SCapability& capability) {
  if (ReadU32(pParams + ParamsLayout::kSizeField) != ParamsLayout::kSize) {
    return Status::kRecordSizeError;
  }
  const uint8_t byResolution = pParams[ParamsLayout::kResolution];
  // Auto resolution needs auto in the capability. An unknown resolution leaves pResolution null
  // and fails in the chain below.
  if (byResolution == ParamsLayout::kAutoResolution && !capability.HasAuto(AutoKey::kResolution)) {
    return Status::kParamOutOfRange;
  }
  const SResolutionCap* pResolution = ResolutionEntry(capability, byResolution);
  const uint8_t byVideo = pParams[ParamsLayout::kVideoEncodeType];
  const uint8_t byFormat = pParams[ParamsLayout::kFormatType];
  // The chain short-circuits left to right, so pResolution is dereferenced only once it is known
  // to be non-null, and any failing field gives the same kParamOutOfRange. An auto video encode or
  // format type that its list lacks passes only when the capability allows auto for that key.
  const bool bInRange =
      pResolution != nullptr && pParams[ParamsLayout::kStreamType] <= 1 &&
      pParams[ParamsLayout::kBitrateType] <= 1 && pParams[ParamsLayout::kImageQuality] <= 5 &&
      BitrateAllowed(ReadU32(pParams + ParamsLayout::kBitrate), *pResolution, capability) &&
      Contains(pResolution->vecFrameRates, ReadU32(pParams + ParamsLayout::kFrameRate)) &&
      ReadU16(pParams + ParamsLayout::kIFrameInterval) >= 1 &&
      ReadU16(pParams + ParamsLayout::kIFrameInterval) <= 400 &&
      ListedOrUnrestricted(capability.vecFrameTypes, pParams[ParamsLayout::kFrameType]) &&
      (ListedOrUnrestricted(capability.vecVideoEncodeTypes, byVideo) ||
       (byVideo == ParamsLayout::kAutoVideoEncodeType &&
        capability.HasAuto(AutoKey::kVideoEncodeType))) &&
      ListedOrUnrestricted(capability.vecAudioEncodeTypes,
                           pParams[ParamsLayout::kAudioEncodeType]) &&
      ListedOrUnrestricted(capability.vecComplexities, pParams[ParamsLayout::kComplexity]) &&
      (ListedOrUnrestricted(capability.vecFormatTypes, byFormat) ||
       (byFormat == ParamsLayout::kAutoFormatType && capability.HasAuto(AutoKey::kFormatType)));
  return bInRange ? Status::kOk : Status::kParamOutOfRange;
}

}  // namespace transim
