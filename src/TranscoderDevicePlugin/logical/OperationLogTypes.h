#pragma once
// The types of the entries the plug-in writes into the client's operation log, and the
// element they name for a stream.

#include <cstdint>
#include <string>

namespace TranscoderDevicePlugin {

// A device added, modified or deleted on the management page.
constexpr int kLogTypeDeviceAdd = 38;
constexpr int kLogTypeDeviceModify = 39;
constexpr int kLogTypeDeviceDelete = 40;
// A stream ID imported (or taken over), saved or deleted in the configuration dialog.
constexpr int kLogTypeStreamIDImport = 2203;
constexpr int kLogTypeStreamIDSave = 2204;
constexpr int kLogTypeStreamIDDelete = 2205;
// A stream ID a restore of a backup file created or changed, and one the drift's "Put back"
// (a restore of the last version) created or changed.
constexpr int kLogTypeStreamIDRestore = 2206;
constexpr int kLogTypeStreamIDPutBack = 2207;
constexpr int kElementTypeStream = 30;

// What a line names for a stream ID: "<name>_<index>", or the stream ID itself when the
// plug-in holds no name for it (a stream ID without an entity, or an empty name).
inline std::string StreamLogElement(const std::string& strName, int32_t iIndex,
                                    const std::string& strStreamID) {
  return strName.empty() ? strStreamID : strName + "_" + std::to_string(iIndex);
}

}  // namespace TranscoderDevicePlugin
