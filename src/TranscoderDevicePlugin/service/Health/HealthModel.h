#pragma once
// The health of every managed transcoder: its state with the reason, since when, the failed
// logins and the next try, arming, maintenance, its stream-ID count, the last write it
// refused, its last backup and its drift; and the events its changes give (down and up after
// the grace and hold times of CAlertPolicy, maintenance on and off, refused writes, drift,
// failed versions and drift reads, another unit at its address), one per device, never one
// per stream ID. A device in maintenance gives no event but maintenance-off: what happens
// meanwhile is kept in its row and announced only as far as it is still so afterwards. Fed by
// CHealthFeed with the results that reach the GUI thread; read by the window and, as snapshots, by
// the file writer. Every operation costs the same whatever a device holds. Thread rules: GUI thread
// (the thread that made it).

#include <vorlan/Types.h>

#include <QObject>
#include <QString>
#include <cstdint>
#include <map>
#include <vector>

#include "AlertPolicy.h"
#include "HealthClock.h"
#include "HealthFormats.h"
#include "HealthRecords.h"

class QTimer;

namespace TranscoderDevicePlugin {

class CHealthModel : public QObject {
  Q_OBJECT

 public:
  struct Identity {
    QString strName;
    QString strAddress;
    int iPort = 0;
    QString strSerial;
  };

  // |clock| must outlive the model.
  CHealthModel(const IHealthClock& clock, const AlertTimes& times, QObject* pParent = nullptr);
  ~CHealthModel() override;

  // A device met for the first time: online, or waiting for its first login result. Nothing
  // for a device already known.
  void AddDevice(vorlan::ID id, const Identity& identity, bool bOnline, int32_t iWorkMode);
  void RemoveDevice(vorlan::ID id);
  void SetIdentity(vorlan::ID id, const Identity& identity);

  // Login results. |iWorkMode| as the device answered it (-1 unknown: taken as transcoding);
  // |strAnsweringSerial|: the serial number of another unit that answered at the device's
  // address instead of it (empty: the device itself).
  void OnLoggedIn(vorlan::ID id, int32_t iWorkMode, const QString& strAnsweringSerial = QString());
  void OnLoginFailed(vorlan::ID id, int iModule, int iCode, const QString& strReason);
  // |bConnectionLost|: the device's connection ended (else the client logged it out).
  void OnLoggedOut(vorlan::ID id, bool bConnectionLost);
  // A later read of an online device's work mode.
  void SetWorkMode(vorlan::ID id, int32_t iWorkMode);
  // Who answers at a logged-in device's address, read again (the operator may have accepted
  // the other unit as the device): as in OnLoggedIn. Nothing for a device not logged in.
  void SetAnsweringSerial(vorlan::ID id, const QString& strAnsweringSerial);
  void SetArmed(vorlan::ID id, bool bArmed);
  void SetStreamIDCount(vorlan::ID id, qint64 nStreamIDs);
  // The back-off's next try of the device in |iDelayMs|; -1 for none.
  void SetNextTry(vorlan::ID id, int iDelayMs);
  // The next cycle of logins, which tries every offline device the back-off does not.
  void SetNextCycle(int iDelayMs);
  void OnWriteRefused(vorlan::ID id, const RefusedWrite& refused);
  void OnBackup(vorlan::ID id);
  // The device's drift from its last configuration version: |strSummary| says what differs
  // (empty: none). A drift that is new or other than before is announced, once.
  void SetDrift(vorlan::ID id, const QString& strSummary);
  // A configuration version of the device could not be made (announced each time).
  void OnBackupFailed(vorlan::ID id, const QString& strReason);
  // A drift check could not read the device: announced once, until a check reads it again
  // (OnDriftRead).
  void OnDriftReadFailed(vorlan::ID id, const QString& strReason);
  void OnDriftRead(vorlan::ID id);
  // False for an unknown device or no change. |bAnnounce| false: no event (maintenance kept
  // from before the start).
  bool SetMaintenance(vorlan::ID id, bool bOn, bool bAnnounce = true);
  void SetAlertTimes(const AlertTimes& times);
  const AlertTimes& GetAlertTimes() const { return m_policy.Times(); }

  // Announces the alerts due now; the model's timer calls it when one falls due.
  void CheckAlerts();

  // Null for an unknown device; the next try as stored (see Snapshot).
  const DeviceHealth* Find(vorlan::ID id) const;
  std::vector<vorlan::ID> DeviceIDs() const;
  size_t DeviceCount() const { return m_mapDevices.size(); }
  // Every device, by ID, the next try filled in: the back-off's, else the next cycle's for a
  // device that is not online.
  std::vector<DeviceHealth> Snapshot() const;
  DeviceHealth SnapshotOf(vorlan::ID id) const;
  const EventCounts& Counts() const { return m_counts; }
  qint64 NowMs() const { return m_clock.NowMs(); }

  // The reasons the model gives itself.
  static QString WorkModeReason(int32_t iWorkMode);
  static QString ConnectionLostReason();
  static QString ReplacedReason(const QString& strAnsweringSerial, const QString& strStoredSerial);

 signals:
  void SignalDeviceAdded(vorlan::ID id);
  void SignalDeviceRemoved(vorlan::ID id);
  void SignalDeviceChanged(vorlan::ID id);
  void SignalEvent(const TranscoderDevicePlugin::HealthEvent& event);

 private:
  // What was announced of a device's lasting conditions, so that each is said once.
  struct Announced {
    bool bDriftReadFailed = false;  // until a drift check reads the device
    bool bReplaced = false;         // until the stored unit answers again
  };

  DeviceHealth* Get(vorlan::ID id);
  // Sets the state and the reason; a new state starts its "since" and tells the policy.
  void SetState(DeviceHealth& device, EHealthState eState, const QString& strReason);
  // The state of a logged-in device from who answers and its work mode.
  void SetLoggedInState(DeviceHealth& device);
  // Announces another unit at the address once (not in maintenance); forgets it once the
  // stored unit answers.
  void NoteReplaced(DeviceHealth& device);
  void Announce(const DeviceHealth& device, EHealthEventKind eKind, const QString& strReason);
  void ScheduleAlerts();

  const IHealthClock& m_clock;
  CAlertPolicy m_policy;
  std::map<vorlan::ID, DeviceHealth> m_mapDevices;
  std::map<vorlan::ID, Announced> m_mapAnnounced;
  EventCounts m_counts{};
  qint64 m_llNextCycleMs = 0;
  QTimer* m_pAlertTimer;  // child
};

}  // namespace TranscoderDevicePlugin

Q_DECLARE_METATYPE(TranscoderDevicePlugin::HealthEvent)
