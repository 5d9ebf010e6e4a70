/*
 * Holds the process-wide connect and receive timeouts as atomics, so any thread may set them. Each
 * operation reads them when it starts, so a change affects only operations begun after it.
 */
#include "Timeouts.h"

#include <algorithm>
#include <atomic>

namespace DevNetKit {
namespace {
std::atomic<uint32_t> g_dwConnectTimeoutMs{kDefaultConnectTimeoutMs};
std::atomic<uint32_t> g_dwReceiveTimeoutMs{kDefaultReceiveTimeoutMs};
}  // namespace

uint32_t NormaliseTimeout(uint32_t dwMilliseconds, uint32_t dwDefault) {
  // Zero selects the given default; any other value is clamped, so a value below kMinTimeoutMs
  // becomes kMinTimeoutMs.
  if (dwMilliseconds == 0) return dwDefault;
  return std::clamp(dwMilliseconds, kMinTimeoutMs, kMaxTimeoutMs);
}

void SetConnectTimeout(uint32_t dwMilliseconds) {
  g_dwConnectTimeoutMs = NormaliseTimeout(dwMilliseconds, kDefaultConnectTimeoutMs);
}

void SetReceiveTimeout(uint32_t dwMilliseconds) {
  g_dwReceiveTimeoutMs = NormaliseTimeout(dwMilliseconds, kDefaultReceiveTimeoutMs);
}

std::chrono::milliseconds ConnectTimeout() {
  return std::chrono::milliseconds(g_dwConnectTimeoutMs.load());
}
std::chrono::milliseconds ReceiveTimeout() {
  return std::chrono::milliseconds(g_dwReceiveTimeoutMs.load());
}

}  // namespace DevNetKit
