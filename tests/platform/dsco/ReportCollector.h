#pragma once
// Receives reports on the library's thread and hands them to the test's thread.

#include <Dsco/Dsco.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace DscoTest {

class CReportCollector {
 public:
  static void Callback(const DSCO_DEVICE_REPORT* pReport, void* pUser) {
    auto* pThis = static_cast<CReportCollector*>(pUser);
    std::lock_guard<std::mutex> lock(pThis->m_mutex);
    pThis->m_dequeReports.push_back(*pReport);
    pThis->m_condition.notify_all();
  }

  // The next report, or nothing after the bounded wait.
  std::optional<DSCO_DEVICE_REPORT> Next(
      std::chrono::milliseconds timeout = std::chrono::milliseconds(3000)) {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_condition.wait_for(lock, timeout, [this] { return !m_dequeReports.empty(); })) {
      return std::nullopt;
    }
    DSCO_DEVICE_REPORT struReport = m_dequeReports.front();
    m_dequeReports.pop_front();
    return struReport;
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_condition;
  std::deque<DSCO_DEVICE_REPORT> m_dequeReports;
};

}  // namespace DscoTest
