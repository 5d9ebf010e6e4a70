#pragma once
// The device SDK calls that open or end device sessions and alarm channels, defined by the
// test program itself (link FakeDeviceSdkTestSupport): the plug-in's calls bind to these
// definitions at link time, so tests need no device. Logins always fail; alarm channels open
// with handles from 1000 up. FakeDeviceConfigSdkTestSupport adds configuration writes, which
// succeed. This keeps what the plug-in asked. Thread rules: any thread.

#include <cstdint>
#include <vector>

namespace testsupport {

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

namespace details {
// Counts one configuration write (the definition of the write calls it).
void CountConfigWrite();
}  // namespace details

}  // namespace testsupport
