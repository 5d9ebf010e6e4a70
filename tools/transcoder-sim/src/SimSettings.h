#pragma once
// What the simulator runs: its devices, listeners and start-up faults, as chosen by the
// command line and the JSON configuration file.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "DeviceFaults.h"

namespace transim {

struct SDeviceSettings {
  uint16_t wPort = 0;  // 0: the system chooses
  std::string strSerial;
  std::string strName;
  std::string strUser = "admin";
  std::optional<std::string> optPassword;  // never printed
  uint16_t wDeviceType = 9001;
  int iAlarmInputs = 4;
  std::vector<std::string> vecAlarmInputNames;
  int iWorkMode = 2;
  std::string strCapabilityJson;  // empty: the built-in capability
  uint32_t dwCapacity = 5500;
  std::vector<std::string> vecStreamIds;
  bool bIpServerBySerial = true;
  bool bIpServerByName = true;
  uint8_t byCapabilityA = 0;
  uint8_t byCapabilityB = 0;
  int iChannels = -1;  // -1: from the device type
  SDeviceFaults faults;
};

struct SSimSettings {
  std::string strBind = "127.0.0.1";
  uint16_t wIpServerPort = 0;
  uint16_t wControlPort = 0;
  std::string strStateFile;
  std::vector<SDeviceSettings> vecDevices;
};

enum class ESettingsResult { Ok, Help, Error };

// Reads the command line (and the configuration file it names).
ESettingsResult LoadSettings(const std::vector<std::string>& vecArgs, SSimSettings& settings,
                             std::string& strError);

std::string UsageText();

}  // namespace transim
