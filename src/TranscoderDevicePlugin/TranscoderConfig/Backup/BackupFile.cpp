// The backup file on disk: an atomic, owner-only write and a bounded read.

#include "BackupFile.h"

#include <QFile>
#include <QSaveFile>

namespace TranscoderDevicePlugin {

// ---- files --------------------------------------------------------------------------------

bool CBackupFile::Save(const QString& strPath, const QByteArray& baContent, BackupError& error) {
  // QSaveFile writes to a temporary file and replaces strPath only on commit, so a failed save
  // leaves any earlier file as it was.
  QSaveFile file(strPath);
  // Owner-only permissions are set before any content is written; a short write or a failed commit
  // discards the temporary file.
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
  // The size is checked before reading, so an oversized file is never loaded into memory.
  if (file.size() > kMaxFileBytes) {
    error.strReason =
        tr("%1 is larger than a backup can be (%2 bytes)").arg(strPath).arg(kMaxFileBytes);
    return false;
  }
  baContent = file.readAll();
  // readAll reports no failure itself; the device error tells a failed read from an empty file.
  if (file.error() != QFileDevice::NoError) {
    error.strReason = tr("cannot read %1: %2").arg(strPath, file.errorString());
    return false;
  }
  return true;
}

}  // namespace TranscoderDevicePlugin
