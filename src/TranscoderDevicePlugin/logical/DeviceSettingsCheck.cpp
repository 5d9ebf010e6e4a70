/*
 * Checks a device's name and login settings before they are stored, and cuts the name to its
 * column.
 */
#include "DeviceSettingsCheck.h"

#include "DatabaseSession/RecordText.h"
#include "NameRule.h"

namespace TranscoderDevicePlugin {

namespace {

constexpr size_t kMaxLoginTextBytes = 64;
constexpr size_t kMaxLoginServerIDBytes = 255;

}  // namespace

uint32_t CheckDeviceSettings(const std::string& strName,
                             const TranscoderDeviceLoginInfo& struLoginParam) {
  // Length is checked first and in bytes, so text that is too long reports kErrorTextTooLong even
  // when it also holds a control character. For example, a 65-byte password is refused.
  if (struLoginParam.UserName.size() > kMaxLoginTextBytes ||
      struLoginParam.UserPwd.size() > kMaxLoginTextBytes ||
      struLoginParam.LoginAddress.size() > kMaxLoginTextBytes ||
      struLoginParam.LoginServerID.size() > kMaxLoginServerIDBytes) {
    return kErrorTextTooLong;
  }
  if (HasUnsafeNameCharacter(strName) || HasUnsafeNameCharacter(struLoginParam.UserName) ||
      HasUnsafeNameCharacter(struLoginParam.LoginAddress) ||
      HasUnsafeNameCharacter(struLoginParam.LoginServerID) ||
      struLoginParam.UserPwd.find('\0') != std::string::npos) {
    return kErrorControlCharacter;
  }
  return 0;
}

std::string StoredDeviceName(const std::string& strName) {
  return CutUtf8(strName, kDeviceNameBytes);
}

}  // namespace TranscoderDevicePlugin
