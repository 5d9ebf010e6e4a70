// The backup file on disk: a whole-or-nothing, owner-only write and a bounded read.

#include "BackupFile.h"

#include <Corelib/FileUtil.h>

#include <QFile>

namespace TranscoderDevicePlugin {

namespace {

using Corelib::FileUtil::FileFailure;

// Builds the user-facing texts of file failures. It translates in the CBackupFile context, so its
// texts sit with those of CBackupFile.
class CFileTexts {
  Q_DECLARE_TR_FUNCTIONS(CBackupFile)

 public:
  static QString WriteFailure(const QString& strPath, const FileFailure& failure) {
    switch (failure.eStep) {
      case FileFailure::kIsLink:
        return tr("%1 is a symbolic link: a backup is never written through a link, choose "
                  "another file name")
            .arg(strPath);
      case FileFailure::kNotRegularFile:
        return tr("%1 is not a regular file").arg(strPath);
      case FileFailure::kSizeCheck:
        // A size check without a system error means the written file came out short; with an errno
        // set, it falls through to the system's reason.
        if (failure.iErrno == 0) {
          return tr("cannot write %1: the written file does not hold the whole backup")
              .arg(strPath);
        }
        break;
      default:
        break;
    }
    // Every step not handled above is reported with the system's text for the failure's errno.
    return tr("cannot write %1: %2").arg(strPath, qt_error_string(failure.iErrno));
  }

  static QString ReadFailure(const QString& strPath, const FileFailure& failure) {
    switch (failure.eStep) {
      case FileFailure::kNotRegularFile:
        return tr("%1 is not a regular file").arg(strPath);
      case FileFailure::kTooLarge:
        return tr("%1 is larger than a backup can be (%2 bytes)")
            .arg(strPath)
            .arg(CBackupFile::kMaxFileBytes);
      default:
        break;
    }
    return tr("cannot read %1: %2").arg(strPath, qt_error_string(failure.iErrno));
  }
};

}  // namespace

// ---- files --------------------------------------------------------------------------------

bool CBackupFile::Save(const QString& strPath, const QByteArray& baContent, BackupError& error) {
  FileFailure failure;
  // The path goes to the file layer in the local file-name encoding, and mode 0600 gives read and
  // write to the owner only.
  if (!Corelib::FileUtil::ReplaceFileWhole(QFile::encodeName(strPath).toStdString(),
                                           baContent.constData(),
                                           static_cast<size_t>(baContent.size()), 0600, failure)) {
    // strField is cleared only on failure, since a file error names no JSON field.
    error.strField.clear();
    error.strReason = CFileTexts::WriteFailure(strPath, failure);
    return false;
  }
  return true;
}

bool CBackupFile::Load(const QString& strPath, QByteArray& baContent, BackupError& error) {
  FileFailure failure;
  std::string strContent;
  // Cleared up front, so that a failure names the file as a whole.
  error.strField.clear();
  if (!Corelib::FileUtil::ReadRegularFile(QFile::encodeName(strPath).toStdString(),
                                          static_cast<size_t>(kMaxFileBytes), strContent,
                                          failure)) {
    error.strReason = CFileTexts::ReadFailure(strPath, failure);
    return false;
  }
  // The content is handed back only after a whole read; on failure baContent is left as it was.
  baContent = QByteArray::fromStdString(strContent);
  return true;
}

}  // namespace TranscoderDevicePlugin
