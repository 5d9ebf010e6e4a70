#pragma once
// A numeric field of a configuration record by its member name in a backup file
// ("frameRate", "protocol"), read and written at its offset and width (BackupFields.h),
// little-endian.

#include <cstdint>
#include <string>

#include "logical/StreamConfigRecords.h"
#include "service/Backup/BackupFields.h"

namespace TranscoderDevicePlugin {

// The numeric field of |table| named |strName|; null for none.
const RecordField* FindNumericField(const FieldTable& table, const std::string& strName);
// |field|'s value in the record at |pbyRecord|, and the value set.
int64_t ReadRecordField(const uint8_t* pbyRecord, const RecordField& field);
void WriteRecordField(uint8_t* pbyRecord, const RecordField& field, int64_t llValue);

// A transcoding parameter. False for a name that is no numeric field of the record.
bool GetParamField(const TranscodeParams& struParams, const std::string& strField,
                   int64_t& llValue);
bool SetParamField(TranscodeParams& struParams, const std::string& strField, int64_t llValue);
// The field's width in bytes; 0 for a name that is no numeric field.
size_t ParamFieldWidth(const std::string& strField);

}  // namespace TranscoderDevicePlugin
