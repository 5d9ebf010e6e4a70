#include "StateSaver.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "StateFile.h"

namespace transim {

CStateSaver::CStateSaver(boost::asio::io_context& io, std::string strPath,
                         std::vector<CDeviceModel*> vecDevices, Duration quietTime,
                         Duration longestDelay)
    : m_timer(io),
      m_strPath(std::move(strPath)),
      m_vecDevices(std::move(vecDevices)),
      m_quietTime(quietTime),
      m_longestDelay(longestDelay) {}

void CStateSaver::OnChanged() {
  m_tLastChange = std::chrono::steady_clock::now();
  if (!m_bUnsaved) {
    m_bUnsaved = true;
    m_tFirstUnsaved = m_tLastChange;
  }
  // A waiting timer is not moved at every change: when it fires it looks at the last change.
  if (!m_bWaiting) {
    Wait(DueTime());
  }
}

CStateSaver::TimePoint CStateSaver::DueTime() const {
  return std::min(m_tLastChange + m_quietTime, m_tFirstUnsaved + m_longestDelay);
}

void CStateSaver::Wait(TimePoint tDue) {
  m_bWaiting = true;
  const uint64_t ullWait = ++m_ullWait;
  m_timer.expires_at(tDue);
  m_timer.async_wait([this, ullWait](const boost::system::error_code& error) {
    if (ullWait != m_ullWait) {
      return;  // a wait cancelled or replaced since
    }
    m_bWaiting = false;
    if (!error) {
      OnTimer();
    }
  });
}

void CStateSaver::OnTimer() {
  if (!m_bUnsaved) {
    return;
  }
  const TimePoint tDue = DueTime();
  if (std::chrono::steady_clock::now() < tDue) {
    Wait(tDue);  // changed again meanwhile
    return;
  }
  SaveNow();
}

void CStateSaver::SaveNow() {
  ++m_ullWait;
  m_bWaiting = false;
  boost::system::error_code ignored;
  m_timer.cancel(ignored);
  std::string strError;
  if (!SaveStateFile(m_strPath, m_vecDevices, strError)) {
    std::cerr << "transcoder-sim: " << strError << std::endl;
    return;  // still unsaved: the next change or the end tries again
  }
  m_bUnsaved = false;
  ++m_ullSaves;
}

}  // namespace transim
