// The encoder of the backup file (CBackupFile::Encode): the JSON text written as it goes,
// member by member in the order the file has always had (by name).

#include <openssl/crypto.h>

#include <QString>
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "BackupFields.h"
#include "BackupFile.h"
#include "BackupFileCommon.h"
#include "BackupJsonWriter.h"
#include "CredentialCipher.h"
#include "logical/StreamIDRule.h"

namespace TranscoderDevicePlugin {
namespace {

using namespace details;  // the format's shared texts and helpers

// One flag a byte of the larger record.
using Coverage = std::array<bool, sizeof(StreamSource)>;
// Lets one Coverage type serve both records: WriteParams uses only the first
// sizeof(TranscodeParams) flags.
static_assert(sizeof(TranscodeParams) <= sizeof(StreamSource), "coverage of either record");

// ---- records to JSON ----------------------------------------------------------------------

uint64_t ReadUnsigned(const uint8_t* pRecord, const RecordField& field) {
  // Reads little-endian over the field's width, the reverse of the decoder's byte split: the bytes
  // 0x34 and 0x12 give 0x1234.
  uint64_t ullValue = 0;
  for (size_t i = 0; i < field.nWidth; ++i) {
    ullValue |= static_cast<uint64_t>(pRecord[field.nOffset + i]) << (8 * i);
  }
  return ullValue;
}

size_t TextLength(const uint8_t* pRecord, const RecordField& field) {
  // The length runs to the first zero within the field, or is the full width when the text fills
  // the field without a terminator.
  const void* pEnd = std::memchr(pRecord + field.nOffset, 0, field.nWidth);
  return pEnd != nullptr
             ? static_cast<size_t>(static_cast<const uint8_t*>(pEnd) - (pRecord + field.nOffset))
             : field.nWidth;
}

// A text of the local 8-bit encoding (UTF-8) as the file has always held it: through QString,
// so that bytes which are no UTF-8 become U+FFFD and a byte order mark at the start goes.
void WriteLocalText(CJsonWriter& writer, const std::string& strText) {
  // Pure ASCII is already valid UTF-8, so it is written unchanged without the QString round trip.
  if (std::all_of(strText.begin(), strText.end(),
                  [](char c) { return static_cast<uint8_t>(c) < 0x80; })) {
    writer.Utf8(strText.data(), strText.size());
    return;
  }
  const QByteArray baText =
      QString::fromUtf8(strText.data(), static_cast<int>(strText.size())).toUtf8();
  writer.Utf8(baText.constData(), static_cast<size_t>(baText.size()));
}

// The non-zero bytes that no field names, as runs of hex.
void WriteExtraBytes(CJsonWriter& writer, const uint8_t* pRecord, size_t nSize,
                     const Coverage& covered) {
  static const char s_szHex[] = "0123456789abcdef";
  writer.BeginArray();
  size_t i = 0;
  // A run holds at most nSize bytes, and nSize never exceeds sizeof(StreamSource), so two hex
  // digits per byte always fit.
  char szHex[2 * sizeof(StreamSource)];
  while (i < nSize) {
    // Most of a record is zero (unused text and address room): eight bytes at a time.
    uint64_t ullWord = 0;
    // The eight-byte skip is taken only when all eight bytes are zero. Coverage does not matter
    // there, because zero bytes are never written anyway. Fewer than eight bytes near the end are
    // checked one at a time.
    if (i + sizeof(ullWord) <= nSize) {
      std::memcpy(&ullWord, pRecord + i, sizeof(ullWord));
      if (ullWord == 0) {
        i += sizeof(ullWord);
        continue;
      }
    }
    if (covered[i] || pRecord[i] == 0) {
      ++i;
      continue;
    }
    size_t nEnd = i;
    size_t nHex = 0;
    // A run stops at the first covered or zero byte, so a zero inside unnamed data splits it in
    // two. Example: the bytes 05 00 07 at offsets 10 to 12 give {hex 05, offset 10} and {hex 07,
    // offset 12}.
    while (nEnd < nSize && !covered[nEnd] && pRecord[nEnd] != 0) {
      szHex[nHex++] = s_szHex[pRecord[nEnd] >> 4];
      szHex[nHex++] = s_szHex[pRecord[nEnd] & 0xF];
      ++nEnd;
    }
    writer.BeginObject();
    writer.Name("hex");
    writer.Ascii(szHex, nHex);
    writer.Name("offset");
    writer.Integer(static_cast<int64_t>(i));
    writer.EndObject();
    i = nEnd;
  }
  writer.EndArray();
}

// A record as an object of |members| (one layout's, in the file's order). |covered| comes
// with the bytes already accounted for (the credential fields).
void WriteRecord(CJsonWriter& writer, const uint8_t* pRecord, size_t nSize,
                 const std::vector<RecordMember>& members, Coverage covered) {
  // All fields are marked before anything is written, because the extra member may come before
  // some fields in the order and needs the full coverage. covered is a copy, so the caller's marks
  // are not changed.
  for (const RecordMember& member : members) {
    if (member.pField == nullptr) {
      continue;
    }
    const RecordField& field = *member.pField;
    // A text field covers its bytes up to and including the terminator, but not the bytes after
    // it. A 16-byte field holding "cam" covers 4 bytes, and any non-zero byte left past the
    // terminator is written as extra.
    const size_t nCovered = field.eKind == FieldKind::kUnsigned
                                ? field.nWidth
                                : std::min(field.nWidth, TextLength(pRecord, field) + 1);
    std::fill_n(covered.begin() + static_cast<long>(field.nOffset), nCovered, true);
  }
  writer.BeginObject();
  for (const RecordMember& member : members) {
    writer.Name(member.szName);
    // The member without a field marks where the record's extra bytes go.
    if (member.pField == nullptr) {
      WriteExtraBytes(writer, pRecord, nSize, covered);
    } else if (member.pField->eKind == FieldKind::kUnsigned) {
      writer.Integer(static_cast<int64_t>(ReadUnsigned(pRecord, *member.pField)));
    } else {
      // Texts are written as Latin-1, one character per byte, and the decoder turns them back into
      // the same bytes.
      writer.Latin1(pRecord + member.pField->nOffset, TextLength(pRecord, *member.pField));
    }
  }
  writer.EndObject();
}

// The members of each record object: the parameters, and a source by its layout.
class CRecordMembers {
 public:
  // Built once per Encode and shared by all streams. Each known source layout gets the head fields
  // together with its own fields.
  CRecordMembers()
      : m_vecParams(RecordMembers({ParamsFields()})),
        m_vecSourceOther(RecordMembers({SourceHeadFields()})),
        m_vecSourceDirect(
            RecordMembers({SourceHeadFields(), SourceLayoutFields(kSourceTypeDirect)})),
        m_vecSourceViaServer(
            RecordMembers({SourceHeadFields(), SourceLayoutFields(kSourceTypeStreamServer)})) {}

