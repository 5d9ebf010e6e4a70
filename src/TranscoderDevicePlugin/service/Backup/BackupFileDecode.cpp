// The decoder of the backup file (CBackupFile::Decode): every member checked, errors name it.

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
#include "logical/NameRule.h"
#include "logical/NameWidths.h"
#include "logical/StreamIDRule.h"

namespace TranscoderDevicePlugin {
namespace {

using namespace details;  // the format's shared texts and helpers

// ---- JSON to records ----------------------------------------------------------------------

class CDecoder {
  // Gives tr() the CBackupFile context, so the decoder's messages share their translations with
  // those of CBackupFile::Decode.
  Q_DECLARE_TR_FUNCTIONS(CBackupFile)

 public:
  // Every failure writes into the caller's BackupError through this reference, so the caller sees
  // the first check that failed.
  explicit CDecoder(BackupError& error) : m_error(error) {}

  // Records the dotted path of the bad member (such as streams[2].name) and the reason, then
  // returns false so that a caller can write return Fail(...).
  bool Fail(const QString& strField, const QString& strReason) {
    m_error.strField = strField;
    m_error.strReason = strReason;
    return false;
  }

  // Tells a missing member apart from one of the wrong type, so the message says which case it is.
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
    // A value that is not a number gives NaN here, and the isDouble test below refuses it. JSON
    // numbers are doubles, so 3.0 passes as 3 while 3.5 fails the floor test. Example: with dMin 1
    // and dMax 16, 16 is taken, while 17 is reported as not a whole number from 1 to 16.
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
        // This is the largest value the field's width can hold: a 2-byte field gives 2^16 - 1 =
        // 65535, and a 4-byte field gives 4294967295.
        const double dMax = std::ldexp(1.0, static_cast<int>(8 * field.nWidth)) - 1;
        if (!Integer(obj, field.szName, strField, 0, dMax, llValue)) {
          return false;
        }
        // The value is stored little-endian: 0x1234 in a 2-byte field becomes 0x34, then 0x12,
        // which is the order the encoder's ReadUnsigned reads it back in.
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
      // QString counts UTF-16 units. Every unit accepted below is one byte, so this length equals
      // the number of bytes the record stores.
      if (strText.size() > static_cast<int>(field.nWidth)) {
        return Fail(strField, tr("longer than %1 bytes").arg(field.nWidth));
      }
      for (int c = 0; c < strText.size(); ++c) {
        const ushort uCode = strText.at(c).unicode();
        // A zero would end the text early, and a code above 0xFF has no single-byte form, so both
        // are refused. Every other character is stored as its Latin-1 byte.
        if (uCode == 0 || uCode > 0xFF) {
          return Fail(strField, tr("holds a character that is not an 8-bit device character"));
        }
        pRecord[field.nOffset + static_cast<size_t>(c)] = static_cast<uint8_t>(uCode);
      }
      // A shorter text gets a terminating zero. A text that fills the width exactly has none,
      // which matches the encoder, since it reads at most nWidth bytes. Bytes past the terminator
      // keep whatever zeroing or an extra run put there.
      if (strText.size() < static_cast<int>(field.nWidth)) {
        pRecord[field.nOffset + static_cast<size_t>(strText.size())] = 0;
      }
    }
    return true;
  }

