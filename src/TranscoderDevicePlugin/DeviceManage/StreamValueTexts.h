#pragma once
// The texts of a stream's transcoding parameters as the page's stream tool tip shows them.
// For now: the resolution by the device's capability ("Auto" for 255), the other values as
// plain numbers; the value tables of the configuration UI take this over.

#include <QString>

#include "logical/StreamConfigRecords.h"

namespace AbilityKit {
class AudioVideoCompressInfo;
}

namespace TranscoderDevicePlugin {

struct StreamValueTexts {
  QString strResolution;
  QString strBitrate;
  QString strFormatType;
  QString strVideoEncodeType;
};

// |pCapability| may be null (the resolution is then shown as its number).
StreamValueTexts GetStreamValueTexts(const TranscodeParams& struParams,
                                     const AbilityKit::AudioVideoCompressInfo* pCapability);

}  // namespace TranscoderDevicePlugin
