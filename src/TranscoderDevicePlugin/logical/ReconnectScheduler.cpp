#include "ReconnectScheduler.h"

#include <QTimer>
#include <algorithm>

#include "GuiThreadCheck.h"
#include "TranscoderDevice.h"
#include "TranscoderDeviceManager.h"

namespace TranscoderDevicePlugin {
namespace {

// Online, and armed when arming is wanted.
bool IsBack(const CTranscoderDevice& device) {
  return device.IsOnline() && (!device.IsGuardEnabled() || device.IsArmed());
}

}  // namespace

CReconnectScheduler::CReconnectScheduler(QObject* pParent) : QObject(pParent) {}

CReconnectScheduler::~CReconnectScheduler() = default;

void CReconnectScheduler::Watch(vorlan::ID idDevice) {
  VORLAN_DCHECK_GUI_THREAD();
  if (IsWatching(idDevice)) {
    return;
  }
  Schedule(idDevice, m_mapWatched[idDevice]);
}

void CReconnectScheduler::Settle(vorlan::ID idDevice) {
  const auto it = m_mapWatched.find(idDevice);
  if (it == m_mapWatched.end()) {
    return;
  }
  CTranscoderDeviceManager::DeviceRef srDevice;
  if (!GetDeviceManagerInstance()->GetDevice(srDevice, idDevice) || IsBack(*srDevice)) {
    m_mapWatched.erase(it);
    emit SignalNextTry(idDevice, -1);
  }
}

void CReconnectScheduler::Schedule(vorlan::ID idDevice, Backoff& struBackoff) {
  struBackoff.uGeneration = m_uNextGeneration++;
  const uint64_t uGeneration = struBackoff.uGeneration;
  // The timer's context is this object: nothing fires after it is gone.
  QTimer::singleShot(struBackoff.iDelayMs, this,
                     [this, idDevice, uGeneration] { Attempt(idDevice, uGeneration); });
  emit SignalNextTry(idDevice, struBackoff.iDelayMs);
}

void CReconnectScheduler::Attempt(vorlan::ID idDevice, uint64_t uGeneration) {
  VORLAN_DCHECK_GUI_THREAD();
  const auto it = m_mapWatched.find(idDevice);
  if (it == m_mapWatched.end() || it->second.uGeneration != uGeneration) {
    return;  // settled, or watched again since
  }
  CTranscoderDeviceManager::DeviceRef srDevice;
  if (!GetDeviceManagerInstance()->GetDevice(srDevice, idDevice) || IsBack(*srDevice)) {
    m_mapWatched.erase(it);
    emit SignalNextTry(idDevice, -1);
    return;
  }
  if (!srDevice->IsOnline()) {
    // Refused while two earlier logins of the device still wait: the next turn asks again.
    srDevice->Login(false, false);
  } else {
    srDevice->Guard();
  }
  it->second.iDelayMs = std::min(it->second.iDelayMs * 2, kMaxDelayMs);
  Schedule(idDevice, it->second);
}

}  // namespace TranscoderDevicePlugin
