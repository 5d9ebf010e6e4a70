#include "BackupFile.h"

#include <VorlanGUIToolkit/TextCodec.h>
#include <openssl/crypto.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <cmath>
#include <cstring>
#include <set>
#include <vector>

#include "BackupFields.h"
#include "CredentialCipher.h"

namespace TranscoderDevicePlugin {
namespace {

const QString kFormatName = QStringLiteral("vorlan-transcoder-backup");
const std::string kKeyCheckContext = "vorlan-transcoder-backup key check";
constexpr size_t kStreamIDMax = 31;  // the condition's 32-byte field, NUL-terminated
constexpr size_t kNameMax = 99;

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
  const auto result =
      QByteArray::fromBase64Encoding(baText, QByteArray::AbortOnBase64DecodingErrors);
  if (!result) {
    return false;
  }
  vecOut.assign(result.decoded.begin(), result.decoded.end());
  return true;
}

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

void MarkCovered(const FieldTable& table, std::vector<bool>& vecCovered) {
  for (size_t i = 0; i < table.nCount; ++i) {
    std::fill_n(vecCovered.begin() + static_cast<long>(table.pFields[i].nOffset),
                table.pFields[i].nWidth, true);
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

// ---- JSON to records ----------------------------------------------------------------------

class CDecoder {
  Q_DECLARE_TR_FUNCTIONS(CBackupFile)

 public:
  explicit CDecoder(BackupError& error) : m_error(error) {}

  bool Fail(const QString& strField, const QString& strReason) {
    m_error.strField = strField;
    m_error.strReason = strReason;
    return false;
  }

  bool Object(const QJsonObject& objParent, const char* szName, const QString& strPath,
              QJsonObject& objOut) {
    const QJsonValue value = objParent.value(QLatin1String(szName));
    if (!value.isObject()) {
      return Fail(strPath, value.isUndefined() ? tr("missing") : tr("not an object"));
    }
    objOut = value.toObject();
    return true;
  }

  bool Integer(const QJsonObject& obj, const char* szName, const QString& strPath, double dMin,
               double dMax, int64_t& llOut) {
    const QJsonValue value = obj.value(QLatin1String(szName));
    if (value.isUndefined()) {
      return Fail(strPath, tr("missing"));
    }
    const double dValue = value.toDouble(std::nan(""));
    if (!value.isDouble() || std::floor(dValue) != dValue || dValue < dMin || dValue > dMax) {
      return Fail(strPath,
                  tr("not a whole number from %1 to %2").arg(dMin, 0, 'f', 0).arg(dMax, 0, 'f', 0));
    }
    llOut = static_cast<int64_t>(dValue);
    return true;
  }

  bool Text(const QJsonObject& obj, const char* szName, const QString& strPath, QString& strOut) {
    const QJsonValue value = obj.value(QLatin1String(szName));
    if (!value.isString()) {
      return Fail(strPath, value.isUndefined() ? tr("missing") : tr("not a text"));
    }
    strOut = value.toString();
    return true;
  }

  // The named fields of |table| from |obj| into the record.
  bool ReadFields(const QJsonObject& obj, const FieldTable& table, const QString& strPath,
                  uint8_t* pRecord) {
    for (size_t i = 0; i < table.nCount; ++i) {
      const RecordField& field = table.pFields[i];
      const QString strField = strPath + '.' + QLatin1String(field.szName);
      if (field.eKind == FieldKind::kUnsigned) {
        int64_t llValue = 0;
        const double dMax = std::ldexp(1.0, static_cast<int>(8 * field.nWidth)) - 1;
        if (!Integer(obj, field.szName, strField, 0, dMax, llValue)) {
          return false;
        }
        for (size_t b = 0; b < field.nWidth; ++b) {
          pRecord[field.nOffset + b] =
              static_cast<uint8_t>(static_cast<uint64_t>(llValue) >> (8 * b));
        }
        continue;
      }
      QString strText;
      if (!Text(obj, field.szName, strField, strText)) {
        return false;
      }
      if (strText.size() > static_cast<int>(field.nWidth)) {
        return Fail(strField, tr("longer than %1 bytes").arg(field.nWidth));
      }
      for (int c = 0; c < strText.size(); ++c) {
        const ushort uCode = strText.at(c).unicode();
        if (uCode == 0 || uCode > 0xFF) {
          return Fail(strField, tr("holds a character that is not an 8-bit device character"));
        }
        pRecord[field.nOffset + static_cast<size_t>(c)] = static_cast<uint8_t>(uCode);
      }
      if (strText.size() < static_cast<int>(field.nWidth)) {
        pRecord[field.nOffset + static_cast<size_t>(strText.size())] = 0;
      }
    }
    return true;
  }

  // The extra bytes; none may fall on a byte of |vecReserved| (credential fields).
  bool ReadExtra(const QJsonObject& obj, const QString& strPath, size_t nSize,
                 const std::vector<bool>& vecReserved, uint8_t* pRecord) {
    const QJsonValue value = obj.value(QStringLiteral("extra"));
    if (!value.isArray()) {
      return Fail(strPath + QStringLiteral(".extra"),
                  value.isUndefined() ? tr("missing") : tr("not a list"));
    }
    const QJsonArray arrExtra = value.toArray();
    for (int i = 0; i < arrExtra.size(); ++i) {
      const QString strRun = QStringLiteral("%1.extra[%2]").arg(strPath).arg(i);
      if (!arrExtra.at(i).isObject()) {
        return Fail(strRun, tr("not an object"));
      }
      const QJsonObject objRun = arrExtra.at(i).toObject();
      int64_t llOffset = 0;
      QString strHex;
      if (!Integer(objRun, "offset", strRun + QStringLiteral(".offset"), 0,
                   static_cast<double>(nSize - 1), llOffset) ||
          !Text(objRun, "hex", strRun + QStringLiteral(".hex"), strHex)) {
        return false;
      }
      const QByteArray baBytes = QByteArray::fromHex(strHex.toLatin1());
      if (baBytes.size() * 2 != strHex.size() || baBytes.isEmpty()) {
        return Fail(strRun + QStringLiteral(".hex"), tr("not hexadecimal bytes"));
      }
      const size_t nOffset = static_cast<size_t>(llOffset);
      if (nOffset + static_cast<size_t>(baBytes.size()) > nSize) {
        return Fail(strRun, tr("runs past the end of the %1-byte record").arg(nSize));
      }
      for (int b = 0; b < baBytes.size(); ++b) {
        if (vecReserved[nOffset + static_cast<size_t>(b)]) {
          return Fail(strRun, tr("covers a credential field"));
        }
        pRecord[nOffset + static_cast<size_t>(b)] = static_cast<uint8_t>(baBytes.at(b));
      }
    }
    return true;
  }

  bool Params(const QJsonObject& objStream, const QString& strPath, TranscodeParams& struOut) {
    QJsonObject obj;
    std::vector<bool> vecNone(sizeof(TranscodeParams), false);
    auto* pRecord = reinterpret_cast<uint8_t*>(&struOut);
    std::memset(pRecord, 0, sizeof(TranscodeParams));
    return Object(objStream, "params", strPath, obj) &&
           ReadExtra(obj, strPath, sizeof(TranscodeParams), vecNone, pRecord) &&
           ReadFields(obj, ParamsFields(), strPath, pRecord);
  }

  bool Source(const QJsonObject& objStream, const QString& strPath, StreamSource& struOut) {
    QJsonObject obj;
    std::memset(struOut.byRaw, 0, sizeof(StreamSource));
    if (!Object(objStream, "source", strPath, obj) ||
        !ReadFields(obj, SourceHeadFields(), strPath, struOut.byRaw)) {
      return false;
    }
    const uint8_t bySourceType = struOut.struDirect.bySourceType;
    std::vector<bool> vecReserved(sizeof(StreamSource), false);
    MarkCovered(SourceCredentialFields(bySourceType), vecReserved);
    return ReadExtra(obj, strPath, sizeof(StreamSource), vecReserved, struOut.byRaw) &&
           ReadFields(obj, SourceHeadFields(), strPath, struOut.byRaw) &&
           ReadFields(obj, SourceLayoutFields(bySourceType), strPath, struOut.byRaw);
  }

 private:
  BackupError& m_error;
};

bool OpenCredentials(const CCredentialCipher& cipher, const std::vector<uint8_t>& vecSealed,
                     StreamBackup& stream) {
  std::vector<uint8_t> vecPlain;
  if (!cipher.Open(vecSealed, StreamContext(stream.strStreamID), vecPlain)) {
    return false;
  }
  const FieldTable table = SourceCredentialFields(stream.struSource.struDirect.bySourceType);
  size_t nTotal = 0;
  for (size_t i = 0; i < table.nCount; ++i) {
    nTotal += table.pFields[i].nWidth;
  }
  bool bOk = vecPlain.size() == nTotal;
  size_t nAt = 0;
  for (size_t i = 0; bOk && i < table.nCount; ++i) {
    std::memcpy(stream.struSource.byRaw + table.pFields[i].nOffset, vecPlain.data() + nAt,
                table.pFields[i].nWidth);
    nAt += table.pFields[i].nWidth;
  }
  OPENSSL_cleanse(vecPlain.data(), vecPlain.size());
  stream.bCredentials = bOk;
  return bOk;
}

}  // namespace

// ---- encode -------------------------------------------------------------------------------

bool CBackupFile::Encode(const DeviceBackup& backup, const std::string& strPassphrase,
                         QByteArray& baOut, BackupError& error) {
  QJsonObject objRoot;
  objRoot.insert(QStringLiteral("format"), kFormatName);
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
    QJsonObject objStream;
    objStream.insert(QStringLiteral("streamId"), QString::fromLatin1(stream.strStreamID.c_str()));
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

// ---- decode -------------------------------------------------------------------------------

bool CBackupFile::Decode(const QByteArray& baFile, const std::string& strPassphrase,
                         DeviceBackup& backup, BackupError& error) {
  error = BackupError();
  CDecoder decoder(error);
  QJsonParseError parseError;
  const QJsonDocument document = QJsonDocument::fromJson(baFile, &parseError);
  if (parseError.error != QJsonParseError::NoError) {
    return decoder.Fail(QString(), tr("not a transcoder backup: the file is cut short or is not "
                                      "JSON (%1 at byte %2)")
                                       .arg(parseError.errorString())
                                       .arg(parseError.offset));
  }
  const QJsonObject objRoot = document.object();
  if (!document.isObject() || objRoot.value(QStringLiteral("format")).toString() != kFormatName) {
    return decoder.Fail(QStringLiteral("format"),
                        tr("not a transcoder backup (expected \"%1\")").arg(kFormatName));
  }
  int64_t llVersion = 0;
  if (!decoder.Integer(objRoot, "version", QStringLiteral("version"), 0, 1e9, llVersion)) {
    return false;
  }
  if (llVersion != kVersion) {
    return decoder.Fail(QStringLiteral("version"),
                        tr("version %1 is not known to this program (it reads version %2)")
                            .arg(llVersion)
                            .arg(kVersion));
  }
  DeviceBackup result;
  QJsonObject objDevice;
  QString strText;
  if (!decoder.Object(objRoot, "device", QStringLiteral("device"), objDevice) ||
      !decoder.Text(objDevice, "name", QStringLiteral("device.name"), strText)) {
    return false;
  }
  result.strDeviceName = VorlanGUIToolkit::ConvertFromUnicode(strText);
  if (!decoder.Text(objDevice, "serialNo", QStringLiteral("device.serialNo"), strText)) {
    return false;
  }
  result.strSerialNo = strText.toStdString();
  result.strCreated = objRoot.value(QStringLiteral("created")).toString().toStdString();

  // Credentials: left out, or sealed under a key this passphrase must open.
  QJsonObject objCredentials;
  if (!decoder.Object(objRoot, "credentials", QStringLiteral("credentials"), objCredentials)) {
    return false;
  }
  const QString strMode = objCredentials.value(QStringLiteral("mode")).toString();
  CCredentialCipher cipher;
  if (strMode == QLatin1String("encrypted")) {
    if (objCredentials.value(QStringLiteral("cipher")).toString() != QLatin1String("AES-256-GCM") ||
        objCredentials.value(QStringLiteral("kdf")).toString() != QLatin1String("scrypt")) {
      return decoder.Fail(QStringLiteral("credentials"),
                          tr("unknown cipher or key derivation (expected AES-256-GCM, scrypt)"));
    }
    int64_t llN = 0;
    int64_t llR = 0;
    int64_t llP = 0;
    std::vector<uint8_t> vecSalt;
    std::vector<uint8_t> vecCheck;
    if (!decoder.Integer(objCredentials, "n", QStringLiteral("credentials.n"), 2, 1 << 20, llN) ||
        !decoder.Integer(objCredentials, "r", QStringLiteral("credentials.r"), 1, 16, llR) ||
        !decoder.Integer(objCredentials, "p", QStringLiteral("credentials.p"), 1, 16, llP)) {
      return false;
    }
    if (!FromBase64(objCredentials.value(QStringLiteral("salt")), vecSalt) || vecSalt.size() < 8) {
      return decoder.Fail(QStringLiteral("credentials.salt"), tr("missing or not Base64"));
    }
    if (!FromBase64(objCredentials.value(QStringLiteral("check")), vecCheck)) {
      return decoder.Fail(QStringLiteral("credentials.check"), tr("missing or not Base64"));
    }
    if (strPassphrase.empty()) {
      return decoder.Fail(QStringLiteral("credentials"),
                          tr("the camera credentials are encrypted: give the backup's passphrase"));
    }
    ScryptCost cost;
    cost.ullN = static_cast<uint64_t>(llN);
    cost.dwR = static_cast<uint32_t>(llR);
    cost.dwP = static_cast<uint32_t>(llP);
    std::vector<uint8_t> vecEmpty;
    if (!cipher.DeriveKey(strPassphrase, vecSalt, cost)) {
      return decoder.Fail(QStringLiteral("credentials.n"),
                          tr("the key cannot be derived with this cost"));
    }
    if (!cipher.Open(vecCheck, kKeyCheckContext, vecEmpty)) {
      return decoder.Fail(QStringLiteral("credentials"),
                          tr("wrong passphrase: it does not open this backup's credentials"));
    }
  } else if (strMode != QLatin1String("omitted")) {
    return decoder.Fail(QStringLiteral("credentials.mode"),
                        tr("expected \"omitted\" or \"encrypted\""));
  }

  const QJsonValue valueStreams = objRoot.value(QStringLiteral("streams"));
  if (!valueStreams.isArray()) {
    return decoder.Fail(QStringLiteral("streams"),
                        valueStreams.isUndefined() ? tr("missing") : tr("not a list"));
  }
  const QJsonArray arrStreams = valueStreams.toArray();
  if (static_cast<size_t>(arrStreams.size()) > kMaxStreams) {
    return decoder.Fail(QStringLiteral("streams"), tr("more than %1 stream IDs").arg(kMaxStreams));
  }
  std::set<std::string> setSeen;
  result.vecStreams.resize(static_cast<size_t>(arrStreams.size()));
  for (int i = 0; i < arrStreams.size(); ++i) {
    const QString strPath = QStringLiteral("streams[%1]").arg(i);
    if (!arrStreams.at(i).isObject()) {
      return decoder.Fail(strPath, tr("not an object"));
    }
    const QJsonObject objStream = arrStreams.at(i).toObject();
    StreamBackup& stream = result.vecStreams[static_cast<size_t>(i)];
    int64_t llCamera = 0;
    int64_t llIndex = 0;
    if (!decoder.Text(objStream, "streamId", strPath + QStringLiteral(".streamId"), strText)) {
      return false;
    }
    const QByteArray baID = strText.toLatin1();
    bool bPrintable = !strText.isEmpty() && baID.size() <= static_cast<int>(kStreamIDMax);
    for (int c = 0; bPrintable && c < strText.size(); ++c) {
      bPrintable = strText.at(c).unicode() > 0x20 && strText.at(c).unicode() < 0x7F;
    }
    if (!bPrintable) {
      return decoder.Fail(
          strPath + QStringLiteral(".streamId"),
          tr("not a stream ID (1 to %1 printable ASCII characters)").arg(kStreamIDMax));
    }
    stream.strStreamID = baID.toStdString();
    if (!setSeen.insert(stream.strStreamID).second) {
      return decoder.Fail(strPath + QStringLiteral(".streamId"), tr("appears twice in the backup"));
    }
    if (!decoder.Text(objStream, "name", strPath + QStringLiteral(".name"), strText)) {
      return false;
    }
    stream.strName = VorlanGUIToolkit::ConvertFromUnicode(strText);
    if (stream.strName.size() > kNameMax) {
      return decoder.Fail(strPath + QStringLiteral(".name"),
                          tr("longer than %1 bytes").arg(kNameMax));
    }
    if (!decoder.Integer(objStream, "cameraId", strPath + QStringLiteral(".cameraId"), -1,
                         2147483647.0, llCamera) ||
        !decoder.Integer(objStream, "index", strPath + QStringLiteral(".index"), 1, 2147483647.0,
                         llIndex) ||
        !decoder.Params(objStream, strPath + QStringLiteral(".params"), stream.struParams) ||
        !decoder.Source(objStream, strPath + QStringLiteral(".source"), stream.struSource)) {
      return false;
    }
    stream.iCameraID = static_cast<int32_t>(llCamera);
    stream.iIndex = static_cast<int32_t>(llIndex);
    if (stream.struParams.dwSize != sizeof(TranscodeParams)) {
      return decoder.Fail(strPath + QStringLiteral(".params.size"),
                          tr("must be %1").arg(sizeof(TranscodeParams)));
    }
    if (stream.struSource.struDirect.dwSize != sizeof(StreamSource)) {
      return decoder.Fail(strPath + QStringLiteral(".source.size"),
                          tr("must be %1").arg(sizeof(StreamSource)));
    }
    const bool bHasCredentialFields =
        SourceCredentialFields(stream.struSource.struDirect.bySourceType).nCount > 0;
    const QJsonValue valueSealed = objStream.value(QStringLiteral("credentials"));
    if (!cipher.HasKey() || !bHasCredentialFields) {
      stream.bCredentials = !bHasCredentialFields;  // nothing to fill for other layouts
      if (!valueSealed.isUndefined()) {
        return decoder.Fail(strPath + QStringLiteral(".credentials"),
                            tr("present, but the backup's credentials are not encrypted"));
      }
      continue;
    }
    std::vector<uint8_t> vecSealed;
    if (!FromBase64(valueSealed, vecSealed)) {
      return decoder.Fail(strPath + QStringLiteral(".credentials"), tr("missing or not Base64"));
    }
    if (!OpenCredentials(cipher, vecSealed, stream)) {
      return decoder.Fail(strPath + QStringLiteral(".credentials"),
                          tr("cannot be decrypted (wrong passphrase or changed file)"));
    }
  }
  backup = std::move(result);
  return true;
}

// ---- files --------------------------------------------------------------------------------

bool CBackupFile::Save(const QString& strPath, const QByteArray& baContent, BackupError& error) {
  QSaveFile file(strPath);
  if (!file.open(QIODevice::WriteOnly) ||
      !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
      file.write(baContent) != baContent.size() || !file.commit()) {
    error.strField.clear();
    error.strReason = tr("cannot write %1: %2").arg(strPath, file.errorString());
    return false;
  }
  return true;
}

bool CBackupFile::Load(const QString& strPath, QByteArray& baContent, BackupError& error) {
  QFile file(strPath);
  error.strField.clear();
  if (!file.open(QIODevice::ReadOnly)) {
    error.strReason = tr("cannot read %1: %2").arg(strPath, file.errorString());
    return false;
  }
  if (file.size() > kMaxFileBytes) {
    error.strReason =
        tr("%1 is larger than a backup can be (%2 bytes)").arg(strPath).arg(kMaxFileBytes);
    return false;
  }
  baContent = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    error.strReason = tr("cannot read %1: %2").arg(strPath, file.errorString());
    return false;
  }
  return true;
}

}  // namespace TranscoderDevicePlugin
