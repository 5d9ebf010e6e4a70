/*
 * Fake device SDK calls and the test-side controls over them. They share one set of counters and
 * one handle counter, all behind a single mutex, so plug-in threads and the test can call in at
 * the same time.
 */
#include "FakeDeviceSdk.h"

#include <DevNetKit/DevNetKit.h>

#include <mutex>

namespace testsupport {
namespace {

// ResetFakeSdk also puts the handle counter back to this value.
constexpr int32_t kFirstChannel = 1000;

std::mutex g_mutex;
FakeSdkCalls g_calls;
// Each alarm-channel set-up while this is above zero fails and takes one off it.
int g_nFailingSetups = 0;
int32_t g_lNextChannel = kFirstChannel;

}  // namespace

void ResetFakeSdk() {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_calls = FakeSdkCalls();
  g_nFailingSetups = 0;
  g_lNextChannel = kFirstChannel;
}

// Returns a copy taken under the lock, so the test reads a consistent snapshot.
FakeSdkCalls GetFakeSdkCalls() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return g_calls;
}

void FailNextChannelSetups(int nCount) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_nFailingSetups = nCount;
}

void details::CountConfigWrite() {
  std::lock_guard<std::mutex> lock(g_mutex);
  ++g_calls.nConfigWrites;
}

}  // namespace testsupport

// The call is counted but returns -1, so no user ID is ever handed out.
int32_t DNK_Login(const char*, uint16_t, const char*, const char*, DNK_DEVICEINFO*) {
  std::lock_guard<std::mutex> lock(testsupport::g_mutex);
  ++testsupport::g_calls.nLogins;
  return -1;
}

int32_t DNK_Logout(int32_t lUserID) {
  std::lock_guard<std::mutex> lock(testsupport::g_mutex);
  testsupport::g_calls.vecLoggedOut.push_back(lUserID);
  return 1;
}

int32_t DNK_SetupAlarmChannel(int32_t, const void*) {
  std::lock_guard<std::mutex> lock(testsupport::g_mutex);
  ++testsupport::g_calls.nChannelSetups;
  // A failed set-up is still counted but uses no handle. After FailNextChannelSetups(1), two
  // set-ups return -1 and then 1000.
  if (testsupport::g_nFailingSetups > 0) {
    --testsupport::g_nFailingSetups;
    return -1;
  }
  return testsupport::g_lNextChannel++;
}

int32_t DNK_CloseAlarmChannel(int32_t lAlarmHandle) {
  std::lock_guard<std::mutex> lock(testsupport::g_mutex);
  testsupport::g_calls.vecClosedChannels.push_back(lAlarmHandle);
  return 1;
}
