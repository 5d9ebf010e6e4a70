/*
 * Checks that the error code stored by SetLastError and read back by GetLastError belongs to each
 * thread separately. A new thread must not see the main thread's value, and the main thread must
 * not see what the other thread stored.
 */
#include <Corelib/Error.h>
#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(LastErrorTest, EachThreadKeepsItsOwn) {
  Corelib::Error::SetLastError({1, 7});
  Corelib::ErrorCode struSeen{99, 99};
  std::thread other([&struSeen] {
    struSeen = Corelib::Error::GetLastError();  // a fresh thread starts with (0, 0)
    Corelib::Error::SetLastError({6, -2u});
  });
  // join() must come before struSeen is read, because the lambda writes struSeen on the other
  // thread.
  other.join();
  EXPECT_EQ(struSeen.dwModule, 0u);
  EXPECT_EQ(struSeen.dwCode, 0u);
  const Corelib::ErrorCode struMine = Corelib::Error::GetLastError();
  EXPECT_EQ(struMine.dwModule, 1u);
  EXPECT_EQ(struMine.dwCode, 7u);
  Corelib::Error::SetLastError({0, 113});
  EXPECT_EQ(Corelib::Error::GetLastError().dwCode, 113u);
}

}  // namespace
