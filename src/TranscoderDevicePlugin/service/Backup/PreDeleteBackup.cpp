/*
 * Writes a backup of a device without credentials into a backups folder before the device is
 * deleted. PreparePreDeleteBackup captures the device's data on the calling thread.
 * RunPreDeleteBackup later makes sure the folder is a real directory, picks a file name that no
 * existing entry holds, and hands the job to RunBackup. File names are built from the device's
 * name, its serial number and the UTC second, with unsafe characters replaced.
 */
#include "PreDeleteBackup.h"

#include <Corelib/FileUtil.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

namespace TranscoderDevicePlugin {
namespace {

constexpr int kMaxNameChars = 40;
constexpr int kMaxSerialChars = 48;
constexpr int kMaxNameTries = 100;  // backups of one device within one second

class CPreDeleteTexts {
  // tr here translates in the CBackupFile context.
  Q_DECLARE_TR_FUNCTIONS(CBackupFile)

 public:
  static QString NoFolder(const QString& strFolder, const QString& strReason) {
    return tr("cannot make the backup folder %1: %2").arg(strFolder, strReason);
  }
  static QString NotAFolder(const QString& strFolder) {
    return tr("%1 is not a folder (or is a symbolic link)").arg(strFolder);
  }
  static QString NoFreeName(const QString& strFolder) {
    return tr("no free file name in %1").arg(strFolder);
  }
};

// Each byte is kept when it is an ASCII letter, a digit or '-', and is otherwise replaced by '_'.
// Copying stops at iMaxChars output characters, and a multi-byte UTF-8 character becomes several
// '_'. Example: "Hall 1/B" gives "Hall_1_B".
QString SafePart(const std::string& strText, int iMaxChars) {
  QString strSafe;
  for (const char ch : strText) {
    if (strSafe.size() >= iMaxChars) {
      break;
    }
    const bool bSafe = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') ||
                       (ch >= '0' && ch <= '9') || ch == '-';
    strSafe.append(bSafe ? QLatin1Char(ch) : QLatin1Char('_'));
  }
  return strSafe;
}

// The folder as a real directory (made with mode 0700 when missing); never a link.
bool MakeFolder(const QString& strFolder, QString& strError) {
  const QByteArray baFolder = strFolder.toLocal8Bit();
  // EEXIST is accepted, so an existing folder is reused and its mode is left as it is.
  if (::mkdir(baFolder.constData(), 0700) != 0 && errno != EEXIST) {
    strError = CPreDeleteTexts::NoFolder(strFolder, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
  }
  struct stat struStat {};
  // lstat is used rather than stat, so a symbolic link to a directory fails the S_ISDIR test.
  if (::lstat(baFolder.constData(), &struStat) != 0 || !S_ISDIR(struStat.st_mode)) {
    strError = CPreDeleteTexts::NotAFolder(strFolder);
    return false;
  }
  return true;
}

bool PathTaken(const QString& strPath) {
  struct stat struStat {};
  // lstat succeeds for any entry, a dangling link included, so such a name counts as taken.
  return ::lstat(strPath.toLocal8Bit().constData(), &struStat) == 0;
}

}  // namespace

BackupJob PreparePreDeleteBackup(const TranscoderDeviceRef& srDevice) {
  BackupJob job;
  job.exchange = PrepareBackup(srDevice);
  return job;
}

void RunPreDeleteBackup(int32_t lUserID, BackupJob& job) {
  // bOk is set to false first, so every early return reports failure.
  job.bOk = false;
  const QString strFolder = BackupFolder();
  if (!MakeFolder(strFolder, job.strError)) {
    return;
  }
  const DeviceBackup& backup = job.exchange.backup;
  const QString strName = PreDeleteBackupName(backup.strDeviceName, backup.strSerialNo,
                                              QDateTime::currentDateTimeUtc());
  job.strFile.clear();
  // ".json" is five characters long, so a base name X.json is tried first, then X-2.json, X-3.json
  // and so on up to X-100.json.
  for (int i = 1; i <= kMaxNameTries && job.strFile.isEmpty(); ++i) {
    // An earlier backup of the same second is never replaced.
    const QString strCandidate =
        strFolder + QLatin1Char('/') +
        (i == 1 ? strName : strName.chopped(5) + QStringLiteral("-%1.json").arg(i));
    if (!PathTaken(strCandidate)) {
      job.strFile = strCandidate;
    }
  }
  if (job.strFile.isEmpty()) {
    job.strError = CPreDeleteTexts::NoFreeName(strFolder);
    return;
  }
  job.strPassphrase.clear();  // credentials are left out
  RunBackup(lUserID, job);
}

QString PreDeleteBackupName(const std::string& strName, const std::string& strSerialNo,
                            const QDateTime& dtUtc) {
  const QString strDevice =
      strName.empty() ? QStringLiteral("device") : SafePart(strName, kMaxNameChars);
  return strDevice + QLatin1Char('_') + SafePart(strSerialNo, kMaxSerialChars) + QLatin1Char('_') +
         dtUtc.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")) + QStringLiteral(".json");
}

QString BackupFolder() {
  return QString::fromStdString(Corelib::FileUtil::GetCurExeDirUtf8()) + QStringLiteral("backups");
}

}  // namespace TranscoderDevicePlugin
