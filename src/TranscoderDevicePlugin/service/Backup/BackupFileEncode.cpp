// The encoder of the backup file (CBackupFile::Encode).

#include <VorlanGUIToolkit/TextCodec.h>
#include <openssl/crypto.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <cstring>
#include <set>
#include <vector>

#include "BackupFields.h"
#include "BackupFile.h"
#include "BackupFileCommon.h"
#include "CredentialCipher.h"
#include "logical/StreamIDRule.h"

namespace TranscoderDevicePlugin {
namespace {

using namespace details;  // the format's shared texts and helpers

// ---- records to JSON ----------------------------------------------------------------------

uint64_t ReadUnsigned(const uint8_t* pRecord, const RecordField& field) {
  uint64_t ullValue = 0;
  for (size_t i = 0; i < field.nWidth; ++i) {
    ullValue |= static_cast<uint64_t>(pRecord[field.nOffset + i]) << (8 * i);
  }
  return ullValue;
}

size_t TextLength(const uint8_t* pRecord, const RecordField& field) {
  const void* pEnd = std::memchr(pRecord + field.nOffset, 0, field.nWidth);
  return pEnd != nullptr
             ? static_cast<size_t>(static_cast<const uint8_t*>(pEnd) - (pRecord + field.nOffset))
             : field.nWidth;
}

// Texts are 8-bit on the device; each byte becomes the character of the same number, so that
// every byte comes back as it was.
QString ReadText(const uint8_t* pRecord, const RecordField& field) {
  return QString::fromLatin1(reinterpret_cast<const char*>(pRecord + field.nOffset),
                             static_cast<int>(TextLength(pRecord, field)));
}

// Puts the named fields of |table| into |obj| and marks their bytes in |vecCovered|.
void WriteFields(const uint8_t* pRecord, const FieldTable& table, QJsonObject& obj,
                 std::vector<bool>& vecCovered) {
  for (size_t i = 0; i < table.nCount; ++i) {
    const RecordField& field = table.pFields[i];
    size_t nCovered = field.nWidth;
    if (field.eKind == FieldKind::kUnsigned) {
      obj.insert(QLatin1String(field.szName), static_cast<double>(ReadUnsigned(pRecord, field)));
    } else {
      obj.insert(QLatin1String(field.szName), ReadText(pRecord, field));
      nCovered = std::min(field.nWidth, TextLength(pRecord, field) + 1);
    }
    std::fill_n(vecCovered.begin() + static_cast<long>(field.nOffset), nCovered, true);
  }
}

// The non-zero bytes that no field names, as runs of hex.
QJsonArray ExtraBytes(const uint8_t* pRecord, size_t nSize, const std::vector<bool>& vecCovered) {
  QJsonArray arrExtra;
  size_t i = 0;
  while (i < nSize) {
    if (vecCovered[i] || pRecord[i] == 0) {
      ++i;
      continue;
    }
    size_t nEnd = i;
    while (nEnd < nSize && !vecCovered[nEnd] && pRecord[nEnd] != 0) {
      ++nEnd;
    }
    QJsonObject objRun;
    objRun.insert(QStringLiteral("offset"), static_cast<int>(i));
    objRun.insert(QStringLiteral("hex"),
                  QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(pRecord + i),
                                                 static_cast<int>(nEnd - i))
                                          .toHex()));
    arrExtra.append(objRun);
    i = nEnd;
  }
  return arrExtra;
}

QJsonObject ParamsToJson(const TranscodeParams& struParams) {
  const auto* pRecord = reinterpret_cast<const uint8_t*>(&struParams);
  QJsonObject obj;
  std::vector<bool> vecCovered(sizeof(TranscodeParams), false);
  WriteFields(pRecord, ParamsFields(), obj, vecCovered);
  obj.insert(QStringLiteral("extra"), ExtraBytes(pRecord, sizeof(TranscodeParams), vecCovered));
  return obj;
}

QJsonObject SourceToJson(const StreamSource& struSource) {
  const uint8_t* pRecord = struSource.byRaw;
  const uint8_t bySourceType = struSource.struDirect.bySourceType;
  QJsonObject obj;
  std::vector<bool> vecCovered(sizeof(StreamSource), false);
  WriteFields(pRecord, SourceHeadFields(), obj, vecCovered);
  WriteFields(pRecord, SourceLayoutFields(bySourceType), obj, vecCovered);
  // Credentials never go to the extra bytes: they are sealed apart or left out.
  MarkCovered(SourceCredentialFields(bySourceType), vecCovered);
  obj.insert(QStringLiteral("extra"), ExtraBytes(pRecord, sizeof(StreamSource), vecCovered));
  return obj;
}

