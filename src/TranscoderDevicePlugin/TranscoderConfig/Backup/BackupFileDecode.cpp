// The decoder of the backup file (CBackupFile::Decode): every member checked, errors name it.
// The file is read once into a CJsonIndex; the records are filled from there.

#include <openssl/crypto.h>

#include <QJsonParseError>
#include <array>
#include <cmath>
#include <cstring>
#include <unordered_set>
#include <vector>

#include "BackupFields.h"
#include "BackupFile.h"
#include "BackupFileCommon.h"
#include "BackupJsonIndex.h"
#include "BackupJsonMembers.h"
#include "CredentialCipher.h"
#include "logical/NameRule.h"
#include "logical/NameWidths.h"
#include "logical/StreamIDRule.h"

namespace TranscoderDevicePlugin {
namespace {

using namespace details;  // the format's shared texts and helpers
using Kind = CJsonIndex::Kind;
// The index's value for a member that is absent. Object, Integer and IsText test for it first, so
// an absent member is reported as "missing" rather than as the wrong kind.
constexpr uint32_t kNone = CJsonIndex::kNone;

// A path with no parent that names a member of the root object, so an error reads, for example,
// "version".
JsonPath TopLevel(const char* szName) { return JsonPath{nullptr, szName, 0}; }

// The names of every object of the file, and for the records the slot of each field.
struct FileNames {
  // Each CObjectNames is built once from its member names, and a member is later read by its slot
  // rather than by its name. The literal lists are written in alphabetical order.
  CObjectNames root{"created", "credentials", "device", "format", "streams", "version"};
  CObjectNames device{"name", "serialNo"};
  CObjectNames credentials{"check", "cipher", "kdf", "mode", "n", "p", "r", "salt"};
  CObjectNames stream{"cameraId", "credentials", "index", "name", "params", "source", "streamId"};
  CObjectNames run{"hex", "offset"};
  // Built from the params field names plus the extra-bytes member, as RecordMembers gives them, so
  // one CMembers lookup finds every named field and the run list.
  CObjectNames params{RecordMembers({ParamsFields()})};
  // Holds the head fields and the fields of both layouts, with a shared name kept once. One
  // CMembers over a source object therefore serves either source type.
  CObjectNames source{RecordMembers({SourceHeadFields(), SourceLayoutFields(kSourceTypeDirect),
                                     SourceLayoutFields(kSourceTypeStreamServer)})};
  // Slots are worked out once here, so each record read indexes members by position instead of
  // searching by name.
  size_t nParamsExtraSlot = params.Slot(kExtraName);
  size_t nSourceExtraSlot = source.Slot(kExtraName);
  // Parallel to ParamsFields(): vecParamsSlots[i] is the slot of pFields[i]. ReadFields depends on
  // this order; the head, direct and via-server slots follow the same rule.
  std::vector<size_t> vecParamsSlots = params.Slots(ParamsFields());
  std::vector<size_t> vecHeadSlots = source.Slots(SourceHeadFields());
  std::vector<size_t> vecDirectSlots = source.Slots(SourceLayoutFields(kSourceTypeDirect));
  std::vector<size_t> vecViaServerSlots = source.Slots(SourceLayoutFields(kSourceTypeStreamServer));

  // The slots of the fields of a source's layout (none for a layout without fields).
  const std::vector<size_t>& LayoutSlots(uint8_t bySourceType) const {
    // Returned for any source type other than the direct and stream-server types, matching a
    // layout with no fields.
    static const std::vector<size_t> s_vecNone;
    if (bySourceType == kSourceTypeDirect) {
      return vecDirectSlots;
    }
    return bySourceType == kSourceTypeStreamServer ? vecViaServerSlots : s_vecNone;
  }

  // A function-local static, so it is built on first use and then shared by every decode.
  static const FileNames& Get() {
    static const FileNames s_names;
    return s_names;
  }
};

// ---- JSON to records ----------------------------------------------------------------------

class CDecoder {
  // tr() uses CBackupFile's translation context, so the decoder's messages share translations with
  // CBackupFile::Decode.
  Q_DECLARE_TR_FUNCTIONS(CBackupFile)

