/*
 * Builds the simulator's settings from JSON config files and command-line options, then expands
 * them into one validated SDeviceSettings per device. Config files are applied first, in the order
 * given, and then every option/value pair on the command line, so later sources override earlier
 * ones. Top-level file values and device options fill a shared default device. Each device starts
 * as a copy of it, gets an indexed serial, name and MAC, then its own JSON entry if a list was
 * given, and must pass CheckDevice before it is stored.
 */
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <boost/asio/ip/address.hpp>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "Capability.h"
#include "DiscoveryRecords.h"
#include "SimSettings.h"
#include "StreamRecords.h"

namespace transim {

namespace {

constexpr uint32_t kMaxCapacity = 10000;  // keeps the 9105 answer below the payload bound
constexpr int kMaxDevices = 1000;

// Values that the command line and the top level of the file give to every device.
struct SDefaults {
  // This is the template copied into each device before that device's own values are applied.
  SDeviceSettings device;
  // This count is used only when there is no non-empty device list.
  int iDeviceCount = 1;
};

// Base 0 accepts decimal, 0x hex and leading-zero octal, so "0x10" gives 16 and "010" gives 8; any
// trailing characters fail.
bool ParseNumber(const std::string& strText, int64_t llMin, int64_t llMax, int64_t& llOut) {
  // strtoll reads an empty string as 0 with nothing left over, so empty text has to be rejected
  // here.
  if (strText.empty()) {
    return false;
  }
  char* pEnd = nullptr;
  const long long llValue = std::strtoll(strText.c_str(), &pEnd, 0);
  if (*pEnd != '\0' || llValue < llMin || llValue > llMax) {
    return false;
  }
  llOut = llValue;
  return true;
}

bool ReadFile(const std::string& strPath, std::string& strText, std::string& strError) {
  QFile file(QString::fromStdString(strPath));
  if (!file.open(QIODevice::ReadOnly)) {
    strError = "cannot read " + strPath;
    return false;
  }
  strText = file.readAll().toStdString();
  return true;
}

bool JsonInt(const QJsonObject& object, const char* pszKey, int64_t llMin, int64_t llMax,
             int64_t& llOut, std::string& strError) {
  // An absent key returns true and leaves llOut unchanged, so callers preload llOut with the
  // current value in order to keep it.
  const QJsonValue value = object.value(QLatin1String(pszKey));
  if (value.isUndefined()) {
    return true;
  }
  const double dValue = value.toDouble(-1e300);
  if (!value.isDouble() || dValue < static_cast<double>(llMin) ||
      dValue > static_cast<double>(llMax)) {
    strError = std::string("\"") + pszKey + "\" must be a number from " + std::to_string(llMin) +
               " to " + std::to_string(llMax);
    return false;
  }
  // A fractional value inside the range passes and is truncated here, so 3.7 becomes 3.
  llOut = static_cast<int64_t>(dValue);
  return true;
}

bool JsonText(const QJsonObject& object, const char* pszKey, std::string& strOut,
              std::string& strError) {
  const QJsonValue value = object.value(QLatin1String(pszKey));
  // As with JsonInt, an absent key keeps the caller's current text.
  if (value.isUndefined()) {
    return true;
  }
  if (!value.isString()) {
    strError = std::string("\"") + pszKey + "\" must be a string";
    return false;
  }
  strOut = value.toString().toStdString();
  return true;
}

// Reads the device members of one JSON object (a device entry or the file's top level).
bool ApplyDeviceJson(const QJsonObject& object, SDeviceSettings& device, std::string& strError) {
  int64_t llValue = device.wPort;
  bool bOk = JsonInt(object, "port", 0, 65535, llValue, strError);
  device.wPort = static_cast<uint16_t>(llValue);
  // Each check is chained on bOk, so after the first failure the rest are skipped and strError
  // keeps that first message.
  bOk = bOk && JsonText(object, "serial", device.strSerial, strError) &&
        JsonText(object, "name", device.strName, strError) &&
        JsonText(object, "user", device.strUser, strError);
  // Presence of the key, not its value, sets optPassword, so an empty string counts as a given
  // password.
  if (object.contains(QLatin1String("password"))) {
    std::string strPassword;
    bOk = bOk && JsonText(object, "password", strPassword, strError);
    device.optPassword = strPassword;
  }
  llValue = device.wDeviceType;
  bOk = bOk && JsonInt(object, "deviceType", 0, 65535, llValue, strError);
  device.wDeviceType = static_cast<uint16_t>(llValue);
  llValue = device.iAlarmInputs;
  bOk = bOk && JsonInt(object, "alarmInputs", 0, 255, llValue, strError);
  device.iAlarmInputs = static_cast<int>(llValue);
  llValue = device.iWorkMode;
  bOk = bOk && JsonInt(object, "workMode", 0, 255, llValue, strError);
  device.iWorkMode = static_cast<int>(llValue);
  llValue = device.dwCapacity;
  bOk = bOk && JsonInt(object, "capacity", 0, kMaxCapacity, llValue, strError);
  device.dwCapacity = static_cast<uint32_t>(llValue);
  llValue = device.byCapabilityA;
  bOk = bOk && JsonInt(object, "capabilityA", 0, 255, llValue, strError);
  device.byCapabilityA = static_cast<uint8_t>(llValue);
  llValue = device.byCapabilityB;
  bOk = bOk && JsonInt(object, "capabilityB", 0, 255, llValue, strError);
  device.byCapabilityB = static_cast<uint8_t>(llValue);
  llValue = device.iChannels;
  // Unlike the other counts, channels also accepts -1.
  bOk = bOk && JsonInt(object, "channels", -1, 255, llValue, strError);
  device.iChannels = static_cast<int>(llValue);
  llValue = device.faults.dwDelayMs;
  bOk = bOk && JsonInt(object, "delayMs", 0, 600000, llValue, strError);
  device.faults.dwDelayMs = static_cast<uint32_t>(llValue);
  llValue = device.faults.dwRefuseLogin;
  bOk = bOk && JsonInt(object, "refuseLogin", 0, 0xFFFFFFFFLL, llValue, strError);
  device.faults.dwRefuseLogin = static_cast<uint32_t>(llValue);
  llValue = device.dwDeviceClass;
  bOk = bOk && JsonInt(object, "deviceClass", 0x60000, 0x6000F, llValue, strError);
  device.dwDeviceClass = static_cast<uint32_t>(llValue);
  bOk = bOk && JsonText(object, "mac", device.strMac, strError) &&
        JsonText(object, "subnetMask", device.strSubnetMask, strError) &&
        JsonText(object, "gateway", device.strGateway, strError) &&
        JsonText(object, "softwareVersion", device.strSoftwareVersion, strError) &&
        JsonText(object, "hardwareVersion", device.strHardwareVersion, strError) &&
        JsonText(object, "description", device.strDescription, strError);
  // These two optional texts work like password: if the key is present, the value is set.
  for (const auto& [pszKey, pOptional] :
       {std::pair{"securityCode", &device.optSecurityCode},
        std::pair{"defaultPassword", &device.optDefaultPassword}}) {
    if (object.contains(QLatin1String(pszKey))) {
      std::string strValue;
      bOk = bOk && JsonText(object, pszKey, strValue, strError);
      *pOptional = strValue;
    }
  }
  if (!bOk) {
    return false;
  }
  // toBool returns the current value for a missing or non-boolean key, so these three lines never
  // fail.
  device.bGatewaySettable =
      object.value(QLatin1String("gatewaySettable")).toBool(device.bGatewaySettable);
  device.bIpServerBySerial =
      object.value(QLatin1String("ipServerBySerial")).toBool(device.bIpServerBySerial);
  device.bIpServerByName =
      object.value(QLatin1String("ipServerByName")).toBool(device.bIpServerByName);
  // A non-object value becomes "{}". The text is only stored here and is validated later in
  // CheckDevice.
  if (object.contains(QLatin1String("capability"))) {
    device.strCapabilityJson = QJsonDocument(object.value(QLatin1String("capability")).toObject())
                                   .toJson(QJsonDocument::Compact)
                                   .toStdString();
  }
  // A list that is present replaces the inherited one, and non-string entries become empty
  // strings.
  if (object.contains(QLatin1String("streamIds"))) {
    device.vecStreamIds.clear();
    for (const QJsonValue& value : object.value(QLatin1String("streamIds")).toArray()) {
      device.vecStreamIds.push_back(value.toString().toStdString());
    }
  }
  if (object.contains(QLatin1String("alarmInputNames"))) {
    device.vecAlarmInputNames.clear();
    for (const QJsonValue& value : object.value(QLatin1String("alarmInputNames")).toArray()) {
      device.vecAlarmInputNames.push_back(value.toString().toStdString());
    }
  }
  // Refusal entries are merged rather than replaced: keys from the top level remain and per-device
  // keys override them. Non-numeric values become 0.
  const QJsonObject refuseEntries = object.value(QLatin1String("refuseEntries")).toObject();
  for (auto it = refuseEntries.begin(); it != refuseEntries.end(); ++it) {
    device.faults.mapRefuseEntry[it.key().toStdString()] =
        static_cast<uint32_t>(it.value().toDouble());
  }
  return true;
}

// "a.b.c.d:port,..." with loopback addresses only: the simulator sends nowhere else.
bool ParseAnnounceTargets(const std::string& strText, std::vector<SAnnounceTarget>& vecTargets,
                          std::string& strError) {
  constexpr size_t kMaxTargets = 16;
  vecTargets.clear();
  size_t nStart = 0;
  // An empty string leaves the list empty. A trailing comma ends the loop without adding an entry,
  // while an empty entry between two commas fails.
  while (nStart < strText.size()) {
    const size_t nComma = std::min(strText.find(',', nStart), strText.size());
    const std::string strEntry = strText.substr(nStart, nComma - nStart);
    nStart = nComma + 1;
    // The last colon is taken as the separator before the port.
    const size_t nColon = strEntry.rfind(':');
    int64_t llPort = 0;
    uint32_t dwAddress = 0;
    // The parsed address's high byte must be 127. A 17th entry fails the size test even when it is
    // well formed.
    if (nColon == std::string::npos || !ParseDottedQuad(strEntry.substr(0, nColon), dwAddress) ||
        (dwAddress >> 24) != 127 || !ParseNumber(strEntry.substr(nColon + 1), 1, 65535, llPort) ||
        vecTargets.size() >= kMaxTargets) {
      strError = "discovery announce targets must be at most 16 entries 127.x.y.z:port";
      return false;
    }
    vecTargets.push_back({strEntry.substr(0, nColon), static_cast<uint16_t>(llPort)});
  }
  return true;
}

bool LoadConfigFile(const std::string& strPath, SSimSettings& settings, SDefaults& defaults,
                    QJsonArray& deviceList, std::string& strError) {
  std::string strText;
  if (!ReadFile(strPath, strText, strError)) {
    return false;
  }
  QJsonParseError parseError{};
  const QJsonDocument document =
      QJsonDocument::fromJson(QByteArray::fromStdString(strText), &parseError);
  // A file that parses but whose top level is not an object is rejected as well.
  if (!document.isObject()) {
    strError = strPath + ": " + parseError.errorString().toStdString();
    return false;
  }
  const QJsonObject top = document.object();
  int64_t llValue = 0;
  if (!JsonText(top, "bind", settings.strBind, strError) ||
      !JsonText(top, "state", settings.strStateFile, strError)) {
    return false;
  }
  llValue = settings.wIpServerPort;
  if (!JsonInt(top, "ipServerPort", 0, 65535, llValue, strError)) {
    return false;
  }
  settings.wIpServerPort = static_cast<uint16_t>(llValue);
  llValue = settings.wControlPort;
  if (!JsonInt(top, "controlPort", 0, 65535, llValue, strError)) {
    return false;
  }
  settings.wControlPort = static_cast<uint16_t>(llValue);
  // Presence of the key, even with port 0, enables discovery, and CheckDevice then requires the
  // discovery fields on every device.
  if (top.contains(QLatin1String("discoveryPort"))) {
    llValue = 0;
    if (!JsonInt(top, "discoveryPort", 0, 65535, llValue, strError)) {
      return false;
    }
    settings.optDiscoveryPort = static_cast<uint16_t>(llValue);
  }
  std::string strTargets;
  // If discoveryAnnounce is absent, the text is empty, and parsing it clears any targets set by an
  // earlier file.
  if (!JsonText(top, "discoveryAnnounce", strTargets, strError) ||
      !ParseAnnounceTargets(strTargets, settings.vecAnnounceTargets, strError)) {
    return false;
  }
  const QJsonValue devices = top.value(QLatin1String("devices"));
  // "devices" is either an array of per-device objects or a count; with an array, the count is not
  // used.
  if (devices.isArray()) {
    deviceList = devices.toArray();
  } else if (!devices.isUndefined()) {
    llValue = defaults.iDeviceCount;
    if (!JsonInt(top, "devices", 0, kMaxDevices, llValue, strError)) {
      return false;
    }
    defaults.iDeviceCount = static_cast<int>(llValue);
  }
  // The remaining top-level keys become device defaults. Port and MAC are removed so they are not
  // given to every device.
  QJsonObject deviceDefaults = top;
  deviceDefaults.remove(QLatin1String("devices"));
  deviceDefaults.remove(QLatin1String("port"));
  deviceDefaults.remove(QLatin1String("serial"));
  deviceDefaults.remove(QLatin1String("name"));
  deviceDefaults.remove(QLatin1String("mac"));
  return ApplyDeviceJson(deviceDefaults, defaults.device, strError);
}

// Text longer than 63 characters is truncated by snprintf.
std::string IndexedText(const char* pszFormat, int iNumber) {
  char szText[64];
  std::snprintf(szText, sizeof(szText), pszFormat, iNumber);
  return szText;
}

bool CheckDiscoveryFields(const SDeviceSettings& device, std::string& strError) {
  uint32_t dwValue = 0;
  if (device.strSerial.size() > Dsc::TextMax::kSerial || device.strMac.empty() ||
      device.strMac.size() > Dsc::TextMax::kMac ||
      device.strSoftwareVersion.size() > Dsc::TextMax::kVersionText ||
      device.strHardwareVersion.size() > Dsc::TextMax::kVersionText ||
      device.strDescription.size() > Dsc::TextMax::kDescription) {
    strError =
        "discovery needs a serial of at most 47 bytes, a MAC text of 1 to 19, versions "
        "of at most 19 and a description of at most 23";
    return false;
  }
  // The gateway may be empty, but the subnet mask must parse and be contiguous.
  if (!ParseDottedQuad(device.strSubnetMask, dwValue) || !IsContiguousMask(dwValue) ||
      (!device.strGateway.empty() && !ParseDottedQuad(device.strGateway, dwValue))) {
    strError = "subnetMask and gateway must be dotted-decimal IPv4 (a contiguous mask)";
    return false;
  }
  // The security code may be absent, but when it is set it must be 1 to 64 bytes.
  if (device.optSecurityCode &&
      (device.optSecurityCode->empty() || device.optSecurityCode->size() > 64)) {
    strError = "the security code must be 1 to 64 bytes";
    return false;
  }
  return true;
}

bool CheckDevice(const SDeviceSettings& device, bool bDiscovery, std::string& strError) {
  const std::string strWho = "device " + device.strSerial + ": ";
  if (bDiscovery && !CheckDiscoveryFields(device, strError)) {
    strError = strWho + strError;
    return false;
  }
  // Only presence is checked, so an explicitly empty password passes.
  if (!device.optPassword) {
    strError = strWho + "no password (give --password, --password-env or \"password\")";
    return false;
  }
  if (device.strUser.empty() || device.strUser.size() > 32) {
    strError = strWho + "user name must be 1 to 32 characters";
    return false;
  }
  if (device.strSerial.empty() || device.strSerial.size() > 48 || device.strName.size() > 64) {
    strError = strWho + "serial must be 1 to 48 characters, name at most 64";
    return false;
  }
  for (const std::string& strStreamId : device.vecStreamIds) {
    if (!IsValidStreamId(strStreamId)) {
      strError = strWho + "stream ID \"" + strStreamId + "\" is not 1 to 32 of 0-9a-zA-Z";
      return false;
    }
  }
  // For example, 3 initial IDs with a capacity of 2 fail.
  if (device.vecStreamIds.size() > device.dwCapacity) {
    strError = strWho + "more initial stream IDs than its capacity";
    return false;
  }
  SCapability capability;
  // The capability text is parsed only to validate it; the parsed result is discarded.
  const std::string strCapability =
      device.strCapabilityJson.empty() ? DefaultCapabilityJson() : device.strCapabilityJson;
  if (!ParseCapability(strCapability, capability, strError)) {
    strError = strWho + strError;
    return false;
  }
  return true;
}

}  // namespace

ESettingsResult LoadSettings(const std::vector<std::string>& vecArgs, SSimSettings& settings,
                             std::string& strError) {
  SDefaults defaults;
  QJsonArray deviceList;
  // The file comes first, so that the command line can override it.
  for (size_t i = 0; i + 1 < vecArgs.size(); ++i) {
    if (vecArgs[i] == "--config" &&
        !LoadConfigFile(vecArgs[i + 1], settings, defaults, deviceList, strError)) {
      return ESettingsResult::Error;
    }
  }
  std::optional<std::string> optCapabilityFile;
  // Every option except --help and -h takes the following argument as its value.
  for (size_t i = 0; i < vecArgs.size(); ++i) {
    const std::string& strOption = vecArgs[i];
    if (strOption == "--help" || strOption == "-h") {
      return ESettingsResult::Help;
    }
    if (i + 1 >= vecArgs.size()) {
      strError = "unknown option or missing value: " + strOption;
      return ESettingsResult::Error;
    }
    const std::string& strValue = vecArgs[++i];
    int64_t llValue = 0;
    auto number = [&](int64_t llMin, int64_t llMax) {
      if (!ParseNumber(strValue, llMin, llMax, llValue)) {
        strError = strOption + " needs a number from " + std::to_string(llMin) + " to " +
                   std::to_string(llMax);
        return false;
      }
      return true;
    };
    SDeviceSettings& device = defaults.device;
    if (strOption == "--config") {
      continue;
    } else if (strOption == "--devices" && number(0, kMaxDevices)) {
      defaults.iDeviceCount = static_cast<int>(llValue);
      // --devices discards any device list from a file, so the count applies.
      deviceList = QJsonArray();
    } else if (strOption == "--user") {
      device.strUser = strValue;
    } else if (strOption == "--password") {
      device.optPassword = strValue;
    } else if (strOption == "--password-env") {
      // The option's value is the name of the variable, not the password itself.
      const char* pszPassword = std::getenv(strValue.c_str());
      if (pszPassword == nullptr) {
        strError = "--password-env: the environment variable is not set";
        return ESettingsResult::Error;
      }
      device.optPassword = std::string(pszPassword);
    } else if (strOption == "--device-type" && number(0, 65535)) {
      device.wDeviceType = static_cast<uint16_t>(llValue);
    } else if (strOption == "--alarm-inputs" && number(0, 255)) {
      device.iAlarmInputs = static_cast<int>(llValue);
    } else if (strOption == "--work-mode" && number(0, 255)) {
      device.iWorkMode = static_cast<int>(llValue);
    } else if (strOption == "--capacity" && number(0, kMaxCapacity)) {
      device.dwCapacity = static_cast<uint32_t>(llValue);
    } else if (strOption == "--capability") {
      optCapabilityFile = strValue;
    } else if (strOption == "--delay-ms" && number(0, 600000)) {
      device.faults.dwDelayMs = static_cast<uint32_t>(llValue);
    } else if (strOption == "--refuse-login" && number(0, 0xFFFFFFFFLL)) {
      device.faults.dwRefuseLogin = static_cast<uint32_t>(llValue);
    } else if (strOption == "--bind") {
      settings.strBind = strValue;
    } else if (strOption == "--ip-server-port" && number(0, 65535)) {
      settings.wIpServerPort = static_cast<uint16_t>(llValue);
    } else if (strOption == "--control-port" && number(0, 65535)) {
      settings.wControlPort = static_cast<uint16_t>(llValue);
    } else if (strOption == "--discovery-port" && number(0, 65535)) {
      settings.optDiscoveryPort = static_cast<uint16_t>(llValue);
    } else if (strOption == "--discovery-announce") {
      if (!ParseAnnounceTargets(strValue, settings.vecAnnounceTargets, strError)) {
        return ESettingsResult::Error;
      }
    } else if (strOption == "--security-code-env" || strOption == "--default-password-env") {
      const char* pszValue = std::getenv(strValue.c_str());
      if (pszValue == nullptr) {
        strError = strOption + ": the environment variable is not set";
        return ESettingsResult::Error;
      }
      (strOption == "--security-code-env" ? device.optSecurityCode : device.optDefaultPassword) =
          std::string(pszValue);
    } else if (strOption == "--state") {
      settings.strStateFile = strValue;
    } else {
      if (strError.empty()) {
        strError = "unknown option: " + strOption;
      }
      return ESettingsResult::Error;
    }
  }
  // The file is read after all options, so the last --capability wins. It replaces a top-level
  // capability from a file, but a per-device "capability" still overrides it.
  if (optCapabilityFile &&
      !ReadFile(*optCapabilityFile, defaults.device.strCapabilityJson, strError)) {
    return ESettingsResult::Error;
  }
  boost::system::error_code error;
  // make_address does not resolve host names, so only a literal IPv4 or IPv6 address passes.
  boost::asio::ip::make_address(settings.strBind, error);
  if (error) {
    strError = "--bind needs a numeric address";
    return ESettingsResult::Error;
  }
  // An empty device array falls back to the count, which defaults to 1.
  const int iCount = deviceList.isEmpty() ? defaults.iDeviceCount : deviceList.size();
  // This also limits a device list, whose length is not checked when it is loaded.
  if (iCount > kMaxDevices) {
    strError = "too many devices";
    return ESettingsResult::Error;
  }
  settings.vecDevices.clear();
  for (int i = 0; i < iCount; ++i) {
    SDeviceSettings device = defaults.device;
    // Identities come from the index, e.g. index 0 gets SIM0000000001 and Transcoder-1; a device
    // entry may replace them.
    device.strSerial = IndexedText("SIM%010d", i + 1);
    device.strName = IndexedText("Transcoder-%d", i + 1);
    // A non-object entry becomes an empty object, so that device keeps the defaults.
    if (!deviceList.isEmpty() && !ApplyDeviceJson(deviceList.at(i).toObject(), device, strError)) {
      strError = "device " + std::to_string(i) + ": " + strError;
      return ESettingsResult::Error;
    }
    if (device.strMac.empty()) {
      // The MAC is built from the 1-based index, e.g. i + 1 = 300 gives 02-00-00-00-01-2C.
      device.strMac =
          IndexedText("02-00-00-00-%02X-", (i + 1) >> 8) + IndexedText("%02X", (i + 1) & 0xFF);
    }
    // CheckDevice's error text already names the device by its serial.
    if (!CheckDevice(device, settings.optDiscoveryPort.has_value(), strError)) {
      return ESettingsResult::Error;
    }
    settings.vecDevices.push_back(std::move(device));
  }
  return ESettingsResult::Ok;
}

std::string UsageText() {
  return "usage: transcoder-sim [--config file.json] [--devices N] --password P | --password-env "
         "VAR\n"
         "                      [--user U] [--device-type T] [--alarm-inputs N] [--work-mode M]\n"
         "                      [--capacity N] [--capability file.json] [--delay-ms N]\n"
         "                      [--refuse-login E] [--bind 127.0.0.1] [--ip-server-port P]\n"
         "                      [--control-port P] [--state file.json]\n"
         "                      [--discovery-port P] [--discovery-announce 127.0.0.1:P,...]\n"
         "                      [--security-code-env VAR] [--default-password-env VAR]\n"
         "See tools/transcoder-sim/README.md.\n";
}

}  // namespace transim
