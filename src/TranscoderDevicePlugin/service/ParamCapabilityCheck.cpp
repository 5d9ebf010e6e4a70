/*
 * Checks one stream's transcoding parameters against what a device's capability offers, and can
 * move a faulty field to the nearest offered value. The constructor builds sorted lists from the
 * capability once; the per-resolution bitrate and frame-rate lists are built on first use by
 * EntryOf and cached. Check stops at the first fault and describes it in a ParamFault (field,
 * label, value, and the resolution, or -1 when the fault does not depend on one). NearestOffered,
 * OfferedText and ParamFaultReason all read that fault. CheckOrClamp alternates Check and
 * NearestOffered, writing each nearest value back through SetParamField.
 */
#include "ParamCapabilityCheck.h"

#include <AbilityKit/AudioVideoCompressInfo.h>

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ParamFieldAccess.h"
#include "ParamValueTables.h"

namespace TranscoderDevicePlugin {
namespace {

// Must match the context string passed to every QT_TRANSLATE_NOOP below, so ParamFaultLabel finds
// the labels' translations.
constexpr const char* kContext = "TranscoderDevicePlugin::ParamCapabilityCheck";
// The I-frame interval range, with both ends allowed; it is used to check, to clamp and to show
// the range as "1-400".
constexpr uint16_t kMinIFrameInterval = 1;
constexpr uint16_t kMaxIFrameInterval = 400;

// The values a list offers, sorted; whether the list had any.
class COffered {
 public:
  COffered() = default;
  // Sorts a copy of the values so Contains can use binary search; duplicates are kept.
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
  // An empty list means the capability lacks that part, and the checks then let the field pass.
  bool IsEmpty() const { return m_vecValues.empty(); }
  const std::vector<int64_t>& Values() const { return m_vecValues; }

 private:
  std::vector<int64_t> m_vecValues;
};

// Always returns false so callers can return its result. It clears bSelfDefinedRate so a flag from
// an earlier fault does not carry over; the bitrate check sets the flag after calling it.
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
  // szField is the key that NearestOffered, OfferedText and SetParamField match by string; szLabel
  // stays untranslated until ParamFaultLabel.
  const char* szField;
  const char* szLabel;
  COffered offered;
};

// The order here must match RuleValue's switch and the constructor's assignments; kRuleCount sizes
// the rules array.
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
      // The default branch serves kRuleComplexity, so any index outside the enum also reads the
      // complexity field.
      return struParams.byVideoEncodeComplexity;
  }
}

