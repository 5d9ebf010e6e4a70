#pragma once
// The named fields of the two records a backup holds, by record offset and width, as the
// backup file writes them (docs/backup-format.md lists the same tables). Bytes of a record
// that no field names are kept in the file's "extra" list, so a restore writes the record
// back byte for byte.

#include <cstddef>
#include <cstdint>

namespace TranscoderDevicePlugin {

enum class FieldKind { kUnsigned, kText };

struct RecordField {
  const char* szName;
  size_t nOffset;
  size_t nWidth;  // bytes
  FieldKind eKind;
};

struct FieldTable {
  const RecordField* pFields;
  size_t nCount;
};

// Transcoding parameters (116 bytes).
FieldTable ParamsFields();
// Stream source (304 bytes): the head every layout has, and the fields of one layout
// (empty for a source type without a known layout).
FieldTable SourceHeadFields();
FieldTable SourceLayoutFields(uint8_t bySourceType);
// The credential fields of a layout (user name first); empty for other types.
FieldTable SourceCredentialFields(uint8_t bySourceType);

}  // namespace TranscoderDevicePlugin
