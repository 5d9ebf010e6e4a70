/*
 * Holds the process-wide discovery settings, with the target list under a mutex and the two
 * durations in atomics. CurrentTargets builds the list again on each call. It uses the
 * SetTargetOverride list if one is set, else the VORLAN_DSCO_TARGET variable, else loopback at
 * DSCO_DEFAULT_PORT. The ports from AddTargetPort are then appended as loopback endpoints. The
 * duration setters and getters take no lock.
 */
#include "Settings.h"

#include <Dsco/Dsco.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <optional>

#include "Log.h"

namespace Dsco {
namespace {

constexpr size_t kMaxTargets = 16;
constexpr uint32_t kDefaultTimeoutMs = 2000;
constexpr uint32_t kDefaultIntervalMs = 60000;

std::mutex g_mutexTargets;
std::optional<std::vector<CEndpoint>> g_optOverride;
std::vector<uint16_t> g_vecAddedPorts;
std::atomic<uint32_t> g_dwTimeoutMs{kDefaultTimeoutMs};
std::atomic<uint32_t> g_dwIntervalMs{kDefaultIntervalMs};

std::optional<CEndpoint> ParseOne(const std::string& strEntry) {
  const size_t nColon = strEntry.rfind(':');
  if (nColon == std::string::npos || nColon + 1 >= strEntry.size() ||
      nColon + 6 < strEntry.size()) {
    return std::nullopt;
  }
  boost::system::error_code ec;
  const auto address = boost::asio::ip::make_address_v4(strEntry.substr(0, nColon), ec);
  if (ec) return std::nullopt;
  uint32_t dwPort = 0;
  for (size_t i = nColon + 1; i < strEntry.size(); ++i) {
    if (strEntry[i] < '0' || strEntry[i] > '9') return std::nullopt;
    dwPort = dwPort * 10 + static_cast<uint32_t>(strEntry[i] - '0');
  }
  if (dwPort == 0 || dwPort > 65535) return std::nullopt;
  return CEndpoint(address, static_cast<uint16_t>(dwPort));
}

// Zero selects the default, not the minimum: for the answer time-out, 0 gives 2000 ms, 10 gives 50
// ms and 40000 gives 30000 ms.
uint32_t Clamp(uint32_t dwValue, uint32_t dwDefault, uint32_t dwMin, uint32_t dwMax) {
  return dwValue == 0 ? dwDefault : std::clamp(dwValue, dwMin, dwMax);
}

}  // namespace

std::vector<CEndpoint> ParseTargets(const std::string& strList, bool& bAllParsed) {
  std::vector<CEndpoint> vecOut;
  bAllParsed = true;
  size_t nStart = 0;
  // Using <= also visits the empty piece after a final comma; blank pieces, as in "a:1,,b:2", are
  // skipped without clearing bAllParsed, while a bad entry or any entry past the sixteenth clears
  // it.
  while (nStart <= strList.size()) {
    size_t nEnd = strList.find(',', nStart);
    if (nEnd == std::string::npos) nEnd = strList.size();
    std::string strEntry = strList.substr(nStart, nEnd - nStart);
    strEntry.erase(0, strEntry.find_first_not_of(' '));
    strEntry.erase(strEntry.find_last_not_of(' ') + 1);
    if (!strEntry.empty()) {
      const auto optTarget = ParseOne(strEntry);
      if (optTarget && vecOut.size() < kMaxTargets) {
        vecOut.push_back(*optTarget);
      } else {
        bAllParsed = false;
      }
    }
    nStart = nEnd + 1;
  }
  return vecOut;
}

bool SetTargetOverride(const char* pszList) {
  std::lock_guard<std::mutex> lock(g_mutexTargets);
  // A null list clears the added ports as well as the override.
  if (pszList == nullptr) {
    g_optOverride.reset();
    g_vecAddedPorts.clear();
    return true;
  }
  bool bAllParsed = false;
  auto vecTargets = ParseTargets(pszList, bAllParsed);
  // A list with any bad entry, more than sixteen entries or only blanks is refused whole, and the
  // previous override stays.
  if (!bAllParsed || vecTargets.empty()) return false;
  g_optOverride = std::move(vecTargets);
  return true;
}

bool AddTargetPort(uint16_t wPort) {
  std::lock_guard<std::mutex> lock(g_mutexTargets);
  // At most sixteen distinct ports; adding a port already present returns true without storing it
  // twice.
  if (wPort == 0 || g_vecAddedPorts.size() >= kMaxTargets) return false;
  if (std::find(g_vecAddedPorts.begin(), g_vecAddedPorts.end(), wPort) == g_vecAddedPorts.end()) {
    g_vecAddedPorts.push_back(wPort);
  }
  return true;
}

std::vector<CEndpoint> CurrentTargets() {
  std::lock_guard<std::mutex> lock(g_mutexTargets);
  std::vector<CEndpoint> vecOut;
  if (g_optOverride) {
    vecOut = *g_optOverride;
  } else if (const char* pszEnv = std::getenv("VORLAN_DSCO_TARGET");
             pszEnv != nullptr && *pszEnv != 0) {
    bool bAllParsed = false;
    vecOut = ParseTargets(pszEnv, bAllParsed);
    // The environment is reread on each call, so a bad value logs this warning every time targets
    // are fetched.
    if (!bAllParsed) Log(kLogWarning, "VORLAN_DSCO_TARGET has entries that do not parse");
  }
  // Loopback is also used when the chosen source yields nothing, such as an environment value
  // whose entries all fail.
  if (vecOut.empty()) {
    vecOut.emplace_back(boost::asio::ip::address_v4::loopback(), DSCO_DEFAULT_PORT);
  }
  for (uint16_t wPort : g_vecAddedPorts) {
    const CEndpoint target(boost::asio::ip::address_v4::loopback(), wPort);
    if (std::find(vecOut.begin(), vecOut.end(), target) == vecOut.end()) vecOut.push_back(target);
  }
  return vecOut;
}

void SetAnswerTimeout(uint32_t dwMilliseconds) {
  g_dwTimeoutMs = Clamp(dwMilliseconds, kDefaultTimeoutMs, 50, 30000);
}

std::chrono::milliseconds AnswerTimeout() {
  return std::chrono::milliseconds(g_dwTimeoutMs.load());
}

void SetInquiryInterval(uint32_t dwMilliseconds) {
  g_dwIntervalMs = Clamp(dwMilliseconds, kDefaultIntervalMs, 100, 3600000);
}

std::chrono::milliseconds InquiryInterval() {
  return std::chrono::milliseconds(g_dwIntervalMs.load());
}

}  // namespace Dsco
