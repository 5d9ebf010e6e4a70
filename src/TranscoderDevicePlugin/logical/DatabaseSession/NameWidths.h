#pragma once
// The width of each name the plug-in keeps, in bytes of the local 8-bit encoding (UTF-8 on
// this platform): the same in the dialogs, in memory, in the database, in backup files and in
// the records for the device. A longer name is cut on a character boundary, never inside a
// multi-byte character. Every place that cuts or limits a name uses these.

#include <cstddef>
#include <string>

#include "RecordText.h"

namespace TranscoderDevicePlugin {

// A transcoder's nick name (column Name, the add/modify dialog, the backup's device.name).
constexpr size_t kDeviceNameBytes = 64;
// A stream ID's display name (column StreamIDName, the configuration dialog's source name,
// the save's setting, the backup's stream name).
constexpr size_t kStreamIDNameBytes = 99;

inline std::string CutStreamIDName(const std::string& strName) {
  return CutUtf8(strName, kStreamIDNameBytes);
}

}  // namespace TranscoderDevicePlugin
