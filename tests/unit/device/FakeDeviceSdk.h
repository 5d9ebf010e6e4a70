#pragma once
// What the plug-in asked of the SDK calls that this program defines itself (logins, logouts,
// alarm channels, configuration writes): the plug-in's calls bind to these definitions at
// link time, so tests need no device. Logins always fail; alarm channels open with handles
// from 1000 up; configuration writes succeed.
// Thread rules: any thread.

#include <cstdint>
#include <vector>

namespace devicetest {

struct FakeSdkCalls {
  int nLogins = 0;
  int nChannelSetups = 0;
  int nConfigWrites = 0;
  std::vector<int32_t> vecLoggedOut;
  std::vector<int32_t> vecClosedChannels;
};

// Forgets every call; the next channel is 1000 again.
void ResetFakeSdk();
FakeSdkCalls GetFakeSdkCalls();
// The next |nCount| alarm-channel set-ups fail.
void FailNextChannelSetups(int nCount);

}  // namespace devicetest
