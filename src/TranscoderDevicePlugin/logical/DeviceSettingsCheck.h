#pragma once
// What a device's stored settings may hold. A user name, password, address or server ID
// longer than its column is refused rather than cut (a cut secret logs in nowhere after a
// restart); a name is cut on a character boundary; what NameRule.h refuses (control and
// direction characters) is refused in the name, user name, address and server ID, as the
// add dialog refuses it, and a NUL in the password.

#include <cstdint>
#include <string>

#include "DatabaseSession/NameWidths.h"
#include "DeviceLoginRecords.h"
#include "PluginErrors.h"

namespace TranscoderDevicePlugin {

// 0 when the settings can be stored as they are, else kErrorTextTooLong or
// kErrorControlCharacter.
uint32_t CheckDeviceSettings(const std::string& strName,
                             const TranscoderDeviceLoginInfo& struLoginParam);

// The name as it is stored: cut to its column on a character boundary.
std::string StoredDeviceName(const std::string& strName);

}  // namespace TranscoderDevicePlugin
