#include "DscoCalls.h"

namespace TranscoderDevicePlugin {

SDscoDeviceCalls& DscoDeviceCalls() {
  static SDscoDeviceCalls s_calls;
  return s_calls;
}

}  // namespace TranscoderDevicePlugin
