#include "ParamFieldAccess.h"

#include "service/Backup/BackupFields.h"

namespace TranscoderDevicePlugin {
namespace {

const RecordField* FindField(const std::string& strField) {
  const FieldTable table = ParamsFields();
  for (size_t i = 0; i < table.nCount; ++i) {
    if (strField == table.pFields[i].szName && table.pFields[i].eKind == FieldKind::kUnsigned) {
      return &table.pFields[i];
    }
  }
  return nullptr;
}

}  // namespace

bool GetParamField(const TranscodeParams& struParams, const std::string& strField,
                   int64_t& llValue) {
  const RecordField* pField = FindField(strField);
  if (pField == nullptr) {
    return false;
  }
  const auto* pbyRecord = reinterpret_cast<const uint8_t*>(&struParams);
  uint64_t ullValue = 0;
  for (size_t n = 0; n < pField->nWidth; ++n) {
    ullValue |= static_cast<uint64_t>(pbyRecord[pField->nOffset + n]) << (8 * n);
  }
  llValue = static_cast<int64_t>(ullValue);
  return true;
}

bool SetParamField(TranscodeParams& struParams, const std::string& strField, int64_t llValue) {
  const RecordField* pField = FindField(strField);
  if (pField == nullptr) {
    return false;
  }
  const auto ullValue = static_cast<uint64_t>(llValue);
  auto* pbyRecord = reinterpret_cast<uint8_t*>(&struParams);
  for (size_t n = 0; n < pField->nWidth; ++n) {
    pbyRecord[pField->nOffset + n] = static_cast<uint8_t>(ullValue >> (8 * n));
  }
  return true;
}

size_t ParamFieldWidth(const std::string& strField) {
  const RecordField* pField = FindField(strField);
  return pField != nullptr ? pField->nWidth : 0;
}

}  // namespace TranscoderDevicePlugin
