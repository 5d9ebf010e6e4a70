/*
 * Reads a whole stored file through ReadOwnRegularFile and turns any refusal into a translated
 * reason that names the path. The reason is chosen by the failing step and, when there is one, the
 * system error. The text class exists only to give tr() a translation context, "CStoredFile",
 * here.
 */
#include "StoredFileRead.h"

#include <Corelib/FileUtil.h>

#include <QCoreApplication>
#include <QFile>

namespace TranscoderDevicePlugin {
namespace {

using Corelib::FileUtil::FileFailure;

class CStoredFileTexts {
  Q_DECLARE_TR_FUNCTIONS(CStoredFile)

 public:
  static QString Failure(const QString& strPath, const FileFailure& failure, qint64 llMaxBytes) {
    switch (failure.eStep) {
      case FileFailure::kIsLink:
        return tr("%1 is a symbolic link: the plug-in never reads its own files through a link")
            .arg(strPath);
      case FileFailure::kNotRegularFile:
        return tr("%1 is not a regular file").arg(strPath);
      case FileFailure::kTooLarge:
        // The bound shown is the caller's limit, the same value passed to the read.
        return tr("%1 is larger than %2 bytes").arg(strPath).arg(llMaxBytes);
      default:
        break;
    }
    // A step without a system error still gets a reason, never the text of errno 0.
    return failure.iErrno != 0
               ? tr("cannot read %1: %2").arg(strPath, qt_error_string(failure.iErrno))
               : tr("cannot read %1").arg(strPath);
  }
};

}  // namespace

bool ReadStoredFile(const QString& strPath, qint64 llMaxBytes, QByteArray& baContent,
                    QString& strReason) {
  FileFailure failure;
  std::string strContent;
  // The path is converted to the local 8-bit file name encoding before it reaches the
  // standard-string API.
  if (!Corelib::FileUtil::ReadOwnRegularFile(QFile::encodeName(strPath).toStdString(),
                                             static_cast<size_t>(llMaxBytes), strContent,
                                             failure)) {
    // Cleared on failure, so a caller never keeps content from an earlier read alongside a
    // refusal.
    baContent.clear();
    strReason = CStoredFileTexts::Failure(strPath, failure, llMaxBytes);
    return false;
  }
  baContent = QByteArray::fromStdString(strContent);
  return true;
}

}  // namespace TranscoderDevicePlugin
