#pragma once
// Process-wide connect and receive time-outs, bounded so that no call can hang forever.

#include <chrono>
#include <cstdint>

namespace DevNetKit {

constexpr uint32_t kDefaultConnectTimeoutMs = 3000;
constexpr uint32_t kDefaultReceiveTimeoutMs = 5000;
constexpr uint32_t kMinTimeoutMs = 50;
constexpr uint32_t kMaxTimeoutMs = 120000;

// 0 gives the default; other values are clamped to kMinTimeoutMs..kMaxTimeoutMs.
uint32_t NormaliseTimeout(uint32_t dwMilliseconds, uint32_t dwDefault);

void SetConnectTimeout(uint32_t dwMilliseconds);
void SetReceiveTimeout(uint32_t dwMilliseconds);
std::chrono::milliseconds ConnectTimeout();
std::chrono::milliseconds ReceiveTimeout();

}  // namespace DevNetKit
