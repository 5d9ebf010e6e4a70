#include "DeviceTable.h"

#include <Dsco/Dsco.h>

namespace Dsco {

int CDeviceTable::OnInfo(const wire::SDeviceInfo& struInfo, bool bAnnounced,
                         const CEndpoint& endpoint) {
  std::lock_guard<std::mutex> lock(m_mutex);
  auto it = m_mapDevices.find(struInfo.strSerial);
  if (it == m_mapDevices.end()) {
    if (m_mapDevices.size() >= kMaxDevices) return -1;
    m_mapDevices.emplace(struInfo.strSerial, SEntry{struInfo, endpoint});
    return bAnnounced ? DSCO_RESULT_ANNOUNCED : DSCO_RESULT_NEW;
  }
  SEntry& entry = it->second;
  entry.endpoint = endpoint;
  entry.bSeenThisRound = true;
  entry.iMissedRounds = 0;
  if (entry.struInfo == struInfo) return 0;
  entry.struInfo = struInfo;
  return DSCO_RESULT_CHANGED;
}

bool CDeviceTable::OnGoodbye(const std::string& strSerial, wire::SDeviceInfo& struLeft) {
  std::lock_guard<std::mutex> lock(m_mutex);
  auto it = m_mapDevices.find(strSerial);
  if (it == m_mapDevices.end()) return false;
  struLeft = it->second.struInfo;
  m_mapDevices.erase(it);
  return true;
}

std::vector<wire::SDeviceInfo> CDeviceTable::OnInquiryRound() {
  std::lock_guard<std::mutex> lock(m_mutex);
  std::vector<wire::SDeviceInfo> vecLeft;
  for (auto it = m_mapDevices.begin(); it != m_mapDevices.end();) {
    SEntry& entry = it->second;
    if (!entry.bSeenThisRound && ++entry.iMissedRounds >= kMaxMissedRounds) {
      vecLeft.push_back(entry.struInfo);
      it = m_mapDevices.erase(it);
      continue;
    }
    entry.bSeenThisRound = false;
    ++it;
  }
  return vecLeft;
}

void CDeviceTable::Clear() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_mapDevices.clear();
}

bool CDeviceTable::FindByMac(const std::string& strMac, CEndpoint& endpoint) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  for (const auto& [strSerial, entry] : m_mapDevices) {
    if (entry.struInfo.strMac == strMac) {
      endpoint = entry.endpoint;
      return true;
    }
  }
  return false;
}

bool CDeviceTable::FindBySerial(const std::string& strSerial, CEndpoint& endpoint) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  auto it = m_mapDevices.find(strSerial);
  if (it == m_mapDevices.end()) return false;
  endpoint = it->second.endpoint;
  return true;
}

}  // namespace Dsco
