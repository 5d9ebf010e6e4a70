// The host's operation log: what the user changed, kept in memory and appended to a file of
// the data directory. Entries carry names only, never login data.

#include <Corelib/FileUtil.h>
#include <PanelModel/PublicClientController.h>

#include <QFile>

namespace PanelModel {

namespace {
constexpr int kLogAddDevice = 38;
constexpr int kLogModifyDevice = 39;
constexpr int kLogDeleteDevice = 40;
constexpr int kLogImportStreamID = 2203;
constexpr int kLogSaveStreamID = 2204;
constexpr int kLogDeleteStreamID = 2205;
}  // namespace

void CPublicClientController::WriteTranscoderDeviceManageLog(int iLogType,
                                                             const std::string& strName) {
  const QString strDevice = QString::fromLocal8Bit(strName.c_str());
  QString strText;
  switch (iLogType) {
    case kLogAddDevice:
      strText = tr("Add transcoder device: %1").arg(strDevice);
      break;
    case kLogModifyDevice:
      strText = tr("Modify transcoder device: %1").arg(strDevice);
      break;
    case kLogDeleteDevice:
      strText = tr("Delete transcoder device: %1").arg(strDevice);
      break;
    default:
      strText = tr("Transcoder device operation %1: %2").arg(iLogType).arg(strDevice);
      break;
  }
  AppendOperationLog(iLogType, strText);
}

void CPublicClientController::WriteTranscoderConfigLog(int iLogType,
                                                       const std::string& strDeviceName,
                                                       int iCategory, const std::string& strElement,
                                                       int iElementType) {
  const QString strDevice = QString::fromLocal8Bit(strDeviceName.c_str());
  const QString strItem = QString::fromLocal8Bit(strElement.c_str());
  QString strText;
  switch (iLogType) {
    case kLogImportStreamID:
      strText = tr("Import stream ID %1 to transcoder %2").arg(strItem, strDevice);
      break;
    case kLogSaveStreamID:
      strText = tr("Save stream ID %1 of transcoder %2").arg(strItem, strDevice);
      break;
    case kLogDeleteStreamID:
      strText = tr("Delete stream ID %1 of transcoder %2").arg(strItem, strDevice);
      break;
    default:
      strText = tr("Configuration operation %1 on %2 of device %3 (category %4, element type %5)")
                    .arg(iLogType)
                    .arg(strItem, strDevice)
                    .arg(iCategory)
                    .arg(iElementType);
      break;
  }
  AppendOperationLog(iLogType, strText);
}

QVector<OperationLogEntry> CPublicClientController::GetOperationLog() const {
  std::lock_guard<std::mutex> guard(m_mutex);
  return m_vecOperationLog;
}

void CPublicClientController::AppendOperationLog(int iLogType, const QString& strText) {
  OperationLogEntry struEntry;
  struEntry.Time = QDateTime::currentDateTime();
  struEntry.Type = iLogType;
  struEntry.Text = strText;

  const QString strPath = QString::fromStdString(Corelib::FileUtil::GetCurExeDirUtf8()) +
                          QStringLiteral("operation.log");
  const QByteArray baLine =
      (struEntry.Time.toString(Qt::ISODate) + QLatin1Char('\t') + QString::number(iLogType) +
       QLatin1Char('\t') + strText + QLatin1Char('\n'))
          .toUtf8();

  std::lock_guard<std::mutex> guard(m_mutex);
  m_vecOperationLog.push_back(struEntry);
  // The file stays open between entries (a batch writes thousands); it follows a change of
  // the data directory and a file removed meanwhile.
  if (!m_pOperationLogFile || m_pOperationLogFile->fileName() != strPath ||
      !QFile::exists(strPath)) {
    m_pOperationLogFile = std::make_unique<QFile>(strPath);
    if (!m_pOperationLogFile->open(QIODevice::WriteOnly | QIODevice::Append)) {
      m_pOperationLogFile.reset();
      return;
    }
  }
  m_pOperationLogFile->write(baLine);
  m_pOperationLogFile->flush();
}

}  // namespace PanelModel
