// The gate of the stream-ID list reads: never more reads inside than it has slots, a read
// that waits gets the slot another gives back, and a read whose wait runs out goes ahead.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "logical/ListReadGate.h"

namespace runtimetest {
namespace {

using std::chrono::milliseconds;
using TranscoderDevicePlugin::CListReadGate;
using Clock = std::chrono::steady_clock;

TEST(ListReadGateTest, AReadPastTheSlotsWaitsThenGoesAheadWithoutASlot) {
  CListReadGate gate(2);
  ASSERT_TRUE(gate.Enter(milliseconds(0)));
  ASSERT_TRUE(gate.Enter(milliseconds(0)));
  const Clock::time_point start = Clock::now();
  {
    const CListReadGate::CPass pass(gate, milliseconds(50));
    EXPECT_FALSE(pass.HoldsSlot());
  }
  EXPECT_GE(Clock::now() - start, milliseconds(50));
  // A pass without a slot gave nothing back: still no free slot.
  EXPECT_FALSE(gate.Enter(milliseconds(0)));
  gate.Leave();
  EXPECT_TRUE(gate.Enter(milliseconds(0)));
}

TEST(ListReadGateTest, AWaitingReadGetsTheSlotGivenBack) {
  CListReadGate gate(1);
  ASSERT_TRUE(gate.Enter(milliseconds(0)));
  std::atomic<bool> bEntered{false};
  std::thread reader([&] { bEntered = gate.Enter(milliseconds(10000)); });
  std::this_thread::sleep_for(milliseconds(20));
  EXPECT_FALSE(bEntered.load());
  gate.Leave();
  reader.join();
  EXPECT_TRUE(bEntered.load());
}

TEST(ListReadGateTest, ManyReadsAtOnceNeverHoldMoreThanTheSlots) {
  constexpr size_t kSlots = 3;
  CListReadGate gate(kSlots);
  std::atomic<int> nInside{0};
  std::atomic<int> nMostInside{0};
  std::atomic<int> nWithoutSlot{0};
  std::vector<std::thread> vecReaders;
  for (int i = 0; i < 16; ++i) {
    vecReaders.emplace_back([&] {
      for (int j = 0; j < 20; ++j) {
        const CListReadGate::CPass pass(gate, milliseconds(10000));
        if (!pass.HoldsSlot()) {
          ++nWithoutSlot;
          continue;
        }
        const int nNow = ++nInside;
        int nMost = nMostInside.load();
        while (nNow > nMost && !nMostInside.compare_exchange_weak(nMost, nNow)) {
        }
        std::this_thread::sleep_for(milliseconds(1));
        --nInside;
      }
    });
  }
  for (std::thread& reader : vecReaders) {
    reader.join();
  }
  EXPECT_EQ(nWithoutSlot.load(), 0);
  EXPECT_LE(nMostInside.load(), static_cast<int>(kSlots));
  EXPECT_GE(nMostInside.load(), 1);
}

}  // namespace
}  // namespace runtimetest