std::vector<uint8_t> CredentialBytes(const StreamSource& struSource) {
  std::vector<uint8_t> vecPlain;
  const FieldTable table = SourceCredentialFields(struSource.struDirect.bySourceType);
  for (size_t i = 0; i < table.nCount; ++i) {
    const uint8_t* pField = struSource.byRaw + table.pFields[i].nOffset;
    vecPlain.insert(vecPlain.end(), pField, pField + table.pFields[i].nWidth);
  }
  return vecPlain;
}

}  // namespace

// ---- encode -------------------------------------------------------------------------------

bool CBackupFile::Encode(const DeviceBackup& backup, const std::string& strPassphrase,
                         QByteArray& baOut, BackupError& error) {
  QJsonObject objRoot;
  objRoot.insert(QStringLiteral("format"), FormatName());
  objRoot.insert(QStringLiteral("version"), kVersion);
  objRoot.insert(QStringLiteral("created"), QString::fromStdString(backup.strCreated));
  QJsonObject objDevice;
  objDevice.insert(QStringLiteral("name"),
                   VorlanGUIToolkit::ConvertToUnicode(backup.strDeviceName));
  objDevice.insert(QStringLiteral("serialNo"), QString::fromStdString(backup.strSerialNo));
  objRoot.insert(QStringLiteral("device"), objDevice);

  CCredentialCipher cipher;
  QJsonObject objCredentials;
  if (strPassphrase.empty()) {
    objCredentials.insert(QStringLiteral("mode"), QStringLiteral("omitted"));
  } else {
    const ScryptCost cost;
    const std::vector<uint8_t> vecSalt = CCredentialCipher::MakeSalt();
    const std::vector<uint8_t> vecCheck =
        !vecSalt.empty() && cipher.DeriveKey(strPassphrase, vecSalt, cost)
            ? cipher.Seal({}, kKeyCheckContext)
            : std::vector<uint8_t>();
    if (vecCheck.empty()) {
      error.strReason = tr("the credentials could not be encrypted");
      return false;
    }
    objCredentials.insert(QStringLiteral("mode"), QStringLiteral("encrypted"));
    objCredentials.insert(QStringLiteral("cipher"), QStringLiteral("AES-256-GCM"));
    objCredentials.insert(QStringLiteral("kdf"), QStringLiteral("scrypt"));
    objCredentials.insert(QStringLiteral("n"), static_cast<double>(cost.ullN));
    objCredentials.insert(QStringLiteral("r"), static_cast<int>(cost.dwR));
    objCredentials.insert(QStringLiteral("p"), static_cast<int>(cost.dwP));
    objCredentials.insert(QStringLiteral("salt"), QString::fromLatin1(ToBase64(vecSalt)));
    objCredentials.insert(QStringLiteral("check"), QString::fromLatin1(ToBase64(vecCheck)));
  }
  objRoot.insert(QStringLiteral("credentials"), objCredentials);

  QJsonArray arrStreams;
  for (const StreamBackup& stream : backup.vecStreams) {
    // A file that could never be restored is no backup.
    if (!IsValidStreamID(stream.strStreamID)) {
      error.strField = QStringLiteral("streams[%1].streamId").arg(arrStreams.size());
      error.strReason = StreamIDRuleText();
      return false;
    }
    QJsonObject objStream;
    objStream.insert(QStringLiteral("streamId"), QString::fromStdString(stream.strStreamID));
    objStream.insert(QStringLiteral("name"), VorlanGUIToolkit::ConvertToUnicode(stream.strName));
    objStream.insert(QStringLiteral("cameraId"), stream.iCameraID);
    objStream.insert(QStringLiteral("index"), stream.iIndex);
    objStream.insert(QStringLiteral("params"), ParamsToJson(stream.struParams));
    objStream.insert(QStringLiteral("source"), SourceToJson(stream.struSource));
    std::vector<uint8_t> vecPlain = CredentialBytes(stream.struSource);
    if (cipher.HasKey() && !vecPlain.empty()) {
      const std::vector<uint8_t> vecSealed =
          cipher.Seal(vecPlain, StreamContext(stream.strStreamID));
      OPENSSL_cleanse(vecPlain.data(), vecPlain.size());
      if (vecSealed.empty()) {
        error.strReason = tr("the credentials could not be encrypted");
        return false;
      }
      objStream.insert(QStringLiteral("credentials"), QString::fromLatin1(ToBase64(vecSealed)));
    } else if (!vecPlain.empty()) {
      OPENSSL_cleanse(vecPlain.data(), vecPlain.size());
    }
    arrStreams.append(objStream);
  }
  objRoot.insert(QStringLiteral("streams"), arrStreams);
  baOut = QJsonDocument(objRoot).toJson(QJsonDocument::Indented);
  return true;
}

}  // namespace TranscoderDevicePlugin
