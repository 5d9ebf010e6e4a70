/*
 * Logs in to transcoders through the device SDK. A host name is first replaced by its first
 * resolved address. The login goes either directly or through an IP-server lookup, and the session
 * is logged out again when the device type is not a transcoder. A successful login then reads the
 * stream ID list, work mode, alarm inputs, serial number and capability bytes into
 * DeviceLoginData. On failure the record's module and code fields say why.
 */
#include "DeviceSdkAdapter.h"

#include <Corelib/Error.h>
#include <Corelib/Singleton.h>
#include <DevNetKit/DevNetKit.h>
#include <Kiln/KilnNet.h>
#include <Wirecall/DeviceAbilityMgr.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "PluginErrors.h"
#include "StreamConfigExchange.h"

namespace TranscoderDevicePlugin {
namespace {

// True when the text parses as an IPv4 or IPv6 literal. The 16-byte buffer holds an IPv6 address,
// so either parse fits.
bool IsNumericAddress(const std::string& strAddress) {
  unsigned char byAddress[16];
  return KILN_InetPton(AF_INET, strAddress.c_str(), byAddress) == 1 ||
         KILN_InetPton(AF_INET6, strAddress.c_str(), byAddress) == 1;
}

std::string FormatIPv4(const unsigned char* pBytes) {
  char szText[16];
  std::snprintf(szText, sizeof(szText), "%d.%d.%d.%d", pBytes[0], pBytes[1], pBytes[2], pBytes[3]);
  return szText;
}

// No zero compression is applied: 32 hex digits and 7 colons make 39 characters plus NUL, so 40
// bytes fit.
std::string FormatIPv6(const unsigned char* p) {
  char szText[40];
  std::snprintf(szText, sizeof(szText),
                "%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x:%02x%02x", p[0],
                p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10], p[11], p[12], p[13],
                p[14], p[15]);
  return szText;
}

void SetSdkError(DeviceLoginData& struOut) {
  struOut.nErrorModule = kErrorModuleSdk;
  struOut.nErrorCode = static_cast<int32_t>(DNK_GetLastError());
}

}  // namespace

std::vector<std::string> ResolveHostAddresses(const std::string& strHost) {
  std::vector<std::string> vecAddress;
  if (strHost.empty()) {
    return vecAddress;
  }
  struct addrinfo* pList = nullptr;
  // With no service and no hints, the list may hold both families and the same address more than
  // once.
  const int iResult = KILN_GetAddressInfo(strHost.c_str(), nullptr, nullptr, &pList);
  if (iResult != 0) {
    SetPluginError(static_cast<uint32_t>(KILN_GetLastError()), kErrorModuleNameResolution);
    return vecAddress;
  }
  for (const struct addrinfo* pEntry = pList; pEntry != nullptr; pEntry = pEntry->ai_next) {
    if (pEntry->ai_family == AF_INET && pEntry->ai_addr != nullptr) {
      const auto* pIn = reinterpret_cast<const struct sockaddr_in*>(pEntry->ai_addr);
      vecAddress.push_back(FormatIPv4(reinterpret_cast<const unsigned char*>(&pIn->sin_addr)));
    } else if (pEntry->ai_family == AF_INET6 && pEntry->ai_addr != nullptr) {
      const auto* pIn6 = reinterpret_cast<const struct sockaddr_in6*>(pEntry->ai_addr);
      vecAddress.push_back(FormatIPv6(reinterpret_cast<const unsigned char*>(&pIn6->sin6_addr)));
    }
  }
  KILN_FreeAddressInfo(pList);
  return vecAddress;
}

bool QueryIPServer(const std::string& strServerAddress, uint16_t wServerPort,
                   const std::string& strServerID, std::string& strDeviceAddress,
                   uint16_t& wDevicePort) {
  // The 64-byte limit on the copy below keeps the text bounded even if the SDK fills every byte.
  char szAddress[65] = {0};
  uint32_t dwPort = 0;
  const auto* pID = reinterpret_cast<const uint8_t*>(strServerID.data());
  const auto dwIDLength = static_cast<uint32_t>(strServerID.size());
  // byEmpty with length 0 fills the unused key slot. The first call passes the ID in the second
  // slot and the second call passes it in the first.
  const uint8_t byEmpty = 0;
  // First as serial number, then as device name.
  int32_t iFound = DNK_GetDeviceAddressByResolveServer(
      strServerAddress.c_str(), wServerPort, &byEmpty, 0, pID, dwIDLength, szAddress, &dwPort);
  if (iFound == 0) {
    std::memset(szAddress, 0, sizeof(szAddress));
    iFound = DNK_GetDeviceAddressByResolveServer(strServerAddress.c_str(), wServerPort, pID,
                                                 dwIDLength, &byEmpty, 0, szAddress, &dwPort);
  }
  if (iFound == 0) {
    return false;
  }
  strDeviceAddress.assign(szAddress, strnlen(szAddress, sizeof(szAddress) - 1));
  wDevicePort = static_cast<uint16_t>(dwPort);
  return true;
}

