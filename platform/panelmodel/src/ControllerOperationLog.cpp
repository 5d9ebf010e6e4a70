// The host's operation log: what the user changed, kept in memory and appended to a file of
// the data directory. Entries carry names only, never login data.

#include <Corelib/FileUtil.h>
#include <Corelib/Log.h>
#include <Corelib/Singleton.h>
#include <PanelModel/PublicClientController.h>

#include <system_error>

#include "OperationLogFile.h"
#include "PendingOperationLog.h"

namespace PanelModel {

namespace {
// Log types that have their own wording. Any other type still produces an entry, through the
// generic text of the write function it was passed to.
constexpr int kLogAddDevice = 38;
constexpr int kLogModifyDevice = 39;
constexpr int kLogDeleteDevice = 40;
constexpr int kLogImportStreamID = 2203;
constexpr int kLogSaveStreamID = 2204;
constexpr int kLogDeleteStreamID = 2205;
constexpr int kLogRestoreStreamID = 2206;
constexpr int kLogPutBackStreamID = 2207;
// Appended to the executable's directory path anew for each committed batch.
constexpr char kLogFileName[] = "operation.log";
constexpr char kLoggerName[] = "PanelModel";
}  // namespace

void CPublicClientController::WriteTranscoderDeviceManageLog(int iLogType,
                                                             const std::string& strName) {
  // The name arrives in the local 8-bit encoding and is converted before it goes into the text.
  const QString strDevice = QString::fromLocal8Bit(strName.c_str());
  QString strText;
  switch (iLogType) {
    case kLogAddDevice:
      strText = LogText(QT_TR_NOOP("Add transcoder device: %1")).arg(strDevice);
      break;
    case kLogModifyDevice:
      strText = LogText(QT_TR_NOOP("Modify transcoder device: %1")).arg(strDevice);
      break;
    case kLogDeleteDevice:
      strText = LogText(QT_TR_NOOP("Delete transcoder device: %1")).arg(strDevice);
      break;
    default:
      strText =
          LogText(QT_TR_NOOP("Transcoder device operation %1: %2")).arg(iLogType).arg(strDevice);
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
      strText = LogText(QT_TR_NOOP("Import stream ID %1 to transcoder %2")).arg(strItem, strDevice);
      break;
    case kLogSaveStreamID:
      strText = LogText(QT_TR_NOOP("Save stream ID %1 of transcoder %2")).arg(strItem, strDevice);
      break;
    case kLogDeleteStreamID:
      strText = LogText(QT_TR_NOOP("Delete stream ID %1 of transcoder %2")).arg(strItem, strDevice);
      break;
    case kLogRestoreStreamID:
      strText =
          LogText(QT_TR_NOOP("Restore stream ID %1 to transcoder %2")).arg(strItem, strDevice);
      break;
    case kLogPutBackStreamID:
      strText = LogText(QT_TR_NOOP("Put back stream ID %1 on transcoder %2 from its last version"))
                    .arg(strItem, strDevice);
      break;
    default:
      // The generic text takes all five values. arg(iLogType) fills %1, then arg(strItem,
      // strDevice) fills %2 and %3, then the two ints fill %4 and %5. For example, type 9, item
      // "A", device "B", category 3 and element type 4 give "Configuration operation 9 on A of
      // device B (category 3, element type 4)".
      strText = LogText(QT_TR_NOOP("Configuration operation %1 on %2 of device %3 (category %4, "
                                   "element type %5)"))
                    .arg(iLogType)
                    .arg(strItem, strDevice)
                    .arg(iCategory)
                    .arg(iElementType);
      break;
  }
  AppendOperationLog(iLogType, strText);
}

// Returns a copy taken under the lock, so the caller can read it while other threads keep
// appending.
QVector<OperationLogEntry> CPublicClientController::GetOperationLog() const {
  std::lock_guard<std::mutex> guard(m_mutexOperationLog);
  return m_vecOperationLog;
}

// Outside a pending batch, the source is translated each time. Inside one, the batch's vecTexts is
// searched for the source and its stored text is reused; on first use the translation is added
// there. Each source is therefore translated once per batch.
QString CPublicClientController::LogText(const char* pszSource) {
  details::PendingOperationLog* pPending = details::PendingOperationLog::Current();
  if (pPending == nullptr) {
    return tr(pszSource);
  }
  for (const auto& text : pPending->vecTexts) {
    if (text.first == pszSource) {
      return text.second;
    }
  }
  pPending->vecTexts.emplace_back(pszSource, tr(pszSource));
  return pPending->vecTexts.back().second;
}

// Inside a pending batch, the entry waits in that batch until the batch is committed. Otherwise it
// is committed at once as a batch of one.
void CPublicClientController::AppendOperationLog(int iLogType, const QString& strText) {
  if (details::PendingOperationLog* pPending = details::PendingOperationLog::Current()) {
    pPending->Add(iLogType, strText);
    return;
  }
  details::PendingOperationLog single;
  single.Add(iLogType, strText);
  CommitOperationLog(single);
}

// An empty batch writes nothing. The entries join the in-memory log and are appended to the file
// under one lock, so batches stand in the same order in memory and in the file.
void CPublicClientController::CommitOperationLog(details::PendingOperationLog& pending) {
  if (pending.vecEntries.isEmpty()) {
    return;
  }
  // Read per batch: tests and run scripts point the data directory elsewhere.
  const std::string strPath = Corelib::FileUtil::GetCurExeDirUtf8() + kLogFileName;
  bool bWritten = false;
  int iError = 0;
  {
    std::lock_guard<std::mutex> guard(m_mutexOperationLog);
    m_vecOperationLog += pending.vecEntries;
    // The file writer is created for the first batch that has entries and is kept for all later
    // ones.
    if (!m_pOperationLogFile) {
      m_pOperationLogFile = std::make_unique<details::COperationLogFile>();
    }
    bWritten = m_pOperationLogFile->Append(strPath, pending.baLines.constData(),
                                           static_cast<size_t>(pending.baLines.size()), iError);
  }
  // iError, passed to Append by reference, is turned into the system's message text for the error
  // log entry.
  if (!bWritten) {
    // The entries stay in memory; whoever reads the error log learns what the file lacks.
    Corelib::CSingleton<Corelib::details::CLog>::Instance()->Error(
        kLoggerName,
        std::string(kLogFileName) + " not written (" + strPath + ": " +
            std::system_category().message(iError) +
            "): " + std::to_string(pending.vecEntries.size()) + " entries",
        CORELIB_LOG_LOCATION);
  }
}

}  // namespace PanelModel
