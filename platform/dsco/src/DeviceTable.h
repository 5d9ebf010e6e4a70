#pragma once
// The devices found so far, keyed by serial number: decides which report an answer,
// announce, goodbye or missed inquiry round gives, and where requests for a device go.
// A report that moves a known device to another sender or another address is held back
// until the device answers an inquiry with a fresh sequence sent to the new sender; a
// goodbye counts only from the sender the device last answered from. Thread-safe.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Settings.h"
#include "wire/InfoCodec.h"

namespace Dsco {

class CDeviceTable {
 public:
  using CClock = std::chrono::steady_clock;
  static constexpr size_t kMaxDevices = 1024;
  static constexpr int kMaxMissedRounds = 3;

  struct SInfoOutcome {
    int iReport = 0;        // DSCO_RESULT_* to report, 0 for nothing
    bool bDropped = false;  // table full: a further new device
    bool bHeld = false;     // a move held back until the device confirms it
    bool bConfirmed = false;
    // Send an INQUIRY with this sequence to the sender to check a move.
    std::optional<uint32_t> optVerifySequence;
  };

  using CFreshSequence = std::function<uint32_t()>;
  // |dwSequence| is the datagram's; |fnFreshSequence| gives an unpredictable sequence when
  // this report starts the check of a move; |verifyTimeout| is how long the check waits.
  SInfoOutcome OnInfo(const wire::SDeviceInfo& struInfo, bool bAnnounced, uint32_t dwSequence,
                      const CEndpoint& sender, const CFreshSequence& fnFreshSequence,
                      std::chrono::milliseconds verifyTimeout);

  enum class EGoodbye { kUnknown, kLeft, kForeignSender };
  // kLeft (and the device forgotten) when the serial number was known and the goodbye came
  // from the device's sender.
  EGoodbye OnGoodbye(const std::string& strSerial, const CEndpoint& sender,
                     wire::SDeviceInfo& struLeft);
  // Called before each periodic inquiry: the devices that missed too many rounds, forgotten.
  std::vector<wire::SDeviceInfo> OnInquiryRound();
  void Clear();
  // False when no device, or more than one at different senders, has this MAC text: a
  // request never goes to a guess.
  bool FindByMac(const std::string& strMac, CEndpoint& endpoint) const;
  bool FindBySerial(const std::string& strSerial, CEndpoint& endpoint) const;
  size_t Size() const;

 private:
  struct SPendingMove {
    CEndpoint sender;
    std::string strAddress;
    uint32_t dwSequence = 0;
    CClock::time_point deadline;
  };
  struct SEntry {
    wire::SDeviceInfo struInfo;
    CEndpoint endpoint;
    bool bSeenThisRound = true;
    int iMissedRounds = 0;
    std::optional<SPendingMove> optPending;
  };

  SInfoOutcome OnMove(SEntry& entry, const wire::SDeviceInfo& struInfo, bool bAnnounced,
                      uint32_t dwSequence, const CEndpoint& sender,
                      const CFreshSequence& fnFreshSequence,
                      std::chrono::milliseconds verifyTimeout);

  mutable std::mutex m_mutex;
  std::map<std::string, SEntry> m_mapDevices;
};

}  // namespace Dsco
