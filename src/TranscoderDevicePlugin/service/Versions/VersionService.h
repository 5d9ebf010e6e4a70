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
#include <QString>
#include <map>
#include <memory>
#include <string>
#include <vector>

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

  // The device's last check (null before the first).
  const DriftReport* LastCheck(vorlan::ID id) const;
  bool HasDrift(vorlan::ID id) const;

 signals:
  // A drift that differs from the one reported before (found, or changed).
  void SignalDriftFound(vorlan::ID id);
  // The device holds its last version again (or a version of it was taken).
  void SignalDriftCleared(vorlan::ID id);
  // A check or a version could not be made: the device or the file failed.
  void SignalFailed(vorlan::ID id, const QString& strReason);
  void SignalRecorded(vorlan::ID id, int iNumber, bool bWritten);
  // A check ended (LastCheck holds its outcome), drift or not.
  void SignalChecked(vorlan::ID id);

 private:
  struct Sink;
  enum class EJob { kCheck, kRecord, kRecordChange };
  void Post(vorlan::ID id, EJob eJob, std::vector<std::string> vecStreamIDs = {});
  void OnDeviceRecord(quint32 dwDeviceID, qint32 iType, qint32 iModule, qint32 iCode);
  void OnChecked(vorlan::ID id, std::shared_ptr<const DriftReport> spReport);
  // |bWhole|: the whole device was kept (its drift ends); else a change of some stream IDs.
  void OnRecorded(vorlan::ID id, const VersionRecordResult& result, bool bWhole);
  void ScheduleDaily();

  std::shared_ptr<CVersionStore> m_spStore;
  VersionSettings m_settings;
  std::shared_ptr<Sink> m_spSink;
  // Shared with nobody once delivered: handed over whole, never copied on the GUI thread.
  std::map<vorlan::ID, std::shared_ptr<const DriftReport>> m_mapLast;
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

}  // namespace TranscoderDevicePlugin
