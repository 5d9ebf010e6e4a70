/*
 * Stores and reads back the snapshot an apply takes first, as a folder under the backup folder
 * holding one manifest and one JSON entry per device. Create reserves a fresh folder with an
 * atomic mkdir, then WriteHead writes the manifest and WriteDevice writes each device's entry.
 * List shows a snapshot only once its manifest exists. Read checks the ID and the manifest's
 * format and version, loads every device-*.json in name order, and rejects any entry whose backup
 * file name could lead out of the folder. The store keeps no state between calls; every path is
 * rebuilt from the ID.
 */
#include "ProfileSnapshot.h"

#include <Corelib/FileUtil.h>
#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "service/Backup/BackupJsonWriter.h"
#include "service/Backup/PreDeleteBackup.h"

namespace TranscoderDevicePlugin {
namespace {

constexpr const char* kFormat = "vorlan-transcoder-snapshot";
constexpr const char* kDeviceFormat = "vorlan-transcoder-snapshot-device";
constexpr int kVersion = 1;
// Bounds the names Create tries within one second: the bare time, then the suffixes -2 up to -100,
// after which Create fails.
constexpr int kMaxIDTries = 100;

QString ManifestPath(const std::string& strID) {
  return CProfileSnapshotStore::FolderOf(strID) + QStringLiteral("/snapshot.json");
}

// Fills the error and returns false, so each failing path can return in one statement.
bool Fail(BackupError& error, const QString& strField, const QString& strReason) {
  error.strField = strField;
  error.strReason = strReason;
  return false;
}

// A backup file name of the folder: no separator, no parent.
bool IsPlainFileName(const std::string& strFile) {
  // Read applies this to an entry's file field, which the undo joins to the folder path, so names
  // such as "../x" or "a/b" are refused.
  return !strFile.empty() && strFile.find('/') == std::string::npos && strFile != "." &&
         strFile != "..";
}

}  // namespace

bool CProfileSnapshotStore::Create(std::string& strID, QString& strFolder, BackupError& error) {
  const QByteArray baBackups = QFile::encodeName(BackupFolder());
  // EEXIST is accepted so an existing backup folder is reused; mode 0700 applies only when the
  // folder is made here.
  if (::mkdir(baBackups.constData(), 0700) != 0 && errno != EEXIST) {
    return Fail(error, BackupFolder(), QString::fromLocal8Bit(std::strerror(errno)));
  }
  const std::string strTime = QDateTime::currentDateTimeUtc()
                                  .toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"))
                                  .toStdString();
  // mkdir either makes the folder or fails with EEXIST, so two runs in the same second cannot
  // claim one ID: the first gets <time>, the next <time>-2.
  for (int i = 1; i <= kMaxIDTries; ++i) {
    const std::string strCandidate = i == 1 ? strTime : strTime + '-' + std::to_string(i);
    const QByteArray baFolder = QFile::encodeName(FolderOf(strCandidate));
    if (::mkdir(baFolder.constData(), 0700) == 0) {
      strID = strCandidate;
      strFolder = FolderOf(strCandidate);
      return true;
    }
    // Any error other than a taken name, such as no permission or no space, ends the search at
    // once.
    if (errno != EEXIST) {
      return Fail(error, FolderOf(strCandidate), QString::fromLocal8Bit(std::strerror(errno)));
    }
  }
  return Fail(error, BackupFolder(), tr("no free snapshot name"));
}

QString CProfileSnapshotStore::FolderOf(const std::string& strID) {
  return BackupFolder() + QStringLiteral("/snapshot-") + QString::fromStdString(strID);
}

bool CProfileSnapshotStore::WriteHead(const ProfileSnapshot& snapshot, BackupError& error) {
  QJsonObject objFile;
  objFile.insert(QStringLiteral("format"), QLatin1String(kFormat));
  objFile.insert(QStringLiteral("version"), kVersion);
  objFile.insert(QStringLiteral("id"), QString::fromStdString(snapshot.strID));
  objFile.insert(QStringLiteral("profile"), QString::fromStdString(snapshot.strProfile));
  objFile.insert(QStringLiteral("created"), QString::fromStdString(snapshot.strCreated));
  return CBackupFile::Save(ManifestPath(snapshot.strID),
                           QJsonDocument(objFile).toJson(QJsonDocument::Indented), error);
}

bool CProfileSnapshotStore::WriteDevice(const std::string& strID, size_t nDevice,
                                        const SnapshotDevice& device, BackupError& error) {
  // Written as it goes: an entry lists up to every stream ID of a device, and each device
  // writes its own while the others are busy with theirs.
  const auto fnText = [](details::CJsonWriter& writer, const QString& strText) {
    const QByteArray baText = strText.toUtf8();
    writer.Utf8(baText.constData(), static_cast<size_t>(baText.size()));
  };
  QByteArray baEntry;
  // Reserves about 16 bytes per stream ID plus room for the fixed fields, so 100 stream IDs start
  // with 1856 bytes.
  baEntry.reserve(256 + static_cast<int>(device.vecStreamID.size()) * 16);
  details::CJsonWriter writer(baEntry, details::CJsonWriter::ELayout::kCompact);
  writer.BeginObject();
  writer.Name("file");
  fnText(writer, QString::fromStdString(device.strFile));
  writer.Name("format");
  writer.Ascii(kDeviceFormat);
  writer.Name("name");
  // The name is kept in the local 8-bit encoding; Read turns it back with toLocal8Bit so the bytes
  // match the stored device's name when the undo looks it up.
  fnText(writer, QString::fromLocal8Bit(device.strName.c_str()));
  writer.Name("serialNo");
  fnText(writer, QString::fromStdString(device.strSerialNo));
  writer.Name("streams");
  writer.BeginArray();
  for (const std::string& strStreamID : device.vecStreamID) {
    fnText(writer, QString::fromStdString(strStreamID));
  }
  writer.EndArray();
  writer.EndObject();
  writer.Finish();
  // Index 7 gives device-0007.json; the four-digit zero padding keeps QDir's name order equal to
  // numeric order below 10000, and Read takes the device order from that name order.
  return CBackupFile::Save(
      FolderOf(strID) + QStringLiteral("/device-%1.json").arg(nDevice, 4, 10, QLatin1Char('0')),
      baEntry, error);
}

bool CProfileSnapshotStore::Read(const std::string& strID, ProfileSnapshot& snapshot,
                                 BackupError& error) {
  // The ID is checked before any path is built, because FolderOf pastes it into the path.
  if (!IsValidID(strID)) {
    return Fail(error, QString(),
                tr("\"%1\" is not a snapshot ID").arg(QString::fromStdString(strID)));
  }
  std::string strContent;
  Corelib::FileUtil::FileFailure failure;
  if (!Corelib::FileUtil::ReadRegularFile(QFile::encodeName(ManifestPath(strID)).toStdString(),
                                          kMaxManifestBytes, strContent, failure)) {
    return Fail(error, ManifestPath(strID),
                tr("no snapshot \"%1\" can be read").arg(QString::fromStdString(strID)));
  }
  // JSON that does not parse gives an empty object, which then fails the format check below.
  const QJsonObject objFile =
      QJsonDocument::fromJson(QByteArray::fromStdString(strContent)).object();
  if (objFile.value(QStringLiteral("format")).toString() != QLatin1String(kFormat) ||
      objFile.value(QStringLiteral("version")).toInt() != kVersion) {
    return Fail(error, ManifestPath(strID), tr("not a snapshot of a known version"));
  }
  ProfileSnapshot read;
  read.strID = strID;
  read.strProfile = objFile.value(QStringLiteral("profile")).toString().toStdString();
  read.strCreated = objFile.value(QStringLiteral("created")).toString().toStdString();
  // Only files named device-*.json count, so a snapshot cut short holds just the devices written
  // before it stopped.
  const QStringList lstDevices =
      QDir(FolderOf(strID)).entryList({QStringLiteral("device-*.json")}, QDir::Files, QDir::Name);
  for (const QString& strDeviceFile : lstDevices) {
    const QString strPath = FolderOf(strID) + QLatin1Char('/') + strDeviceFile;
    if (!Corelib::FileUtil::ReadRegularFile(QFile::encodeName(strPath).toStdString(),
                                            kMaxManifestBytes, strContent, failure)) {
      return Fail(error, strPath, tr("cannot be read"));
    }
    const QJsonObject objDevice =
        QJsonDocument::fromJson(QByteArray::fromStdString(strContent)).object();
    SnapshotDevice device;
    device.strName = objDevice.value(QStringLiteral("name")).toString().toLocal8Bit().toStdString();
    device.strSerialNo = objDevice.value(QStringLiteral("serialNo")).toString().toStdString();
    device.strFile = objDevice.value(QStringLiteral("file")).toString().toStdString();
    if (objDevice.value(QStringLiteral("format")).toString() != QLatin1String(kDeviceFormat) ||
        !IsPlainFileName(device.strFile)) {
      return Fail(error, strPath, tr("not a device of the snapshot"));
    }
    // A missing or non-array streams field yields an empty stream list.
    for (const QJsonValue& value : objDevice.value(QStringLiteral("streams")).toArray()) {
      device.vecStreamID.push_back(value.toString().toStdString());
    }
    read.vecDevices.push_back(std::move(device));
  }
  // The output is replaced only on full success; after any failure it keeps its former contents.
  snapshot = std::move(read);
  return true;
}

std::vector<std::string> CProfileSnapshotStore::List() {
  std::vector<std::string> vecIDs;
  const QStringList lstFolders =
      QDir(BackupFolder())
          .entryList({QStringLiteral("snapshot-*")}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  for (const QString& strFolder : lstFolders) {
    // Drops the nine characters of "snapshot-" to leave the ID.
    const std::string strID = strFolder.mid(9).toStdString();
    // A folder without a manifest, such as one whose WriteHead never ran or failed, is left out.
    if (IsValidID(strID) && QFileInfo::exists(ManifestPath(strID))) {
      vecIDs.push_back(strID);
    }
  }
  // "...Z" sorts before "...Z-2", and a number of a later second after both.
  std::sort(vecIDs.begin(), vecIDs.end(), [](const std::string& strA, const std::string& strB) {
    const std::string strTimeA = strA.substr(0, strA.find('-'));
    const std::string strTimeB = strB.substr(0, strB.find('-'));
    if (strTimeA != strTimeB) {
      return strTimeA < strTimeB;
    }
    // Within one second the shorter ID comes first, so <time> precedes <time>-2 and <time>-9
    // precedes <time>-10, which plain string order would reverse.
    return strA.size() != strB.size() ? strA.size() < strB.size() : strA < strB;
  });
  return vecIDs;
}

bool CProfileSnapshotStore::IsValidID(const std::string& strID) {
  // With only digits, T, Z and '-' allowed, an ID cannot hold '/' or '.', so FolderOf stays inside
  // the backup folder.
  return !strID.empty() && strID.size() <= 32 &&
         std::all_of(strID.begin(), strID.end(), [](char ch) {
           return (ch >= '0' && ch <= '9') || ch == 'T' || ch == 'Z' || ch == '-';
         });
}

}  // namespace TranscoderDevicePlugin
