#include "HealthFileWriter.h"

#include <Corelib/FileUtil.h>
#include <Corelib/Log.h>
#include <Corelib/Singleton.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>

#include "logical/DatabaseSession/SessionLog.h"

namespace TranscoderDevicePlugin {

namespace {

// Readable by others: node_exporter and scripts often run as another user. Nothing in the
// files is secret (no login data).
constexpr unsigned kFileMode = 0644;

using Corelib::CSingleton;
using Corelib::details::CLog;

void LogEvent(const HealthEvent& event) {
  QString strText;
  switch (event.eKind) {
    case EHealthEventKind::kDown:
      strText = QStringLiteral("transcoder %1 (serial %2) is down: %3");
      break;
    case EHealthEventKind::kUp:
      strText = QStringLiteral("transcoder %1 (serial %2) is up again%3");
      break;
    case EHealthEventKind::kMaintenanceOn:
      strText = QStringLiteral("transcoder %1 (serial %2) is in maintenance%3");
      break;
    case EHealthEventKind::kMaintenanceOff:
      strText = QStringLiteral("transcoder %1 (serial %2) is out of maintenance%3");
      break;
    case EHealthEventKind::kWriteRefused:
      strText = QStringLiteral("transcoder %1 (serial %2) refused a write: %3");
      break;
    case EHealthEventKind::kDrift:
      strText = QStringLiteral("transcoder %1 (serial %2) was changed outside the client: %3");
      break;
    case EHealthEventKind::kBackupFailed:
      strText = QStringLiteral("transcoder %1 (serial %2): no configuration version: %3");
      break;
  }
  QString strReason = event.strReason;
  if ((event.eKind == EHealthEventKind::kUp || event.eKind == EHealthEventKind::kMaintenanceOn ||
       event.eKind == EHealthEventKind::kMaintenanceOff) &&
      !strReason.isEmpty()) {
    strReason.prepend(QStringLiteral(": "));
  }
  const std::string strMessage =
      strText.arg(event.strDevice, event.strSerial, strReason).toUtf8().toStdString();
  const bool bError =
      event.eKind == EHealthEventKind::kDown || event.eKind == EHealthEventKind::kWriteRefused ||
      event.eKind == EHealthEventKind::kDrift || event.eKind == EHealthEventKind::kBackupFailed;
  if (bError) {
    CSingleton<CLog>::Instance()->Error(kPluginLoggerName, strMessage, CORELIB_LOG_LOCATION);
  } else {
    CSingleton<CLog>::Instance()->Info(kPluginLoggerName, strMessage, CORELIB_LOG_LOCATION);
  }
}

QString FailureText(const Corelib::FileUtil::FileFailure& failure) {
  using Corelib::FileUtil::FileFailure;
  if (failure.eStep == FileFailure::kIsLink) {
    return QStringLiteral("it is a symbolic link, which is never written through");
  }
  if (failure.eStep == FileFailure::kNotRegularFile) {
    return QStringLiteral("it is not a regular file");
  }
  return QString::fromLocal8Bit(std::strerror(failure.iErrno));
}

}  // namespace

CHealthFileWriter::CHealthFileWriter(const QString& strDir)
    : m_strDir(strDir), m_thread([this] { Run(); }) {}

CHealthFileWriter::~CHealthFileWriter() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bStop = true;
  }
  m_cvWork.notify_all();
  m_thread.join();
}

void CHealthFileWriter::PostEvents(std::vector<HealthEvent> vecEvents) {
  if (vecEvents.empty()) {
    return;
  }
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (HealthEvent& event : vecEvents) {
      m_vecEvents.push_back(std::move(event));
    }
    ++m_uPosted;
  }
  m_cvWork.notify_all();
}

void CHealthFileWriter::PostSnapshot(Snapshot snapshot) {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_snapshot = std::move(snapshot);
    m_bSnapshot = true;
    ++m_uPosted;
  }
  m_cvWork.notify_all();
}

void CHealthFileWriter::Flush() {
  std::unique_lock<std::mutex> lock(m_mutex);
  const uint64_t uTarget = m_uPosted;
  m_cvDone.wait(lock, [&] { return m_uWritten >= uTarget; });
}

