/*
 * Converts transcode profiles to and from a versioned JSON document, and keeps each one as its own
 * file in a folder under the executable's directory. Encode writes only the parameter and clamp
 * names that ProfileMembers() lists, and writes "source" only when the profile has one. Decode
 * checks the size, the format marker, the version, every top-level key and each value. It fills a
 * local profile and hands it to the caller only when every check passes. Load, Save and Remove
 * check the name with IsValidName before they build a path with PathOf.
 */
#include "ProfileFile.h"

#include <Corelib/FileUtil.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "service/ParamFieldAccess.h"
#include "service/StoredFileRead.h"

namespace TranscoderDevicePlugin {
namespace {

// Decode requires this marker in "format". Encode writes it, so any file Encode produces passes
// that check.
constexpr const char* kFormat = "vorlan-transcoder-profile";

// Sets both parts of the error and returns false, so each check can end with a single return. An
// empty strField means the error concerns the whole file rather than one member.
bool Fail(BackupError& error, const QString& strField, const QString& strReason) {
  error.strField = strField;
  error.strReason = strReason;
  return false;
}

// A JSON number that is a whole number from 0 to the largest of |nWidth| bytes.
bool FitsWidth(const QJsonValue& value, size_t nWidth, int64_t& llValue) {
  if (!value.isDouble()) {
    return false;
  }
  const double dValue = value.toDouble();
  const double dMax = static_cast<double>((uint64_t{1} << (8 * nWidth)) - 1);
  // The last test passes only when the value has no fraction, because that is the only case where
  // it survives the round trip through int64_t.
  if (dValue < 0.0 || dValue > dMax ||
      dValue != static_cast<double>(static_cast<int64_t>(dValue))) {
    return false;
  }
  llValue = static_cast<int64_t>(dValue);
  return true;
}

}  // namespace

// Parameters are written only for names in ProfileMembers(), in that list's order. Any entry of
// mapParams outside that list is dropped, and each value is stored as a JSON double.
QByteArray CProfileFile::Encode(const TranscodeProfile& profile) {
  QJsonObject objParams;
  for (const std::string& strMember : ProfileMembers()) {
    const auto it = profile.mapParams.find(strMember);
    if (it != profile.mapParams.end()) {
      objParams.insert(QString::fromStdString(strMember), static_cast<double>(it->second));
    }
  }
  // The clamp list is filtered the same way. "clamp" is always written, as an empty array when
  // nothing is clamped.
  QJsonArray arrClamp;
  for (const std::string& strMember : ProfileMembers()) {
    if (profile.setClamp.count(strMember) != 0) {
      arrClamp.append(QString::fromStdString(strMember));
    }
  }
  QJsonObject objFile;
  objFile.insert(QStringLiteral("format"), QLatin1String(kFormat));
  objFile.insert(QStringLiteral("version"), kVersion);
  objFile.insert(QStringLiteral("name"), QString::fromStdString(profile.strName));
  objFile.insert(QStringLiteral("params"), objParams);
  // When there is no source, "source" is left out entirely. Decode then sees an undefined value
  // and accepts it.
  if (!profile.mapSource.empty()) {
    QJsonObject objSource;
    for (const auto& [strMember, llValue] : profile.mapSource) {
      objSource.insert(QString::fromStdString(strMember), static_cast<double>(llValue));
    }
    objFile.insert(QStringLiteral("source"), objSource);
  }
  objFile.insert(QStringLiteral("clamp"), arrClamp);
  return QJsonDocument(objFile).toJson(QJsonDocument::Indented);
}

bool CProfileFile::Decode(const QByteArray& baFile, TranscodeProfile& profile, BackupError& error) {
  // The size is checked before parsing, so oversized input is refused without being parsed. Load
  // reads with the same limit.
  if (static_cast<size_t>(baFile.size()) > kMaxFileBytes) {
    return Fail(error, QString(), tr("the file is larger than %1 bytes").arg(kMaxFileBytes));
  }
  QJsonParseError parseError{};
  const QJsonDocument doc = QJsonDocument::fromJson(baFile, &parseError);
  if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
    return Fail(error, QString(), tr("not a profile (no JSON object)"));
  }
  const QJsonObject objFile = doc.object();
  // A missing or non-string "format" reads as an empty string and fails here.
  if (objFile.value(QStringLiteral("format")).toString() != QLatin1String(kFormat)) {
    return Fail(error, QStringLiteral("format"), tr("not a profile"));
  }
  // The version must be a JSON number equal to kVersion. The string "1" fails, and the message
  // shows whatever raw value was found.
  if (!objFile.value(QStringLiteral("version")).isDouble() ||
      objFile.value(QStringLiteral("version")).toDouble() != kVersion) {
    return Fail(error, QStringLiteral("version"),
                tr("version %1 is not known")
                    .arg(objFile.value(QStringLiteral("version")).toVariant().toString()));
  }
  // Any unknown top-level key is refused. A misspelling such as "param" is therefore reported
  // rather than silently ignored.
  for (auto it = objFile.begin(); it != objFile.end(); ++it) {
    static const QStringList lstKnown = {QStringLiteral("format"), QStringLiteral("version"),
                                         QStringLiteral("name"),   QStringLiteral("params"),
                                         QStringLiteral("source"), QStringLiteral("clamp")};
    if (!lstKnown.contains(it.key())) {
      return Fail(error, it.key(), tr("not a member of a profile"));
    }
  }
  TranscodeProfile decoded;
  const QJsonValue valueName = objFile.value(QStringLiteral("name"));
  // The name is converted before the type test so both tests fit one condition. For a non-string
  // value, toString gives an empty name, and the isString test rejects it anyway.
  decoded.strName = valueName.toString().toStdString();
  if (!valueName.isString() || !IsValidName(decoded.strName)) {
    return Fail(error, QStringLiteral("name"),
                tr("a name is 1 to %1 characters of letters, digits, '-', '_', '.' and spaces")
                    .arg(kMaxNameChars));
  }
  const QJsonValue valueParams = objFile.value(QStringLiteral("params"));
  // "params" is required, but an empty object is accepted.
  if (!valueParams.isObject()) {
    return Fail(error, QStringLiteral("params"), tr("missing"));
  }
  const QJsonObject objParams = valueParams.toObject();
  for (auto it = objParams.begin(); it != objParams.end(); ++it) {
    const std::string strMember = it.key().toStdString();
    const QString strPath = QStringLiteral("params.") + it.key();
    if (!IsProfileMember(strMember)) {
      return Fail(error, strPath, tr("not a parameter a profile sets"));
    }
    int64_t llValue = 0;
    // ParamFieldWidth gives each member its own width, so every value is bounded by the byte size
    // of the field it targets.
    if (!FitsWidth(it.value(), ParamFieldWidth(strMember), llValue)) {
      return Fail(error, strPath, tr("not a number that fits the field"));
    }
    decoded.mapParams[strMember] = llValue;
  }
  const QJsonValue valueSource = objFile.value(QStringLiteral("source"));
  // "source" is optional. An undefined value turns into an empty object below, and the loop then
  // runs zero times.
  if (!valueSource.isUndefined() && !valueSource.isObject()) {
    return Fail(error, QStringLiteral("source"), tr("not an object"));
  }
  const QJsonObject objSource = valueSource.toObject();
  for (auto it = objSource.begin(); it != objSource.end(); ++it) {
    const std::string strMember = it.key().toStdString();
    const QString strPath = QStringLiteral("source.") + it.key();
    if (!IsProfileSourceMember(strMember)) {
      return Fail(error, strPath, tr("not a field of the source a profile sets"));
    }
    int64_t llValue = 0;
    // A source value must fit in one byte and must also be one of the values IsProfileSourceValue
    // allows for that member.
    if (!FitsWidth(it.value(), 1, llValue) || !IsProfileSourceValue(strMember, llValue)) {
      return Fail(error, strPath, tr("not one of the values the list offers"));
    }
    decoded.mapSource[strMember] = llValue;
  }
  const QJsonValue valueClamp = objFile.value(QStringLiteral("clamp"));
  if (!valueClamp.isUndefined() && !valueClamp.isArray()) {
    return Fail(error, QStringLiteral("clamp"), tr("not a list"));
  }
  const QJsonArray arrClamp = valueClamp.toArray();
  for (int i = 0; i < arrClamp.size(); ++i) {
    const std::string strMember = arrClamp.at(i).toString().toStdString();
    // A non-string element converts to an empty name, which the isString test rejects. Duplicate
    // names collapse into one entry in setClamp. Errors name the position, as in "clamp[2]".
    if (!arrClamp.at(i).isString() || !IsProfileMember(strMember)) {
      return Fail(error, QStringLiteral("clamp[%1]").arg(i), tr("not a parameter a profile sets"));
    }
    decoded.setClamp.insert(strMember);
  }
  // This line is reached only after every check has passed, so a failed Decode leaves the caller's
  // profile as it was.
  profile = std::move(decoded);
  return true;
}

