#pragma once
// Versions and drift while the client runs. After every login (start, cycle, reconnect) and
// at the daily time of the settings, each device's stream configuration is read on the
// device task pool (in the device's own order, after its login) and compared with its last
// version; the first read of a device becomes its first version. After a change made
// through the plug-in (RecordVersionOf), and when the operator accepts a drift, what the
// device holds becomes a new version, so that the plug-in's own changes are never drift.
// A scheduled run keeps no version of a drift nobody accepted: it reports it.
// Results come back to the GUI thread as one queued call each.
// Thread rules: made, used and destroyed on the GUI thread; GetVersionService from it.

#include <vorlan/Types.h>

#include <QObject>
#include <QPointer>
#include <QString>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ChangeGuard.h"
#include "DriftCheck.h"
#include "VersionSettings.h"
#include "VersionStore.h"

class QTimer;

namespace TranscoderDevicePlugin {

class CHealthFeed;

class CVersionService : public QObject {
  Q_OBJECT

 public:
  // |strDir|: the data directory, ending with '/'.
  explicit CVersionService(const QString& strDir, QObject* pParent = nullptr);
  ~CVersionService() override;

  const std::shared_ptr<CVersionStore>& Store() const { return m_spStore; }
  const VersionSettings& Settings() const { return m_settings; }

  // A login of every device starts a drift check (the feed observes them all).
  void WatchLogins(CHealthFeed* pFeed);
  // A drift check of the device now; nothing when it is not logged in.
  void CheckDevice(vorlan::ID id);
  // A version of what the device holds now; its drift ends.
  void RecordNow(vorlan::ID id);
  // After a change made through the plug-in: the last version with |vecStreamIDs| as the
  // device holds them now; then a check, so that a drift of other stream IDs stays shown.
  void RecordChange(vorlan::ID id, std::vector<std::string> vecStreamIDs);
  // Every logged-in device, as the daily schedule does.
  void CheckAll();

  // A change the plug-in makes on the device begins (its writes run in a worker of their
  // own): until it ends, a check may read the device half written, so every check that read
  // during the change reports nothing. EndChange takes the version of |vecStreamIDs| (none:
  // nothing was written) and checks the device again; with |bKnown| false what was written is
  // not known (the change was dropped half way): nothing is checked now, and the device's next
  // check keeps a version of the whole device instead. CPluginDeviceChange pairs them. A change is
  // also marked in the data directory (CChangeGuard) until its version is kept, so that a change
  // the program could not keep a version of (it stopped, the disk was full) is kept as a version by
  // the device's next check, also after a restart, never reported as drift.
  void BeginChange(vorlan::ID id);
  void EndChange(vorlan::ID id, std::vector<std::string> vecStreamIDs, bool bKnown = true);
  // Whether a change of the device's is marked and not yet kept as a version.
  bool IsChangePending(vorlan::ID id) const;
  // Whether such a change ended without its version and none runs now (the next check keeps
  // the device as a version).
  bool NeedsVersion(vorlan::ID id) const;

  // The device's last check (null before the first).
  const DriftReport* LastCheck(vorlan::ID id) const;
  bool HasDrift(vorlan::ID id) const;

 signals:
  // A drift that differs from the one reported before (found, or changed).
  void SignalDriftFound(vorlan::ID id);
  // The device holds its last version again (or a version of it was taken).
  void SignalDriftCleared(vorlan::ID id);
  // A version could not be made: the device or the file failed.
  void SignalFailed(vorlan::ID id, const QString& strReason);
  // A check could not read the device (SignalChecked follows the next check that reads it).
  void SignalCheckFailed(vorlan::ID id, const QString& strReason);
  void SignalRecorded(vorlan::ID id, int iNumber, bool bWritten);
  // A check ended (LastCheck holds its outcome), drift or not.
  void SignalChecked(vorlan::ID id);

 private:
  struct Sink;
  enum class EJob { kCheck, kRecord, kRecordChange };
  // Changes the plug-in makes on a device: how many run, and a count of their beginnings and
  // ends, which a check's result must find as it was when the check was posted.
  struct Changes {
    int nRunning = 0;
    quint64 ullGeneration = 0;
  };
  // Runs the job on the device task pool, or queues it while kJobsAtOnce jobs run: each holds
  // its device's whole configuration while it reads, so a fleet logging in at once must not
  // read every device at the same time (the client's memory). Jobs start in the order posted.
  void Post(vorlan::ID id, EJob eJob, std::vector<std::string> vecStreamIDs = {},
            bool bAfterChange = false);
  // A job ended (delivered after its result): the next queued one starts.
  void OnJobDone();
  void StartQueuedJobs();
  // A check of the device, or, while a change of it is marked, a version of what it holds.
  void PostCheck(vorlan::ID id, bool bAfterChange);
  void OnDeviceRecord(quint32 dwDeviceID, qint32 iType, qint32 iModule, qint32 iCode);
  // |ullGeneration|: the device's change count when the check was posted; |bAfterChange|: the
  // check that follows a change's version, which counts whatever began before it.
  void OnChecked(vorlan::ID id, std::shared_ptr<const DriftReport> spReport, quint64 ullGeneration,
                 bool bAfterChange);
  // |bWhole|: the whole device was kept (its drift ends); else a change of some stream IDs.
  // |strSerial|: the device's when the job was posted.
  void OnRecorded(vorlan::ID id, const std::string& strSerial, const VersionRecordResult& result,
                  bool bWhole);
  // Another device answers at the device's address: it is not compared, nor kept as a version.
  void OnReplaced(vorlan::ID id);
  void ScheduleDaily();

  std::shared_ptr<CVersionStore> m_spStore;
  std::unique_ptr<CChangeGuard> m_upGuard;
  VersionSettings m_settings;
  std::shared_ptr<Sink> m_spSink;
  // Shared with nobody once delivered: handed over whole, never copied on the GUI thread.
  std::map<vorlan::ID, std::shared_ptr<const DriftReport>> m_mapLast;
  std::map<vorlan::ID, Changes> m_mapChanges;
  static constexpr int kJobsAtOnce = 2;
  std::deque<std::function<bool()>> m_queJobs;  // each posts its task; false: not posted
  int m_nJobsRunning = 0;
  QTimer* m_pDailyTimer;  // child
};

// The running client's version service, or null (tests set their own).
CVersionService* GetVersionService();
void SetVersionService(CVersionService* pService);

// After a change made through the plug-in (import, save, remove, restore, profile apply):
// a version of the device as it is now. Nothing without a running service. GUI thread.
void RecordVersionOf(vorlan::ID idDevice);
// The same for a change of the stream IDs |vecStreamIDs| only: a drift of the others stays.
void RecordVersionOf(vorlan::ID idDevice, std::vector<std::string> vecStreamIDs);

// A change the plug-in makes on a device, from before its first write to its version: begun
// when made, ended by Finish (the version of the stream IDs written) or, when nothing was
// finished, by the destructor. Does nothing without a running service. GUI thread.
class CPluginDeviceChange {
 public:
  explicit CPluginDeviceChange(vorlan::ID idDevice);
  ~CPluginDeviceChange();
  CPluginDeviceChange(const CPluginDeviceChange&) = delete;
  CPluginDeviceChange& operator=(const CPluginDeviceChange&) = delete;

  void Finish(std::vector<std::string> vecStreamIDs);

 private:
  vorlan::ID m_idDevice;
  QPointer<CVersionService> m_pService;  // the service the change began with
};

}  // namespace TranscoderDevicePlugin
