#pragma once
// The name the plug-in gives itself in every record and answer to the host.

namespace TranscoderDevicePlugin {

constexpr char kPluginName[] = "TranscoderDevicePlugin";

}  // namespace TranscoderDevicePlugin
