/*
 * Holds what the backup encoder and decoder must agree on: the format name written to and checked
 * in the file, the associated texts for the passphrase check and for each stream's sealed
 * credentials, Base64 in both directions, and the marking of a field table's bytes.
 */
#include "BackupFileCommon.h"

#include <QCoreApplication>
#include <algorithm>

#include "logical/StreamIDRule.h"

namespace TranscoderDevicePlugin {
namespace details {

QString FormatName() { return QStringLiteral("vorlan-transcoder-backup"); }
const char* const kKeyCheckContext = "vorlan-transcoder-backup key check";

QString StreamIDRuleText() {
  return QCoreApplication::translate("CBackupFile",
                                     "not a stream ID the device takes (1 to %1 characters of "
                                     "0-9, a-z and A-Z)")
      .arg(kStreamIDMaxLength);
}

std::string StreamContext(const std::string& strStreamID) { return "stream " + strStreamID; }

QByteArray ToBase64(const std::vector<uint8_t>& vecBytes) {
  return QByteArray(reinterpret_cast<const char*>(vecBytes.data()),
                    static_cast<int>(vecBytes.size()))
      .toBase64();
}

bool FromBase64(const QJsonValue& value, std::vector<uint8_t>& vecOut) {
  if (!value.isString()) {
    return false;
  }
  const QByteArray baText = value.toString().toLatin1();
  // With AbortOnBase64DecodingErrors, any character outside the Base64 alphabet fails the decoding
  // instead of being skipped, and vecOut is left as it was on every false return.
  const auto result =
      QByteArray::fromBase64Encoding(baText, QByteArray::AbortOnBase64DecodingErrors);
  if (!result) {
    return false;
  }
  vecOut.assign(result.decoded.begin(), result.decoded.end());
  return true;
}
void MarkCovered(const FieldTable& table, std::vector<bool>& vecCovered) {
  for (size_t i = 0; i < table.nCount; ++i) {
    // Each field sets nWidth flags starting at nOffset, so vecCovered must be at least as long as
    // the record.
    std::fill_n(vecCovered.begin() + static_cast<long>(table.pFields[i].nOffset),
                table.pFields[i].nWidth, true);
  }
}

}  // namespace details
}  // namespace TranscoderDevicePlugin
