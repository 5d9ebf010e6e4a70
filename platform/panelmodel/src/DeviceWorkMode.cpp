/*
 * Reads and writes a device's work mode through the SDK's get-config and set-config calls for all
 * channels. Each outcome becomes a WorkModeResult, and on failure the SDK error is taken right
 * after the failing call.
 */
#include "DeviceWorkMode.h"

#include <DevNetKit/DevNetKit.h>

namespace PanelModel {
namespace details {

namespace {

constexpr uint32_t kCmdWorkMode = 9108;
constexpr int32_t kAllChannels = -1;

// Reads the SDK error at once, on the thread of the failed call; bOk stays false and iWorkMode
// stays -1.
WorkModeResult Failed() {
  WorkModeResult struResult;
  struResult.dwError = DNK_GetLastError();
  return struResult;
}

}  // namespace

WorkModeResult ReadDeviceWorkMode(int32_t lUserID) {
  WorkModeRecord struRecord{};
  uint32_t dwReturned = 0;
  if (DNK_GetConfig(lUserID, kCmdWorkMode, kAllChannels, &struRecord, sizeof(struRecord),
                    &dwReturned) == 0) {
    return Failed();
  }
  WorkModeResult struResult;
  // A short record would leave the mode byte unset: that is no answer to rely on.
  if (dwReturned < offsetof(WorkModeRecord, byWorkMode) + 1) {
    struResult.dwError = DNK_PROTOCOL_ERROR;
    return struResult;
  }
  struResult.bOk = true;
  struResult.iWorkMode = struRecord.byWorkMode;
  return struResult;
}

WorkModeResult WriteDeviceWorkMode(int32_t lUserID, int iWorkMode) {
  WorkModeRecord struRecord{};
  struRecord.dwSize = sizeof(struRecord);
  // Only the low byte is sent, so a mode of 258 would go out as 2.
  struRecord.byWorkMode = static_cast<uint8_t>(iWorkMode);
  if (DNK_SetConfig(lUserID, kCmdWorkMode, kAllChannels, &struRecord, sizeof(struRecord)) == 0) {
    return Failed();
  }
  WorkModeResult struResult;
  struResult.bOk = true;
  // The requested mode is reported back rather than read again from the device.
  struResult.iWorkMode = iWorkMode;
  return struResult;
}

}  // namespace details
}  // namespace PanelModel
