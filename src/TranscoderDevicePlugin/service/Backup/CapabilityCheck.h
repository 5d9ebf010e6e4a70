#pragma once
// Whether the parameters of a backed-up stream ID fit the device it is restored onto: the
// configuration frame's own check (ParamCapabilityCheck.h), with the field named by its path
// in the backup file.

#include <cstddef>

#include "BackupFile.h"
#include "BackupRecords.h"

namespace AbilityKit {
class AudioVideoCompressInfo;
}

namespace TranscoderDevicePlugin {

class CParamCapabilityCheck;

// False with the field of stream |nStream| named in |error|; |check| is made on |capability|.
bool CheckAgainstCapability(const StreamBackup& stream, CParamCapabilityCheck& check,
                            const AbilityKit::AudioVideoCompressInfo& capability, size_t nStream,
                            BackupError& error);

}  // namespace TranscoderDevicePlugin
