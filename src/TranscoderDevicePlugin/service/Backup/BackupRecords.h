#pragma once
// What a backup of one transcoder holds: per stream ID its stream source and transcoding
// parameters as the device answered them, and the plug-in's side of it (camera, name,
// index). The camera credentials inside a source travel separately (see BackupFile.h).

#include <cstdint>
#include <string>
#include <vector>

#include "logical/StreamConfigRecords.h"

namespace TranscoderDevicePlugin {

struct StreamBackup {
  StreamBackup() = default;
  StreamBackup(const StreamBackup&) = default;
  StreamBackup(StreamBackup&&) = default;
  StreamBackup& operator=(const StreamBackup&) = default;
  StreamBackup& operator=(StreamBackup&&) = default;
  ~StreamBackup();  // the source may hold camera credentials: overwritten, not just freed

  std::string strStreamID;
  std::string strName;     // the stream-ID name (local 8-bit)
  int32_t iCameraID = -1;  // the host camera bound to the stream ID, -1 none
  int32_t iIndex = 1;      // the stream ID's index among those of its camera
  TranscodeParams struParams{};
  StreamSource struSource{};  // credentials included only when bCredentials
  bool bCredentials = false;  // false: the credential fields are to be filled on restore
};

struct DeviceBackup {
  std::string strDeviceName;
  std::string strSerialNo;
  std::string strCreated;  // UTC, ISO 8601
  std::vector<StreamBackup> vecStreams;
};

// The user name and password of |struFrom| into |struTo| (both of the same layout).
void CopyCredentials(const StreamSource& struFrom, StreamSource& struTo);

}  // namespace TranscoderDevicePlugin