 public:
  // Holds references only. The index and the caller's error must outlive the decoder, and every
  // Fail writes into that error.
  CDecoder(const CJsonIndex& index, BackupError& error) : m_index(index), m_error(error) {}

  // Always returns false, so a check can end with "return Fail(...)". Callers stop at the first
  // false, so the error names the first member that failed.
  bool Fail(const QString& strField, const QString& strReason) {
    m_error.strField = strField;
    m_error.strReason = strReason;
    return false;
  }
  bool Fail(const JsonPath& path, const QString& strReason) { return Fail(path.Text(), strReason); }

  // An absent member gives "missing", and a value of any other kind gives "not an object".
  bool Object(uint32_t iValue, const JsonPath& path) {
    if (!m_index.Is(iValue, Kind::kObject)) {
      return Fail(path, iValue == kNone ? tr("missing") : tr("not an object"));
    }
    return true;
  }

  // Accepts only a whole number in [dMin, dMax]. With bounds 0 to 255: 300 fails the range, 3.5
  // passes the range but casts to 3 and 3.0 != 3.5 fails, and 7 gives llOut 7.
  bool Integer(uint32_t iValue, const JsonPath& path, double dMin, double dMax, int64_t& llOut) {
    if (iValue == kNone) {
      return Fail(path, tr("missing"));
    }
    // A non-number is read as 0 but still fails on !bNumber below.
    const bool bNumber = m_index.Is(iValue, Kind::kNumber);
    const double dValue = bNumber ? m_index.Number(iValue) : 0;
    // Within the bounds (which fit 64 bits) first, so that the cast tells a fraction.
    if (!bNumber || !(dValue >= dMin && dValue <= dMax) ||
        static_cast<double>(static_cast<int64_t>(dValue)) != dValue) {
      // Precision 0 with 'f' prints the bounds without decimals, for example "from 0 to 255"
      // rather than "0.0" or an exponent form.
      return Fail(path,
                  tr("not a whole number from %1 to %2").arg(dMin, 0, 'f', 0).arg(dMax, 0, 'f', 0));
    }
    llOut = static_cast<int64_t>(dValue);
    return true;
  }

  // Same split as Object: an absent member is "missing", and any non-string is "not a text".
  bool IsText(uint32_t iValue, const JsonPath& path) {
    if (!m_index.Is(iValue, Kind::kString)) {
      return Fail(path, iValue == kNone ? tr("missing") : tr("not a text"));
    }
    return true;
  }

  bool Text(uint32_t iValue, const JsonPath& path, QString& strOut) {
    if (!IsText(iValue, path)) {
      return false;
    }
    strOut = m_index.Text(iValue);
    return true;
  }

  // A name of the local 8-bit encoding (UTF-8): no unsafe character, at most |nMaxBytes|.
  bool Name(uint32_t iValue, const JsonPath& path, size_t nMaxBytes, std::string& strOut) {
    if (!IsText(iValue, path)) {
      return false;
    }
    // When AsciiText gives the string's bytes directly, they are copied and checked byte by byte.
    // Otherwise the decoded QString is checked and converted to UTF-8 with toStdString.
    const char* pAscii = nullptr;
    size_t nLength = 0;
    bool bUnsafe = false;
    if (m_index.AsciiText(iValue, pAscii, nLength)) {
      strOut.assign(pAscii, nLength);
      bUnsafe = std::any_of(strOut.begin(), strOut.end(),
                            [](char c) { return IsUnsafeNameCharacter(static_cast<uint8_t>(c)); });
    } else {
      const QString strText = m_index.Text(iValue);
      bUnsafe = HasUnsafeNameCharacter(strText);
      strOut = strText.toStdString();
    }
    if (bUnsafe) {
      return Fail(path, tr("holds a control or text-direction character (a NUL, a line break, an "
                           "escape, a direction override)"));
    }
    // The limit counts UTF-8 bytes, not characters. For example, "é" counts 2 toward nMaxBytes.
    if (strOut.size() > nMaxBytes) {
      return Fail(path, tr("longer than %1 bytes").arg(nMaxBytes));
    }
    return true;
  }