bool CProfileFile::IsValidName(const std::string& strName) {
  // The length is counted in bytes, and only ASCII characters are allowed, so bytes equal
  // characters. "HD 720p" passes, while "", ".x", " x" and "a/b" fail.
  if (strName.empty() || strName.size() > static_cast<size_t>(kMaxNameChars) ||
      strName.front() == '.' || strName.front() == ' ') {
    return false;
  }
  return std::all_of(strName.begin(), strName.end(), [](char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
           ch == '-' || ch == '_' || ch == '.' || ch == ' ';
  });
}

// The result of GetCurExeDirUtf8 is used as given, and no separator is inserted here.
QString CProfileFile::Folder() {
  return QString::fromStdString(Corelib::FileUtil::GetCurExeDirUtf8()) + QStringLiteral("profiles");
}

QString CProfileFile::PathOf(const std::string& strName) {
  return Folder() + QLatin1Char('/') + QString::fromStdString(strName) + QStringLiteral(".json");
}

std::vector<std::string> CProfileFile::List() {
  std::vector<std::string> vecNames;
  const QStringList lstFiles =
      QDir(Folder()).entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
  for (const QString& strFile : lstFiles) {
    // chopped(5) strips ".json". A file whose remaining stem fails IsValidName, such as ".x.json",
    // is left out of the list.
    const std::string strName = strFile.chopped(5).toStdString();
    if (IsValidName(strName)) {
      vecNames.push_back(strName);
    }
  }
  // std::sort orders by byte value, so upper-case names come before lower-case ones (for example
  // "Z" sorts before "a").
  std::sort(vecNames.begin(), vecNames.end());
  return vecNames;
}

