#pragma once
// The name the plug-in gives itself in every record and answer to the host, the host's
// device category and sub-category of its devices, and the host's camera type of a device's
// channel zero.

namespace TranscoderDevicePlugin {

constexpr char kPluginName[] = "TranscoderDevicePlugin";
constexpr int kTranscoderCategory = 8;
constexpr int kTranscoderSubCategory = 1;
constexpr int kCameraTypeChannelZero = 2;

}  // namespace TranscoderDevicePlugin