  // A text's characters as 8-bit bytes (QString::toLatin1), for Base64 and hex; false when it
  // is not a text.
  bool Bytes(uint32_t iValue, QByteArray& baOut) const {
    if (!m_index.Is(iValue, Kind::kString)) {
      return false;
    }
    const char* pAscii = nullptr;
    size_t nLength = 0;
    // fromRawData does not copy, so baOut points into the index's text and is valid only while the
    // index keeps it. The other path converts each character to one byte with toLatin1.
    baOut = m_index.AsciiText(iValue, pAscii, nLength)
                ? QByteArray::fromRawData(pAscii, static_cast<int>(nLength))
                : m_index.Text(iValue).toLatin1();
    return true;
  }

  // False when the member is absent, is not a text, or FromBase64 rejects it. Callers supply the
  // message.
  bool Base64(uint32_t iValue, std::vector<uint8_t>& vecOut) const {
    QByteArray baText;
    return Bytes(iValue, baText) && FromBase64(baText, vecOut);
  }

  // The named fields of |table| into the record; |vecSlots| has the slot of each field.
  bool ReadFields(const CMembers& members, const FieldTable& table,
                  const std::vector<size_t>& vecSlots, const JsonPath& path, uint8_t* pRecord) {
    // Each field is read from members at vecSlots[i], so vecSlots must run parallel to
    // table.pFields.
    for (size_t i = 0; i < table.nCount; ++i) {
      const RecordField& field = table.pFields[i];
      const uint32_t iValue = members[vecSlots[i]];
      const JsonPath pathField = path.Member(field.szName);
      if (field.eKind == FieldKind::kUnsigned) {
        int64_t llValue = 0;
        // Width 1 gives 255 and width 4 gives 4294967295. Width 8 uses ldexp because shifting a
        // 64-bit one by 64 is undefined.
        const double dMax = field.nWidth < 8
                                ? static_cast<double>((uint64_t{1} << (8 * field.nWidth)) - 1)
                                : std::ldexp(1.0, static_cast<int>(8 * field.nWidth)) - 1;
        if (!Integer(iValue, pathField, 0, dMax, llValue)) {
          return false;
        }
        // Written little-endian. For example, 0x1234 at width 2 stores 0x34 at nOffset and 0x12 at
        // nOffset + 1.
        for (size_t b = 0; b < field.nWidth; ++b) {
          pRecord[field.nOffset + b] =
              static_cast<uint8_t>(static_cast<uint64_t>(llValue) >> (8 * b));
        }
      } else if (!ReadText(iValue, field, pathField, pRecord)) {
        return false;
      }
    }
    return true;
  }

  // A text field: each character one byte (U+0001 to U+00FF), NUL-ended when shorter.
  bool ReadText(uint32_t iValue, const RecordField& field, const JsonPath& path, uint8_t* pRecord) {
    if (!IsText(iValue, path)) {
      return false;
    }
    const char* pAscii = nullptr;
    size_t nLength = 0;
    QString strText;
    // On the direct path nLength counts bytes. Otherwise it counts the QString's UTF-16 units,
    // which equals the byte count for every text accepted below.
    const bool bAscii = m_index.AsciiText(iValue, pAscii, nLength);
    if (!bAscii) {
      strText = m_index.Text(iValue);
      nLength = static_cast<size_t>(strText.size());
    }
    // The width test comes before the character test, because each accepted character takes
    // exactly one byte.
    if (nLength > field.nWidth) {
      return Fail(path, tr("longer than %1 bytes").arg(field.nWidth));
    }
    for (size_t c = 0; c < nLength; ++c) {
      const ushort uCode =
          bAscii ? static_cast<uint8_t>(pAscii[c]) : strText.at(static_cast<int>(c)).unicode();
      // A zero would end the text early when read back as NUL-ended. Anything above 0xFF,
      // including a surrogate unit, cannot be stored in one byte.
      if (uCode == 0 || uCode > 0xFF) {
        return Fail(path, tr("holds a character that is not an 8-bit device character"));
      }
      pRecord[field.nOffset + c] = static_cast<uint8_t>(uCode);
    }
    // A text that fills the field gets no terminator. For example, "ABCD" in a 4-byte field fills
    // all four bytes, while "AB" stores 'A', 'B' and a 0.
    if (nLength < field.nWidth) {
      pRecord[field.nOffset + nLength] = 0;
    }
    return true;
  }

