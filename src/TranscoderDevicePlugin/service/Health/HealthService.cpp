/*
 * Runs the fleet's health on the GUI thread. The constructor builds the model, connects to its
 * signals and starts the feed that fills it; unless files are off, it also starts a writer that a
 * pacer feeds. Each model change or event marks the pacer and re-arms a single-shot timer for the
 * pacer's next due time. When that timer fires and the write is due, WriteNow refreshes the feed,
 * snapshots the model and hands the snapshot to the writer. The maintenance set mirrors
 * health.ini: it is read at construction, reapplied as each kept device appears, and rewritten
 * after each change the model accepts.
 */
#include "HealthService.h"

#include <Corelib/Log.h>
#include <Corelib/Singleton.h>

#include <QSettings>
#include <QTimer>
#include <algorithm>
#include <limits>

#include "HealthFeed.h"
#include "HealthFileWriter.h"
#include "HealthModel.h"
#include "HealthSettings.h"
#include "logical/DatabaseSession/SessionLog.h"

namespace TranscoderDevicePlugin {

namespace {

// What no record announces (stream IDs imported, arming) is read this often.
constexpr int kRefreshMs = 2000;
// The key in health.ini under which the IDs of devices in maintenance are stored as a list of
// decimal numbers.
const char* const kMaintenanceKey = "maintenance/devices";

// Set and read only through SetHealthService and GetHealthService; the destructor clears it when
// it still points at the dying service.
CHealthService* g_pService = nullptr;

}  // namespace

CHealthService* GetHealthService() { return g_pService; }
void SetHealthService(CHealthService* pService) { g_pService = pService; }

QString CHealthService::SettingsPath(const QString& strDir) {
  return strDir + QStringLiteral("health.ini");
}

// The initializers rely on the header's member order: m_pOwnClock comes before m_pClock, and both
// come before m_pModel, so the owned clock exists before it is pointed at and handed to the model.
CHealthService::CHealthService(const Options& options, QObject* pParent)
    : QObject(pParent),
      m_pOwnClock(options.pClock == nullptr ? std::make_unique<CSteadyWallClock>() : nullptr),
      m_pClock(options.pClock != nullptr ? options.pClock : m_pOwnClock.get()),
      m_strDir(options.strDir),
      m_pModel(new CHealthModel(*m_pClock, options.times, this)),
      m_pFeed(nullptr),
      m_pPaceTimer(new QTimer(this)),
      m_pRefreshTimer(new QTimer(this)) {
  // Reads the kept maintenance before the feed starts, so OnDeviceAdded can reapply it to devices
  // the feed announces.
  const QStringList listKept =
      QSettings(SettingsPath(m_strDir), QSettings::IniFormat).value(kMaintenanceKey).toStringList();
  for (const QString& strID : listKept) {
    bool bOk = false;
    // An entry that is not an unsigned number is dropped; the next SaveMaintenance writes the file
    // without it.
    const uint dwID = strID.toUInt(&bOk);
    if (bOk) {
      m_setMaintenance.insert(dwID);
    }
  }
  if (options.bWriteFiles) {
    CHealthFileWriter::Options writerOptions;
    writerOptions.strDir = m_strDir;
    QStringList listProblems;
    // A bad [events] value keeps its default and is only logged, once per problem, so the service
    // still starts.
    writerOptions.events = ReadEventFileSettings(SettingsPath(m_strDir), listProblems);
    for (const QString& strProblem : listProblems) {
      Corelib::CSingleton<Corelib::details::CLog>::Instance()->Error(
          kPluginLoggerName,
          QStringLiteral("%1: %2").arg(SettingsPath(m_strDir), strProblem).toUtf8().toStdString(),
          CORELIB_LOG_LOCATION);
    }
    writerOptions.spFiles = options.spFiles;
    m_pWriter = std::make_unique<CHealthFileWriter>(std::move(writerOptions));
  }
  // These connections are made before the feed is created, because the feed announces the present
  // devices as it starts and those signals must already reach the service.
  connect(m_pModel, &CHealthModel::SignalDeviceAdded, this, &CHealthService::OnDeviceAdded);
  connect(m_pModel, &CHealthModel::SignalDeviceRemoved, this, &CHealthService::OnChanged);
  connect(m_pModel, &CHealthModel::SignalDeviceChanged, this, &CHealthService::OnChanged);
  connect(m_pModel, &CHealthModel::SignalEvent, this, &CHealthService::OnEvent);
  // The model hears of the devices there are now as the feed starts.
  m_pFeed = new CHealthFeed(m_pModel, this);

  // The pace timer is single-shot and re-armed by SchedulePace after each change or write, so it
  // never fires at a stale due time.
  m_pPaceTimer->setSingleShot(true);
  connect(m_pPaceTimer, &QTimer::timeout, this, &CHealthService::OnPace);
  // Refreshes the values no record announces every 2 s, independently of the pace of the writes.
  connect(m_pRefreshTimer, &QTimer::timeout, m_pFeed, &CHealthFeed::Refresh);
  m_pRefreshTimer->start(kRefreshMs);
  // Before any change or write the pacer is due at 0, so the wait clamps to 0 and the first
  // snapshot is written as soon as the event loop runs.
  SchedulePace();
}

CHealthService::~CHealthService() {
  // Clears the global only when it still points at this service, so a newer service that was set
  // meanwhile is left alone.
  if (g_pService == this) {
    g_pService = nullptr;
  }
  // No record reaches the model once the feed is gone; the writer writes what it holds.
  delete m_pFeed;
  m_pFeed = nullptr;
  // The writer goes before the QObject children (model and timers), which Qt deletes after this
  // body.
  m_pWriter.reset();
}

void CHealthService::WatchReconnects(CReconnectScheduler* pScheduler) {
  m_pFeed->WatchReconnects(pScheduler);
}

void CHealthService::WatchCycles(CGlobalTimer* pTimer) { m_pFeed->WatchCycles(pTimer); }

void CHealthService::OnDeviceAdded(vorlan::ID id) {
  // A device that was in maintenance when last saved is put back in maintenance as it appears; the
  // set itself is not rewritten.
  if (m_setMaintenance.count(id) != 0) {
    m_pModel->SetMaintenance(id, true, false);
  }
  OnChanged();
}

bool CHealthService::SetMaintenance(vorlan::ID id, bool bOn) {
  // When the model refuses the change, the set and health.ini stay as they were.
  if (!m_pModel->SetMaintenance(id, bOn)) {
    return false;
  }
  if (bOn) {
    m_setMaintenance.insert(id);
  } else {
    m_setMaintenance.erase(id);
  }
  // Rewrites the whole set each time; std::set keeps the IDs in ascending order in the file.
  SaveMaintenance();
  return true;
}

void CHealthService::SaveMaintenance() const {
  QStringList listIDs;
  for (const vorlan::ID id : m_setMaintenance) {
    listIDs.append(QString::number(id));
  }
  QSettings settings(SettingsPath(m_strDir), QSettings::IniFormat);
  settings.setValue(kMaintenanceKey, listIDs);
}

void CHealthService::NoteBackup(vorlan::ID id) { m_pModel->OnBackup(id); }

void CHealthService::NoteRefusedWrite(vorlan::ID id, const RefusedWrite& refused) {
  m_pModel->OnWriteRefused(id, refused);
}

void CHealthService::NoteWorkMode(vorlan::ID id, int32_t iWorkMode) {
  m_pModel->SetWorkMode(id, iWorkMode);
}

void CHealthService::OnChanged() {
  // Without a writer no files are written, so the pacer is never marked and no pace timer is
  // started.
  if (!m_pWriter) {
    return;
  }
  // Only the first change since the last write sets the due time, so a steady stream of changes
  // still gets written about once a second.
  m_pacer.MarkChanged(m_pClock->NowMs());
  SchedulePace();
}

void CHealthService::OnEvent(const HealthEvent& event) {
  if (m_pWriter) {
    // Events go to the writer at once and do not wait for the pace; the snapshot that follows is
    // paced.
    m_pWriter->PostEvents({event});
  }
  OnChanged();
}

void CHealthService::SchedulePace() {
  if (!m_pWriter) {
    return;
  }
  // For example, with a write at 10000 ms and a change at 10300 ms, the next write is due at 11000
  // ms, so the wait is 700 ms.
  const qint64 llWaitMs = std::max<qint64>(0, m_pacer.NextWriteMs() - m_pClock->NowMs());
  // QTimer takes int milliseconds, so a longer wait is cut to INT_MAX.
  m_pPaceTimer->start(
      static_cast<int>(std::min<qint64>(llWaitMs, std::numeric_limits<int>::max())));
}

void CHealthService::OnPace() {
  // A timer that fires before the pacer is due only re-arms for the pacer's time.
  if (m_pacer.IsDue(m_pClock->NowMs())) {
    WriteNow();
    return;
  }
  SchedulePace();
}

void CHealthService::WriteNow() {
  if (!m_pWriter) {
    return;
  }
  // Refreshes first so the snapshot carries the stream IDs and arming that no record announces.
  m_pFeed->Refresh();
  CHealthFileWriter::Snapshot snapshot;
  snapshot.llNowMs = m_pClock->NowMs();
  snapshot.vecDevices = m_pModel->Snapshot();
  snapshot.counts = m_pModel->Counts();
  m_pWriter->PostSnapshot(std::move(snapshot));
  // Written clears the change mark, so the next due time is 15 s after this write unless a change
  // comes in sooner.
  m_pacer.Written(m_pClock->NowMs());
  SchedulePace();
}

}  // namespace TranscoderDevicePlugin
