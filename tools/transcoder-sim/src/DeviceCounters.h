#pragma once
// What a device has seen, for tests to read through the control connection.

#include <cstdint>
#include <map>
#include <vector>

namespace transim {

struct SBatchCounter {
  uint64_t ullCalls = 0;
  std::vector<uint32_t> vecSizes;  // entry count of each call, the most recent ones
};

struct SDeviceCounters {
  uint64_t ullConnections = 0;
  uint64_t ullLoginsOk = 0;
  uint64_t ullLoginsRefused = 0;
  uint64_t ullLogouts = 0;
  uint64_t ullAlarmChannelsOpen = 0;
  uint64_t ullAlarmChannelsOpened = 0;
  uint64_t ullAlarmEventsSent = 0;
  uint64_t ullProtocolErrors = 0;
  uint64_t ullUnanswered = 0;  // requests (and delayed answers) dropped while silent
  std::map<uint32_t, SBatchCounter> mapBatches;  // by configuration command number
  std::map<uint32_t, uint64_t> mapGetConfig;     // by configuration command number
  std::map<uint32_t, uint64_t> mapSetConfig;     // by configuration command number

  void CountBatch(uint32_t dwConfigCommand, uint32_t dwEntries);
};

struct SIPServerCounters {
  uint64_t ullQueries = 0;
  uint64_t ullBySerial = 0;
  uint64_t ullByName = 0;
  uint64_t ullFound = 0;
  uint64_t ullNotFound = 0;
  uint64_t ullBadRequests = 0;
};

}  // namespace transim