  // The extra bytes; none may fall on a byte of |pReserved| (credential fields).
  bool ReadExtra(uint32_t iValue, const JsonPath& path, size_t nSize, const bool* pReserved,
                 uint8_t* pRecord) {
    // Errors name the run list as a member of the record's object.
    const JsonPath pathExtra = path.Member(kExtraName);
    if (!m_index.Is(iValue, Kind::kArray)) {
      return Fail(pathExtra, iValue == kNone ? tr("missing") : tr("not a list"));
    }
    const CObjectNames& names = FileNames::Get().run;
    const size_t nOffsetSlot = names.Slot("offset");
    const size_t nHexSlot = names.Slot("hex");
    // Counts the elements so that errors name the run, for example "[2]".
    size_t nRun = 0;
    for (uint32_t iRun = m_index.FirstElement(iValue); iRun != kNone;
         iRun = m_index.NextElement(iValue, iRun), ++nRun) {
      const JsonPath pathRun = pathExtra.Element(nRun);
      if (!m_index.Is(iRun, Kind::kObject)) {
        return Fail(pathRun, tr("not an object"));
      }
      const CMembers run(m_index, iRun, names);
      int64_t llOffset = 0;
      const JsonPath pathHex = pathRun.Member("hex");
      // A run must start inside the record, from 0 to nSize - 1. "hex" is checked as a text before
      // its bytes are taken.
      if (!Integer(run[nOffsetSlot], pathRun.Member("offset"), 0, static_cast<double>(nSize - 1),
                   llOffset) ||
          !IsText(run[nHexSlot], pathHex)) {
        return false;
      }
      QByteArray baHex;
      // Cannot fail here, because IsText above already confirmed a string.
      Bytes(run[nHexSlot], baHex);
      std::vector<uint8_t> vecBytes;
      if (!HexBytes(baHex, vecBytes)) {
        return Fail(pathHex, tr("not hexadecimal bytes"));
      }
      const auto nOffset = static_cast<size_t>(llOffset);
      // A run must end inside the record. For example, offset 10 with 4 bytes in a 12-byte record
      // reaches 14, which is past 12, so it fails.
      if (nOffset + vecBytes.size() > nSize) {
        return Fail(pathRun, tr("runs past the end of the %1-byte record").arg(nSize));
      }
      for (size_t b = 0; b < vecBytes.size(); ++b) {
        // Checked per byte. Bytes before a reserved one are already written, but the failure ends
        // the whole decode.
        if (pReserved[nOffset + b]) {
          return Fail(pathRun, tr("covers a credential field"));
        }
        pRecord[nOffset + b] = vecBytes[b];
      }
    }
    return true;
  }

  // Two hex digits a byte, at least one byte, nothing else.
  static bool HexBytes(const QByteArray& baHex, std::vector<uint8_t>& vecOut) {
    // An empty or odd-length text is refused before any digit is read.
    if (baHex.isEmpty() || baHex.size() % 2 != 0) {
      return false;
    }
    vecOut.resize(static_cast<size_t>(baHex.size() / 2));
    for (int i = 0; i < baHex.size(); i += 2) {
      const int iHigh = HexDigitValue(baHex.at(i));
      const int iLow = HexDigitValue(baHex.at(i + 1));
      if (iHigh < 0 || iLow < 0) {
        return false;
      }
      // "0a1B" gives {0x0A, 0x1B}. Either case is taken per HexDigitValue.
      vecOut[static_cast<size_t>(i / 2)] = static_cast<uint8_t>(iHigh * 16 + iLow);
    }
    return true;
  }

