#pragma once
// The devices found so far, keyed by serial number: decides which report an answer,
// announce, goodbye or missed inquiry round gives. Thread-safe.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "Settings.h"
#include "wire/InfoCodec.h"

namespace Dsco {

class CDeviceTable {
 public:
  static constexpr size_t kMaxDevices = 1024;
  static constexpr int kMaxMissedRounds = 3;

  // The result type to report (DSCO_RESULT_*), 0 for nothing, -1 when the table is full.
  int OnInfo(const wire::SDeviceInfo& struInfo, bool bAnnounced, const CEndpoint& endpoint);
  // True (and the device forgotten) when the serial number was known.
  bool OnGoodbye(const std::string& strSerial, wire::SDeviceInfo& struLeft);
  // Called before each periodic inquiry: the devices that missed too many rounds, forgotten.
  std::vector<wire::SDeviceInfo> OnInquiryRound();
  void Clear();
  bool FindByMac(const std::string& strMac, CEndpoint& endpoint) const;
  bool FindBySerial(const std::string& strSerial, CEndpoint& endpoint) const;

 private:
  struct SEntry {
    wire::SDeviceInfo struInfo;
    CEndpoint endpoint;
    bool bSeenThisRound = true;
    int iMissedRounds = 0;
  };

  mutable std::mutex m_mutex;
  std::map<std::string, SEntry> m_mapDevices;
};

}  // namespace Dsco
