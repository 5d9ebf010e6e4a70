#include "GlobalTimer.h"

#include <QTimer>
#include <cstdlib>
#include <vector>

#include "GuiThreadCheck.h"
#include "TranscoderDevice.h"
#include "TranscoderDeviceManager.h"

namespace TranscoderDevicePlugin {

CGlobalTimer::CGlobalTimer(QObject* pParent) : QObject(pParent), m_pTimer(new QTimer(this)) {
  connect(m_pTimer, &QTimer::timeout, this, &CGlobalTimer::OnDeviceCycleTimer);
}

CGlobalTimer::~CGlobalTimer() { m_pTimer->stop(); }

int CGlobalTimer::CycleIntervalMs() {
  constexpr int kShortestMs = 500;
  const char* pszValue = std::getenv("VORLAN_DEVICE_CYCLE_MS");
  if (pszValue == nullptr) {
    return kCycleIntervalMs;
  }
  char* pEnd = nullptr;
  const long lValue = std::strtol(pszValue, &pEnd, 10);
  if (pEnd == pszValue || *pEnd != '\0' || lValue < kShortestMs || lValue > kCycleIntervalMs) {
    return kCycleIntervalMs;
  }
  return static_cast<int>(lValue);
}

void CGlobalTimer::Start() {
  m_pTimer->start(CycleIntervalMs());
  OnDeviceCycleTimer();
}

void CGlobalTimer::OnDeviceCycleTimer() {
  VORLAN_DCHECK_GUI_THREAD();
  // The snapshot holds its own references: devices removed meanwhile live until it ends.
  std::vector<CTranscoderDeviceManager::DeviceRef> vecDevices;
  GetDeviceManagerInstance()->GetDevices(vecDevices);
  for (const CTranscoderDeviceManager::DeviceRef& srDevice : vecDevices) {
    if (srDevice->IsOnline()) {
      if (srDevice->IsGuardEnabled() && !srDevice->IsArmed()) {
        srDevice->Guard();
      }
    } else {
      // Refused while two earlier cycle logins still wait; the next cycle tries again.
      srDevice->Login(false, false);
    }
  }
  // Run by the timer or right after its start: the next cycle is one interval away.
  emit SignalCycle(m_pTimer->isActive() ? m_pTimer->interval() : -1);
}

}  // namespace TranscoderDevicePlugin