  bool Params(uint32_t iValue, const JsonPath& path, TranscodeParams& struOut) {
    const FileNames& file = FileNames::Get();
    const CObjectNames& names = file.params;
    // The record is filled as raw bytes. Zeroing it first means a byte named by no field and no
    // run stays 0, and the output is zeroed even when reading fails.
    auto* pRecord = reinterpret_cast<uint8_t*>(&struOut);
    std::memset(pRecord, 0, sizeof(TranscodeParams));
    if (!Object(iValue, path)) {
      return false;
    }
    const CMembers members(m_index, iValue, names);
    // All false: no params byte is reserved, so runs may cover any of them.
    const std::array<bool, sizeof(TranscodeParams)> abNone{};
    // The runs go first and the named fields after them. Where a run overlaps a field, the field's
    // value wins.
    return ReadExtra(members[file.nParamsExtraSlot], path, sizeof(TranscodeParams), abNone.data(),
                     pRecord) &&
           ReadFields(members, ParamsFields(), file.vecParamsSlots, path, pRecord);
  }

  bool Source(uint32_t iValue, const JsonPath& path, StreamSource& struOut) {
    const FileNames& file = FileNames::Get();
    const CObjectNames& names = file.source;
    std::memset(struOut.byRaw, 0, sizeof(StreamSource));
    if (!Object(iValue, path)) {
      return false;
    }
    const CMembers members(m_index, iValue, names);
    // The head is read first only to learn the source type, which picks the layout and its
    // reserved credential bytes.
    if (!ReadFields(members, SourceHeadFields(), file.vecHeadSlots, path, struOut.byRaw)) {
      return false;
    }
    const uint8_t bySourceType = struOut.struDirect.bySourceType;
    std::array<bool, sizeof(StreamSource)> abReserved{};
    // The credential bytes of this type are marked so that no run can set them. They come only
    // from the sealed credentials in OpenCredentials.
    MarkCovered(SourceCredentialFields(bySourceType), abReserved.data());
    // The head is read again after the runs. A run over the source-type byte is overwritten back,
    // so the type that chose the layout and the reserved bytes is the one kept.
    return ReadExtra(members[file.nSourceExtraSlot], path, sizeof(StreamSource), abReserved.data(),
                     struOut.byRaw) &&
           ReadFields(members, SourceHeadFields(), file.vecHeadSlots, path, struOut.byRaw) &&
           ReadFields(members, SourceLayoutFields(bySourceType), file.LayoutSlots(bySourceType),
                      path, struOut.byRaw);
  }

