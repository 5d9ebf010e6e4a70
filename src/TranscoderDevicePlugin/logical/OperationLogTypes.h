#pragma once
// The types of the entries the plug-in writes into the client's operation log, and the
// element type they name for a stream.

namespace TranscoderDevicePlugin {

// A device added, modified or deleted on the management page.
constexpr int kLogTypeDeviceAdd = 38;
constexpr int kLogTypeDeviceModify = 39;
constexpr int kLogTypeDeviceDelete = 40;
// A stream ID imported (also created by a restore), saved (also changed by a restore) or
// deleted.
constexpr int kLogTypeStreamIDImport = 2203;
constexpr int kLogTypeStreamIDSave = 2204;
constexpr int kLogTypeStreamIDDelete = 2205;
constexpr int kElementTypeStream = 30;

}  // namespace TranscoderDevicePlugin
