/*
 * Reads and writes version files: full versions (backup-file text) and deltas built on a full
 * version. A delta is one compact JSON head line holding format, version, the base's number, byte
 * length and CRC-32, the ascending base positions removed and the resulting stream count. The rest
 * of the delta is a backup-file encoding of the changed and added streams. Reading a delta parses
 * the file name, decodes head and changes, finds the base full version in the same folder and
 * checks its length and CRC. It then decodes the base, checks the serials agree and applies the
 * delta. Files ending in ".gz" are unpacked first.
 */
#include "VersionFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <climits>
#include <unordered_map>
#include <utility>

#include "VersionGzip.h"
#include "service/Backup/BackupJsonIndex.h"
#include "service/Backup/BackupJsonWriter.h"
#include "service/StoredFileRead.h"

namespace TranscoderDevicePlugin {
namespace {

using details::CJsonIndex;
using Kind = CJsonIndex::Kind;

// Written into every delta head and required verbatim on decoding.
constexpr const char* kDeltaFormat = "vorlan-transcoder-version-delta";
constexpr int kDeltaVersion = 1;

class CVersionFileTexts {
  Q_DECLARE_TR_FUNCTIONS(CVersionStore)

 public:
  static QString NoHead() { return tr("not a version delta: its first line is missing"); }
  static QString HeadNotJson(const QString& strWhy, int iOffset) {
    return tr("not a version delta: its first line is cut short or is not JSON (%1 at byte %2)")
        .arg(strWhy)
        .arg(iOffset);
  }
  static QString NotDelta() {
    return tr("not a version delta (expected \"%1\")").arg(QLatin1String(kDeltaFormat));
  }
  static QString UnknownVersion(qint64 llVersion) {
    return tr("version %1 of a delta is not known to this program (it reads version %2)")
        .arg(llVersion)
        .arg(kDeltaVersion);
  }
  static QString NotNumber(qint64 llMin, qint64 llMax) {
    return tr("not a whole number from %1 to %2").arg(llMin).arg(llMax);
  }
  static QString NotList() { return tr("not a list"); }
  static QString NotAscending() { return tr("the positions do not rise"); }
  static QString NotObject() { return tr("missing or not an object"); }
  static QString NoSuchBasePosition(uint32_t dwAt, size_t nStreams) {
    return tr("position %1 is not in the full version, which holds %2 stream IDs")
        .arg(dwAt)
        .arg(nStreams);
  }
  static QString ChangedRemoved() {
    return tr("a stream ID the delta also lists as removed from its full version");
  }
  static QString WrongCount(size_t nMade, uint32_t dwCount) {
    return tr("the delta makes %1 stream IDs, not the %2 it names").arg(nMade).arg(dwCount);
  }
  static QString NotVersionName(const QString& strPath) {
    return tr("%1 is not named as a version").arg(strPath);
  }
  static QString NameAndHeadDiffer(int iNamed, int iHead) {
    return tr("the file is named as made on version %1, its first line names version %2")
        .arg(iNamed)
        .arg(iHead);
  }
  static QString NoBase(int iBase) {
    return tr("the full version %1 it is made on is missing").arg(iBase);
  }
  static QString OtherBase(int iBase) {
    return tr("the full version %1 is not the one it was made on (its length or CRC differs)")
        .arg(iBase);
  }
  static QString OtherSerial(int iNumber, const QString& strFound, const QString& strAsked) {
    return tr("version %1 is of the transcoder with serial number \"%2\", not of \"%3\": it is "
              "not used")
        .arg(iNumber)
        .arg(strFound, strAsked);
  }
};

// Always returns false, so a caller can fail with "return Fail(...)".
bool Fail(BackupError& error, const QString& strField, const QString& strReason) {
  error.strField = strField;
  error.strReason = strReason;
  return false;
}

// Accepts only a JSON number that is whole and within [llMin, llMax]. For example 2.5 fails
// because it casts to 2 and 2.0 != 2.5, and NaN fails the negated range test.
bool WholeNumber(const CJsonIndex& index, uint32_t iValue, qint64 llMin, qint64 llMax,
                 qint64& llOut) {
  if (!index.Is(iValue, Kind::kNumber)) {
    return false;
  }
  const double dValue = index.Number(iValue);
  // The range is checked before the cast, since converting an out-of-range double to qint64 is
  // undefined behaviour.
  if (!(dValue >= static_cast<double>(llMin) && dValue <= static_cast<double>(llMax)) ||
      static_cast<double>(static_cast<qint64>(dValue)) != dValue) {
    return false;
  }
  llOut = static_cast<qint64>(dValue);
  return true;
}

// Validates the head in field order and fails on the first bad field, naming it in error.strField.
// Earlier fields of head may already be set when it fails.
bool DecodeHead(const QByteArray& baLine, VersionDeltaHead& head, BackupError& error) {
  CJsonIndex index;
  if (!index.Parse(baLine)) {
    const QJsonParseError parseError = index.Error();
    return Fail(error, QString(),
                CVersionFileTexts::HeadNotJson(parseError.errorString(), parseError.offset));
  }
  const uint32_t iRoot = CJsonIndex::Root();
  if (!index.Is(iRoot, Kind::kObject)) {
    return Fail(error, QStringLiteral("format"), CVersionFileTexts::NotDelta());
  }
  uint32_t adwRoot[5];
  index.FindMembers(iRoot, {"format", "version", "base", "removed", "count"}, adwRoot);
  if (!index.Is(adwRoot[0], Kind::kString) || !index.TextIs(adwRoot[0], kDeltaFormat)) {
    return Fail(error, QStringLiteral("format"), CVersionFileTexts::NotDelta());
  }
  qint64 llValue = 0;
  // The version is read as any whole number first, so a newer delta gets the "not known" message
  // rather than "not a number".
  if (!WholeNumber(index, adwRoot[1], 0, 1000000000, llValue)) {
    return Fail(error, QStringLiteral("version"), CVersionFileTexts::NotNumber(0, 1000000000));
  }
  if (llValue != kDeltaVersion) {
    return Fail(error, QStringLiteral("version"), CVersionFileTexts::UnknownVersion(llValue));
  }
  if (!index.Is(adwRoot[2], Kind::kObject)) {
    return Fail(error, QStringLiteral("base"), CVersionFileTexts::NotObject());
  }
  uint32_t adwBase[3];
  index.FindMembers(adwRoot[2], {"number", "bytes", "crc32"}, adwBase);
  // Version numbers start at 1, so a base of 0 is rejected.
  if (!WholeNumber(index, adwBase[0], 1, INT_MAX, llValue)) {
    return Fail(error, QStringLiteral("base.number"), CVersionFileTexts::NotNumber(1, INT_MAX));
  }
  head.iBase = static_cast<int>(llValue);
  if (!WholeNumber(index, adwBase[1], 0, CBackupFile::kMaxFileBytes, head.llBaseBytes)) {
    return Fail(error, QStringLiteral("base.bytes"),
                CVersionFileTexts::NotNumber(0, CBackupFile::kMaxFileBytes));
  }
  if (!WholeNumber(index, adwBase[2], 0, UINT32_MAX, llValue)) {
    return Fail(error, QStringLiteral("base.crc32"), CVersionFileTexts::NotNumber(0, UINT32_MAX));
  }
  head.dwBaseCrc = static_cast<uint32_t>(llValue);
  const qint64 llMaxStreams = static_cast<qint64>(CBackupFile::kMaxStreams);
  if (!index.Is(adwRoot[3], Kind::kArray)) {
    return Fail(error, QStringLiteral("removed"), CVersionFileTexts::NotList());
  }
  // The list length is capped before the reserve below, so a huge list cannot force a huge
  // allocation.
  if (index.Count(adwRoot[3]) > CBackupFile::kMaxStreams) {
    return Fail(error, QStringLiteral("removed"), CVersionFileTexts::NotNumber(0, llMaxStreams));
  }
  head.vecRemoved.clear();
  head.vecRemoved.reserve(index.Count(adwRoot[3]));
  for (uint32_t iAt = index.FirstElement(adwRoot[3]); iAt != CJsonIndex::kNone;
       iAt = index.NextElement(adwRoot[3], iAt)) {
    const QString strField = QStringLiteral("removed[%1]").arg(head.vecRemoved.size());
    if (!WholeNumber(index, iAt, 0, llMaxStreams - 1, llValue)) {
      return Fail(error, strField, CVersionFileTexts::NotNumber(0, llMaxStreams - 1));
    }
    // Positions must rise strictly: [0, 2, 5] is accepted, while [2, 2] or [3, 1] fails at its
    // second entry.
    if (!head.vecRemoved.empty() && static_cast<uint32_t>(llValue) <= head.vecRemoved.back()) {
      return Fail(error, strField, CVersionFileTexts::NotAscending());
    }
    head.vecRemoved.push_back(static_cast<uint32_t>(llValue));
  }
  // count may equal kMaxStreams, while each removed position stops one below it.
  if (!WholeNumber(index, adwRoot[4], 0, llMaxStreams, llValue)) {
    return Fail(error, QStringLiteral("count"), CVersionFileTexts::NotNumber(0, llMaxStreams));
  }
  head.dwCount = static_cast<uint32_t>(llValue);
  return true;
}

// Keeps the trailing slash: "a/b/v.json" gives "a/b/", and a bare file name gives "./".
QString FolderOf(const QString& strPath) {
  const int iSlash = strPath.lastIndexOf(QLatin1Char('/'));
  return iSlash < 0 ? QStringLiteral("./") : strPath.left(iSlash + 1);
}

}  // namespace

// The head is written from head as given (no checks), then the changes are encoded with the
// passphrase. baText is left untouched if that encoding fails.
bool EncodeVersionDelta(const VersionDeltaHead& head, const DeviceBackup& changes,
                        const std::string& strPassphrase, QByteArray& baText, BackupError& error) {
  QByteArray baHead;
  details::CJsonWriter writer(baHead, details::CJsonWriter::ELayout::kCompact);
  writer.BeginObject();
  writer.Name("format");
  writer.Ascii(kDeltaFormat);
  writer.Name("version");
  writer.Integer(kDeltaVersion);
  writer.Name("base");
  writer.BeginObject();
  writer.Name("number");
  writer.Integer(head.iBase);
  writer.Name("bytes");
  writer.Integer(head.llBaseBytes);
  writer.Name("crc32");
  writer.Integer(head.dwBaseCrc);
  writer.EndObject();
  writer.Name("removed");
  writer.BeginArray();
  for (const uint32_t dwAt : head.vecRemoved) {
    writer.Integer(dwAt);
  }
  writer.EndArray();
  writer.Name("count");
  writer.Integer(head.dwCount);
  writer.EndObject();
  writer.Finish();  // the line break that ends the first line
  QByteArray baChanges;
  if (!CBackupFile::Encode(changes, strPassphrase, baChanges, error)) {
    return false;
  }
  baText = baHead + baChanges;
  return true;
}

bool DecodeVersionDelta(const QByteArray& baText, const std::string& strPassphrase,
                        VersionDeltaHead& head, DeviceBackup& changes, BackupError& error) {
  error = BackupError();
  // The decoder splits at the first line break, so the head must stay on one line. The changes
  // start right after the break.
  const int iEnd = baText.indexOf('\n');
  if (iEnd < 0) {
    return Fail(error, QString(), CVersionFileTexts::NoHead());
  }
  return DecodeHead(baText.left(iEnd), head, error) &&
         CBackupFile::Decode(baText.mid(iEnd + 1), strPassphrase, changes, error);
}

// Example: base [a, b, c], removed [1] and changes [c', d] give [a, c', d], and the head's count
// must be 3. Kept base streams stay in base order, changed ones keep their place, and new ones are
// appended in the order of the changes.
bool ApplyVersionDelta(const DeviceBackup& base, const VersionDeltaHead& head, DeviceBackup changes,
                       DeviceBackup& version, BackupError& error) {
  std::vector<bool> vecRemoved(base.vecStreams.size(), false);
  for (size_t i = 0; i < head.vecRemoved.size(); ++i) {
    if (head.vecRemoved[i] >= base.vecStreams.size()) {
      return Fail(
          error, QStringLiteral("removed[%1]").arg(i),
          CVersionFileTexts::NoSuchBasePosition(head.vecRemoved[i], base.vecStreams.size()));
    }
    vecRemoved[head.vecRemoved[i]] = true;
  }
  DeviceBackup result;
  // Name, serial and creation time come from the changes, not the base, so the delta carries the
  // version's own header.
  result.strDeviceName = std::move(changes.strDeviceName);
  result.strSerialNo = std::move(changes.strSerialNo);
  result.strCreated = std::move(changes.strCreated);
  result.vecStreams.reserve(base.vecStreams.size() + changes.vecStreams.size());
  std::unordered_map<std::string, size_t> mapAt;  // stream ID -> where in the result or base
  mapAt.reserve(base.vecStreams.size());
  for (size_t i = 0; i < base.vecStreams.size(); ++i) {
    if (!vecRemoved[i]) {
      mapAt.emplace(base.vecStreams[i].strStreamID, result.vecStreams.size());
      result.vecStreams.push_back(base.vecStreams[i]);
    }
  }
  // Built only after the range check above, so every position indexes the base.
  std::unordered_map<std::string, bool> mapRemoved;
  for (const uint32_t dwAt : head.vecRemoved) {
    mapRemoved.emplace(base.vecStreams[dwAt].strStreamID, true);
  }
  for (size_t i = 0; i < changes.vecStreams.size(); ++i) {
    StreamBackup& stream = changes.vecStreams[i];
    const auto it = mapAt.find(stream.strStreamID);
    if (it != mapAt.end()) {
      result.vecStreams[it->second] = std::move(stream);
    } else if (mapRemoved.count(stream.strStreamID) != 0) {
      return Fail(error, QStringLiteral("streams[%1]").arg(i), CVersionFileTexts::ChangedRemoved());
    } else {
      result.vecStreams.push_back(std::move(stream));
    }
  }
  // The count guards against a base or change list that does not match what the writer had, even
  // when length and CRC passed.
  if (result.vecStreams.size() != head.dwCount) {
    return Fail(error, QStringLiteral("count"),
                CVersionFileTexts::WrongCount(result.vecStreams.size(), head.dwCount));
  }
  version = std::move(result);
  return true;
}

// llFileBytes is the size as stored (compressed for ".gz"). The same byte cap applies to the
// stored file and to the unpacked text.
bool ReadVersionText(const QString& strPath, QByteArray& baText, qint64& llFileBytes,
                     BackupError& error) {
  error = BackupError();
  QByteArray baFile;
  if (!ReadStoredFile(strPath, CBackupFile::kMaxFileBytes, baFile, error.strReason)) {
    return false;
  }
  llFileBytes = baFile.size();
  if (!strPath.endsWith(QLatin1String(".gz"))) {
    baText = std::move(baFile);
    return true;
  }
  if (!GunzipText(baFile, CBackupFile::kMaxFileBytes, baText, error.strReason)) {
    error.strReason = strPath + QStringLiteral(": ") + error.strReason;
    return false;
  }
  return true;
}

// Fills parts.name from the file name; for a full version also base with its length and CRC, and
// for a delta head, changes and the base found beside it. Lengths and CRCs are of the unpacked
// text, so a packed and an unpacked copy of a base match alike.
bool ReadVersionParts(const QString& strPath, const std::string& strPassphrase, VersionParts& parts,
                      BackupError& error) {
  error = BackupError();
  if (!ParseVersionFileName(QFileInfo(strPath).fileName(), parts.name)) {
    return Fail(error, QString(), CVersionFileTexts::NotVersionName(strPath));
  }
  QByteArray baText;
  qint64 llFileBytes = 0;
  if (!ReadVersionText(strPath, baText, llFileBytes, error)) {
    return false;
  }
  if (parts.name.IsFull()) {
    parts.llBaseBytes = baText.size();
    parts.dwBaseCrc = TextCrc32(baText);
    parts.llBaseFileBytes = llFileBytes;
    return CBackupFile::Decode(baText, strPassphrase, parts.base, error);
  }
  if (!DecodeVersionDelta(baText, strPassphrase, parts.head, parts.changes, error)) {
    return false;
  }
  baText.clear();
  // The number in the file name and the head's base must agree, or the base found below would not
  // be the one the head describes.
  if (parts.head.iBase != parts.name.iBase) {
    return Fail(error, QStringLiteral("base.number"),
                CVersionFileTexts::NameAndHeadDiffer(parts.name.iBase, parts.head.iBase));
  }
  // Its base: the full version of that number beside it, listed or kept past the limit.
  const QString strFolder = FolderOf(strPath);
  QString strBase;
  // Hidden and system files are listed too. The first file in listing order that parses as the
  // full version of that number is used.
  const QStringList lstNames =
      QDir(strFolder).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::NoSort);
  for (const QString& strName : lstNames) {
    VersionFileName name;
    if (ParseVersionFileName(strName, name) && name.IsFull() && name.iNumber == parts.head.iBase) {
      strBase = strFolder + strName;
      break;
    }
  }
  if (strBase.isEmpty()) {
    return Fail(error, QString(), CVersionFileTexts::NoBase(parts.head.iBase));
  }
  if (!ReadVersionText(strBase, baText, parts.llBaseFileBytes, error)) {
    return false;
  }
  parts.llBaseBytes = baText.size();
  parts.dwBaseCrc = TextCrc32(baText);
  // Length and CRC of the unpacked base text must match the head, so a rewritten base of the same
  // number is refused instead of being patched.
  if (parts.llBaseBytes != parts.head.llBaseBytes || parts.dwBaseCrc != parts.head.dwBaseCrc) {
    return Fail(error, QString(), CVersionFileTexts::OtherBase(parts.head.iBase));
  }
  if (!CBackupFile::Decode(baText, strPassphrase, parts.base, error)) {
    error.strReason = strBase + QStringLiteral(": ") + error.strReason;
    return false;
  }
  // A base of another transcoder would lend it its stream IDs.
  return CheckVersionSerial(parts.base, parts.head.iBase, parts.changes.strSerialNo, error);
}