bool LoginDevice(DeviceLoginData& struOut, const TranscoderDeviceLoginInfo& struParam) {
  // On a resolution failure, Corelib's last error is copied into the record's module and code.
  std::string strAddress = struParam.LoginAddress;
  if (!IsNumericAddress(strAddress)) {
    const std::vector<std::string> vecAddress = ResolveHostAddresses(strAddress);
    if (vecAddress.empty()) {
      const Corelib::ErrorCode struError = Corelib::Error::GetLastError();
      struOut.nErrorModule = static_cast<int32_t>(struError.dwModule);
      struOut.nErrorCode = static_cast<int32_t>(struError.dwCode);
      return false;
    }
    strAddress = vecAddress.front();
  }

  DNK_DEVICEINFO struInfo;
  std::memset(&struInfo, 0, sizeof(struInfo));
  const auto wPort = static_cast<uint16_t>(struParam.LoginPort);
  int32_t lHandle = -1;
  // Any other LoginMode skips both logins, so lHandle stays -1 and the function takes the SDK
  // error path.
  if (struParam.LoginMode == kLoginModeAddress) {
    struOut.strLoginIP = strAddress;
    struOut.wLoginPort = wPort;
    lHandle = DNK_Login(strAddress.c_str(), wPort, struParam.UserName.c_str(),
                        struParam.UserPwd.c_str(), &struInfo);
  } else if (struParam.LoginMode == kLoginModeIPServer ||
             struParam.LoginMode == kLoginModeIPServer2) {
    std::string strDeviceAddress;
    uint16_t wDevicePort = 0;
    // In the IP-server modes the address and port in the settings are the server's. The device's
    // own address and port come from the query.
    if (!QueryIPServer(strAddress, wPort, struParam.LoginServerID, strDeviceAddress, wDevicePort)) {
      SetSdkError(struOut);
      return false;
    }
    struOut.strLoginIP = strDeviceAddress;
    struOut.wLoginPort = wPort;  // the server's port, not the device's
    lHandle = DNK_Login(strDeviceAddress.c_str(), wDevicePort, struParam.UserName.c_str(),
                        struParam.UserPwd.c_str(), &struInfo);
  }
  if (lHandle == -1) {
    SetSdkError(struOut);
    return false;
  }

  // The type is checked before anything else is read, so a non-transcoder login is closed at once
  // and its handle is not kept.
  const uint16_t wDeviceType = struInfo.wDevType;
  if (!Corelib::CSingleton<wirecall::CDeviceAbilityMgr>::Instance()->IsTranscoderDevice(
          wDeviceType)) {
    DNK_Logout(lHandle);
    struOut.nErrorModule = kErrorModulePlugin;
    struOut.nErrorCode = kErrorNotTranscoder;
    return false;
  }

  std::vector<std::string> vecStreamID;
  if (GetStreamIDList(lHandle, vecStreamID)) {
    struOut.vecStreamID.reserve(vecStreamID.size());
    for (const std::string& strStreamID : vecStreamID) {
      struOut.vecStreamID.push_back(MakeStreamIDLoginEntry(strStreamID));
    }
    struOut.bStreamIDListRead = true;
  } else {
    // The login stands; the device entity keeps its stored stream IDs for this one.
    struOut.nStreamIDListError = static_cast<int32_t>(DNK_GetLastError());
  }
  // A device that does not transcode still logs in; its health says so.
  struOut.nWorkMode = ReadWorkMode(lHandle);
  // Inputs are numbered from 0 with type 0, valid 1 and value -1. For example, byAlarmInPortNum 3
  // gives entries 0, 1 and 2.
  const int iAlarmInputs = struInfo.byAlarmInPortNum;
  for (int i = 0; i < iAlarmInputs; ++i) {
    struOut.vecAlarmInput.push_back(AlarmInputLoginEntry{i, 0, 1, -1});
  }
  // The handle is stored only after every step that can fail, so a false result never hands out an
  // open login.
  struOut.lUserID = lHandle;
  const char* pSerial = reinterpret_cast<const char*>(struInfo.sSerialNumber);
  struOut.strSerialNo.assign(pSerial, strnlen(pSerial, sizeof(struInfo.sSerialNumber)));
  struOut.nDeviceType = wDeviceType;
  struOut.byCapabilityA = struInfo.byCapabilityA;
  struOut.byCapabilityB = struInfo.byCapabilityB;
  return true;
}

// Zeroing first pads a short ID with NULs. An ID of 32 bytes or more fills the field with no
// terminator, and anything past 32 is lost.
StreamIDLoginEntry MakeStreamIDLoginEntry(const std::string& strStreamID) {
  StreamIDLoginEntry struEntry;
  std::memset(&struEntry, 0, sizeof(struEntry));
  std::memcpy(struEntry.szStreamID, strStreamID.data(),
              std::min(sizeof(struEntry.szStreamID), strStreamID.size()));
  struEntry.byReserved = 0;
  struEntry.byValid = 1;
  return struEntry;
}

// strnlen stops at 32, so a full, unterminated field still reads back as 32 characters.
std::string StreamIDOf(const StreamIDLoginEntry& struEntry) {
  return std::string(struEntry.szStreamID,
                     strnlen(struEntry.szStreamID, sizeof(struEntry.szStreamID)));
}

}  // namespace TranscoderDevicePlugin
