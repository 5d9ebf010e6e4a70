#pragma once
// ITranscoderDeviceAdd for callers without a page: the device manager's add, which the
// management page's add also makes, without the login that follows it there.

#include "TranscoderDevicePlugin/ITranscoderDeviceAdd.h"

namespace TranscoderDevicePlugin {

class CDeviceAddService : public ITranscoderDeviceAdd {
 public:
  Result AddDevice(const std::string& strName, const vorlan::DeviceLoginInfo& struLogin,
                   std::string& strError) override;
};

}  // namespace TranscoderDevicePlugin