int64_t CHealthFileWriter::LastFilesMicros() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_llLastFilesMicros;
}

void CHealthFileWriter::Run() {
  std::unique_lock<std::mutex> lock(m_mutex);
  for (;;) {
    m_cvWork.wait(lock, [&] { return m_bStop || m_bSnapshot || !m_vecEvents.empty(); });
    if (!m_bSnapshot && m_vecEvents.empty()) {
      return;  // stopped with nothing left to write
    }
    std::vector<HealthEvent> vecEvents;
    vecEvents.swap(m_vecEvents);
    Snapshot snapshot;
    const bool bSnapshot = m_bSnapshot;
    if (bSnapshot) {
      snapshot = std::move(m_snapshot);
      m_bSnapshot = false;
    }
    const uint64_t uTaken = m_uPosted;
    lock.unlock();
    if (!vecEvents.empty()) {
      AppendEvents(vecEvents);
    }
    QElapsedTimer timer;
    timer.start();
    if (bSnapshot) {
      WriteFiles(snapshot);
    }
    const int64_t llMicros = timer.nsecsElapsed() / 1000;
    lock.lock();
    if (bSnapshot) {
      m_llLastFilesMicros = llMicros;
    }
    m_uWritten = uTaken;
    m_cvDone.notify_all();
  }
}

void CHealthFileWriter::AppendEvents(const std::vector<HealthEvent>& vecEvents) {
  QByteArray baLines;
  for (const HealthEvent& event : vecEvents) {
    baLines += EventLine(event);
    LogEvent(event);
  }
  const QByteArray baPath = QFile::encodeName(m_strDir + QLatin1String(kEventsFile));
  // Appended in one write, never through a link: a reader sees whole lines.
  Corelib::FileUtil::FileFailure failure;
  const bool bOk = Corelib::FileUtil::AppendWhole(baPath.toStdString(), baLines.toStdString(),
                                                  kFileMode, failure);
  Report(kEventsFile, bOk, bOk ? QString() : FailureText(failure));
}

void CHealthFileWriter::WriteFiles(const Snapshot& snapshot) {
  const QByteArray baJson =
      HealthJson(snapshot.vecDevices, snapshot.llNowMs, QCoreApplication::applicationPid());
  const QByteArray baMetrics = MetricsText(snapshot.vecDevices, snapshot.counts, snapshot.llNowMs);
  Corelib::FileUtil::FileFailure arrFailures[2];
  bool arrOk[2] = {false, false};
  const auto Replace = [&](int i, const char* szName, const QByteArray& baContent) {
    arrOk[i] = Corelib::FileUtil::ReplaceFileWhole(
        QFile::encodeName(m_strDir + QLatin1String(szName)).toStdString(), baContent.toStdString(),
        kFileMode, arrFailures[i]);
  };
  // Both at once: most of the time is the disk syncing each file and the folder, and the
  // file system syncs the two together.
  std::thread metrics([&] { Replace(1, kMetricsFile, baMetrics); });
  Replace(0, kHealthFile, baJson);
  metrics.join();
  Report(kHealthFile, arrOk[0], arrOk[0] ? QString() : FailureText(arrFailures[0]));
  Report(kMetricsFile, arrOk[1], arrOk[1] ? QString() : FailureText(arrFailures[1]));
}

void CHealthFileWriter::Report(const char* szFile, bool bOk, const QString& strReason) {
  const QString strFile = QLatin1String(szFile);
  const auto it = std::find(m_vecFailing.begin(), m_vecFailing.end(), strFile);
  if (bOk) {
    if (it != m_vecFailing.end()) {
      m_vecFailing.erase(it);
    }
    return;
  }
  if (it != m_vecFailing.end()) {
    return;
  }
  m_vecFailing.push_back(strFile);
  const std::string strMessage = QStringLiteral("%1 of the data directory %2 not written: %3")
                                     .arg(strFile, m_strDir, strReason)
                                     .toUtf8()
                                     .toStdString();
  CSingleton<CLog>::Instance()->Error(kPluginLoggerName, strMessage, CORELIB_LOG_LOCATION);
}

}  // namespace TranscoderDevicePlugin
