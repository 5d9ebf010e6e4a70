#include "DeviceSettingsCheck.h"

#include "DatabaseSession/RecordText.h"

namespace TranscoderDevicePlugin {

namespace {

constexpr size_t kMaxLoginTextBytes = 64;
constexpr size_t kMaxLoginServerIDBytes = 255;

// C0 controls, DEL and the C1 controls (U+0080 to U+009F, in UTF-8 0xC2 0x80-0x9F).
bool HasControlCharacter(const std::string& strText) {
  for (size_t i = 0; i < strText.size(); ++i) {
    const auto byChar = static_cast<unsigned char>(strText[i]);
    if (byChar < 0x20 || byChar == 0x7F) {
      return true;
    }
    if (byChar == 0xC2 && i + 1 < strText.size()) {
      const auto byNext = static_cast<unsigned char>(strText[i + 1]);
      if (byNext >= 0x80 && byNext <= 0x9F) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

uint32_t CheckDeviceSettings(const std::string& strName,
                             const TranscoderDeviceLoginInfo& struLoginParam) {
  if (struLoginParam.UserName.size() > kMaxLoginTextBytes ||
      struLoginParam.UserPwd.size() > kMaxLoginTextBytes ||
      struLoginParam.LoginAddress.size() > kMaxLoginTextBytes ||
      struLoginParam.LoginServerID.size() > kMaxLoginServerIDBytes) {
    return kErrorTextTooLong;
  }
  if (HasControlCharacter(strName) || HasControlCharacter(struLoginParam.UserName) ||
      HasControlCharacter(struLoginParam.LoginAddress) ||
      HasControlCharacter(struLoginParam.LoginServerID) ||
      struLoginParam.UserPwd.find('\0') != std::string::npos) {
    return kErrorControlCharacter;
  }
  return 0;
}

std::string StoredDeviceName(const std::string& strName) {
  return CutUtf8(strName, kMaxDeviceNameBytes);
}

}  // namespace TranscoderDevicePlugin