// The value as the record holds it, and its text where it has one of its own.
QString ValueText(const ParamFault& struFault,
                  const AbilityKit::AudioVideoCompressInfo& capability) {
  // For example, a value 5 whose text is "X" gives "5 (X)"; a missing text, or one equal to the
  // number, gives "5".
  const QString strNumber = QString::number(struFault.llValue);
  const std::string strField = struFault.szField;
  QString strText;
  if (strField == "bitrate") {
    // The fault holds a self-defined rate as bare Kbps, so the flag is put back for BitrateText to
    // format it as self-defined.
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

// Frames per second of a frame-rate code, for "nearest" (full frame above every other rate).
double FramesPerSecond(int64_t llCode) {
  static const double kRates[] = {1000.0, 1.0 / 16, 1.0 / 8, 0.25, 0.5, 1,  2,  4, 6,
                                  8,      10,       12,      16,   20,  15, 18, 22};
  // Codes from 17 up lie beyond the table and count as that many frames per second; negative codes
  // count as their own negative value.
  return llCode >= 0 && llCode < static_cast<int64_t>(sizeof(kRates) / sizeof(kRates[0]))
             ? kRates[llCode]
             : static_cast<double>(llCode);
}

// The value of |vecValues| whose measure is nearest to that of |llValue| (the lower on a tie);
// an "Auto" value (|llAuto|, and the lists' negative entries) is never taken.
template <class Measure>
bool NearestOf(const std::vector<int64_t>& vecValues, int64_t llValue, int64_t llAuto,
               Measure fnMeasure, int64_t& llNearest) {
  // A linear scan; llNearest is written only when some candidate is taken, and false means every
  // value was negative or the auto value.
  bool bFound = false;
  double dBest = 0.0;
  const double dWanted = fnMeasure(llValue);
  for (int64_t llCandidate : vecValues) {
    if (llCandidate < 0 || llCandidate == llAuto) {
      continue;
    }
    const double dMeasure = fnMeasure(llCandidate);
    const double dDistance = dMeasure > dWanted ? dMeasure - dWanted : dWanted - dMeasure;
    // Ties go to the lower measure. For example, from {2, 4, 8} with 6 wanted, 4 and 8 are both 2
    // away and 4 is kept.
    if (!bFound || dDistance < dBest || (dDistance == dBest && dMeasure < fnMeasure(llNearest))) {
      bFound = true;
      dBest = dDistance;
      llNearest = llCandidate;
    }
  }
  return bFound;
}

// The Kbps of a bitrate table index (its text "4096Kbps"); 0 for none.
int64_t KbpsOfIndex(int64_t llIndex) {
  QString strText = BitrateText(llIndex);
  // Any text that is not a number once "Kbps" is removed gives 0, which ends NearestIndexOfKbps's
  // scan.
  return strText.remove(QStringLiteral("Kbps")).toLongLong();
}

// The table index whose rate is nearest to |llKbps|.
int64_t NearestIndexOfKbps(int64_t llKbps) {
  // Starts at index 1 and scans upward until an index has no rate; the strict comparison keeps the
  // lower index on a tie.
  int64_t llBest = 1;
  for (int64_t llIndex = 2; KbpsOfIndex(llIndex) > 0; ++llIndex) {
    if (std::abs(KbpsOfIndex(llIndex) - llKbps) < std::abs(KbpsOfIndex(llBest) - llKbps)) {
      llBest = llIndex;
    }
  }
  return llBest;
}

}  // namespace

// What the capability's entry of one resolution offers.
struct CParamCapabilityCheck::ResolutionLists {
  // When false, the bitrate and frame-rate checks are skipped for that resolution.
  bool bHasEntry = false;
  COffered bitrates;
  // The Kbps range of a self-defined rate, filled by BitrateItemsAt; the range is inclusive at
  // both ends.
  int iMinSelf = 0;
  int iMaxSelf = 0;
  COffered frameRates;
};

struct CParamCapabilityCheck::Lists {
  // The automatic values the device accepts; the advanced fields' "Auto" only tells a save to
  // keep a stream's own value and is never a value to write.
  std::set<int> setAutoKeys;
  // When the capability's resolutions were not loaded, the resolution is not checked at all.
  bool bResolutionsLoaded = false;
  COffered resolutions;
  ListRule rules[kRuleCount];
  // The cache EntryOf fills, keyed by the record's resolution value as it stands, auto value
  // included.
  std::map<int, CParamCapabilityCheck::ResolutionLists> mapResolutions;
};

CParamCapabilityCheck::CParamCapabilityCheck(const AbilityKit::AudioVideoCompressInfo& capability)
    : m_capability(capability), m_pLists(std::make_unique<Lists>()) {
  Lists& lists = *m_pLists;
  // The device's auto values are passed only to the resolution, format-type, video-encode-type and
  // per-resolution bitrate lists.
  lists.setAutoKeys.insert(capability.AutoParameters().vecValues.begin(),
                           capability.AutoParameters().vecValues.end());
  // An empty set for the lists that are built without any device auto values.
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

const CParamCapabilityCheck::ResolutionLists& CParamCapabilityCheck::EntryOf(int iResolution) {
  Lists& lists = *m_pLists;
  auto itEntry = lists.mapResolutions.find(iResolution);
  if (itEntry == lists.mapResolutions.end()) {
    ResolutionLists entry;
    // The auto resolution is looked up as entry 0, while the map and BitrateItemsAt keep the auto
    // value itself.
    entry.bHasEntry = m_capability.FindResolution(
                          iResolution == kResolutionAutoValue ? 0 : iResolution) != nullptr;
    if (entry.bHasEntry) {
      entry.bitrates = COffered(BitrateItemsAt(&m_capability, iResolution, lists.setAutoKeys,
                                               &entry.iMinSelf, &entry.iMaxSelf));
      entry.frameRates = COffered(FrameRateItems(&m_capability, iResolution, std::set<int>()));
    }
    // std::map insertion does not invalidate other elements, so references returned earlier stay
    // valid.
    itEntry = lists.mapResolutions.emplace(iResolution, std::move(entry)).first;
  }
  return itEntry->second;
}

bool CParamCapabilityCheck::Check(const TranscodeParams& struParams, ParamFault& struFault) {
  Lists& lists = *m_pLists;
  const int iResolution = struParams.byResolution;
  // A resolution fault carries -1 as its resolution, so its reason names no resolution.
  if (lists.bResolutionsLoaded && !lists.resolutions.Contains(iResolution)) {
    return Fail(struFault, "resolution",
                QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamCapabilityCheck", "Resolution"),
                iResolution, -1);
  }
  const ResolutionLists& entry = EntryOf(iResolution);

  // The bitrate of the resolution's entry (the resolution itself is checked above).
  if (entry.bHasEntry && !entry.bitrates.IsEmpty()) {
    const uint32_t dwBitrate = struParams.dwBitrate;
    // kBitrateAuto is always matched as a list value, never as a self-defined rate, whatever its
    // bits.
    const bool bSelfDefined =
        dwBitrate != kBitrateAuto && (dwBitrate & kBitrateSelfDefinedFlag) != 0;
    const int64_t llKbps = dwBitrate & ~kBitrateSelfDefinedFlag;
    // A self-defined rate fits only if the list offers the self-define entry and the Kbps lie
    // within iMinSelf to iMaxSelf; any other value must be in the list itself.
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
      // Set after Fail, which clears it; the fault's value is then the Kbps without the flag.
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
  // The rules run in RuleIndex order and the first offending field is the one reported.
  for (int iRule = 0; iRule < kRuleCount; ++iRule) {
    const ListRule& rule = lists.rules[iRule];
    const int64_t llValue = RuleValue(struParams, iRule);
    if (!rule.offered.IsEmpty() && !rule.offered.Contains(llValue)) {
      return Fail(struFault, rule.szField, rule.szLabel, llValue, -1);
    }
  }
  // A fixed range independent of the capability, checked last.
  if (struParams.wIFrameInterval < kMinIFrameInterval ||
      struParams.wIFrameInterval > kMaxIFrameInterval) {
    return Fail(
        struFault, "iFrameInterval",
        QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamCapabilityCheck", "I Frame Interval"),
        struParams.wIFrameInterval, -1);
  }
  // struFault is written only on failure, so on success it keeps what the caller passed in.
  return true;
}

bool CParamCapabilityCheck::NearestOffered(const ParamFault& struFault, int64_t& llNearest) {
  Lists& lists = *m_pLists;
  const std::string strField = struFault.szField;
  const auto fnNumber = [](int64_t llValue) { return static_cast<double>(llValue); };
  if (strField == "resolution") {
    // Resolutions are compared by their code numbers; the auto resolution and negative entries are
    // never proposed.
    return NearestOf(lists.resolutions.Values(), struFault.llValue, kResolutionAutoValue, fnNumber,
                     llNearest);
  }
  if (strField == "iFrameInterval") {
    // For example, 0 becomes 1 and 500 becomes 400.
    llNearest = std::min<int64_t>(std::max<int64_t>(struFault.llValue, kMinIFrameInterval),
                                  kMaxIFrameInterval);
    return true;
  }
  // A fault without a resolution (-1) uses entry 0; the entry is built here even for fields that
  // go on to the rule lists.
  const ResolutionLists& entry = EntryOf(std::max(struFault.iResolution, 0));
  if (strField == "frameRate") {
    // Frame rates are compared by frames per second, so a full-frame code counts as the highest
    // rate.
    return NearestOf(entry.frameRates.Values(), struFault.llValue, -1, FramesPerSecond, llNearest);
  }
  if (strField == "bitrate") {
    // For example, with a self-defined range of 100 to 2000 Kbps, a wanted 2500 becomes 2000 with
    // the flag set.
    if (struFault.bSelfDefinedRate && entry.bitrates.Contains(kBitrateSelfDefineValue)) {
      llNearest =
          kBitrateSelfDefinedFlag |
          std::min<int64_t>(std::max<int64_t>(struFault.llValue, entry.iMinSelf), entry.iMaxSelf);
      return true;
    }
    // Table indexes run in the order of their rates: the nearest index, or for a self-defined
    // rate the index whose rate is nearest; a range alone takes the rate within it.
    const int64_t llWanted =
        struFault.bSelfDefinedRate ? NearestIndexOfKbps(struFault.llValue) : struFault.llValue;
    if (NearestOf(entry.bitrates.Values(), llWanted, -1, fnNumber, llNearest)) {
      return true;
    }
    // Reached when NearestOf found no table value; then the rate is clamped into the self-defined
    // range, after turning a table index into its Kbps. iMaxSelf must be above 0, so an empty
    // range is never used.
    if (entry.bitrates.Contains(kBitrateSelfDefineValue) && entry.iMaxSelf > 0) {
      const int64_t llKbps = struFault.bSelfDefinedRate ? struFault.llValue : KbpsOfIndex(llWanted);
      llNearest = kBitrateSelfDefinedFlag |
                  std::min<int64_t>(std::max<int64_t>(llKbps, entry.iMinSelf), entry.iMaxSelf);
      return true;
    }
    return false;
  }
  for (const ListRule& rule : lists.rules) {
    if (strField == rule.szField) {
      // Only the format type excludes an auto value; the other lists exclude only negative
      // entries.
      const int64_t llAuto = strField == "formatType" ? kFormatTypeAutoValue : -1;
      return NearestOf(rule.offered.Values(), struFault.llValue, llAuto, fnNumber, llNearest);
    }
  }
  // An unknown field cannot be clamped.
  return false;
}

QString CParamCapabilityCheck::OfferedText(const ParamFault& struFault) {
  Lists& lists = *m_pLists;
  const std::string strField = struFault.szField;
  QStringList lstTexts;
  // Falls back to the plain number when there is no text function or it gives an empty text.
  const auto fnAppend = [&](const std::vector<int64_t>& vecValues, QString (*fnText)(int64_t)) {
    for (int64_t llValue : vecValues) {
      const QString strText = fnText != nullptr ? fnText(llValue) : QString();
      lstTexts << (strText.isEmpty() ? QString::number(llValue) : strText);
    }
  };
  if (strField == "resolution") {
    for (int64_t llValue : lists.resolutions.Values()) {
      const QString strText = ResolutionText(&m_capability, static_cast<int>(llValue));
      lstTexts << (strText.isEmpty() ? QString::number(llValue) : strText);
    }
  } else if (strField == "iFrameInterval") {
    lstTexts << QStringLiteral("%1-%2").arg(kMinIFrameInterval).arg(kMaxIFrameInterval);
  } else if (strField == "frameRate" || strField == "bitrate") {
    // Uses the same entry that NearestOffered uses, -1 mapping to 0.
    const ResolutionLists& entry = EntryOf(std::max(struFault.iResolution, 0));
    if (strField == "frameRate") {
      fnAppend(entry.frameRates.Values(), &FrameRateText);
    } else {
      for (int64_t llValue : entry.bitrates.Values()) {
        // The self-define entry is shown as its Kbps range, for example "100-2000Kbps".
        lstTexts << (llValue == kBitrateSelfDefineValue
                         ? QStringLiteral("%1-%2Kbps").arg(entry.iMinSelf).arg(entry.iMaxSelf)
                         : BitrateText(llValue));
      }
    }
  } else {
    // The lists' own texts where the value tables have them.
    static const std::map<std::string, QString (*)(int64_t)> mapTexts = {
        {"formatType", [](int64_t llValue) { return FormatTypeText(static_cast<int>(llValue)); }},
        {"videoEncodeType",
         [](int64_t llValue) { return VideoEncodeTypeText(static_cast<int>(llValue)); }},
        {"streamType",
         [](int64_t llValue) { return AdvancedStreamTypeText(static_cast<int>(llValue)); }},
        {"bitrateType", [](int64_t llValue) { return BitrateTypeText(static_cast<int>(llValue)); }},
        {"imageQuality",
         [](int64_t llValue) { return ImageQualityText(static_cast<int>(llValue)); }},
        {"frameType", [](int64_t llValue) { return FrameTypeText(static_cast<int>(llValue)); }},
        {"audioEncodeType",
         [](int64_t llValue) { return AudioEncodeTypeText(static_cast<int>(llValue)); }},
        {"complexity", [](int64_t llValue) { return ComplexityText(static_cast<int>(llValue)); }},
    };
    const auto itText = mapTexts.find(strField);
    // Only the rule whose field matches is listed; an unknown field gives an empty string.
    for (const ListRule& rule : lists.rules) {
      if (strField == rule.szField) {
        fnAppend(rule.offered.Values(), itText != mapTexts.end() ? itText->second : nullptr);
      }
    }
  }
  // The texts are joined with ", " in the lists' sorted order.
  return lstTexts.join(QStringLiteral(", "));
}

bool CParamCapabilityCheck::CheckOrClamp(TranscodeParams& struParams,
                                         const std::set<std::string>& setClamp,
                                         std::vector<ParamFault>& vecClamped,
                                         ParamFault& struFault) {
  // Each field is clamped once at most; a new resolution may make its bitrate and frame rate
  // faults of their own, so the check runs again after each clamp.
  std::set<std::string> setDone;
  // The loop ends with true once Check passes. It returns false when the field may not be clamped,
  // was clamped already, or has no nearest value, leaving struFault on that fault. Because each
  // field is clamped at most once, the loop is bounded; for example, a resolution clamp followed
  // by a bitrate clamp at the new resolution leaves two faults in vecClamped.
  while (!Check(struParams, struFault)) {
    int64_t llNearest = 0;
    const std::string strField = struFault.szField;
    if (setClamp.count(strField) == 0 || setDone.count(strField) != 0 ||
        !NearestOffered(struFault, llNearest)) {
      return false;
    }
    setDone.insert(strField);
    // The fault is recorded with the field's old value before the write; the new value is not
    // stored in it.
    vecClamped.push_back(struFault);
    // A write SetParamField refuses stops the loop, with the fault already recorded.
    if (!SetParamField(struParams, strField, llNearest)) {
      return false;
    }
  }
  return true;
}

QString ParamFaultReason(const ParamFault& struFault,
                         const AbilityKit::AudioVideoCompressInfo& capability) {
  const QString strValue = ValueText(struFault, capability);
  // A fault without a resolution gets the shorter message.
  if (struFault.iResolution < 0) {
    return QCoreApplication::translate(kContext, "%1 is outside what the device offers")
        .arg(strValue);
  }
  // Falls back to the resolution's number when it has no text.
  QString strResolution = ResolutionText(&capability, struFault.iResolution);
  if (strResolution.isEmpty()) {
    strResolution = QString::number(struFault.iResolution);
  }
  return QCoreApplication::translate(kContext, "%1 is outside what the device offers at %2")
      .arg(strValue, strResolution);
}

QString ParamFaultLabel(const ParamFault& struFault) {
  // Translated at call time under kContext, the same context the labels were marked with.
  return QCoreApplication::translate(kContext, struFault.szLabel);
}

}  // namespace TranscoderDevicePlugin
