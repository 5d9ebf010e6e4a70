#pragma once
// Whether the parameters of a backed-up stream ID fit the device it is restored onto: each
// value must be one the configuration frame would offer for that device (the same value
// tables). A part the device's capability does not list is not checked, as the frame then
// hides its list and keeps the stored value.

#include <cstddef>

#include "BackupFile.h"
#include "BackupRecords.h"

namespace AbilityKit {
class AudioVideoCompressInfo;
}

namespace TranscoderDevicePlugin {

// False with the field of stream |nStream| named in |error|.
bool CheckAgainstCapability(const StreamBackup& stream,
                            const AbilityKit::AudioVideoCompressInfo& capability, size_t nStream,
                            BackupError& error);

}  // namespace TranscoderDevicePlugin
