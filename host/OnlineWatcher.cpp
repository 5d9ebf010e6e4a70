/*
 * Start stores the manager and the timeout, restarts the clock and polls every 250 ms until
 * SignalFinished. Each poll counts the devices that are online against the total. Zero devices
 * count as all online (0 == 0), so a null manager, or a failed device query, finishes on the first
 * poll with true.
 */
#include "OnlineWatcher.h"

#include <vorlan/IAbstractTranscoderDevice.h>
#include <vorlan/IAbstractTranscoderDeviceManager.h>

#include <vector>

namespace VorlanClient {

COnlineWatcher::COnlineWatcher(QObject* pParent) : QObject(pParent) {
  m_timerPoll.setInterval(250);
  connect(&m_timerPoll, &QTimer::timeout, this, &COnlineWatcher::OnPoll);
}

void COnlineWatcher::Start(vorlan::IAbstractTranscoderDeviceManager* pManager, int iTimeoutMs) {
  m_pManager = pManager;
  m_iTimeoutMs = iTimeoutMs;
  m_elapsed.start();
  m_timerPoll.start();
}

void COnlineWatcher::Stop() {
  m_timerPoll.stop();
  m_pManager = nullptr;
}

void COnlineWatcher::OnPoll() {
  int iOnline = 0;
  int iTotal = 0;
  Count(iOnline, iTotal);
  // With 3 of 4 online, polling goes on until the timeout and then reports false, 3, 4.
  const bool bAllOnline = iOnline == iTotal;
  if (bAllOnline || m_elapsed.elapsed() >= m_iTimeoutMs) {
    m_timerPoll.stop();
    emit SignalFinished(bAllOnline, iOnline, iTotal);
  }
}

void COnlineWatcher::Count(int& iOnline, int& iTotal) const {
  iOnline = 0;
  iTotal = 0;
  if (m_pManager == nullptr) {
    return;
  }
  std::vector<vorlan::IAbstractTranscoderDevice*> vecDevices;
  if (!m_pManager->GetDeviceObjects(vecDevices)) {
    return;
  }
  for (vorlan::IAbstractTranscoderDevice* pDevice : vecDevices) {
    ++iTotal;
    if (pDevice->IsOnline()) {
      ++iOnline;
    }
    // Every device object obtained is handed back to the manager after it has been counted.
    m_pManager->ReleaseDeviceObject(pDevice);
  }
}

}  // namespace VorlanClient
