/*
 * Checks a backed-up stream's resolution, bitrate, format type and video encode type, in that
 * order, against the value lists that the shared value tables build from the device's capability.
 * The first value not offered fills |error| with its path under streams[n].params and a translated
 * reason, and stops the check. CheckAgainstCapability only hands over to the class.
 */
#include "CapabilityCheck.h"

#include <AbilityKit/AudioVideoCompressInfo.h>

#include <QCoreApplication>
#include <set>

#include "TranscoderConfig/ParamValueTables.h"

namespace TranscoderDevicePlugin {
namespace {

class CCapabilityCheck {
  // tr() looks up its texts under the CBackupFile context, not under this class's name.
  Q_DECLARE_TR_FUNCTIONS(CBackupFile)

 public:
  // A linear scan; an empty list offers nothing, so callers check for emptiness first where an
  // empty list means the part is not checked.
  static bool Offered(const ParamValueItems& items, int64_t llValue) {
    for (const ParamValueItem& item : items) {
      if (item.llValue == llValue) {
        return true;
      }
    }
    return false;
  }

  static bool Fail(BackupError& error, size_t nStream, const char* szField, int64_t llValue) {
    error.strField =
        QStringLiteral("streams[%1].params.%2").arg(nStream).arg(QLatin1String(szField));
    error.strReason = tr("%1 is outside what the device offers").arg(llValue);
    return false;
  }

  static bool Check(const StreamBackup& stream,
                    const AbilityKit::AudioVideoCompressInfo& capability, size_t nStream,
                    BackupError& error) {
    // The capability's auto parameters, as a set, go to every table builder below.
    const std::set<int> setAutoKeys(capability.AutoParameters().vecValues.begin(),
                                    capability.AutoParameters().vecValues.end());
    const TranscodeParams& struParams = stream.struParams;
    // Resolution is skipped only when the capability did not load its resolutions; the other parts
    // are skipped when their list comes out empty.
    if (capability.Resolutions().bLoaded &&
        !Offered(ResolutionItems(&capability, setAutoKeys), struParams.byResolution)) {
      return Fail(error, nStream, "resolution", struParams.byResolution);
    }
    int iMinSelf = 0;
    int iMaxSelf = 0;
    const ParamValueItems bitrates = BitrateItems(&capability, setAutoKeys, &iMinSelf, &iMaxSelf);
    const uint32_t dwBitrate = struParams.dwBitrate;
    if (!bitrates.isEmpty()) {
      // A self-defined bitrate carries the flag bit over its kbps; the list must hold the
      // self-define entry and the kbps must lie within the capability's self-defined bounds.
      const bool bSelfDefined =
          dwBitrate != kBitrateAuto && (dwBitrate & kBitrateSelfDefinedFlag) != 0;
      const int64_t llKbps = dwBitrate & ~kBitrateSelfDefinedFlag;
      const bool bFits = bSelfDefined ? Offered(bitrates, kBitrateSelfDefineValue) &&
                                            llKbps >= iMinSelf && llKbps <= iMaxSelf
                                      : Offered(bitrates, dwBitrate == kBitrateAuto
                                                              ? kBitrateAutoValue
                                                              : static_cast<int64_t>(dwBitrate));
      if (!bFits) {
        // The reason shows the kbps with the flag cleared for a self-defined bitrate, else the
        // stored value as it is.
        return Fail(error, nStream, "bitrate", bSelfDefined ? llKbps : dwBitrate);
      }
    }
    const ParamValueItems formats = FormatTypeItems(&capability, setAutoKeys);
    if (!formats.isEmpty() && !Offered(formats, struParams.byFormatType)) {
      return Fail(error, nStream, "formatType", struParams.byFormatType);
    }
    const ParamValueItems encodes = VideoEncodeTypeItems(&capability, setAutoKeys);
    if (!encodes.isEmpty() && !Offered(encodes, struParams.byVideoEncodeType)) {
      return Fail(error, nStream, "videoEncodeType", struParams.byVideoEncodeType);
    }
    return true;
  }
};

}  // namespace

bool CheckAgainstCapability(const StreamBackup& stream,
                            const AbilityKit::AudioVideoCompressInfo& capability, size_t nStream,
                            BackupError& error) {
  return CCapabilityCheck::Check(stream, capability, nStream, error);
}

}  // namespace TranscoderDevicePlugin
