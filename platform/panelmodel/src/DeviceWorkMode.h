#pragma once
// The work mode of a logged-in device, read (9108) and written through the device SDK.
// Both calls block until the device answers: run them on a worker thread. The SDK's error
// is per thread, so it is carried back in the result instead of being read later.

#include <cstddef>
#include <cstdint>

namespace PanelModel {
namespace details {

// The work-mode record of command 9108.
struct WorkModeRecord {
  uint32_t dwSize;
  uint8_t byWorkMode;  // 0 decoding, 1 encoding, 2 transcoding
  uint8_t byRes[63];
};
static_assert(sizeof(WorkModeRecord) == 68, "WorkModeRecord layout");
static_assert(offsetof(WorkModeRecord, byWorkMode) == 4, "WorkModeRecord layout");

enum EWorkMode : int { kWorkModeDecoding = 0, kWorkModeEncoding = 1, kWorkModeTranscoding = 2 };

struct WorkModeResult {
  bool bOk = false;
  int iWorkMode = -1;    // the device's mode after the call, when bOk
  uint32_t dwError = 0;  // the SDK's error number, when not bOk
};

WorkModeResult ReadDeviceWorkMode(int32_t lUserID);
WorkModeResult WriteDeviceWorkMode(int32_t lUserID, int iWorkMode);

}  // namespace details
}  // namespace PanelModel
