#pragma once
// Fleet health while the client runs: the model of every device's health with its alerts,
// fed from the devices' results, and the files for scripts and monitoring in the data
// directory (health.json and metrics.prom at most once a second while something changes and
// at least every 15 seconds, events.jsonl at once, rotated at the size health.ini's [events]
// gives), written off the GUI thread. Maintenance is kept across starts (health.ini in the
// data directory). The window shows the model and
// asks the service for maintenance; the configuration dialog reports refused writes, the
// backup its backups.
// Thread rules: GUI thread; GetHealthService from the GUI thread.

#include <vorlan/Types.h>

#include <QObject>
#include <QString>
#include <memory>
#include <set>

#include "AlertPolicy.h"
#include "HealthClock.h"
#include "HealthFileSystem.h"
#include "HealthRecords.h"
#include "WritePacer.h"

class QTimer;

namespace TranscoderDevicePlugin {

class CGlobalTimer;
class CHealthFeed;
class CHealthFileWriter;
class CHealthModel;
class CReconnectScheduler;

class CHealthService : public QObject {
  Q_OBJECT

 public:
  struct Options {
    QString strDir;           // the data directory, ending with '/'
    bool bWriteFiles = true;  // the files and the log; the model runs either way
    AlertTimes times;
    const IHealthClock* pClock = nullptr;        // null: the wall clock; else it must outlive this
    std::shared_ptr<IHealthFileSystem> spFiles;  // null: the disk
  };

  explicit CHealthService(const Options& options, QObject* pParent = nullptr);
  ~CHealthService() override;

  CHealthModel* Model() const { return m_pModel; }
  CHealthFeed* Feed() const { return m_pFeed; }
  // Null when the service writes no files.
  CHealthFileWriter* Writer() const { return m_pWriter.get(); }

  void WatchReconnects(CReconnectScheduler* pScheduler);
  void WatchCycles(CGlobalTimer* pTimer);

  // The operator's maintenance of a device; kept in health.ini.
  bool SetMaintenance(vorlan::ID id, bool bOn);
  void NoteBackup(vorlan::ID id);
  void NoteRefusedWrite(vorlan::ID id, const RefusedWrite& refused);
  void NoteWorkMode(vorlan::ID id, int32_t iWorkMode);

  // Hands the present health to the writer now (the pace starts again from here).
  void WriteNow();

  // The file that keeps the maintenance: health.ini in |strDir|.
  static QString SettingsPath(const QString& strDir);

 private:
  void OnChanged();
  void OnEvent(const HealthEvent& event);
  void OnDeviceAdded(vorlan::ID id);
  void SchedulePace();
  void OnPace();
  void SaveMaintenance() const;

  std::unique_ptr<CSteadyWallClock> m_pOwnClock;
  const IHealthClock* m_pClock;
  QString m_strDir;
  CHealthModel* m_pModel;  // child
  CHealthFeed* m_pFeed;    // child
  std::unique_ptr<CHealthFileWriter> m_pWriter;
  CWritePacer m_pacer;
  QTimer* m_pPaceTimer;     // child
  QTimer* m_pRefreshTimer;  // child
  std::set<vorlan::ID> m_setMaintenance;
};

// The running client's health service, or null; the plug-in object sets it while its window
// runs (tests set their own).
CHealthService* GetHealthService();
void SetHealthService(CHealthService* pService);

}  // namespace TranscoderDevicePlugin
