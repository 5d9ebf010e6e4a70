// The device SDK's configuration write, defined by the test program: it succeeds and is
// counted (see FakeDeviceSdk.h).

#include <DevNetKit/DevNetKit.h>

#include "FakeDeviceSdk.h"

int32_t DNK_SetDeviceConfig(int32_t, uint32_t, uint32_t, const void*, uint32_t, void*, const void*,
                            uint32_t) {
  testsupport::details::CountConfigWrite();
  return 1;
}
