#pragma once
// When an outage of a device is announced, and when its end: a device that is down for the
// grace time is announced down once; a device announced down that then stays up for the hold
// time is announced up once. A device back within the grace time is never announced, and a
// device that goes down again within the hold time stays announced down, so a flapping
// device gives one "down" at most. One decision per device, whatever it holds. In
// maintenance nothing of the device is announced; when maintenance ends, its grace or hold
// time starts from then.
// Pure logic over the times handed in. Thread rules: one thread at a time.

#include <vorlan/Types.h>

#include <QtGlobal>
#include <map>
#include <vector>

namespace TranscoderDevicePlugin {

struct AlertTimes {
  qint64 llGraceMs = 10000;
  qint64 llHoldMs = 30000;
};

class CAlertPolicy {
 public:
  enum class EAlert { kDown, kUp };
  struct Alert {
    vorlan::ID id = 0;
    EAlert eAlert = EAlert::kDown;
  };

  explicit CAlertPolicy(const AlertTimes& times = AlertTimes()) : m_times(times) {}
  void SetTimes(const AlertTimes& times) { m_times = times; }
  const AlertTimes& Times() const { return m_times; }

  // Whether the device is up at |llNowMs|. A device met for the first time counts as
  // announced up: when it is down, its grace time starts now.
  void Track(vorlan::ID id, bool bUp, qint64 llNowMs);
  void Forget(vorlan::ID id);
  void SetMaintenance(vorlan::ID id, bool bOn, qint64 llNowMs);
  // The device's present outage was announced by other means (as replaced): no "down" for
  // it, and an "up" after the hold time once it is up again. Nothing for a device up.
  void MarkAnnouncedDown(vorlan::ID id);

  // The alerts due by |llNowMs|, each given once, by device.
  std::vector<Alert> Poll(qint64 llNowMs);
  // When Poll next has an alert if nothing changes meanwhile; -1 when none is pending.
  qint64 NextDueMs() const;
  bool IsAnnouncedDown(vorlan::ID id) const;

 private:
  struct Device {
    bool bUp = true;
    bool bAnnouncedDown = false;
    bool bMaintenance = false;
    qint64 llSinceMs = 0;  // of the present up or down spell (or the end of maintenance)
  };
  // When |device| has an alert due; -1 for none.
  qint64 DueMs(const Device& device) const;

  AlertTimes m_times;
  std::map<vorlan::ID, Device> m_mapDevices;
};

}  // namespace TranscoderDevicePlugin
