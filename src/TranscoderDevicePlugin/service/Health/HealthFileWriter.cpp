/*
 * Runs the health writer thread. Post calls hand events and the newest snapshot over under
 * m_mutex, and each call counts one job. Run takes everything waiting in one pass and lets go of
 * the lock for the disk work. It formats and logs each event, queues it behind those still waiting
 * and appends them all in one write. It replaces health.json and metrics.prom together and then
 * marks the jobs it took as done for Flush. Report keeps a list of what is failing, so each
 * failure is logged only once.
 */
#include "HealthFileWriter.h"

#include <Corelib/FileUtil.h>
#include <Corelib/Log.h>
#include <Corelib/Singleton.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <chrono>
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

// The text is chosen by the event's kind. For kUp and the two maintenance kinds, %3 follows the
// text directly, so a reason is given ": " first and an empty reason ends the sentence (for
// example, "transcoder A (serial S) is up again"). These three kinds are logged as INFO and every
// other kind as ERROR.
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
    case EHealthEventKind::kDriftReadFailed:
      strText = QStringLiteral(
          "transcoder %1 (serial %2): its configuration could not be read "
          "for the drift check: %3");
      break;
    case EHealthEventKind::kReplaced:
      strText = QStringLiteral("transcoder %1 (serial %2) is replaced: %3");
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
  const bool bInfo = event.eKind == EHealthEventKind::kUp ||
                     event.eKind == EHealthEventKind::kMaintenanceOn ||
                     event.eKind == EHealthEventKind::kMaintenanceOff;
  if (bInfo) {
    CSingleton<CLog>::Instance()->Info(kPluginLoggerName, strMessage, CORELIB_LOG_LOCATION);
  } else {
    CSingleton<CLog>::Instance()->Error(kPluginLoggerName, strMessage, CORELIB_LOG_LOCATION);
  }
}

void LogError(const QString& strMessage) {
  CSingleton<CLog>::Instance()->Error(kPluginLoggerName, strMessage.toUtf8().toStdString(),
                                      CORELIB_LOG_LOCATION);
}

// "3 down, 1 up" of the kinds counted in |counts|.
QString KindsText(const EventCounts& counts) {
  QStringList listKinds;
  // Kinds follow their enum order, and those with a count of 0 are left out, so all zeros give an
  // empty string.
  for (int iKind = 0; iKind < kHealthEventKindCount; ++iKind) {
    if (counts[static_cast<size_t>(iKind)] > 0) {
      listKinds << QStringLiteral("%1 %2")
                       .arg(counts[static_cast<size_t>(iKind)])
                       .arg(QLatin1String(
                           HealthEventKindName(static_cast<EHealthEventKind>(iKind))));
    }
  }
  return listKinds.join(QStringLiteral(", "));
}

QString FailureText(const Corelib::FileUtil::FileFailure& failure) {
  using Corelib::FileUtil::FileFailure;
  // A link or a file that is not regular has no errno worth showing, so it gets its own text; any
  // other step shows strerror of the errno it recorded.
  if (failure.eStep == FileFailure::kIsLink) {
    return QStringLiteral("it is a symbolic link, which is never written through");
  }
  if (failure.eStep == FileFailure::kNotRegularFile) {
    return QStringLiteral("it is not a regular file");
  }
  return QString::fromLocal8Bit(std::strerror(failure.iErrno));
}

}  // namespace

namespace {

// Only the directory is set; the rest of the options keep their defaults (kMaxUnwritten and the
// disk).
CHealthFileWriter::Options InDir(const QString& strDir) {
  CHealthFileWriter::Options options;
  options.strDir = strDir;
  return options;
}

}  // namespace

CHealthFileWriter::CHealthFileWriter(const QString& strDir) : CHealthFileWriter(InDir(strDir)) {}

// m_thread is the last member declared, so every other member, m_spFiles included, is built before
// Run starts.
CHealthFileWriter::CHealthFileWriter(Options options)
    : m_options(std::move(options)),
      m_spFiles(m_options.spFiles ? m_options.spFiles : std::make_shared<CHealthDiskFileSystem>()),
      m_thread([this] { Run(); }) {}

CHealthFileWriter::~CHealthFileWriter() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // m_bStop is set under the lock so Run's wait sees it; Run writes any work still waiting
    // before it leaves its loop, and join waits for that.
    m_bStop = true;
  }
  m_cvWork.notify_all();
  m_thread.join();
}

void CHealthFileWriter::PostEvents(std::vector<HealthEvent> vecEvents) {
  // An empty batch is not counted as a job, so Flush never waits for it.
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
    // A snapshot that Run has not taken yet is overwritten here, so only the newest is written.
    m_snapshot = std::move(snapshot);
    m_bSnapshot = true;
    ++m_uPosted;
  }
  m_cvWork.notify_all();
}

void CHealthFileWriter::Flush() {
  std::unique_lock<std::mutex> lock(m_mutex);
  // Run sets m_uWritten to the m_uPosted it read when it took its work. For example, if Flush sees
  // 5 and Run took work at 3, this waits through that pass and the next one.
  const uint64_t uTarget = m_uPosted;
  m_cvDone.wait(lock, [&] { return m_uWritten >= uTarget; });
}

