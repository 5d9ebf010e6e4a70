// The rule for the SDK's callbacks (alarm and exception): no lock is held while a callback
// runs, a new registration waits for the calls of the old one on other threads, and a
// callback may change the registration from inside its call.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "CallbackSlot.h"

namespace {

using Callback = void (*)(int iValue, void* pUser);
using CSlot = DevNetKit::CCallbackSlot<Callback>;

// What the callbacks below see: the values they were called with, and a gate that holds a
// call until it is opened.
struct SProbe {
  CSlot* pSlot = nullptr;
  std::mutex mutex;
  std::condition_variable cv;
  std::vector<int> vecSeen;
  int nInside = 0;
  bool bOpen = true;
  int nWaitInside = 1;  // how many calls the gate lets in together before they go on

  void Enter(int iValue) {
    std::unique_lock<std::mutex> lock(mutex);
    vecSeen.push_back(iValue);
    ++nInside;
    cv.notify_all();
    cv.wait(lock, [this] { return bOpen && nInside >= nWaitInside; });
  }
  void WaitInside(int nCalls) {
    std::unique_lock<std::mutex> lock(mutex);
    cv.wait(lock, [&] { return nInside >= nCalls; });
  }
  void Open() {
    std::lock_guard<std::mutex> lock(mutex);
    bOpen = true;
    cv.notify_all();
  }
  std::vector<int> Seen() {
    std::lock_guard<std::mutex> lock(mutex);
    return vecSeen;
  }
};

void Record(int iValue, void* pUser) { static_cast<SProbe*>(pUser)->Enter(iValue); }

void RecordTimesTen(int iValue, void* pUser) { static_cast<SProbe*>(pUser)->Enter(iValue * 10); }

// Replaces itself from inside its call: the slot's lock is free while it runs.
void ReplaceWithTimesTen(int iValue, void* pUser) {
  auto* pProbe = static_cast<SProbe*>(pUser);
  pProbe->Enter(iValue);
  pProbe->pSlot->Set(&RecordTimesTen, pUser);
}

void Unregister(int iValue, void* pUser) {
  auto* pProbe = static_cast<SProbe*>(pUser);
  pProbe->Enter(iValue);
  pProbe->pSlot->Set(nullptr, nullptr);
}

TEST(CallbackSlot, ANewRegistrationWaitsForTheRunningCallOfTheOldOne) {
  CSlot slot;
  SProbe probe;
  probe.bOpen = false;
  slot.Set(&Record, &probe);
  std::thread caller([&] { slot.Invoke(1); });
  probe.WaitInside(1);

  std::atomic<bool> bReturned{false};
  std::thread unregister([&] {
    slot.Set(nullptr, nullptr);
    bReturned = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(bReturned.load());  // the call still runs: its user data must stay
  probe.Open();
  unregister.join();
  caller.join();
  EXPECT_TRUE(bReturned.load());
  slot.Invoke(2);  // nothing registered
  EXPECT_EQ(probe.Seen(), std::vector<int>{1});
}

struct SInsideCase {
  const char* pszName;
  Callback pfnFirst;
  std::vector<int> vecSeen;  // after Invoke(1), Invoke(2)
};

class CCallbackSlotInsideTest : public ::testing::TestWithParam<SInsideCase> {};

TEST_P(CCallbackSlotInsideTest, ACallbackChangesTheRegistrationFromInsideItsCall) {
  CSlot slot;
  SProbe probe;
  probe.pSlot = &slot;
  slot.Set(GetParam().pfnFirst, &probe);
  slot.Invoke(1);
  slot.Invoke(2);
  EXPECT_EQ(probe.Seen(), GetParam().vecSeen);
}

INSTANTIATE_TEST_SUITE_P(Cases, CCallbackSlotInsideTest,
                         ::testing::Values(SInsideCase{"Replaced", &ReplaceWithTimesTen, {1, 20}},
                                           SInsideCase{"Unregistered", &Unregister, {1}}),
                         [](const ::testing::TestParamInfo<SInsideCase>& info) {
                           return info.param.pszName;
                         });

TEST(CallbackSlot, TwoCallsThatReplaceTheRegistrationAtOnceDoNotWaitForEachOther) {
  CSlot slot;
  SProbe probe;
  probe.pSlot = &slot;
  probe.nWaitInside = 2;  // both calls are inside before either replaces the registration
  slot.Set(&ReplaceWithTimesTen, &probe);
  std::thread first([&] { slot.Invoke(1); });
  std::thread second([&] { slot.Invoke(1); });
  first.join();
  second.join();
  slot.Invoke(3);
  EXPECT_EQ(probe.Seen(), (std::vector<int>{1, 1, 30}));
}

}  // namespace
