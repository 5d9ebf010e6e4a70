#pragma once

#include <string>

namespace TranscoderDevicePlugin {

// The name of the plug-in's database file, "TranscoderDevice": the file in the data
// directory, the name the host checks, imports and lists, and the schema resource name.
extern const std::string g_strTranscoderDeviceDBName;

}  // namespace TranscoderDevicePlugin