// A full version is returned as decoded; a delta is applied to its base.
bool ReadVersionFile(const QString& strPath, const std::string& strPassphrase,
                     DeviceBackup& version, BackupError& error) {
  VersionParts parts;
  if (!ReadVersionParts(strPath, strPassphrase, parts, error)) {
    return false;
  }
  if (parts.name.IsFull()) {
    version = std::move(parts.base);
    return true;
  }
  return ApplyVersionDelta(parts.base, parts.head, std::move(parts.changes), version, error);
}

// The number only goes into the error message, which is stored under the field "device.serialNo".
bool CheckVersionSerial(const DeviceBackup& version, int iNumber, const std::string& strSerial,
                        BackupError& error) {
  // Both as the file's text gives them (UTF-8), so that a serial number compares with itself.
  const QString strFound = QString::fromStdString(version.strSerialNo);
  const QString strAsked = QString::fromStdString(strSerial);
  if (strFound == strAsked) {
    return true;
  }
  return Fail(error, QStringLiteral("device.serialNo"),
              CVersionFileTexts::OtherSerial(iNumber, strFound, strAsked));
}

// A file whose name parses as a version file is read as one, base included; any other file is
// loaded and decoded as a backup.
bool ReadBackupOrVersionFile(const QString& strPath, const std::string& strPassphrase,
                             const std::string& strSerial, DeviceBackup& backup,
                             BackupError& error) {
  VersionFileName name;
  bool bRead = false;
  if (ParseVersionFileName(QFileInfo(strPath).fileName(), name)) {
    bRead = ReadVersionFile(strPath, strPassphrase, backup, error);
  } else {
    QByteArray baContent;
    bRead = CBackupFile::Load(strPath, baContent, error) &&
            CBackupFile::Decode(baContent, strPassphrase, backup, error);
  }
  // An empty strSerial skips the serial check, which is how a diff takes a file of any device.
  return bRead && (strSerial.empty() || CheckVersionSerial(backup, name.iNumber, strSerial, error));
}

}  // namespace TranscoderDevicePlugin
