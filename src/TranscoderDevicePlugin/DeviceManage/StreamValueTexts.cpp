/*
 * Turns a stream's transcoding parameters into display texts. Only the resolution goes through the
 * capability's table; bitrate, format type and video encode type are shown as decimal numbers.
 */
#include "StreamValueTexts.h"

#include <AbilityKit/AudioVideoCompressInfo.h>

#include <QCoreApplication>

namespace TranscoderDevicePlugin {

namespace {
// The resolution value that the page shows as "Auto" instead of looking it up.
constexpr uint8_t kResolutionAuto = 255;
}

StreamValueTexts GetStreamValueTexts(const TranscodeParams& struParams,
                                     const AbilityKit::AudioVideoCompressInfo* pCapability) {
  StreamValueTexts struTexts;
  if (struParams.byResolution == kResolutionAuto) {
    struTexts.strResolution = QCoreApplication::translate("StreamValueTexts", "Auto");
  } else {
    // Without a capability, or when the capability has no entry for the value, the raw number is
    // shown; for example resolution 19 with no entry reads "19".
    const AbilityKit::ResolutionEntry* pEntry =
        pCapability != nullptr ? pCapability->FindResolution(struParams.byResolution) : nullptr;
    struTexts.strResolution = pEntry != nullptr ? QString::fromStdString(pEntry->strName)
                                                : QString::number(struParams.byResolution);
  }
  // Taken as stored, with no unit or scaling.
  struTexts.strBitrate = QString::number(struParams.dwBitrate);
  struTexts.strFormatType = QString::number(struParams.byFormatType);
  struTexts.strVideoEncodeType = QString::number(struParams.byVideoEncodeType);
  return struTexts;
}

}  // namespace TranscoderDevicePlugin
