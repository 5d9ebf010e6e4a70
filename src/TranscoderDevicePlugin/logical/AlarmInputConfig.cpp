#include "AlarmInputConfig.h"

#include <cstring>

namespace TranscoderDevicePlugin {

std::string AlarmInputNameOf(const AlarmInputConfig& struConfig, int32_t iAlarmInputType,
                             int32_t iAlarmInputNo) {
  const size_t nLength = strnlen(struConfig.szName, sizeof(struConfig.szName));
  std::string strName(struConfig.szName, nLength);
  if (!strName.empty()) {
    return strName;
  }
  // Type-1 inputs start at number 32 on the device and are shown from D1.
  constexpr int32_t kFirstDigitalInputNo = 32;
  return iAlarmInputType == 0 ? "A" + std::to_string(iAlarmInputNo + 1)
                              : "D" + std::to_string(iAlarmInputNo - kFirstDigitalInputNo + 1);
}

}  // namespace TranscoderDevicePlugin
