/*
 * Checks a stream ID against the device's rule: 1 to 32 ASCII letters or digits. Static checks
 * make each record's stream-ID field exactly that long.
 */
#include "StreamIDRule.h"

#include <algorithm>

#include "DatabaseSession/StreamIDInfo.h"
#include "DeviceLoginRecords.h"
#include "StreamConfigRecords.h"

namespace TranscoderDevicePlugin {

// Every record that carries a stream ID holds the longest one the device takes.
static_assert(sizeof(StreamIDCondition::szStreamID) == kStreamIDMaxLength, "condition field");
static_assert(sizeof(StreamIDLoginEntry::szStreamID) == kStreamIDMaxLength, "login entry field");
static_assert(sizeof(StreamIDInfo::StreamID) == kStreamIDMaxLength, "stored record field");

bool IsValidStreamID(const std::string& strStreamID) {
  return !strStreamID.empty() && strStreamID.size() <= kStreamIDMaxLength &&
         std::all_of(strStreamID.begin(), strStreamID.end(), [](char c) {
           // The test is per byte on ASCII ranges, so "ab-1" fails on '-', and any space or
           // non-ASCII byte fails too.
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
         });
}

}  // namespace TranscoderDevicePlugin
