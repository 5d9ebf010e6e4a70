#pragma once
// The plug-in's last-error numbers and the one place that sets them. Module 0 holds the
// plug-in's own numbers, whose texts the host shows; module 1 the device SDK's.

#include <Corelib/Error.h>

#include <cstdint>

namespace TranscoderDevicePlugin {

constexpr uint32_t kErrorModulePlugin = 0;
constexpr uint32_t kErrorModuleSdk = 1;
constexpr uint32_t kErrorModuleNameResolution = 6;  // codes of the address resolver

constexpr uint32_t kErrorEntityRemoved = 2;             // the object is gone
constexpr uint32_t kErrorNotTranscoder = 100;           // the device's type is no transcoder
constexpr uint32_t kErrorDuplicateLoginSettings = 108;  // another device logs in the same way
constexpr uint32_t kErrorNotLoggedIn = 113;
constexpr uint32_t kErrorTooManyLogins = 114;
constexpr uint32_t kErrorDeviceLimit = 118;
constexpr uint32_t kErrorNotStored = 120;
constexpr uint32_t kErrorTextTooLong = 121;
constexpr uint32_t kErrorControlCharacter = 122;
constexpr uint32_t kErrorStorageFailed = 123;
constexpr uint32_t kErrorDataDirInUse = 124;  // another program holds the data directory

inline Corelib::ErrorCode PluginError(uint32_t dwCode, uint32_t dwModule = kErrorModulePlugin) {
  Corelib::ErrorCode struError;
  struError.dwModule = dwModule;
  struError.dwCode = dwCode;
  return struError;
}

// Sets this thread's last error.
inline void SetPluginError(uint32_t dwCode, uint32_t dwModule = kErrorModulePlugin) {
  Corelib::Error::SetLastError(PluginError(dwCode, dwModule));
}

}  // namespace TranscoderDevicePlugin