int64_t CHealthFileWriter::LastFilesMicros() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_llLastFilesMicros;
}

EventBacklog CHealthFileWriter::Backlog() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_backlog;
}

std::string CHealthFileWriter::PathOf(const char* szName) const {
  return QFile::encodeName(m_options.strDir + QLatin1String(szName)).toStdString();
}

void CHealthFileWriter::Run() {
  std::unique_lock<std::mutex> lock(m_mutex);
  const auto HasWork = [&] { return m_bSnapshot || !m_vecEvents.empty(); };
  for (;;) {
    // Events that wait for the disk are tried again now and then, also when nothing comes.
    if (HasUnwritten()) {
      // The timed wait lets waiting events be tried again every kRetryMs; after a timeout with no
      // new work, the pass below takes nothing and only calls WriteEvents.
      m_cvWork.wait_for(lock, std::chrono::milliseconds(kRetryMs),
                        [&] { return m_bStop || HasWork(); });
    } else {
      m_cvWork.wait(lock, [&] { return m_bStop || HasWork(); });
    }
    // When stopped with work still waiting, one more pass writes it first.
    if (m_bStop && !HasWork()) {
      break;  // stopped with nothing new to write
    }
    std::vector<HealthEvent> vecEvents;
    vecEvents.swap(m_vecEvents);
    Snapshot snapshot;
    const bool bSnapshot = m_bSnapshot;
    if (bSnapshot) {
      snapshot = std::move(m_snapshot);
      m_bSnapshot = false;
    }
    // uTaken is read under the same lock as the work that was taken, so every job it counts is in
    // this pass.
    const uint64_t uTaken = m_uPosted;
    // The lock is released while the disk is used, so Post callers never wait on it;
    // m_deqUnwritten and m_gap are touched only by this thread.
    lock.unlock();
    QueueEvents(vecEvents);
    if (HasUnwritten()) {
      WriteEvents();
    }
    // The backlog is taken after the events are written, so the files written below show the
    // backlog of this pass.
    const EventBacklog backlog{m_deqUnwritten.size(), m_ullLostTotal};
    QElapsedTimer timer;
    timer.start();
    if (bSnapshot) {
      WriteFiles(snapshot, backlog);
    }
    const int64_t llMicros = timer.nsecsElapsed() / 1000;
    lock.lock();
    if (bSnapshot) {
      m_llLastFilesMicros = llMicros;
    }
    m_backlog = backlog;
    // The jobs count as done even when a write failed, since Flush only waits until they were
    // tried.
    m_uWritten = uTaken;
    m_cvDone.notify_all();
  }
  lock.unlock();
  // A last try after the loop. If it fails, the count is what was dropped plus what is still
  // queued; for example, a gap of 2 and 3 queued gives "5 event(s)".
  if (HasUnwritten() && !WriteEvents()) {
    EventCounts counts = m_gap.lostByKind;
    for (const Unwritten& event : m_deqUnwritten) {
      ++counts[static_cast<size_t>(event.eKind)];
    }
    LogError(QStringLiteral("%1 of the data directory %2: %3 event(s) could not be written "
                            "before the end and are lost (%4)")
                 .arg(QLatin1String(kEventsFile), m_options.strDir)
                 .arg(m_deqUnwritten.size() + m_gap.nLost)
                 .arg(KindsText(counts)));
  }
}

void CHealthFileWriter::QueueEvents(const std::vector<HealthEvent>& vecEvents) {
  for (const HealthEvent& event : vecEvents) {
    // Each event reaches the log as soon as it is taken, whether or not events.jsonl can take it.
    LogEvent(event);
    m_deqUnwritten.push_back({event.llTimeMs, event.eKind, EventLine(event)});
    if (m_deqUnwritten.size() <= m_options.nMaxUnwritten) {
      continue;
    }
    // The newest say how things are now: the oldest make way, counted for the gap line.
    const Unwritten& oldest = m_deqUnwritten.front();
    // The drop is logged only when a gap starts; m_gap is reset only by a successful write, while
    // m_ullLostTotal keeps growing.
    if (m_gap.nLost == 0) {
      m_gap.llFirstMs = oldest.llTimeMs;
      LogError(QStringLiteral("%1 of the data directory %2: more than %3 events wait to be "
                              "written; the oldest are dropped, and a gap line will count them")
                   .arg(QLatin1String(kEventsFile), m_options.strDir)
                   .arg(m_options.nMaxUnwritten));
    }
    m_gap.llLastMs = oldest.llTimeMs;
    ++m_gap.nLost;
    ++m_gap.lostByKind[static_cast<size_t>(oldest.eKind)];
    ++m_ullLostTotal;
    m_deqUnwritten.pop_front();
  }
}

