#include "VersionStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>

#include "ConfigDiff.h"

namespace TranscoderDevicePlugin {
namespace {

class CVersionTexts {
  Q_DECLARE_TR_FUNCTIONS(CBackupFile)

 public:
  static QString NoSerial() { return tr("the device reported no serial number"); }
  static QString NoVersion(int iNumber) {
    return iNumber == 0 ? tr("no version is kept for this device")
                        : tr("version %1 is not kept for this device").arg(iNumber);
  }
  static QString NoFolder(const QString& strDir) {
    return tr("the folder %1 could not be made").arg(strDir);
  }
};

const QRegularExpression& VersionName() {
  static const QRegularExpression kName(
      QStringLiteral("^v(\\d{6})-(\\d{4})(\\d{2})(\\d{2})T(\\d{2})(\\d{2})(\\d{2})Z\\.json$"));
  return kName;
}

}  // namespace

CVersionStore::CVersionStore(QString strDataDir) : m_strDataDir(std::move(strDataDir)) {}

QString CVersionStore::DeviceDir(const std::string& strSerial) const {
  std::string strSafe = strSerial;
  for (char& c : strSafe) {
    const bool bSafe = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                       c == '.' || c == '-' || c == '_';
    c = bSafe ? c : '_';
  }
  if (strSafe.find_first_not_of('.') == std::string::npos) {
    strSafe = std::string(strSafe.size(), '_');  // never "." or ".."
  }
  return m_strDataDir + QStringLiteral("backups/") + QString::fromStdString(strSafe) + '/';
}

std::vector<VersionInfo> CVersionStore::List(const std::string& strSerial) const {
  std::vector<VersionInfo> vecOut;
  if (strSerial.empty()) {
    return vecOut;
  }
  const QString strDir = DeviceDir(strSerial);
  const QStringList lstNames =
      QDir(strDir).entryList({QStringLiteral("v*.json")}, QDir::Files, QDir::Name);
  for (const QString& strName : lstNames) {
    const QRegularExpressionMatch match = VersionName().match(strName);
    if (!match.hasMatch()) {
      continue;
    }
    VersionInfo info;
    info.iNumber = match.captured(1).toInt();
    info.strPath = strDir + strName;
    info.strCreated = QStringLiteral("%1-%2-%3T%4:%5:%6Z")
                          .arg(match.captured(2), match.captured(3), match.captured(4),
                               match.captured(5), match.captured(6), match.captured(7));
    vecOut.push_back(info);
  }
  return vecOut;  // the zero-padded numbers sort as the names do
}

bool CVersionStore::Read(const std::string& strSerial, int iNumber, DeviceBackup& backup,
                         BackupError& error) const {
  const std::vector<VersionInfo> vecVersions = List(strSerial);
  for (auto it = vecVersions.rbegin(); it != vecVersions.rend(); ++it) {
    if (iNumber == 0 || it->iNumber == iNumber) {
      QByteArray baContent;
      return CBackupFile::Load(it->strPath, baContent, error) &&
             CBackupFile::Decode(baContent, std::string(), backup, error);
    }
  }
  error = BackupError{QString(), CVersionTexts::NoVersion(iNumber)};
  return false;
}

bool CVersionStore::LastLocked(const std::string& strSerial, Cached& cached,
                               BackupError& error) const {
  const auto it = m_mapLast.find(strSerial);
  if (it != m_mapLast.end()) {
    cached = it->second;
    return true;
  }
  const std::vector<VersionInfo> vecVersions = List(strSerial);
  if (vecVersions.empty()) {
    cached = Cached();
    return true;
  }
  auto spBackup = std::make_shared<DeviceBackup>();
  if (!Read(strSerial, vecVersions.back().iNumber, *spBackup, error)) {
    return false;
  }
  cached.iNumber = vecVersions.back().iNumber;
  cached.spBackup = std::move(spBackup);
  m_mapLast[strSerial] = cached;
  return true;
}

std::shared_ptr<const DeviceBackup> CVersionStore::Last(const std::string& strSerial, int& iNumber,
                                                        BackupError& error) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  Cached cached;
  if (!LastLocked(strSerial, cached, error)) {
    return nullptr;
  }
  if (!cached.spBackup) {
    error = BackupError{QString(), CVersionTexts::NoVersion(0)};
  }
  iNumber = cached.iNumber;
  return cached.spBackup;
}

VersionRecordResult CVersionStore::Record(const DeviceBackup& backup, int iKeep) {
  VersionRecordResult result;
  if (backup.strSerialNo.empty()) {
    result.error = BackupError{QString(), CVersionTexts::NoSerial()};
    return result;
  }
  std::lock_guard<std::mutex> lock(m_mutex);
  Cached last;
  // A last version that cannot be read is no reason to keep no new one.
  BackupError unread;
  if (LastLocked(backup.strSerialNo, last, unread) && last.spBackup &&
      CompareConfigurations(*last.spBackup, backup).empty()) {
    result.bOk = true;
    result.iNumber = last.iNumber;
    return result;
  }
  const std::vector<VersionInfo> vecVersions = List(backup.strSerialNo);
  const int iNumber = vecVersions.empty() ? 1 : vecVersions.back().iNumber + 1;
  const QDateTime now = QDateTime::currentDateTimeUtc();
  auto spVersion = std::make_shared<DeviceBackup>(backup);
  spVersion->strCreated = now.toString(Qt::ISODate).toStdString();
  for (StreamBackup& stream : spVersion->vecStreams) {
    stream.struSource = WithoutCredentials(stream.struSource);
    stream.bCredentials = false;
  }
  const QString strDir = DeviceDir(backup.strSerialNo);
  if (!QDir().mkpath(strDir)) {
    result.error = BackupError{QString(), CVersionTexts::NoFolder(strDir)};
    return result;
  }
  QByteArray baContent;
  const QString strPath = strDir + QStringLiteral("v%1-%2.json")
                                       .arg(iNumber, 6, 10, QLatin1Char('0'))
                                       .arg(now.toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")));
  if (!CBackupFile::Encode(*spVersion, std::string(), baContent, result.error) ||
      !CBackupFile::Save(strPath, baContent, result.error)) {
    return result;
  }
  m_mapLast[backup.strSerialNo] = Cached{iNumber, spVersion};
  const size_t nKeep = static_cast<size_t>(std::max(iKeep, 1));
  // The new one is not in vecVersions: keep nKeep - 1 of those.
  for (size_t i = 0; i + nKeep <= vecVersions.size(); ++i) {
    QFile::remove(vecVersions[i].strPath);
  }
  result.bOk = true;
  result.bWritten = true;
  result.iNumber = iNumber;
  return result;
}

}  // namespace TranscoderDevicePlugin
