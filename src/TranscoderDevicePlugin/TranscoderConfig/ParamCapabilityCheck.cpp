/*
 * Checks one stream's transcoding parameters against a device's capability and stops at the first
 * field the capability doesn't offer, recording it in a ParamFault. The checks run in a fixed
 * order: resolution, then bitrate (per resolution, with a self-defined range), then a table of
 * list rules, then the I-frame interval range. A list that comes back empty passes its field, so a
 * capability without that part never rejects it. ParamFaultLabel and ParamFaultReason turn the
 * fault into translated text, using labels that were only marked for translation here.
 */
#include "ParamCapabilityCheck.h"

#include <AbilityKit/AudioVideoCompressInfo.h>

#include <QCoreApplication>
#include <set>
#include <string>

#include "ParamValueTables.h"

namespace TranscoderDevicePlugin {
namespace {

// Must match the context given to every QT_TRANSLATE_NOOP below, or ParamFaultLabel finds no
// translation for the marked labels.
constexpr const char* kContext = "TranscoderDevicePlugin::ParamCapabilityCheck";
// Inclusive bounds of the I-frame interval, checked regardless of the capability.
constexpr uint16_t kMinIFrameInterval = 1;
constexpr uint16_t kMaxIFrameInterval = 400;

bool Offered(const ParamValueItems& items, int64_t llValue) {
  for (const ParamValueItem& item : items) {
    if (item.llValue == llValue) {
      return true;
    }
  }
  return false;
}

// One field checked against a list; an empty list (the capability lacks the part) passes.
struct ListRule {
  const char* szField;
  const char* szLabel;
  int64_t llValue;
  ParamValueItems items;
  // When true, the rule is checked only if the capability has an entry for the resolution, not
  // when its list is non-empty.
  bool bPerResolution;
};

// Always returns false, so callers can return it directly. An iResolution of -1 means the fault is
// not tied to a resolution. bSelfDefinedRate is cleared here and set afterwards by CheckBitrate
// only.
bool Fail(ParamFault& struFault, const char* szField, const char* szLabel, int64_t llValue,
          int iResolution) {
  struFault.szField = szField;
  struFault.szLabel = szLabel;
  struFault.llValue = llValue;
  struFault.iResolution = iResolution;
  struFault.bSelfDefinedRate = false;
  return false;
}

bool CheckBitrate(const TranscodeParams& struParams,
                  const AbilityKit::AudioVideoCompressInfo& capability,
                  const std::set<int>& setAutoKeys, ParamFault& struFault) {
  const int iResolution = struParams.byResolution;
  // The automatic resolution is looked up as entry 0, so byResolution == kResolutionAutoValue
  // checks against FindResolution(0).
  if (capability.FindResolution(iResolution == kResolutionAutoValue ? 0 : iResolution) == nullptr) {
    return true;  // no entry to check against (the resolution itself is checked apart)
  }
  int iMinSelf = 0;
  int iMaxSelf = 0;
  // Besides the list, this also reports the self-defined minimum and maximum in kbps at this
  // resolution.
  const ParamValueItems bitrates =
      BitrateItemsAt(&capability, iResolution, setAutoKeys, &iMinSelf, &iMaxSelf);
  if (bitrates.isEmpty()) {
    return true;
  }
  const uint32_t dwBitrate = struParams.dwBitrate;
  // kBitrateAuto is never treated as self-defined, even if it carries the flag bit. For other
  // values the flag marks a self-defined rate whose kbps sit in the remaining bits.
  const bool bSelfDefined = dwBitrate != kBitrateAuto && (dwBitrate & kBitrateSelfDefinedFlag) != 0;
  const int64_t llKbps = dwBitrate & ~kBitrateSelfDefinedFlag;
  // A self-defined rate passes when the list offers the self-define entry and the kbps lie within
  // [iMinSelf, iMaxSelf]. For example, a range of 32 to 16384 rejects 20000, and the fault holds
  // 20000 with bSelfDefinedRate true. Other rates must appear in the list as they are, with auto
  // looked up as its list value.
  const bool bFits =
      bSelfDefined
          ? Offered(bitrates, kBitrateSelfDefineValue) && llKbps >= iMinSelf && llKbps <= iMaxSelf
          : Offered(bitrates, dwBitrate == kBitrateAuto ? kBitrateAutoValue
                                                        : static_cast<int64_t>(dwBitrate));
  if (bFits) {
    return true;
  }
  Fail(struFault, "bitrate",
       QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamCapabilityCheck", "Max Bitrate"),
       bSelfDefined ? llKbps : static_cast<int64_t>(dwBitrate), iResolution);
  struFault.bSelfDefinedRate = bSelfDefined;
  return false;
}

// The value as the record holds it, and its text where it has one of its own.
QString ValueText(const ParamFault& struFault,
                  const AbilityKit::AudioVideoCompressInfo& capability) {
  const QString strNumber = QString::number(struFault.llValue);
  const std::string strField = struFault.szField;
  QString strText;
  if (strField == "bitrate") {
    // The flag is put back onto a self-defined value, so BitrateText formats it the way the record
    // held it.
    strText = BitrateText(struFault.bSelfDefinedRate ? (kBitrateSelfDefinedFlag | struFault.llValue)
                                                     : struFault.llValue);
  } else if (strField == "frameRate") {
    strText = FrameRateText(struFault.llValue);
  } else if (strField == "resolution") {
    strText = ResolutionText(&capability, static_cast<int>(struFault.llValue));
  }
  // The number is kept, and a distinct text is appended in parentheses, as in "N (text)". An empty
  // text, or one equal to the number, leaves only the number.
  return strText.isEmpty() || strText == strNumber
             ? strNumber
             : strNumber + QStringLiteral(" (%1)").arg(strText);
}

}  // namespace

bool CheckParamsAgainstCapability(const TranscodeParams& struParams,
                                  const AbilityKit::AudioVideoCompressInfo& capability,
                                  ParamFault& struFault) {
  // The automatic values the device accepts; the advanced fields' "Auto" only tells a save to
  // keep a stream's own value and is never a value to write.
  const std::set<int> setAutoKeys(capability.AutoParameters().vecValues.begin(),
                                  capability.AutoParameters().vecValues.end());
  // An empty set of automatic keys, for the lists checked without the device's automatic values.
  const std::set<int> setNoAuto;
  const int iResolution = struParams.byResolution;
  // Resolution is checked only once the capability's resolution list is loaded. Its fault is not
  // tied to a resolution, so it carries -1.
  if (capability.Resolutions().bLoaded &&
      !Offered(ResolutionItems(&capability, setAutoKeys), iResolution)) {
    return Fail(struFault, "resolution",
                QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamCapabilityCheck", "Resolution"),
                iResolution, -1);
  }
  // CheckBitrate fills the fault itself, including bSelfDefinedRate.
  if (!CheckBitrate(struParams, capability, setAutoKeys, struFault)) {
    return false;
  }
  // The order of this array is the order of the checks, and the first failing rule wins. Byte
  // fields widen to int64 for the comparison. Only the frame rate is per resolution.
  const ListRule rules[] = {
      {"frameRate", QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamCapabilityCheck", "Frame Rate"),
       struParams.dwFrameRate, FrameRateItems(&capability, iResolution, setNoAuto), true},
      {"formatType",
       QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamCapabilityCheck", "Format Type"),
       struParams.byFormatType, FormatTypeItems(&capability, setAutoKeys), false},
      {"videoEncodeType",
       QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamCapabilityCheck", "Video Encode Type"),
       struParams.byVideoEncodeType, VideoEncodeTypeItems(&capability, setAutoKeys), false},
      {"streamType",
       QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamCapabilityCheck", "Stream Type"),
       struParams.byStreamType, AdvancedStreamTypeItems(setNoAuto), false},
      {"bitrateType",
       QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamCapabilityCheck", "Bitrate Type"),
       struParams.byBitrateType, BitrateTypeItems(setNoAuto), false},
      {"imageQuality",
       QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamCapabilityCheck", "Image Quality"),
       struParams.byImageQuality, ImageQualityItems(setNoAuto), false},
      {"frameType", QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamCapabilityCheck", "Frame Type"),
       struParams.byFrameType, FrameTypeItems(&capability, setNoAuto), false},
      {"audioEncodeType",
       QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamCapabilityCheck", "Audio Encode Type"),
       struParams.byAudioEncodeType, AudioEncodeTypeItems(&capability, setNoAuto), false},
      {"complexity",
       QT_TRANSLATE_NOOP("TranscoderDevicePlugin::ParamCapabilityCheck", "Video Encode Complexity"),
       struParams.byVideoEncodeComplexity, ComplexityItems(&capability, setNoAuto), false},
  };
  for (const ListRule& rule : rules) {
    // Frame rates are per resolution: checked against the entry the device applies.
    const bool bChecked =
        rule.bPerResolution
            ? capability.FindResolution(iResolution == kResolutionAutoValue ? 0 : iResolution) !=
                  nullptr
            : !rule.items.isEmpty();
    if (bChecked && !Offered(rule.items, rule.llValue)) {
      return Fail(struFault, rule.szField, rule.szLabel, rule.llValue,
                  rule.bPerResolution ? iResolution : -1);
    }
  }
  // A value of 0 or above 400 fails whatever the device offers.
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
  // A negative resolution means the fault is not per resolution, so the message names none.
  if (struFault.iResolution < 0) {
    return QCoreApplication::translate(kContext, "%1 is outside what the device offers")
        .arg(strValue);
  }
  QString strResolution = ResolutionText(&capability, struFault.iResolution);
  // Falls back to the bare resolution number when the capability has no text for it.
  if (strResolution.isEmpty()) {
    strResolution = QString::number(struFault.iResolution);
  }
  return QCoreApplication::translate(kContext, "%1 is outside what the device offers at %2")
      .arg(strValue, strResolution);
}

QString ParamFaultLabel(const ParamFault& struFault) {
  // The label was only marked with kContext, so it is translated here at the time of reading.
  return QCoreApplication::translate(kContext, struFault.szLabel);
}

}  // namespace TranscoderDevicePlugin
