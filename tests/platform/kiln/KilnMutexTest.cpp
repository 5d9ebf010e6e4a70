/*
 * Tests KILN_Mutex and its scoped KILN_Guard. Whether the mutex is held is probed from a separate
 * thread with TryLock, so the tests do not depend on the same thread being able to relock it. The
 * tests check that a guard unlocks at most once and that guard assignment copies only the pointer.
 * They also check that copying a mutex gives a new unlocked one and that guards serialise four
 * threads incrementing one counter.
 */
#include <Kiln/KilnMutex.h>
#include <gtest/gtest.h>

#include <thread>

namespace {

// Whether another thread can take |mutex| right now (leaves it as it was).
bool IsFreeForOtherThread(KILN_Mutex& mutex) {
  // The probe unlocks right after a successful TryLock, so the mutex is left as it was. join makes
  // bFree safe to read afterwards.
  bool bFree = false;
  std::thread probe([&mutex, &bFree] {
    bFree = mutex.TryLock();
    if (bFree) mutex.Unlock();
  });
  probe.join();
  return bFree;
}

TEST(KilnGuardTest, LocksUntilReleaseOrDestruction) {
  KILN_Mutex mutex;
  {
    KILN_Guard guard(&mutex);
    EXPECT_FALSE(IsFreeForOtherThread(mutex));
    guard.Release();
    EXPECT_TRUE(IsFreeForOtherThread(mutex));
    guard.Release();  // a second release unlocks nothing
    EXPECT_TRUE(IsFreeForOtherThread(mutex));
  }  // the destructor after Release() unlocks nothing either
  EXPECT_TRUE(IsFreeForOtherThread(mutex));
  {
    KILN_Guard guard(&mutex);
    EXPECT_FALSE(IsFreeForOtherThread(mutex));
  }
  EXPECT_TRUE(IsFreeForOtherThread(mutex));
  // A guard over null locks nothing, and Release on it is allowed.
  KILN_Guard nullGuard(nullptr);
  nullGuard.Release();
}

TEST(KilnGuardTest, AssignmentCopiesTheMutexPointer) {
  KILN_Mutex mutex;
  KILN_Guard first(&mutex);
  KILN_Guard second(nullptr);
  second = first;
  // After assignment both guards point at the same mutex. Releasing the first unlocks it, so the
  // test locks it again by hand and then shows that the second guard's Release unlocks it too.
  EXPECT_FALSE(IsFreeForOtherThread(mutex)) << "assignment locks or unlocks nothing";
  first.Release();
  EXPECT_TRUE(IsFreeForOtherThread(mutex));
  mutex.Lock();
  second.Release();  // unlocks the copied mutex
  EXPECT_TRUE(IsFreeForOtherThread(mutex));
}

TEST(KilnMutexTest, CopyIsAFreshUnlockedMutex) {
  KILN_Mutex original;
  original.Lock();
  KILN_Mutex copy(original);
  EXPECT_TRUE(IsFreeForOtherThread(copy));
  KILN_Mutex assigned;
  assigned = original;
  EXPECT_TRUE(IsFreeForOtherThread(assigned));
  EXPECT_FALSE(IsFreeForOtherThread(original));
  original.Unlock();
}

TEST(KilnMutexTest, SerialisesThreads) {
  KILN_Mutex mutex;
  int iCounter = 0;
  std::thread threads[4];
  for (std::thread& thread : threads) {
    thread = std::thread([&] {
      for (int i = 0; i < 10000; ++i) {
        KILN_Guard guard(&mutex);
        ++iCounter;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  // Four threads times 10000 increments makes 40000, and only then if no increment was lost to a
  // race.
  EXPECT_EQ(iCounter, 40000);
}

}  // namespace
