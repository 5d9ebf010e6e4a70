/*
 * Keeps the found devices under one mutex and turns each decoded answer, announce, goodbye or
 * inquiry round into the report the discovery service gives. OnInfo adds unknown serials up to the
 * cap and refreshes known ones. It hands any change of sender or address to OnMove, which holds
 * that change behind one pending check per device until an answer with the fresh sequence arrives
 * from the new sender. OnInquiryRound ages devices not seen since the last round and expires stale
 * checks, and the lookups give the endpoint that requests go to.
 */
#include "DeviceTable.h"

#include <Dsco/Dsco.h>

namespace Dsco {

CDeviceTable::SInfoOutcome CDeviceTable::OnInfo(const wire::SDeviceInfo& struInfo, bool bAnnounced,
                                                uint32_t dwSequence, const CEndpoint& sender,
                                                const CFreshSequence& fnFreshSequence,
                                                std::chrono::milliseconds verifyTimeout) {
  std::lock_guard<std::mutex> lock(m_mutex);
  SInfoOutcome outcome;
  auto it = m_mapDevices.find(struInfo.strSerial);
  if (it == m_mapDevices.end()) {
    // The cap applies only to new serials: with 1024 entries a further new device is dropped,
    // while known ones still update.
    if (m_mapDevices.size() >= kMaxDevices) {
      outcome.bDropped = true;
      return outcome;
    }
    SEntry entry;
    entry.struInfo = struInfo;
    entry.endpoint = sender;
    m_mapDevices.emplace(struInfo.strSerial, std::move(entry));
    outcome.iReport = bAnnounced ? DSCO_RESULT_ANNOUNCED : DSCO_RESULT_NEW;
    return outcome;
  }
  SEntry& entry = it->second;
  // A different sender port alone counts as a move, even when the reported address is unchanged;
  // the entry keeps its old endpoint and info until the move is confirmed.
  if (sender != entry.endpoint || struInfo.strAddress != entry.struInfo.strAddress) {
    return OnMove(entry, struInfo, bAnnounced, dwSequence, sender, fnFreshSequence, verifyTimeout);
  }
  entry.bSeenThisRound = true;
  entry.iMissedRounds = 0;
  // An identical repeat only refreshes the round counters and reports nothing, since iReport stays
  // 0.
  if (entry.struInfo != struInfo) {
    entry.struInfo = struInfo;
    outcome.iReport = DSCO_RESULT_CHANGED;
  }
  return outcome;
}

CDeviceTable::SInfoOutcome CDeviceTable::OnMove(SEntry& entry, const wire::SDeviceInfo& struInfo,
                                                bool bAnnounced, uint32_t dwSequence,
                                                const CEndpoint& sender,
                                                const CFreshSequence& fnFreshSequence,
                                                std::chrono::milliseconds verifyTimeout) {
  SInfoOutcome outcome;
  const auto now = CClock::now();
  // An expired check is dropped first, so a late confirmation fails and this report starts a new
  // check instead.
  if (entry.optPending && entry.optPending->deadline < now) entry.optPending.reset();
  if (entry.optPending) {
    const SPendingMove& pending = *entry.optPending;
    // Announces never confirm, because only an answer carries the sequence the check sent; the
    // match also needs the same sender and address as the held report.
    if (!bAnnounced && dwSequence == pending.dwSequence && sender == pending.sender &&
        struInfo.strAddress == pending.strAddress) {
      // The device answered the check at its new sender: the move is real.
      entry.optPending.reset();
      entry.endpoint = sender;
      entry.bSeenThisRound = true;
      entry.iMissedRounds = 0;
      outcome.bConfirmed = true;
      if (entry.struInfo != struInfo) {
        entry.struInfo = struInfo;
        outcome.iReport = DSCO_RESULT_CHANGED;
      }
      return outcome;
    }
    // One check per device at a time: a flood of moves sends no flood of inquiries.
    outcome.bHeld = true;
    return outcome;
  }
  // Reached only with no live check: the fresh sequence is stored with the new sender and address
  // and returned so the caller sends the inquiry, and with a 2000 ms timeout the check lives until
  // now + 2000 ms.
  const uint32_t dwFresh = fnFreshSequence();
  entry.optPending = SPendingMove{sender, struInfo.strAddress, dwFresh, now + verifyTimeout};
  outcome.bHeld = true;
  outcome.optVerifySequence = dwFresh;
  return outcome;
}

CDeviceTable::EGoodbye CDeviceTable::OnGoodbye(const std::string& strSerial,
                                               const CEndpoint& sender,
                                               wire::SDeviceInfo& struLeft) {
  std::lock_guard<std::mutex> lock(m_mutex);
  auto it = m_mapDevices.find(strSerial);
  if (it == m_mapDevices.end()) return EGoodbye::kUnknown;
  if (it->second.endpoint != sender) return EGoodbye::kForeignSender;
  struLeft = it->second.struInfo;
  m_mapDevices.erase(it);
  return EGoodbye::kLeft;
}

std::vector<wire::SDeviceInfo> CDeviceTable::OnInquiryRound() {
  std::lock_guard<std::mutex> lock(m_mutex);
  std::vector<wire::SDeviceInfo> vecLeft;
  const auto now = CClock::now();
  for (auto it = m_mapDevices.begin(); it != m_mapDevices.end();) {
    SEntry& entry = it->second;
    // The increment runs only for unseen entries, so with kMaxMissedRounds 3 a device silent for
    // three consecutive rounds is removed and returned as left.
    if (!entry.bSeenThisRound && ++entry.iMissedRounds >= kMaxMissedRounds) {
      vecLeft.push_back(entry.struInfo);
      it = m_mapDevices.erase(it);
      continue;
    }
    if (entry.optPending && entry.optPending->deadline < now) entry.optPending.reset();
    // Cleared for the next round, so a device must answer between two calls to count as seen.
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
  bool bFound = false;
  for (const auto& [strSerial, entry] : m_mapDevices) {
    if (entry.struInfo.strMac != strMac) continue;
    // A second MAC match at a different endpoint ends the search with false; matches at the same
    // endpoint are accepted.
    if (bFound && entry.endpoint != endpoint) return false;
    endpoint = entry.endpoint;
    bFound = true;
  }
  return bFound;
}

bool CDeviceTable::FindBySerial(const std::string& strSerial, CEndpoint& endpoint) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  auto it = m_mapDevices.find(strSerial);
  if (it == m_mapDevices.end()) return false;
  endpoint = it->second.endpoint;
  return true;
}

size_t CDeviceTable::Size() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_mapDevices.size();
}

}  // namespace Dsco