  // The extra bytes; none may fall on a byte of |vecReserved| (credential fields).
  bool ReadExtra(const QJsonObject& obj, const QString& strPath, size_t nSize,
                 const std::vector<bool>& vecReserved, uint8_t* pRecord) {
    // The extra list must be present even when it is empty.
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
      // Offsets run from 0 to nSize - 1. The end of the run is checked further down, once its
      // length is known.
      if (!Integer(objRun, "offset", strRun + QStringLiteral(".offset"), 0,
                   static_cast<double>(nSize - 1), llOffset) ||
          !Text(objRun, "hex", strRun + QStringLiteral(".hex"), strHex)) {
        return false;
      }
      // fromHex skips characters that are not hex digits. Comparing twice the byte count with the
      // text length therefore refuses those characters and odd lengths: "0a0b" gives 2 bytes for 4
      // characters and passes. An empty run is refused too.
      const QByteArray baBytes = QByteArray::fromHex(strHex.toLatin1());
      if (baBytes.size() * 2 != strHex.size() || baBytes.isEmpty()) {
        return Fail(strRun + QStringLiteral(".hex"), tr("not hexadecimal bytes"));
      }
      const size_t nOffset = static_cast<size_t>(llOffset);
      // Example: in a 100-byte record, a 3-byte run at offset 98 would end at 101, so it is
      // refused.
      if (nOffset + static_cast<size_t>(baBytes.size()) > nSize) {
        return Fail(strRun, tr("runs past the end of the %1-byte record").arg(nSize));
      }
      for (int b = 0; b < baBytes.size(); ++b) {
        // Credential bytes may come only from the sealed value, so a run that touches any reserved
        // byte is refused.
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
    // Parameters have no credential fields, so no byte is reserved.
    std::vector<bool> vecNone(sizeof(TranscodeParams), false);
    auto* pRecord = reinterpret_cast<uint8_t*>(&struOut);
    // The record is zeroed first, so bytes named by neither a field nor an extra run come out as
    // zero. Extra runs are read before the named fields, so a field wins wherever both write the
    // same byte.
    std::memset(pRecord, 0, sizeof(TranscodeParams));
    return Object(objStream, "params", strPath, obj) &&
           ReadExtra(obj, strPath, sizeof(TranscodeParams), vecNone, pRecord) &&
           ReadFields(obj, ParamsFields(), strPath, pRecord);
  }

  bool Source(const QJsonObject& objStream, const QString& strPath, StreamSource& struOut) {
    QJsonObject obj;
    // The source is zeroed, and its head fields are read first, because the source type they hold
    // decides which bytes are credential fields and which layout follows.
    std::memset(struOut.byRaw, 0, sizeof(StreamSource));
    if (!Object(objStream, "source", strPath, obj) ||
        !ReadFields(obj, SourceHeadFields(), strPath, struOut.byRaw)) {
      return false;
    }
    const uint8_t bySourceType = struOut.struDirect.bySourceType;
    std::vector<bool> vecReserved(sizeof(StreamSource), false);
    MarkCovered(SourceCredentialFields(bySourceType), vecReserved);
    // After the extra runs, the head fields are read again so that no run can change them, in
    // particular the source type the reservation was based on. The layout's own fields then
    // overwrite any run on their bytes.
    return ReadExtra(obj, strPath, sizeof(StreamSource), vecReserved, struOut.byRaw) &&
           ReadFields(obj, SourceHeadFields(), strPath, struOut.byRaw) &&
           ReadFields(obj, SourceLayoutFields(bySourceType), strPath, struOut.byRaw);
  }

 private:
  BackupError& m_error;
};

// This is the reason shown when HasUnsafeNameCharacter refuses a name, for the device name and for
// every stream name alike.
QString UnsafeNameText() {
  return QCoreApplication::translate("CBackupFile",
                                     "holds a control or text-direction character (a NUL, a "
                                     "line break, an escape, a direction override)");
}

bool OpenCredentials(const CCredentialCipher& cipher, const std::vector<uint8_t>& vecSealed,
                     StreamBackup& stream) {
  std::vector<uint8_t> vecPlain;
  // The stream ID is the associated text, so a sealed value copied to another stream is opened
  // under a different context.
  if (!cipher.Open(vecSealed, StreamContext(stream.strStreamID), vecPlain)) {
    return false;
  }
  // The plaintext is the credential fields of this source layout joined in table order, as the
  // encoder's CredentialBytes builds it. Its length must equal the sum of their widths.
  const FieldTable table = SourceCredentialFields(stream.struSource.struDirect.bySourceType);
  size_t nTotal = 0;
  for (size_t i = 0; i < table.nCount; ++i) {
    nTotal += table.pFields[i].nWidth;
  }
  // When the length does not match, the loop copies nothing into the record.
  bool bOk = vecPlain.size() == nTotal;
  size_t nAt = 0;
  for (size_t i = 0; bOk && i < table.nCount; ++i) {
    std::memcpy(stream.struSource.byRaw + table.pFields[i].nOffset, vecPlain.data() + nAt,
                table.pFields[i].nWidth);
    nAt += table.pFields[i].nWidth;
  }
  // The plain credentials are wiped from the buffer whether or not they were copied.
  OPENSSL_cleanse(vecPlain.data(), vecPlain.size());
  // bCredentials tells the caller whether this stream's credentials were restored.
  stream.bCredentials = bOk;
  return bOk;
}

}  // namespace

