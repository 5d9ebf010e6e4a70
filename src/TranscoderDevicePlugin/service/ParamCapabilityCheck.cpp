#include "ParamCapabilityCheck.h"

#include <AbilityKit/AudioVideoCompressInfo.h>

#include <QCoreApplication>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ParamValueTables.h"

namespace TranscoderDevicePlugin {
namespace {

constexpr const char* kContext = "TranscoderDevicePlugin::ParamCapabilityCheck";
constexpr uint16_t kMinIFrameInterval = 1;
constexpr uint16_t kMaxIFrameInterval = 400;

// The values a list offers, sorted; whether the list had any.
class COffered {
 public:
  COffered() = default;
  explicit COffered(const ParamValueItems& items) {
    m_vecValues.reserve(static_cast<size_t>(items.size()));
    for (const ParamValueItem& item : items) {
      m_vecValues.push_back(item.llValue);
    }
    std::sort(m_vecValues.begin(), m_vecValues.end());
  }
  bool Contains(int64_t llValue) const {
    return std::binary_search(m_vecValues.begin(), m_vecValues.end(), llValue);
  }
  bool IsEmpty() const { return m_vecValues.empty(); }

 private:
  std::vector<int64_t> m_vecValues;
};

bool Fail(ParamFault& struFault, const char* szField, const char* szLabel, int64_t llValue,
          int iResolution) {
  struFault.szField = szField;
  struFault.szLabel = szLabel;
  struFault.llValue = llValue;
  struFault.iResolution = iResolution;
  struFault.bSelfDefinedRate = false;
  return false;
}

// One field checked against a list; an empty list (the capability lacks the part) passes.
struct ListRule {
  const char* szField;
  const char* szLabel;
  COffered offered;
};

enum RuleIndex {
  kRuleFormatType,
  kRuleVideoEncodeType,
  kRuleStreamType,
  kRuleBitrateType,
  kRuleImageQuality,
  kRuleFrameType,
  kRuleAudioEncodeType,
  kRuleComplexity,
  kRuleCount
};

// The fields of a record in the order of the rules.
int64_t RuleValue(const TranscodeParams& struParams, int iRule) {
  switch (iRule) {
    case kRuleFormatType:
      return struParams.byFormatType;
    case kRuleVideoEncodeType:
      return struParams.byVideoEncodeType;
    case kRuleStreamType:
      return struParams.byStreamType;
    case kRuleBitrateType:
      return struParams.byBitrateType;
    case kRuleImageQuality:
      return struParams.byImageQuality;
    case kRuleFrameType:
      return struParams.byFrameType;
    case kRuleAudioEncodeType:
      return struParams.byAudioEncodeType;
    default:
      return struParams.byVideoEncodeComplexity;
  }
}

// What the capability's entry of one resolution offers.
struct ResolutionLists {
  bool bHasEntry = false;
  COffered bitrates;
  int iMinSelf = 0;
  int iMaxSelf = 0;
  COffered frameRates;
};

// The value as the record holds it, and its text where it has one of its own.
QString ValueText(const ParamFault& struFault,
                  const AbilityKit::AudioVideoCompressInfo& capability) {
  const QString strNumber = QString::number(struFault.llValue);
  const std::string strField = struFault.szField;
  QString strText;
  if (strField == "bitrate") {
    strText = BitrateText(struFault.bSelfDefinedRate ? (kBitrateSelfDefinedFlag | struFault.llValue)
                                                     : struFault.llValue);
  } else if (strField == "frameRate") {
    strText = FrameRateText(struFault.llValue);
  } else if (strField == "resolution") {
    strText = ResolutionText(&capability, static_cast<int>(struFault.llValue));
  }
  return strText.isEmpty() || strText == strNumber
             ? strNumber
             : strNumber + QStringLiteral(" (%1)").arg(strText);
}

}  // namespace

struct CParamCapabilityCheck::Lists {
  // The automatic values the device accepts; the advanced fields' "Auto" only tells a save to
  // keep a stream's own value and is never a value to write.
  std::set<int> setAutoKeys;
  bool bResolutionsLoaded = false;
  COffered resolutions;
  ListRule rules[kRuleCount];
  std::map<int, ResolutionLists> mapResolutions;
};

CParamCapabilityCheck::CParamCapabilityCheck(const AbilityKit::AudioVideoCompressInfo& capability)
    : m_capability(capability), m_pLists(std::make_unique<Lists>()) {
  Lists& lists = *m_pLists;
  lists.setAutoKeys.insert(capability.AutoParameters().vecValues.begin(),
                           capability.AutoParameters().vecValues.end());
  const std::set<int> setNoAuto;
  lists.bResolutionsLoaded = capability.Resolutions().bLoaded;
  lists.resolutions = COffered(ResolutionItems(&capability, lists.setAutoKeys));
  lists.rules[kRuleFormatType] = {
      "formatType",
      QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamCapabilityCheck", "Format Type"),
      COffered(FormatTypeItems(&capability, lists.setAutoKeys))};
  lists.rules[kRuleVideoEncodeType] = {
      "videoEncodeType",
      QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamCapabilityCheck", "Video Encode Type"),
      COffered(VideoEncodeTypeItems(&capability, lists.setAutoKeys))};
  lists.rules[kRuleStreamType] = {
      "streamType",
      QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamCapabilityCheck", "Stream Type"),
      COffered(AdvancedStreamTypeItems(setNoAuto))};
  lists.rules[kRuleBitrateType] = {
      "bitrateType",
      QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamCapabilityCheck", "Bitrate Type"),
      COffered(BitrateTypeItems(setNoAuto))};
  lists.rules[kRuleImageQuality] = {
      "imageQuality",
      QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamCapabilityCheck", "Image Quality"),
      COffered(ImageQualityItems(setNoAuto))};
  lists.rules[kRuleFrameType] = {
      "frameType", QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamCapabilityCheck", "Frame Type"),
      COffered(FrameTypeItems(&capability, setNoAuto))};
  lists.rules[kRuleAudioEncodeType] = {
      "audioEncodeType",
      QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamCapabilityCheck", "Audio Encode Type"),
      COffered(AudioEncodeTypeItems(&capability, setNoAuto))};
  lists.rules[kRuleComplexity] = {
      "complexity",
      QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamCapabilityCheck", "Video Encode Complexity"),
      COffered(ComplexityItems(&capability, setNoAuto))};
}

CParamCapabilityCheck::~CParamCapabilityCheck() = default;

bool CParamCapabilityCheck::Check(const TranscodeParams& struParams, ParamFault& struFault) {
  Lists& lists = *m_pLists;
  const int iResolution = struParams.byResolution;
  if (lists.bResolutionsLoaded && !lists.resolutions.Contains(iResolution)) {
    return Fail(struFault, "resolution",
                QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamCapabilityCheck", "Resolution"),
                iResolution, -1);
  }
  auto itEntry = lists.mapResolutions.find(iResolution);
  if (itEntry == lists.mapResolutions.end()) {
    ResolutionLists entry;
    entry.bHasEntry = m_capability.FindResolution(
                          iResolution == kResolutionAutoValue ? 0 : iResolution) != nullptr;
    if (entry.bHasEntry) {
      entry.bitrates = COffered(BitrateItemsAt(&m_capability, iResolution, lists.setAutoKeys,
                                               &entry.iMinSelf, &entry.iMaxSelf));
      entry.frameRates = COffered(FrameRateItems(&m_capability, iResolution, std::set<int>()));
    }
    itEntry = lists.mapResolutions.emplace(iResolution, std::move(entry)).first;
  }
  const ResolutionLists& entry = itEntry->second;

  // The bitrate of the resolution's entry (the resolution itself is checked above).
  if (entry.bHasEntry && !entry.bitrates.IsEmpty()) {
    const uint32_t dwBitrate = struParams.dwBitrate;
    const bool bSelfDefined =
        dwBitrate != kBitrateAuto && (dwBitrate & kBitrateSelfDefinedFlag) != 0;
    const int64_t llKbps = dwBitrate & ~kBitrateSelfDefinedFlag;
    const bool bFits =
        bSelfDefined
            ? entry.bitrates.Contains(kBitrateSelfDefineValue) && llKbps >= entry.iMinSelf &&
                  llKbps <= entry.iMaxSelf
            : entry.bitrates.Contains(dwBitrate == kBitrateAuto ? kBitrateAutoValue
                                                                : static_cast<int64_t>(dwBitrate));
    if (!bFits) {
      Fail(struFault, "bitrate",
           QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamCapabilityCheck", "Max Bitrate"),
           bSelfDefined ? llKbps : static_cast<int64_t>(dwBitrate), iResolution);
      struFault.bSelfDefinedRate = bSelfDefined;
      return false;
    }
  }
  // Frame rates are per resolution: checked against the entry the device applies.
  if (entry.bHasEntry && !entry.frameRates.Contains(struParams.dwFrameRate)) {
    return Fail(struFault, "frameRate",
                QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamCapabilityCheck", "Frame Rate"),
                struParams.dwFrameRate, iResolution);
  }
  for (int iRule = 0; iRule < kRuleCount; ++iRule) {
    const ListRule& rule = lists.rules[iRule];
    const int64_t llValue = RuleValue(struParams, iRule);
    if (!rule.offered.IsEmpty() && !rule.offered.Contains(llValue)) {
      return Fail(struFault, rule.szField, rule.szLabel, llValue, -1);
    }
  }
  if (struParams.wIFrameInterval < kMinIFrameInterval ||
      struParams.wIFrameInterval > kMaxIFrameInterval) {
    return Fail(
        struFault, "iFrameInterval",
        QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamCapabilityCheck", "I Frame Interval"),
        struParams.wIFrameInterval, -1);
  }
  return true;
}

QString ParamFaultReason(const ParamFault& struFault,
                         const AbilityKit::AudioVideoCompressInfo& capability) {
  const QString strValue = ValueText(struFault, capability);
  if (struFault.iResolution < 0) {
    return QCoreApplication::translate(kContext, "%1 is outside what the device offers")
        .arg(strValue);
  }
  QString strResolution = ResolutionText(&capability, struFault.iResolution);
  if (strResolution.isEmpty()) {
    strResolution = QString::number(struFault.iResolution);
  }
  return QCoreApplication::translate(kContext, "%1 is outside what the device offers at %2")
      .arg(strValue, strResolution);
}

QString ParamFaultLabel(const ParamFault& struFault) {
  return QCoreApplication::translate(kContext, struFault.szLabel);
}

}  // namespace TranscoderDevicePlugin
