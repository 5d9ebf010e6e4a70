#pragma once
// The stream-ID indexes in use per camera on one device, so that a new stream ID gets the
// smallest free index of its camera without a scan of the device's stream IDs: taking and
// releasing an index cost a lookup in the camera's indexes, and finding the smallest free
// one walks only the run of used indexes that starts at the last free one.
// Thread rules: none of its own; the device guards it with its stream-ID lock.

#include <cstdint>
#include <map>
#include <unordered_map>

namespace TranscoderDevicePlugin {

class CStreamIndexPool {
 public:
  // The smallest index >= 1 that no stream ID of |iCameraID| uses.
  int32_t SmallestFree(int32_t iCameraID) const;
  // A stream ID of |iCameraID| uses |iIndex| (stored rows may share an index: counted).
  void Take(int32_t iCameraID, int32_t iIndex);
  // A stream ID of |iCameraID| with |iIndex| is gone.
  void Release(int32_t iCameraID, int32_t iIndex);
  void Clear() { m_mapCameras.clear(); }

 private:
  struct CameraIndexes {
    std::map<int32_t, uint32_t> mapUsed;  // index -> stream IDs using it
    int32_t iSmallestFree = 1;
  };
  std::unordered_map<int32_t, CameraIndexes> m_mapCameras;
};

}  // namespace TranscoderDevicePlugin
