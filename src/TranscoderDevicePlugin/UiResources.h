#pragma once
// Resources that the management page and the configuration UI both show.

namespace TranscoderDevicePlugin {

// The animation shown while a worker runs a device call or a file job.
constexpr const char* kWaitAnimation = ":/Vorlan/Dialog/Images/Public/Control/Dialog/Loading.gif";

}  // namespace TranscoderDevicePlugin
