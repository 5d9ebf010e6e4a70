#include "BackupRecords.h"

#include <openssl/crypto.h>

#include "BackupFields.h"

namespace TranscoderDevicePlugin {

void ClearCredentials(StreamSource& struSource) {
  const FieldTable table = SourceCredentialFields(struSource.struDirect.bySourceType);
  for (size_t i = 0; i < table.nCount; ++i) {
    OPENSSL_cleanse(struSource.byRaw + table.pFields[i].nOffset, table.pFields[i].nWidth);
  }
}

}  // namespace TranscoderDevicePlugin
