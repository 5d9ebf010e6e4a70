/*
 * Checks that CSingleton<T>::Instance() gives the same non-null pointer to eight threads calling
 * it at the same time. For a plain type, it also checks that exactly one object is constructed.
 */
#include <Corelib/Log.h>
#include <Corelib/MessageLoop.h>
#include <Corelib/Singleton.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "TempDataHome.h"

namespace {

struct CountedThing {
  CountedThing() { ++s_iConstructed; }
  static std::atomic<int> s_iConstructed;
};
std::atomic<int> CountedThing::s_iConstructed{0};

template <class T>
void ExpectOneInstanceAcrossThreads() {
  std::vector<T*> seen(8, nullptr);
  std::vector<std::thread> threads;
  for (size_t i = 0; i < seen.size(); ++i) {
    // Each thread writes only its own slot, and the joins come before any read, so no lock is
    // needed.
    threads.emplace_back([&seen, i] { seen[i] = Corelib::CSingleton<T>::Instance(); });
  }
  for (std::thread& thread : threads) thread.join();
  for (T* p : seen) {
    EXPECT_NE(p, nullptr);
    EXPECT_EQ(p, Corelib::CSingleton<T>::Instance());
  }
}

TEST(SingletonTest, OneInstanceAcrossThreads) {
  ExpectOneInstanceAcrossThreads<CountedThing>();
  // CountedThing is used only here, so exactly one construction shows the threads did not race to
  // create extra copies.
  EXPECT_EQ(CountedThing::s_iConstructed.load(), 1);
  ExpectOneInstanceAcrossThreads<Corelib::CMessageLoopForNotify>();
  testsupport::CTempDataHome home;  // the log may open its file on creation
  ExpectOneInstanceAcrossThreads<Corelib::details::CLog>();
}

}  // namespace
