#pragma once
// What a stream ID is: the one rule the device applies to the stream-ID condition, used by
// everything that makes, stores, backs up or restores a stream ID.

#include <cstddef>
#include <string>

namespace TranscoderDevicePlugin {

// The condition's 32-byte field; a stream ID that fills it has no terminator there.
constexpr size_t kStreamIDMaxLength = 32;

// True for 1 to kStreamIDMaxLength characters of 0-9, a-z and A-Z (what the device takes).
bool IsValidStreamID(const std::string& strStreamID);

}  // namespace TranscoderDevicePlugin
