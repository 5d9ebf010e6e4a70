/*
 * Keeps one DeviceHealth row per device ID, updated by login results and by identity, arming,
 * stream-ID, backup, drift and maintenance calls, and turns its changes into HealthEvent signals.
 * After a device is added, its state changes go through SetState, which tells CAlertPolicy whether
 * the device is healthy. The policy decides when down and up alerts fall due, and CheckAlerts
 * announces them. CheckAlerts runs after each login result and whenever the single-shot timer
 * fires; ScheduleAlerts arms that timer for the policy's next due time. Lasting conditions
 * (another unit answering, failed drift reads) are announced once, through per-device flags in
 * m_mapAnnounced, and each announcement is counted by kind in m_counts.
 */
#include "HealthModel.h"

#include <QTimer>
#include <algorithm>
#include <limits>

namespace TranscoderDevicePlugin {

namespace {

// Work-mode values as the device reports them. Only transcoding, or an unknown negative mode,
// counts as the mode the client needs.
constexpr int32_t kWorkModeDecoding = 0;
constexpr int32_t kWorkModeEncoding = 1;
constexpr int32_t kWorkModeTranscoding = 2;

// An unread mode of -1 falls under iWorkMode < 0, so an unknown mode never puts a device in
// wrong-mode.
bool Transcodes(int32_t iWorkMode) { return iWorkMode < 0 || iWorkMode == kWorkModeTranscoding; }

// These are the three states a successful login can lead to (see SetLoggedInState).
bool IsLoggedIn(EHealthState eState) {
  return eState == EHealthState::kOnline || eState == EHealthState::kWrongMode ||
         eState == EHealthState::kReplaced;
}

}  // namespace

CHealthModel::CHealthModel(const IHealthClock& clock, const AlertTimes& times, QObject* pParent)
    : QObject(pParent), m_clock(clock), m_policy(times), m_pAlertTimer(new QTimer(this)) {
  // Registering the type lets SignalEvent be delivered over queued connections, which copy the
  // event through the meta-type system.
  qRegisterMetaType<HealthEvent>("TranscoderDevicePlugin::HealthEvent");
  // Single shot: ScheduleAlerts restarts the timer for each next due time, so it never fires at a
  // fixed period.
  m_pAlertTimer->setSingleShot(true);
  connect(m_pAlertTimer, &QTimer::timeout, this, &CHealthModel::CheckAlerts);
}

CHealthModel::~CHealthModel() = default;

QString CHealthModel::WorkModeReason(int32_t iWorkMode) {
  switch (iWorkMode) {
    case kWorkModeDecoding:
      return tr("The device works in decoding mode, not in transcoding mode.");
    case kWorkModeEncoding:
      return tr("The device works in encoding mode, not in transcoding mode.");
    default:
      return tr("The device works in mode %1, not in transcoding mode.").arg(iWorkMode);
  }
}

QString CHealthModel::ConnectionLostReason() { return tr("The connection to the device ended."); }

QString CHealthModel::ReplacedReason(const QString& strAnsweringSerial,
                                     const QString& strStoredSerial) {
  return tr("Another unit answers at this address: serial number %1 instead of %2. Modify "
            "accepts it as this device.")
      .arg(strAnsweringSerial, strStoredSerial);
}

// The pointer stays valid until that device is erased, because std::map does not move its elements
// when others are inserted or erased.
DeviceHealth* CHealthModel::Get(vorlan::ID id) {
  const auto it = m_mapDevices.find(id);
  return it != m_mapDevices.end() ? &it->second : nullptr;
}

const DeviceHealth* CHealthModel::Find(vorlan::ID id) const {
  const auto it = m_mapDevices.find(id);
  return it != m_mapDevices.end() ? &it->second : nullptr;
}

void CHealthModel::AddDevice(vorlan::ID id, const Identity& identity, bool bOnline,
                             int32_t iWorkMode) {
  // A known ID keeps its row; its identity changes only through SetIdentity.
  if (m_mapDevices.count(id) != 0) {
    return;
  }
  DeviceHealth device;
  device.id = id;
  device.strName = identity.strName;
  device.strAddress = identity.strAddress;
  device.iPort = identity.iPort;
  device.strSerial = identity.strSerial;
  // A new row's "since" is the moment it was added.
  device.llSinceMs = m_clock.NowMs();
  device.iWorkMode = iWorkMode;
  if (!bOnline) {
    device.eState = EHealthState::kConnecting;
    device.strReason = tr("No login result yet.");
  } else if (Transcodes(iWorkMode)) {
    device.eState = EHealthState::kOnline;
  } else {
    device.eState = EHealthState::kWrongMode;
    device.strReason = WorkModeReason(iWorkMode);
  }
  // The policy learns of the device and whether it starts healthy before the row is stored;
  // ScheduleAlerts below then arms the timer for whatever the policy has due.
  m_policy.Track(id, IsHealthy(device.eState), device.llSinceMs);
  m_mapDevices.emplace(id, device);
  emit SignalDeviceAdded(id);
  ScheduleAlerts();
}

void CHealthModel::RemoveDevice(vorlan::ID id) {
  if (m_mapDevices.erase(id) == 0) {
    return;
  }
  // Both the announced flags and the policy's record are dropped, so an ID added again later
  // starts with nothing announced.
  m_mapAnnounced.erase(id);
  m_policy.Forget(id);
  emit SignalDeviceRemoved(id);
  ScheduleAlerts();
}

void CHealthModel::SetIdentity(vorlan::ID id, const Identity& identity) {
  DeviceHealth* pDevice = Get(id);
  // An identical identity returns without a signal, so repeated updates do not redraw the row.
  if (pDevice == nullptr ||
      (pDevice->strName == identity.strName && pDevice->strAddress == identity.strAddress &&
       pDevice->iPort == identity.iPort && pDevice->strSerial == identity.strSerial)) {
    return;
  }
  pDevice->strName = identity.strName;
  pDevice->strAddress = identity.strAddress;
  pDevice->iPort = identity.iPort;
  pDevice->strSerial = identity.strSerial;
  emit SignalDeviceChanged(id);
}

void CHealthModel::SetState(DeviceHealth& device, EHealthState eState, const QString& strReason) {
  const qint64 llNowMs = m_clock.NowMs();
  // Only a real change of state restarts "since"; a new reason in the same state keeps it. For
  // example, two failed logins in a row that give the same state keep the time of the first.
  if (device.eState != eState) {
    device.eState = eState;
    device.llSinceMs = llNowMs;
  }
  device.strReason = strReason;
  // The policy is told on every call, not only when the state changes.
  m_policy.Track(device.id, IsHealthy(eState), llNowMs);
}

void CHealthModel::SetLoggedInState(DeviceHealth& device) {
  if (!device.strAnsweringSerial.isEmpty()) {
    // Who answers comes first: the other unit's work mode says nothing of this device.
    SetState(device, EHealthState::kReplaced,
             ReplacedReason(device.strAnsweringSerial, device.strSerial));
  } else if (Transcodes(device.iWorkMode)) {
    SetState(device, EHealthState::kOnline, QString());
  } else {
    SetState(device, EHealthState::kWrongMode, WorkModeReason(device.iWorkMode));
  }
  // Called after the state is set, because it reads the new state.
  NoteReplaced(device);
}

void CHealthModel::NoteReplaced(DeviceHealth& device) {
  // operator[] creates the entry on first use, with both flags false.
  Announced& announced = m_mapAnnounced[device.id];
  if (device.eState != EHealthState::kReplaced) {
    if (IsLoggedIn(device.eState)) {
      announced.bReplaced = false;  // the stored unit answers (or was accepted as the other)
    }
    return;
  }
  if (announced.bReplaced || device.bMaintenance) {
    return;  // after maintenance the policy's "down" falls due, and says it (CheckAlerts)
  }
  announced.bReplaced = true;
  // The outage is announced as what it is, not a second time as "down".
  m_policy.MarkAnnouncedDown(device.id);
  Announce(device, EHealthEventKind::kReplaced, device.strReason);
}

void CHealthModel::OnLoggedIn(vorlan::ID id, int32_t iWorkMode, const QString& strAnsweringSerial) {
  DeviceHealth* pDevice = Get(id);
  if (pDevice == nullptr) {
    return;
  }
  // Only the run of failures is reset; ullFailuresTotal keeps counting for the metrics.
  pDevice->nFailures = 0;
  pDevice->iWorkMode = iWorkMode;
  // Set before SetLoggedInState, which decides "replaced" from this field.
  pDevice->strAnsweringSerial = strAnsweringSerial;
  SetLoggedInState(*pDevice);
  emit SignalDeviceChanged(id);
  // Runs now rather than waiting for the timer, so alerts this login makes due are announced at
  // once and the timer is rescheduled.
  CheckAlerts();
}

void CHealthModel::SetAnsweringSerial(vorlan::ID id, const QString& strAnsweringSerial) {
  DeviceHealth* pDevice = Get(id);
  // Acts only on a logged-in device and a new value; any other device gets its answering serial
  // from its next OnLoggedIn.
  if (pDevice == nullptr || !IsLoggedIn(pDevice->eState) ||
      pDevice->strAnsweringSerial == strAnsweringSerial) {
    return;
  }
  pDevice->strAnsweringSerial = strAnsweringSerial;
  SetLoggedInState(*pDevice);
  emit SignalDeviceChanged(id);
  CheckAlerts();
}

void CHealthModel::OnLoginFailed(vorlan::ID id, int iModule, int iCode, const QString& strReason) {
  DeviceHealth* pDevice = Get(id);
  if (pDevice == nullptr) {
    return;
  }
  // nFailures counts failures since the last successful login, while ullFailuresTotal is never
  // reset and feeds login_failures_total.
  ++pDevice->nFailures;
  ++pDevice->ullFailuresTotal;
  SetState(*pDevice, StateOfLoginFailure(iModule, iCode),
           strReason.isEmpty()
               ? tr("The login failed (error %1 of module %2).").arg(iCode).arg(iModule)
               : strReason);
  pDevice->strAnsweringSerial.clear();  // nobody answers now
  emit SignalDeviceChanged(id);
  CheckAlerts();
}

void CHealthModel::OnLoggedOut(vorlan::ID id, bool bConnectionLost) {
  DeviceHealth* pDevice = Get(id);
  if (pDevice == nullptr) {
    return;
  }
  SetState(*pDevice, EHealthState::kOffline,
           bConnectionLost ? ConnectionLostReason() : tr("The client logged out of the device."));
  // A logged-out device is no longer armed; it is armed again only through SetArmed.
  pDevice->bArmed = false;
  pDevice->strAnsweringSerial.clear();
  emit SignalDeviceChanged(id);
  CheckAlerts();
}

void CHealthModel::SetWorkMode(vorlan::ID id, int32_t iWorkMode) {
  DeviceHealth* pDevice = Get(id);
  if (pDevice == nullptr || !IsLoggedIn(pDevice->eState)) {
    return;
  }
  // Goes through the whole login path with the answering serial kept, so the state, the replaced
  // note and the alerts all follow the new mode.
  OnLoggedIn(id, iWorkMode, pDevice->strAnsweringSerial);
}

void CHealthModel::SetArmed(vorlan::ID id, bool bArmed) {
  DeviceHealth* pDevice = Get(id);
  if (pDevice == nullptr || pDevice->bArmed == bArmed) {
    return;
  }
  pDevice->bArmed = bArmed;
  emit SignalDeviceChanged(id);
}

void CHealthModel::SetStreamIDCount(vorlan::ID id, qint64 nStreamIDs) {
  DeviceHealth* pDevice = Get(id);
  if (pDevice == nullptr || pDevice->nStreamIDs == nStreamIDs) {
    return;
  }
  pDevice->nStreamIDs = nStreamIDs;
  emit SignalDeviceChanged(id);
}

void CHealthModel::SetNextTry(vorlan::ID id, int iDelayMs) {
  DeviceHealth* pDevice = Get(id);
  if (pDevice == nullptr) {
    return;
  }
  // A negative delay stores 0, which means "none" here and in snapshots. For example, now at 5000
  // ms with a delay of 2000 ms gives 7000.
  const qint64 llNextMs = iDelayMs < 0 ? 0 : m_clock.NowMs() + iDelayMs;
  if (pDevice->llNextTryMs == llNextMs) {
    return;
  }
  pDevice->llNextTryMs = llNextMs;
  emit SignalDeviceChanged(id);
}

void CHealthModel::SetNextCycle(int iDelayMs) {
  // Same rule as SetNextTry: a negative delay stores 0.
  m_llNextCycleMs = iDelayMs < 0 ? 0 : m_clock.NowMs() + iDelayMs;
  for (const auto& entry : m_mapDevices) {
    // Only unhealthy devices without their own try show the cycle's time in their snapshot, so
    // only their rows are told to refresh.
    if (entry.second.llNextTryMs == 0 && !IsHealthy(entry.second.eState)) {
      emit SignalDeviceChanged(entry.first);
    }
  }
}

void CHealthModel::OnWriteRefused(vorlan::ID id, const RefusedWrite& refused) {
  DeviceHealth* pDevice = Get(id);
  if (pDevice == nullptr) {
    return;
  }
  pDevice->lastRefused = refused;
  // A refusal without a time is stamped now, so the stored refusal is not written as null
  // (RefusedWriteOrNull treats a time of 0 or less as none).
  if (pDevice->lastRefused.llWhenMs <= 0) {
    pDevice->lastRefused.llWhenMs = m_clock.NowMs();
  }
  emit SignalDeviceChanged(id);
  // Each refusal outside maintenance is announced, with no once-only flag; during maintenance it
  // is only kept in the row.
  if (!pDevice->bMaintenance) {
    Announce(
        *pDevice, EHealthEventKind::kWriteRefused,
        tr("Stream ID %1, %2: %3").arg(refused.strStream, refused.strValue, refused.strReason));
  }
}

void CHealthModel::OnBackup(vorlan::ID id) {
  DeviceHealth* pDevice = Get(id);
  if (pDevice == nullptr) {
    return;
  }
  // Stamped with the model's clock, not with a time from the caller.
  pDevice->llLastBackupMs = m_clock.NowMs();
  emit SignalDeviceChanged(id);
}

void CHealthModel::SetDrift(vorlan::ID id, const QString& strSummary) {
  DeviceHealth* pDevice = Get(id);
  // The same summary again changes and announces nothing, so a drift is announced once until its
  // text differs; an empty summary clears it without an event.
  if (pDevice == nullptr || pDevice->strDrift == strSummary) {
    return;
  }
  pDevice->bDrift = !strSummary.isEmpty();
  pDevice->strDrift = strSummary;
  emit SignalDeviceChanged(id);
  // A drift made in maintenance is the operator's work: shown, not announced.
  if (pDevice->bDrift && !pDevice->bMaintenance) {
    Announce(*pDevice, EHealthEventKind::kDrift, strSummary);
  }
}

void CHealthModel::OnBackupFailed(vorlan::ID id, const QString& strReason) {
  const DeviceHealth* pDevice = Get(id);
  // Nothing is stored in the row: a failed version only gives an event, each time it happens
  // outside maintenance.
  if (pDevice != nullptr && !pDevice->bMaintenance) {
    Announce(*pDevice, EHealthEventKind::kBackupFailed, strReason);
  }
}

void CHealthModel::OnDriftReadFailed(vorlan::ID id, const QString& strReason) {
  DeviceHealth* pDevice = Get(id);
  if (pDevice == nullptr) {
    return;
  }
  // The shown error follows the latest reason, even though the outage is announced only once.
  if (pDevice->strDriftReadError != strReason) {
    pDevice->strDriftReadError = strReason;
    emit SignalDeviceChanged(id);
  }
  // Once an outage of the reads; one that began in maintenance is said at its first failure
  // after it.
  Announced& announced = m_mapAnnounced[id];
  if (announced.bDriftReadFailed || pDevice->bMaintenance) {
    return;
  }
  announced.bDriftReadFailed = true;
  Announce(*pDevice, EHealthEventKind::kDriftReadFailed, strReason);
}

void CHealthModel::OnDriftRead(vorlan::ID id) {
  DeviceHealth* pDevice = Get(id);
  if (pDevice == nullptr) {
    return;
  }
  // Clearing the flag means the next failed read after a successful one is announced again.
  m_mapAnnounced[id].bDriftReadFailed = false;
  if (!pDevice->strDriftReadError.isEmpty()) {
    pDevice->strDriftReadError.clear();
    emit SignalDeviceChanged(id);
  }
}

bool CHealthModel::SetMaintenance(vorlan::ID id, bool bOn, bool bAnnounce) {
  DeviceHealth* pDevice = Get(id);
  // Returns false, with no event, for an unknown device or a request that changes nothing.
  if (pDevice == nullptr || pDevice->bMaintenance == bOn) {
    return false;
  }
  pDevice->bMaintenance = bOn;
  // The policy hears of the change before the event; ScheduleAlerts then picks up any due time it
  // changed.
  m_policy.SetMaintenance(id, bOn, m_clock.NowMs());
  emit SignalDeviceChanged(id);
  if (bAnnounce) {
    Announce(*pDevice, bOn ? EHealthEventKind::kMaintenanceOn : EHealthEventKind::kMaintenanceOff,
             QString());
  }
  ScheduleAlerts();
  return true;
}

void CHealthModel::SetAlertTimes(const AlertTimes& times) {
  // The new times may make alerts due at once, so they are checked now rather than at the old
  // timer time.
  m_policy.SetTimes(times);
  CheckAlerts();
}

void CHealthModel::Announce(const DeviceHealth& device, EHealthEventKind eKind,
                            const QString& strReason) {
  HealthEvent event;
  // An event carries the model's clock and the device's name and serial as they are now; renaming
  // the device later does not alter events already emitted.
  event.llTimeMs = m_clock.NowMs();
  event.id = device.id;
  event.strDevice = device.strName;
  event.strSerial = device.strSerial;
  event.eKind = eKind;
  event.strReason = strReason;
  // m_counts is indexed by the kind's value and reaches the alerts_total metric through Counts().
  ++m_counts[static_cast<size_t>(eKind)];
  emit SignalEvent(event);
}

void CHealthModel::CheckAlerts() {
  // The policy returns the alerts due at this time; an alert for a device that was already removed
  // is skipped.
  for (const CAlertPolicy::Alert& alert : m_policy.Poll(m_clock.NowMs())) {
    const DeviceHealth* pDevice = Find(alert.id);
    if (pDevice == nullptr) {
      continue;
    }
    if (alert.eAlert == CAlertPolicy::EAlert::kDown && pDevice->eState == EHealthState::kReplaced) {
      // Replaced in maintenance, and still so after it: said as what it is.
      m_mapAnnounced[alert.id].bReplaced = true;
      Announce(*pDevice, EHealthEventKind::kReplaced, pDevice->strReason);
    } else if (alert.eAlert == CAlertPolicy::EAlert::kDown) {
      Announce(*pDevice, EHealthEventKind::kDown, pDevice->strReason);
    } else {
      Announce(*pDevice, EHealthEventKind::kUp, QString());
    }
  }
  // Rearms the timer for the policy's next due time, or stops it.
  ScheduleAlerts();
}

void CHealthModel::ScheduleAlerts() {
  const qint64 llDueMs = m_policy.NextDueMs();
  // A negative due time means nothing is pending.
  if (llDueMs < 0) {
    m_pAlertTimer->stop();
    return;
  }
  // A past due time waits 0 ms, and the wait is capped at INT_MAX because QTimer takes an int. For
  // example, due at 12000 ms with now at 10000 ms gives a 2000 ms wait.
  const qint64 llWaitMs = std::max<qint64>(0, llDueMs - m_clock.NowMs());
  m_pAlertTimer->start(
      static_cast<int>(std::min<qint64>(llWaitMs, std::numeric_limits<int>::max())));
}

// IDs come out in ascending order, as std::map keeps its keys.
std::vector<vorlan::ID> CHealthModel::DeviceIDs() const {
  std::vector<vorlan::ID> vecIDs;
  vecIDs.reserve(m_mapDevices.size());
  for (const auto& entry : m_mapDevices) {
    vecIDs.push_back(entry.first);
  }
  return vecIDs;
}

DeviceHealth CHealthModel::SnapshotOf(vorlan::ID id) const {
  const DeviceHealth* pDevice = Find(id);
  if (pDevice == nullptr) {
    // An unknown ID gives a default-constructed row rather than failing.
    return DeviceHealth();
  }
  DeviceHealth device = *pDevice;
  // Changes only the copy: an unhealthy device with no back-off try shows the next cycle's time,
  // while a wrong-mode device keeps 0.
  if (device.llNextTryMs == 0 && !IsHealthy(device.eState) &&
      device.eState != EHealthState::kWrongMode) {
    device.llNextTryMs = m_llNextCycleMs;
  }
  return device;
}

std::vector<DeviceHealth> CHealthModel::Snapshot() const {
  std::vector<DeviceHealth> vecDevices;
  vecDevices.reserve(m_mapDevices.size());
  // Rows come out ordered by ID, the same order DeviceIDs gives.
  for (const auto& entry : m_mapDevices) {
    vecDevices.push_back(SnapshotOf(entry.first));
  }
  return vecDevices;
}

}  // namespace TranscoderDevicePlugin