 private:
  const CJsonIndex& m_index;
  BackupError& m_error;
};

// Opened with the stream ID as associated text, so a sealed value only opens for the stream ID it
// was sealed with. A copy moved to another stream fails.
bool OpenCredentials(const CCredentialCipher& cipher, const std::vector<uint8_t>& vecSealed,
                     StreamBackup& stream) {
  std::vector<uint8_t> vecPlain;
  if (!cipher.Open(vecSealed, StreamContext(stream.strStreamID), vecPlain)) {
    return false;
  }
  const FieldTable table = SourceCredentialFields(stream.struSource.struDirect.bySourceType);
  // The plaintext is the credential fields' bytes laid end to end in table order. For example,
  // fields of widths 32 and 16 must open to exactly 48 bytes.
  size_t nTotal = 0;
  for (size_t i = 0; i < table.nCount; ++i) {
    nTotal += table.pFields[i].nWidth;
  }
  bool bOk = vecPlain.size() == nTotal;
  size_t nAt = 0;
  // Copies field by field in the same table order. A size mismatch copies nothing.
  for (size_t i = 0; bOk && i < table.nCount; ++i) {
    std::memcpy(stream.struSource.byRaw + table.pFields[i].nOffset, vecPlain.data() + nAt,
                table.pFields[i].nWidth);
    nAt += table.pFields[i].nWidth;
  }
  // The plaintext copy is wiped on both success and a size mismatch.
  OPENSSL_cleanse(vecPlain.data(), vecPlain.size());
  // The stream is marked as holding credentials only when every field was filled.
  stream.bCredentials = bOk;
  return bOk;
}

}  // namespace

// ---- decode -------------------------------------------------------------------------------

bool CBackupFile::Decode(const QByteArray& baFile, const std::string& strPassphrase,
                         DeviceBackup& backup, BackupError& error) {
  // Cleared so that no field or reason from an earlier call survives a success or a failure with
  // only a reason.
  error = BackupError();
  // Refused before parsing, so an oversized file costs no index.
  if (baFile.size() > kMaxFileBytes) {
    error.strReason = tr("larger than a backup can be (%1 bytes)").arg(kMaxFileBytes);
    return false;
  }
  CJsonIndex index;
  CDecoder decoder(index, error);
  // The message carries Qt's parse-error text and the byte offset where the parse stopped.
  if (!index.Parse(baFile)) {
    const QJsonParseError parseError = index.Error();
    return decoder.Fail(QString(), tr("not a transcoder backup: the file is cut short or is not "
                                      "JSON (%1 at byte %2)")
                                       .arg(parseError.errorString())
                                       .arg(parseError.offset));
  }
  const FileNames& names = FileNames::Get();
  const uint32_t iRoot = CJsonIndex::Root();
  // A top-level list is valid JSON but not a backup. It is reported against "format" like a wrong
  // format name.
  if (!index.Is(iRoot, Kind::kObject)) {
    return decoder.Fail(QStringLiteral("format"),
                        tr("not a transcoder backup (expected \"%1\")").arg(FormatName()));
  }
  const CMembers root(index, iRoot, names.root);
  // The format must be a text equal to FormatName() as Latin-1 bytes. An absent or non-text member
  // gives the same message.
  const uint32_t iFormat = root[names.root.Slot("format")];
  if (!index.Is(iFormat, Kind::kString) ||
      !index.TextIs(iFormat, FormatName().toLatin1().constData())) {
    return decoder.Fail(QStringLiteral("format"),
                        tr("not a transcoder backup (expected \"%1\")").arg(FormatName()));
  }
  int64_t llVersion = 0;
  // The range only keeps the cast whole. Any version other than kVersion is refused next.
  if (!decoder.Integer(root[names.root.Slot("version")], TopLevel("version"), 0, 1e9, llVersion)) {
    return false;
  }
  if (llVersion != kVersion) {
    return decoder.Fail(QStringLiteral("version"),
                        tr("version %1 is not known to this program (it reads version %2)")
                            .arg(llVersion)
                            .arg(kVersion));
  }
  // Built aside and moved into |backup| only at the end, so a failed decode leaves the caller's
  // backup as it was.
  DeviceBackup result;
  const uint32_t iDevice = root[names.root.Slot("device")];
  const JsonPath pathDevice = TopLevel("device");
  if (!decoder.Object(iDevice, pathDevice)) {
    return false;
  }
  const CMembers device(index, iDevice, names.device);
  QString strText;
  // The device name is checked like a name (no unsafe character, at most kDeviceNameBytes). The
  // serial number may be any text.
  if (!decoder.Name(device[names.device.Slot("name")], pathDevice.Member("name"), kDeviceNameBytes,
                    result.strDeviceName) ||
      !decoder.Text(device[names.device.Slot("serialNo")], pathDevice.Member("serialNo"),
                    strText)) {
    return false;
  }
  result.strSerialNo = strText.toStdString();
  // Optional. An absent or non-text member leaves strCreated empty without an error.
  const uint32_t iCreated = root[names.root.Slot("created")];
  if (index.Is(iCreated, Kind::kString)) {
    result.strCreated = index.Text(iCreated).toStdString();
  }

  // Credentials: left out, or sealed under a key this passphrase must open.
  const uint32_t iCredentials = root[names.root.Slot("credentials")];
  const JsonPath pathCredentials = TopLevel("credentials");
  if (!decoder.Object(iCredentials, pathCredentials)) {
    return false;
  }
  const CObjectNames& namesCredentials = names.credentials;
  const CMembers credentials(index, iCredentials, namesCredentials);
  // False when the member is absent, is not a text, or differs from szExpected, so every case
  // falls to the same message.
  const auto TextMember = [&](const char* szName, const char* szExpected) {
    const uint32_t iValue = credentials[namesCredentials.Slot(szName)];
    return index.Is(iValue, Kind::kString) && index.TextIs(iValue, szExpected);
  };
  CCredentialCipher cipher;
  if (TextMember("mode", "encrypted")) {
    if (!TextMember("cipher", "AES-256-GCM") || !TextMember("kdf", "scrypt")) {
      return decoder.Fail(QStringLiteral("credentials"),
                          tr("unknown cipher or key derivation (expected AES-256-GCM, scrypt)"));
    }
    int64_t llN = 0;
    int64_t llR = 0;
    int64_t llP = 0;
    std::vector<uint8_t> vecSalt;
    std::vector<uint8_t> vecCheck;
    // n is 2 to 2^20, and r and p are 1 to 16. These are the ranges in which the checks below are
    // made.
    if (!decoder.Integer(credentials[namesCredentials.Slot("n")], pathCredentials.Member("n"), 2,
                         1 << 20, llN) ||
        !decoder.Integer(credentials[namesCredentials.Slot("r")], pathCredentials.Member("r"), 1,
                         16, llR) ||
        !decoder.Integer(credentials[namesCredentials.Slot("p")], pathCredentials.Member("p"), 1,
                         16, llP)) {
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
    // Fewer than 8 salt bytes is reported like a missing salt.
    if (!decoder.Base64(credentials[namesCredentials.Slot("salt")], vecSalt) ||
        vecSalt.size() < 8) {
      return decoder.Fail(QStringLiteral("credentials.salt"), tr("missing or not Base64"));
    }
    if (!decoder.Base64(credentials[namesCredentials.Slot("check")], vecCheck)) {
      return decoder.Fail(QStringLiteral("credentials.check"), tr("missing or not Base64"));
    }
    // The passphrase is needed only here. A file whose mode is "omitted" decodes with an empty
    // one.
    if (strPassphrase.empty()) {
      return decoder.Fail(QStringLiteral("credentials"),
                          tr("the camera credentials are encrypted: give the backup's passphrase"));
    }
    std::vector<uint8_t> vecEmpty;
    // After this, cipher.HasKey() holds. The loop over streams reads that to tell whether sealed
    // credentials are expected.
    if (!cipher.DeriveKey(strPassphrase, vecSalt, cost)) {
      return decoder.Fail(QStringLiteral("credentials.n"),
                          tr("the key cannot be derived with this cost"));
    }
    // The check value is opened under the key-check context before any stream is read, so a wrong
    // passphrase is reported once, not per stream. Its plaintext is not used.
    if (!cipher.Open(vecCheck, kKeyCheckContext, vecEmpty)) {
      return decoder.Fail(QStringLiteral("credentials"),
                          tr("wrong passphrase: it does not open this backup's credentials"));
    }
  } else if (!TextMember("mode", "omitted")) {
    return decoder.Fail(QStringLiteral("credentials.mode"),
                        tr("expected \"omitted\" or \"encrypted\""));
  }

  const uint32_t iStreams = root[names.root.Slot("streams")];
  const JsonPath pathStreams = TopLevel("streams");
  if (!index.Is(iStreams, Kind::kArray)) {
    return decoder.Fail(pathStreams, iStreams == kNone ? tr("missing") : tr("not a list"));
  }
  // Tested before the resize below, so a huge list allocates no records.
  if (index.Count(iStreams) > kMaxStreams) {
    return decoder.Fail(pathStreams, tr("more than %1 stream IDs").arg(kMaxStreams));
  }
  const CObjectNames& namesStream = names.stream;
  // Slots are looked up once, outside the loop over streams.
  const size_t nStreamIDSlot = namesStream.Slot("streamId");
  const size_t nNameSlot = namesStream.Slot("name");
  const size_t nCameraSlot = namesStream.Slot("cameraId");
  const size_t nIndexSlot = namesStream.Slot("index");
  const size_t nParamsSlot = namesStream.Slot("params");
  const size_t nSourceSlot = namesStream.Slot("source");
  const size_t nSealedSlot = namesStream.Slot("credentials");
  std::unordered_set<std::string> setSeen;
  setSeen.reserve(index.Count(iStreams));
  // One record for each element, filled in place at index i.
  result.vecStreams.resize(index.Count(iStreams));
  size_t i = 0;
  for (uint32_t iStream = index.FirstElement(iStreams); iStream != kNone;
       iStream = index.NextElement(iStreams, iStream), ++i) {
    const JsonPath path = pathStreams.Element(i);
    if (!index.Is(iStream, Kind::kObject)) {
      return decoder.Fail(path, tr("not an object"));
    }
    const CMembers members(index, iStream, namesStream);
    StreamBackup& stream = result.vecStreams[i];
    const JsonPath pathStreamID = path.Member("streamId");
    if (!decoder.Text(members[nStreamIDSlot], pathStreamID, strText)) {
      return false;
    }
    stream.strStreamID = strText.toStdString();
    // The rule is checked before the duplicate test, so only valid IDs enter setSeen.
    if (!IsValidStreamID(stream.strStreamID)) {
      return decoder.Fail(pathStreamID, StreamIDRuleText());
    }
    // insert returns false in .second when the ID was already seen.
    if (!setSeen.insert(stream.strStreamID).second) {
      return decoder.Fail(pathStreamID, tr("appears twice in the backup"));
    }
    int64_t llCamera = 0;
    int64_t llIndex = 0;
    // cameraId is -1 to INT32_MAX and index is 1 to INT32_MAX, so both casts below stay within
    // int32_t.
    if (!decoder.Name(members[nNameSlot], path.Member("name"), kStreamIDNameBytes,
                      stream.strName) ||
        !decoder.Integer(members[nCameraSlot], path.Member("cameraId"), -1, 2147483647.0,
                         llCamera) ||
        !decoder.Integer(members[nIndexSlot], path.Member("index"), 1, 2147483647.0, llIndex) ||
        !decoder.Params(members[nParamsSlot], path.Member("params"), stream.struParams) ||
        !decoder.Source(members[nSourceSlot], path.Member("source"), stream.struSource)) {
      return false;
    }
    stream.iCameraID = static_cast<int32_t>(llCamera);
    stream.iIndex = static_cast<int32_t>(llIndex);
    // The size is itself a record field, so it can only be checked after the fields are read.
    if (stream.struParams.dwSize != sizeof(TranscodeParams)) {
      return decoder.Fail(path.Member("params").Member("size"),
                          tr("must be %1").arg(sizeof(TranscodeParams)));
    }
    if (stream.struSource.struDirect.dwSize != sizeof(StreamSource)) {
      return decoder.Fail(path.Member("source").Member("size"),
                          tr("must be %1").arg(sizeof(StreamSource)));
    }
    const bool bHasCredentialFields =
        SourceCredentialFields(stream.struSource.struDirect.bySourceType).nCount > 0;
    const uint32_t iSealed = members[nSealedSlot];
    const JsonPath pathSealed = path.Member("credentials");
    // Without a key, or for a layout with no credential fields, no sealed value may appear.
    // bCredentials is true only when the layout needs none, so an "omitted" backup leaves
    // credential layouts false.
    if (!cipher.HasKey() || !bHasCredentialFields) {
      stream.bCredentials = !bHasCredentialFields;  // nothing to fill for other layouts
      if (iSealed != kNone) {
        return decoder.Fail(pathSealed,
                            tr("present, but the backup's credentials are not encrypted"));
      }
      continue;
    }
    std::vector<uint8_t> vecSealed;
    // With a key and credential fields, the sealed member is required.
    if (!decoder.Base64(iSealed, vecSealed)) {
      return decoder.Fail(pathSealed, tr("missing or not Base64"));
    }
    if (!OpenCredentials(cipher, vecSealed, stream)) {
      return decoder.Fail(pathSealed, tr("cannot be decrypted (wrong passphrase or changed file)"));
    }
  }
  // Reached only after every stream decoded, so |backup| is replaced whole or not at all.
  backup = std::move(result);
  return true;
}

}  // namespace TranscoderDevicePlugin
