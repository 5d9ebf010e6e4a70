#pragma once
// The name the plug-in gives itself in every record and answer to the host, and the host's
// device category of its devices.

namespace TranscoderDevicePlugin {

constexpr char kPluginName[] = "TranscoderDevicePlugin";
constexpr int kTranscoderCategory = 8;

}  // namespace TranscoderDevicePlugin
