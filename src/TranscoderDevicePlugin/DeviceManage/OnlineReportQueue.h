#pragma once
// The discovery reports waiting for the GUI thread, coalesced per serial number: between
// two batches only the latest state of each device is kept, so a flood of reports costs
// memory and GUI time in proportion to the devices, never to the datagrams. At most
// kMaxDevices devices wait (the discovery library's own table size); a further device is
// dropped and counted.
// Thread rules: Push on the library's thread, Take and Clear on the GUI thread; all
// members lock.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "DscoOnlineDevice.h"

namespace TranscoderDevicePlugin {
namespace details {

// The state one device reached since the last batch.
struct SOnlineReport {
  DSCO_ONLINE_DEVICE struRecord;
  int iType = 0;         // the latest report: DSCO_RESULT_NEW, _CHANGED or _LEFT
  bool bSawNew = false;  // a "new" report since the last "left": the device may be added
};

class COnlineReportQueue {
 public:
  static constexpr size_t kMaxDevices = 1024;

  // Keeps the report as its device's latest state. True when the GUI thread must be woken
  // (no batch is waiting yet); false when a wake is already on its way or it was dropped.
  bool Push(const DSCO_ONLINE_DEVICE& struRecord, int iType);
  // The waiting states in the order the devices first reported; the queue is empty after.
  std::vector<SOnlineReport> Take();
  void Clear();
  uint64_t Overflows() const { return m_qwOverflows.load(); }

 private:
  std::mutex m_mutex;
  std::vector<SOnlineReport> m_vecReports;
  std::unordered_map<std::string, size_t> m_mapIndex;  // serial number -> m_vecReports
  bool m_bWakePending = false;
  std::atomic<uint64_t> m_qwOverflows{0};
};

}  // namespace details
}  // namespace TranscoderDevicePlugin