bool CHealthFileWriter::WriteEvents() {
  std::string strLines;
  if (m_gap.nLost > 0) {
    // The gap line is built again at each try from the current counts, so a failed try leaves no
    // stale count behind.
    strLines += GapLine(m_gap).toStdString();
  }
  for (const Unwritten& event : m_deqUnwritten) {
    strLines.append(event.baLine.constData(), static_cast<size_t>(event.baLine.size()));
  }
  const std::string strPath = PathOf(kEventsFile);
  // Rotation is judged by the size of the whole batch about to be appended.
  RotateIfDue(strPath, strLines.size());
  // Appended in one write, whole or not at all, never through a link: a reader sees whole
  // lines, and a try that failed leaves nothing to write twice.
  Corelib::FileUtil::FileFailure failure;
  const bool bOk = m_spFiles->Append(strPath, strLines, kFileMode, failure);
  Report(QLatin1String(kEventsFile), bOk, bOk ? QString() : NotWritten(kEventsFile, failure));
  if (bOk) {
    m_deqUnwritten.clear();
    m_gap = EventGap();
  }
  return bOk;
}

void CHealthFileWriter::RotateIfDue(const std::string& strPath, size_t nAdding) {
  const qint64 llSize = m_spFiles->SizeOf(strPath);
  // A missing file (-1) or an empty one is never rotated, even when one batch alone passes the
  // limit. For example, with a limit of 1,000,000 bytes, a file of 950,000 and 60,000 bytes to
  // add, the file is rotated.
  if (llSize <= 0 || llSize + static_cast<qint64>(nAdding) <= m_options.events.llRotateAtBytes) {
    return;
  }
  const auto Numbered = [&](int i) { return strPath + '.' + std::to_string(i); };
  QString strReason;
  Corelib::FileUtil::FileFailure failure;
  // The oldest kept is replaced by the one before it, and so on; a number not there yet is
  // no fault.
  for (int i = m_options.events.nKeep - 1; i >= 1; --i) {
    // With nKeep 3, .2 becomes .3 and then .1 becomes .2 before the file itself becomes .1; only
    // the first error is kept for the report.
    if (!m_spFiles->Rename(Numbered(i), Numbered(i + 1), failure) && failure.iErrno != ENOENT &&
        strReason.isEmpty()) {
      strReason = FailureText(failure);
    }
  }
  // A missing file is not excused here, unlike the numbered ones.
  if (!m_spFiles->Rename(strPath, Numbered(1), failure) && strReason.isEmpty()) {
    strReason = FailureText(failure);
  }
  // Not rotated, the file grows on: better than an event lost.
  Report(QStringLiteral("rotation"), strReason.isEmpty(),
         QStringLiteral("%1 of the data directory %2 not rotated (it grows on): %3")
             .arg(QLatin1String(kEventsFile), m_options.strDir, strReason));
}

void CHealthFileWriter::WriteFiles(const Snapshot& snapshot, const EventBacklog& backlog) {
  const QByteArray baJson = HealthJson(snapshot.vecDevices, snapshot.llNowMs,
                                       QCoreApplication::applicationPid(), backlog.nUnwritten);
  const QByteArray baMetrics =
      MetricsText(snapshot.vecDevices, snapshot.counts, snapshot.llNowMs, backlog);
  Corelib::FileUtil::FileFailure arrFailures[2];
  bool arrOk[2] = {false, false};
  // Each slot of arrOk and arrFailures belongs to one thread, and join comes before either is
  // read.
  const auto Replace = [&](int i, const char* szName, const QByteArray& baContent) {
    arrOk[i] =
        m_spFiles->Replace(PathOf(szName), baContent.toStdString(), kFileMode, arrFailures[i]);
  };
  // Both at once: most of the time is the disk syncing each file and the folder, and the
  // file system syncs the two together.
  std::thread metrics([&] { Replace(1, kMetricsFile, baMetrics); });
  Replace(0, kHealthFile, baJson);
  metrics.join();
  Report(QLatin1String(kHealthFile), arrOk[0],
         arrOk[0] ? QString() : NotWritten(kHealthFile, arrFailures[0]));
  Report(QLatin1String(kMetricsFile), arrOk[1],
         arrOk[1] ? QString() : NotWritten(kMetricsFile, arrFailures[1]));
}

QString CHealthFileWriter::NotWritten(const char* szFile,
                                      const Corelib::FileUtil::FileFailure& failure) const {
  return QStringLiteral("%1 of the data directory %2 not written: %3")
      .arg(QLatin1String(szFile), m_options.strDir, FailureText(failure));
}

void CHealthFileWriter::Report(const QString& strWhat, bool bOk, const QString& strMessage) {
  // m_vecFailing holds what is failing now. A first failure is logged, repeats are silent, and a
  // success removes the entry, so the next failure is logged again.
  const auto it = std::find(m_vecFailing.begin(), m_vecFailing.end(), strWhat);
  if (bOk) {
    if (it != m_vecFailing.end()) {
      m_vecFailing.erase(it);
    }
    return;
  }
  if (it != m_vecFailing.end()) {
    return;
  }
  m_vecFailing.push_back(strWhat);
  LogError(strMessage);
}

}  // namespace TranscoderDevicePlugin
