/*
 * Runs the frame's parameter check on one backed-up stream, and on a fault fills |error| with the
 * field's path in the backup file and a reason described against the capability.
 */
#include "CapabilityCheck.h"

#include "service/ParamCapabilityCheck.h"

namespace TranscoderDevicePlugin {

bool CheckAgainstCapability(const StreamBackup& stream, CParamCapabilityCheck& check,
                            const AbilityKit::AudioVideoCompressInfo& capability, size_t nStream,
                            BackupError& error) {
  ParamFault struFault;
  if (check.Check(stream.struParams, struFault)) {
    return true;
  }
  // Stream 3 with a faulty field f gives streams[3].params.f.
  error.strField =
      QStringLiteral("streams[%1].params.%2").arg(nStream).arg(QLatin1String(struFault.szField));
  error.strReason = ParamFaultReason(struFault, capability);
  return false;
}

}  // namespace TranscoderDevicePlugin
