/*
 * Reads and writes numeric members of a configuration record by name. FindNumericField looks the
 * name up in a field table, and the byte helpers copy that field's nWidth bytes at nOffset, least
 * significant byte first. The TranscodeParams helpers bind this to the ParamsFields() table, so
 * callers never deal with the record's layout.
 */
#include "ParamFieldAccess.h"

namespace TranscoderDevicePlugin {

const RecordField* FindNumericField(const FieldTable& table, const std::string& strName) {
  for (size_t i = 0; i < table.nCount; ++i) {
    // Only unsigned-kind fields match. A name that exists with another kind yields null, so Get,
    // Set and the width query treat it like an unknown name.
    if (strName == table.pFields[i].szName && table.pFields[i].eKind == FieldKind::kUnsigned) {
      return &table.pFields[i];
    }
  }
  return nullptr;
}

int64_t ReadRecordField(const uint8_t* pbyRecord, const RecordField& field) {
  uint64_t ullValue = 0;
  // Bytes are zero-extended: a 2-byte field holding FE FF reads as 65534, never -2.
  for (size_t n = 0; n < field.nWidth; ++n) {
    ullValue |= static_cast<uint64_t>(pbyRecord[field.nOffset + n]) << (8 * n);
  }
  return static_cast<int64_t>(ullValue);
}

void WriteRecordField(uint8_t* pbyRecord, const RecordField& field, int64_t llValue) {
  const auto ullValue = static_cast<uint64_t>(llValue);
  // Only the low nWidth bytes are stored, so higher bytes are dropped. For example, writing -2 to
  // a 2-byte field stores FE FF.
  for (size_t n = 0; n < field.nWidth; ++n) {
    pbyRecord[field.nOffset + n] = static_cast<uint8_t>(ullValue >> (8 * n));
  }
}

bool GetParamField(const TranscodeParams& struParams, const std::string& strField,
                   int64_t& llValue) {
  const RecordField* pField = FindNumericField(ParamsFields(), strField);
  if (pField == nullptr) {
    return false;
  }
  llValue = ReadRecordField(reinterpret_cast<const uint8_t*>(&struParams), *pField);
  return true;
}

bool SetParamField(TranscodeParams& struParams, const std::string& strField, int64_t llValue) {
  const RecordField* pField = FindNumericField(ParamsFields(), strField);
  if (pField == nullptr) {
    return false;
  }
  WriteRecordField(reinterpret_cast<uint8_t*>(&struParams), *pField, llValue);
  return true;
}

size_t ParamFieldWidth(const std::string& strField) {
  const RecordField* pField = FindNumericField(ParamsFields(), strField);
  return pField != nullptr ? pField->nWidth : 0;
}

}  // namespace TranscoderDevicePlugin