bool CProfileFile::Load(const std::string& strName, TranscodeProfile& profile, BackupError& error) {
  if (!IsValidName(strName)) {
    return Fail(error, QString(),
                tr("\"%1\" is not a profile name").arg(QString::fromStdString(strName)));
  }
  const QString strPath = PathOf(strName);
  QByteArray baContent;
  QString strReason;
  // The read is capped at kMaxFileBytes, the same limit Decode enforces.
  if (!ReadStoredFile(strPath, static_cast<qint64>(kMaxFileBytes), baContent, strReason)) {
    return Fail(
        error, QString(),
        tr("no profile \"%1\" can be read (%2)").arg(QString::fromStdString(strName), strReason));
  }
  if (!Decode(baContent, profile, error)) {
    // Decode's member path gets the file path in front, as in ".../x.json:params.frameRate". A
    // whole-file error gets only the path.
    error.strField =
        error.strField.isEmpty() ? strPath : strPath + QLatin1Char(':') + error.strField;
    return false;
  }
  // By this point Decode has already filled the caller's profile. A file whose inner name differs
  // from its file name is nevertheless reported as an error.
  if (profile.strName != strName) {
    return Fail(error, strPath + QStringLiteral(":name"), tr("the file is named otherwise"));
  }
  return true;
}

bool CProfileFile::Save(const TranscodeProfile& profile, BackupError& error) {
  // The name is checked before any path or folder is derived from it.
  if (!IsValidName(profile.strName)) {
    return Fail(error, QStringLiteral("name"),
                tr("a name is 1 to %1 characters of letters, digits, '-', '_', '.' and spaces")
                    .arg(kMaxNameChars));
  }
  const QByteArray baFolder = QFile::encodeName(Folder());
  // mkdir creates only the last path component, with owner-only permissions. An existing folder
  // (EEXIST) counts as success.
  if (::mkdir(baFolder.constData(), 0700) != 0 && errno != EEXIST) {
    return Fail(error, Folder(), QString::fromLocal8Bit(std::strerror(errno)));
  }
  return CBackupFile::Save(PathOf(profile.strName), Encode(profile), error);
}

bool CProfileFile::Remove(const std::string& strName, BackupError& error) {
  // An invalid name and a failed removal give the same error, with the path as the field. A file
  // that does not exist also fails here, because QFile::remove returns false.
  if (!IsValidName(strName) || !QFile::remove(PathOf(strName))) {
    return Fail(error, PathOf(strName), tr("cannot be removed"));
  }
  return true;
}

}  // namespace TranscoderDevicePlugin
