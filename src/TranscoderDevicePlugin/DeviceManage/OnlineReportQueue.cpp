/*
 * Keeps, per serial number, only the latest discovery report since the last batch, in the order
 * devices first reported. The discovery library's thread calls Push and learns from its result
 * whether to wake the GUI thread; the GUI thread then calls Take to empty the queue at once.
 */
#include "OnlineReportQueue.h"

#include <cstring>

namespace TranscoderDevicePlugin {
namespace details {

// The serial number may fill its array with no terminator, so strnlen bounds it to the array size.
bool COnlineReportQueue::Push(const DSCO_ONLINE_DEVICE& struRecord, int iType) {
  const std::string strSerial(
      struRecord.szSerialNumber,
      strnlen(struRecord.szSerialNumber, sizeof(struRecord.szSerialNumber)));
  std::lock_guard<std::mutex> lock(m_mutex);
  auto it = m_mapIndex.find(strSerial);
  // Only a device not yet waiting takes a new slot, so the cap counts devices, not reports: with
  // 1024 devices waiting, a further report from a waiting device is still kept.
  if (it == m_mapIndex.end()) {
    if (m_vecReports.size() >= kMaxDevices) {
      ++m_qwOverflows;
      return false;
    }
    // The index is taken from size() before emplace_back, so it points at the slot appended next.
    it = m_mapIndex.emplace(strSerial, m_vecReports.size()).first;
    m_vecReports.emplace_back();
  }
  SOnlineReport& struReport = m_vecReports[it->second];
  struReport.struRecord = struRecord;
  struReport.iType = iType;
  // A "changed" report leaves bSawNew as it was: NEW then CHANGED still reports the device as new.
  if (iType == DSCO_RESULT_NEW) {
    struReport.bSawNew = true;
  } else if (iType == DSCO_RESULT_LEFT) {
    struReport.bSawNew = false;
  }
  // The report is stored either way; only the first Push after a Take returns true.
  if (m_bWakePending) {
    return false;
  }
  m_bWakePending = true;
  return true;
}

std::vector<SOnlineReport> COnlineReportQueue::Take() {
  std::lock_guard<std::mutex> lock(m_mutex);
  std::vector<SOnlineReport> vecOut;
  vecOut.swap(m_vecReports);
  m_mapIndex.clear();
  // Cleared under the same lock, so the next Push after this returns true and wakes the GUI again.
  m_bWakePending = false;
  return vecOut;
}

void COnlineReportQueue::Clear() { Take(); }

}  // namespace details
}  // namespace TranscoderDevicePlugin
