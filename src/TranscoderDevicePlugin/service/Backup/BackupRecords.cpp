/*
 * Wipes a stream backup's source record, credentials included, when the backup is destroyed.
 * Copies only the credential fields between two source records, using the field table chosen by
 * the destination's source type.
 */
#include "BackupRecords.h"

#include <openssl/crypto.h>

#include <cstring>

#include "BackupFields.h"

namespace TranscoderDevicePlugin {

StreamBackup::~StreamBackup() { OPENSSL_cleanse(&struSource, sizeof(struSource)); }

void CopyCredentials(const StreamSource& struFrom, StreamSource& struTo) {
  const FieldTable table = SourceCredentialFields(struTo.struDirect.bySourceType);
  for (size_t i = 0; i < table.nCount; ++i) {
    std::memcpy(struTo.byRaw + table.pFields[i].nOffset, struFrom.byRaw + table.pFields[i].nOffset,
                table.pFields[i].nWidth);
  }
}

}  // namespace TranscoderDevicePlugin
