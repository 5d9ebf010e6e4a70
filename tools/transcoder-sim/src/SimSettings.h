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
  // LAN discovery (docs/protocol.md 9).
  uint32_t dwDeviceClass = 0x60000;
  std::string strMac;  // empty: generated from the device number
  std::string strSubnetMask = "255.0.0.0";
  std::string strGateway;
  bool bGatewaySettable = true;
  std::string strSoftwareVersion = "V1.0.0 build 250101";
  std::string strHardwareVersion = "V1.0";
  std::string strDescription = "SIM-TRANS";
  std::optional<std::string> optSecurityCode;     // never printed; none: restores are refused
  std::optional<std::string> optDefaultPassword;  // never printed; none: restores are refused
};

struct SAnnounceTarget {
  std::string strAddress;  // numeric IPv4 loopback address
  uint16_t wPort = 0;
};

struct SSimSettings {
  std::string strBind = "127.0.0.1";
  uint16_t wIpServerPort = 0;
  uint16_t wControlPort = 0;
  std::string strStateFile;
  std::optional<uint16_t> optDiscoveryPort;  // none: no discovery responder
  std::vector<SAnnounceTarget> vecAnnounceTargets;
  std::vector<SDeviceSettings> vecDevices;
};

enum class ESettingsResult { Ok, Help, Error };

// Reads the command line (and the configuration file it names).
ESettingsResult LoadSettings(const std::vector<std::string>& vecArgs, SSimSettings& settings,
                             std::string& strError);

std::string UsageText();

}  // namespace transim