// ---- decode -------------------------------------------------------------------------------

bool CBackupFile::Decode(const QByteArray& baFile, const std::string& strPassphrase,
                         DeviceBackup& backup, BackupError& error) {
  // The error is cleared first, so a success leaves no stale field or reason. backup is assigned
  // only at the very end, so every failure leaves it unchanged.
  error = BackupError();
  CDecoder decoder(error);
  QJsonParseError parseError;
  const QJsonDocument document = QJsonDocument::fromJson(baFile, &parseError);
  if (parseError.error != QJsonParseError::NoError) {
    // The message includes the parser's error text and byte offset, which helps tell a truncated
    // file from other damage.
    return decoder.Fail(QString(), tr("not a transcoder backup: the file is cut short or is not "
                                      "JSON (%1 at byte %2)")
                                       .arg(parseError.errorString())
                                       .arg(parseError.offset));
  }
  const QJsonObject objRoot = document.object();
  // A valid JSON file that is not an object, or whose format member is missing or holds another
  // text, is refused here before anything else is read.
  if (!document.isObject() || objRoot.value(QStringLiteral("format")).toString() != FormatName()) {
    return decoder.Fail(QStringLiteral("format"),
                        tr("not a transcoder backup (expected \"%1\")").arg(FormatName()));
  }
  int64_t llVersion = 0;
  // The version is first read with a wide range, so a value that is not a number gets the general
  // message. It is then compared exactly, because only kVersion is read.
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
  // Names are checked for control and direction characters before the conversion to the local
  // 8-bit encoding. The byte limit is checked afterwards, since one character can take several
  // bytes.
  if (HasUnsafeNameCharacter(strText)) {
    return decoder.Fail(QStringLiteral("device.name"), UnsafeNameText());
  }
  result.strDeviceName = VorlanGUIToolkit::ConvertFromUnicode(strText);
  if (result.strDeviceName.size() > kDeviceNameBytes) {
    return decoder.Fail(QStringLiteral("device.name"),
                        tr("longer than %1 bytes").arg(kDeviceNameBytes));
  }
  if (!decoder.Text(objDevice, "serialNo", QStringLiteral("device.serialNo"), strText)) {
    return false;
  }
  // The serial number and the creation time are taken as given. A missing created member becomes
  // an empty text.
  result.strSerialNo = strText.toStdString();
  result.strCreated = objRoot.value(QStringLiteral("created")).toString().toStdString();

  // Credentials: left out, or sealed under a key this passphrase must open.
  QJsonObject objCredentials;
  if (!decoder.Object(objRoot, "credentials", QStringLiteral("credentials"), objCredentials)) {
    return false;
  }
  const QString strMode = objCredentials.value(QStringLiteral("mode")).toString();
  CCredentialCipher cipher;
  // Only the one cipher and the one key derivation that the encoder writes are accepted.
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
    // n may be 2 to 2^20, and r and p 1 to 16. Further limits on these values as a whole follow
    // below.
    if (!decoder.Integer(objCredentials, "n", QStringLiteral("credentials.n"), 2, 1 << 20, llN) ||
        !decoder.Integer(objCredentials, "r", QStringLiteral("credentials.r"), 1, 16, llR) ||
        !decoder.Integer(objCredentials, "p", QStringLiteral("credentials.p"), 1, 16, llP)) {
      return false;
    }
    ScryptCost cost;
    cost.ullN = static_cast<uint64_t>(llN);
    cost.dwR = static_cast<uint32_t>(llR);
    cost.dwP = static_cast<uint32_t>(llP);
    // Checked before any key is derived: a file must not make it take minutes or gigabytes.
    if ((cost.ullN & (cost.ullN - 1)) != 0) {
      return decoder.Fail(QStringLiteral("credentials.n"), tr("not a power of two"));
    }
    // The refusal names the memory this cost needs (shifted right by 20 to give MiB) and its work,
    // next to kMaxMemoryBytes and kMaxWork.
    if (!CCredentialCipher::IsCostAccepted(cost)) {
      return decoder.Fail(
          QStringLiteral("credentials"),
          tr("the scrypt cost (n %1, r %2, p %3) needs %4 MiB and %5 blocks of work; this "
             "program accepts at most %6 MiB and %7 blocks")
              .arg(cost.ullN)
              .arg(cost.dwR)
              .arg(cost.dwP)
              .arg(cost.MemoryBytes() >> 20)
              .arg(cost.Work())
              .arg(CCredentialCipher::kMaxMemoryBytes >> 20)
              .arg(CCredentialCipher::kMaxWork));
    }
    // A salt shorter than 8 bytes is refused with the same message as a missing one.
    if (!FromBase64(objCredentials.value(QStringLiteral("salt")), vecSalt) || vecSalt.size() < 8) {
      return decoder.Fail(QStringLiteral("credentials.salt"), tr("missing or not Base64"));
    }
    if (!FromBase64(objCredentials.value(QStringLiteral("check")), vecCheck)) {
      return decoder.Fail(QStringLiteral("credentials.check"), tr("missing or not Base64"));
    }
    // Without a passphrase an encrypted file is not read at all, not even its streams that hold no
    // credentials.
    if (strPassphrase.empty()) {
      return decoder.Fail(QStringLiteral("credentials"),
                          tr("the camera credentials are encrypted: give the backup's passphrase"));
    }
    std::vector<uint8_t> vecEmpty;
    if (!cipher.DeriveKey(strPassphrase, vecSalt, cost)) {
      return decoder.Fail(QStringLiteral("credentials.n"),
                          tr("the key cannot be derived with this cost"));
    }
    // The check value is an empty text sealed under kKeyCheckContext. Opening it catches a wrong
    // passphrase before any stream is read, and vecEmpty receives the empty plaintext.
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
  // The count is checked before the resize, so the vector never grows past kMaxStreams entries.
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
    // The ID is checked against the device's stream ID rule, and then through setSeen for repeats
    // across the list.
    stream.strStreamID = strText.toStdString();
    if (!IsValidStreamID(stream.strStreamID)) {
      return decoder.Fail(strPath + QStringLiteral(".streamId"), StreamIDRuleText());
    }
    if (!setSeen.insert(stream.strStreamID).second) {
      return decoder.Fail(strPath + QStringLiteral(".streamId"), tr("appears twice in the backup"));
    }
    if (!decoder.Text(objStream, "name", strPath + QStringLiteral(".name"), strText)) {
      return false;
    }
    if (HasUnsafeNameCharacter(strText)) {
      return decoder.Fail(strPath + QStringLiteral(".name"), UnsafeNameText());
    }
    stream.strName = VorlanGUIToolkit::ConvertFromUnicode(strText);
    if (stream.strName.size() > kStreamIDNameBytes) {
      return decoder.Fail(strPath + QStringLiteral(".name"),
                          tr("longer than %1 bytes").arg(kStreamIDNameBytes));
    }
    // cameraId may be -1 and index starts at 1. Both must fit a signed 32-bit integer before the
    // casts below.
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
    // The size members are read as ordinary fields, so they are compared with this program's
    // record sizes only after reading.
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
    // Without a key, or without credential fields, there is nothing to open. bCredentials is true
    // only when the layout has no credential fields, and a credentials member on such a stream is
    // refused.
    if (!cipher.HasKey() || !bHasCredentialFields) {
      stream.bCredentials = !bHasCredentialFields;  // nothing to fill for other layouts
      if (!valueSealed.isUndefined()) {
        return decoder.Fail(strPath + QStringLiteral(".credentials"),
                            tr("present, but the backup's credentials are not encrypted"));
      }
      continue;
    }
    std::vector<uint8_t> vecSealed;
    // With a key and credential fields the sealed value is required; a missing member fails
    // FromBase64 in the same way as bad text.
    if (!FromBase64(valueSealed, vecSealed)) {
      return decoder.Fail(strPath + QStringLiteral(".credentials"), tr("missing or not Base64"));
    }
    if (!OpenCredentials(cipher, vecSealed, stream)) {
      return decoder.Fail(strPath + QStringLiteral(".credentials"),
                          tr("cannot be decrypted (wrong passphrase or changed file)"));
    }
  }
  // Only a fully checked result replaces the caller's backup.
  backup = std::move(result);
  return true;
}

}  // namespace TranscoderDevicePlugin
