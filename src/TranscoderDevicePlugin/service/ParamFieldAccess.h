#pragma once
// A field of a transcoding-parameter record by its member name in a backup file
// ("frameRate"), read and written at its offset and width (BackupFields.h), little-endian.

#include <cstdint>
#include <string>

#include "logical/StreamConfigRecords.h"

namespace TranscoderDevicePlugin {

// False for a name that is no numeric field of the record.
bool GetParamField(const TranscodeParams& struParams, const std::string& strField,
                   int64_t& llValue);
bool SetParamField(TranscodeParams& struParams, const std::string& strField, int64_t llValue);
// The field's width in bytes; 0 for a name that is no numeric field.
size_t ParamFieldWidth(const std::string& strField);

}  // namespace TranscoderDevicePlugin
