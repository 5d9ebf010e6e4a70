/*
 * Defines the one file name that DatabaseName.h declares.
 */
#include "DatabaseName.h"

namespace TranscoderDevicePlugin {

const std::string g_strTranscoderDeviceDBName = "TranscoderDevice";

}  // namespace TranscoderDevicePlugin
