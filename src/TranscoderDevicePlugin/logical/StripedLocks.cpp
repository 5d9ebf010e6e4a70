#include "StripedLocks.h"

#include <cstddef>
#include <cstdint>

namespace TranscoderDevicePlugin {
namespace details {
namespace {

constexpr size_t kStripes = 64;
constexpr size_t kCacheLine = 64;

// One lock per cache line, so that stripes taken on different threads do not share a line.
template <class Mutex>
struct alignas(kCacheLine) Stripe {
  Mutex mutex;
};

size_t StripeOf(const void* pObject) {
  // Heap objects are at least 16-byte aligned: the low bits say nothing.
  const auto uAddress = reinterpret_cast<std::uintptr_t>(pObject);
  return static_cast<size_t>((uAddress >> 4) ^ (uAddress >> 12)) % kStripes;
}

}  // namespace

std::shared_mutex& StripedSharedMutexFor(const void* pObject) {
  static Stripe<std::shared_mutex> s_stripes[kStripes];
  return s_stripes[StripeOf(pObject)].mutex;
}

std::mutex& StripedMutexFor(const void* pObject) {
  static Stripe<std::mutex> s_stripes[kStripes];
  return s_stripes[StripeOf(pObject)].mutex;
}

}  // namespace details
}  // namespace TranscoderDevicePlugin
