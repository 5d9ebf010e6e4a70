/*
 * Copies a stream source's credential bytes into another source.
 */
#include "BackupRecords.h"

#include <cstring>

#include "BackupFields.h"

namespace TranscoderDevicePlugin {

void CopyCredentials(const StreamSource& struFrom, StreamSource& struTo) {
  // Fields follow the destination's source type; each is copied at its own offset and width.
  const FieldTable table = SourceCredentialFields(struTo.struDirect.bySourceType);
  for (size_t i = 0; i < table.nCount; ++i) {
    std::memcpy(struTo.byRaw + table.pFields[i].nOffset, struFrom.byRaw + table.pFields[i].nOffset,
                table.pFields[i].nWidth);
  }
}

}  // namespace TranscoderDevicePlugin
