/*
 * Keeps, for each device, its up or down state, the start of its present spell, its maintenance
 * flag and whether a down was announced. DueMs turns that state into the time of the next alert,
 * Poll hands out the alerts that are due, and NextDueMs tells when to poll again.
 */
#include "AlertPolicy.h"

#include <algorithm>

namespace TranscoderDevicePlugin {

void CAlertPolicy::Track(vorlan::ID id, bool bUp, qint64 llNowMs) {
  const auto it = m_mapDevices.find(id);
  if (it == m_mapDevices.end()) {
    Device device;
    device.bUp = bUp;
    device.llSinceMs = llNowMs;
    m_mapDevices.emplace(id, device);
    return;
  }
  // A repeated report of the same state keeps the spell's start, so reporting again does not
  // restart the grace or hold time.
  if (it->second.bUp != bUp) {
    it->second.bUp = bUp;
    it->second.llSinceMs = llNowMs;
  }
}

void CAlertPolicy::Forget(vorlan::ID id) { m_mapDevices.erase(id); }

void CAlertPolicy::SetMaintenance(vorlan::ID id, bool bOn, qint64 llNowMs) {
  const auto it = m_mapDevices.find(id);
  if (it == m_mapDevices.end() || it->second.bMaintenance == bOn) {
    return;
  }
  it->second.bMaintenance = bOn;
  if (!bOn) {
    // What happened during maintenance is counted from its end.
    it->second.llSinceMs = std::max(it->second.llSinceMs, llNowMs);
  }
}

void CAlertPolicy::MarkAnnouncedDown(vorlan::ID id) {
  const auto it = m_mapDevices.find(id);
  if (it != m_mapDevices.end() && !it->second.bUp) {
    it->second.bAnnouncedDown = true;
  }
}

qint64 CAlertPolicy::DueMs(const Device& device) const {
  if (device.bMaintenance) {
    return -1;
  }
  if (!device.bUp && !device.bAnnouncedDown) {
    return device.llSinceMs + m_times.llGraceMs;
  }
  if (device.bUp && device.bAnnouncedDown) {
    return device.llSinceMs + m_times.llHoldMs;
  }
  // The device is either up and never announced down, or down and already announced, so nothing is
  // pending.
  return -1;
}

std::vector<CAlertPolicy::Alert> CAlertPolicy::Poll(qint64 llNowMs) {
  std::vector<Alert> vecDue;
  for (auto& [id, device] : m_mapDevices) {
    const qint64 llDue = DueMs(device);
    if (llDue < 0 || llDue > llNowMs) {
      continue;
    }
    // A down alert marks the outage announced and an up alert clears it, so DueMs returns -1
    // afterwards and no alert repeats. Example: with a grace of 10000 and a device down since
    // 1000, Poll(11000) gives kDown once.
    device.bAnnouncedDown = !device.bUp;
    vecDue.push_back({id, device.bUp ? EAlert::kUp : EAlert::kDown});
  }
  return vecDue;
}

qint64 CAlertPolicy::NextDueMs() const {
  qint64 llNext = -1;
  for (const auto& entry : m_mapDevices) {
    const qint64 llDue = DueMs(entry.second);
    if (llDue >= 0 && (llNext < 0 || llDue < llNext)) {
      llNext = llDue;
    }
  }
  return llNext;
}

bool CAlertPolicy::IsAnnouncedDown(vorlan::ID id) const {
  const auto it = m_mapDevices.find(id);
  return it != m_mapDevices.end() && it->second.bAnnouncedDown;
}

}  // namespace TranscoderDevicePlugin