  const std::vector<RecordMember>& Params() const { return m_vecParams; }
  const std::vector<RecordMember>& Source(uint8_t bySourceType) const {
    if (bySourceType == kSourceTypeDirect) {
      return m_vecSourceDirect;
    }
    // Any source type other than the two known ones is written with the head fields alone. Its
    // other non-zero bytes outside credential fields go out as extra.
    return bySourceType == kSourceTypeStreamServer ? m_vecSourceViaServer : m_vecSourceOther;
  }

 private:
  std::vector<RecordMember> m_vecParams;
  std::vector<RecordMember> m_vecSourceOther;
  std::vector<RecordMember> m_vecSourceDirect;
  std::vector<RecordMember> m_vecSourceViaServer;
};

void WriteParams(CJsonWriter& writer, const CRecordMembers& members,
                 const TranscodeParams& struParams) {
  // Parameters start with no byte covered.
  WriteRecord(writer, reinterpret_cast<const uint8_t*>(&struParams), sizeof(TranscodeParams),
              members.Params(), Coverage{});
}

void WriteSource(CJsonWriter& writer, const CRecordMembers& members,
                 const StreamSource& struSource) {
  const uint8_t bySourceType = struSource.struDirect.bySourceType;
  // Credentials never go to the extra bytes: they are sealed apart or left out.
  Coverage covered{};
  // Credential bytes are marked as covered, so WriteExtraBytes never copies them into the plain
  // text.
  MarkCovered(SourceCredentialFields(bySourceType), covered.data());
  WriteRecord(writer, struSource.byRaw, sizeof(StreamSource), members.Source(bySourceType),
              covered);
}

// Joins the credential fields in table order, the same order in which the decoder's
// OpenCredentials splits them. The result is empty for layouts without credential fields.
std::vector<uint8_t> CredentialBytes(const StreamSource& struSource) {
  std::vector<uint8_t> vecPlain;
  const FieldTable table = SourceCredentialFields(struSource.struDirect.bySourceType);
  for (size_t i = 0; i < table.nCount; ++i) {
    const uint8_t* pField = struSource.byRaw + table.pFields[i].nOffset;
    vecPlain.insert(vecPlain.end(), pField, pField + table.pFields[i].nWidth);
  }
  return vecPlain;
}

void WriteBase64(CJsonWriter& writer, const std::vector<uint8_t>& vecBytes) {
  const QByteArray baText = ToBase64(vecBytes);
  writer.Ascii(baText.constData(), static_cast<size_t>(baText.size()));
}

// The stream's sealed credentials (empty when it has none or nothing is sealed); false when
// sealing failed.
bool SealedCredentials(const CCredentialCipher& cipher, const StreamBackup& stream,
                       std::vector<uint8_t>& vecSealed) {
  // Cleared so that a stream without credentials does not write the previous stream's sealed
  // value.
  vecSealed.clear();
  std::vector<uint8_t> vecPlain = CredentialBytes(stream.struSource);
  if (vecPlain.empty()) {
    return true;
  }
  if (cipher.HasKey()) {
    vecSealed = cipher.Seal(vecPlain, StreamContext(stream.strStreamID));
  }
  OPENSSL_cleanse(vecPlain.data(), vecPlain.size());
  // Without a key nothing is sealed, and the credentials are left out of the file. With a key, an
  // empty sealed value means sealing failed.
  return !cipher.HasKey() || !vecSealed.empty();
}

}  // namespace

// ---- encode -------------------------------------------------------------------------------

bool CBackupFile::Encode(const DeviceBackup& backup, const std::string& strPassphrase,
                         QByteArray& baOut, BackupError& error) {
  // With a passphrase, the key is derived from a fresh salt with the default cost. An empty text
  // is then sealed as the check value the decoder opens to test a passphrase.
  CCredentialCipher cipher;
  const ScryptCost cost;
  std::vector<uint8_t> vecSalt;
  std::vector<uint8_t> vecCheck;
  if (!strPassphrase.empty()) {
    vecSalt = CCredentialCipher::MakeSalt();
    if (!vecSalt.empty() && cipher.DeriveKey(strPassphrase, vecSalt, cost)) {
      vecCheck = cipher.Seal({}, kKeyCheckContext);
    }
    // An empty salt, a failed key derivation or a failed seal all leave vecCheck empty.
    if (vecCheck.empty()) {
      error.strReason = tr("the credentials could not be encrypted");
      return false;
    }
  }

  QByteArray baFile;
  // Reserves room for the header plus an estimate per stream, larger when credentials are sealed.
  // The stream count is capped at kMaxStreams only for this estimate.
  baFile.reserve(1024 + static_cast<int>(std::min<size_t>(backup.vecStreams.size(), kMaxStreams)) *
                            (strPassphrase.empty() ? 1600 : 1750));
  CJsonWriter writer(baFile);
  // Members are written in alphabetical order, so created comes first and version last.
  writer.BeginObject();
  writer.Name("created");
  WriteLocalText(writer, backup.strCreated);
  writer.Name("credentials");
  writer.BeginObject();
  if (strPassphrase.empty()) {
    writer.Name("mode");
    writer.Ascii("omitted");
  } else {
    writer.Name("check");
    WriteBase64(writer, vecCheck);
    writer.Name("cipher");
    writer.Ascii("AES-256-GCM");
    writer.Name("kdf");
    writer.Ascii("scrypt");
    writer.Name("mode");
    writer.Ascii("encrypted");
    writer.Name("n");
    writer.Integer(static_cast<int64_t>(cost.ullN));
    writer.Name("p");
    writer.Integer(cost.dwP);
    writer.Name("r");
    writer.Integer(cost.dwR);
    writer.Name("salt");
    WriteBase64(writer, vecSalt);
  }
  writer.EndObject();
  writer.Name("device");
  writer.BeginObject();
  writer.Name("name");
  WriteLocalText(writer, backup.strDeviceName);
  writer.Name("serialNo");
  WriteLocalText(writer, backup.strSerialNo);
  writer.EndObject();
  writer.Name("format");
  writer.Ascii(FormatName().toLatin1().constData());

  writer.Name("streams");
  writer.BeginArray();
  const CRecordMembers members;
  std::vector<uint8_t> vecSealed;
  for (size_t i = 0; i < backup.vecStreams.size(); ++i) {
    const StreamBackup& stream = backup.vecStreams[i];
    // A file that could never be restored is no backup.
    if (!IsValidStreamID(stream.strStreamID)) {
      error.strField = QStringLiteral("streams[%1].streamId").arg(i);
      error.strReason = StreamIDRuleText();
      return false;
    }
    // Either failure returns before baOut is assigned, so the caller's output is left untouched.
    if (!SealedCredentials(cipher, stream, vecSealed)) {
      error.strReason = tr("the credentials could not be encrypted");
      return false;
    }
    writer.BeginObject();
    writer.Name("cameraId");
    writer.Integer(stream.iCameraID);
    // The credentials member appears only when something was sealed. For a file with credentials,
    // the decoder requires it on every stream with credential fields.
    if (!vecSealed.empty()) {
      writer.Name("credentials");
      WriteBase64(writer, vecSealed);
    }
    writer.Name("index");
    writer.Integer(stream.iIndex);
    writer.Name("name");
    WriteLocalText(writer, stream.strName);
    writer.Name("params");
    WriteParams(writer, members, stream.struParams);
    writer.Name("source");
    WriteSource(writer, members, stream.struSource);
    writer.Name("streamId");
    writer.Ascii(stream.strStreamID.data(), stream.strStreamID.size());
    writer.EndObject();
  }
  writer.EndArray();
  writer.Name("version");
  writer.Integer(kVersion);
  writer.EndObject();
  writer.Finish();
  baOut = baFile;
  return true;
}

}  // namespace TranscoderDevicePlugin
