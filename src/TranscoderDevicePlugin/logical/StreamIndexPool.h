#pragma once
// The stream-ID indexes in use per camera on one device, so that a new stream ID gets the
// smallest free index of its camera without a scan of the device's stream IDs: taking and
// releasing an index cost a lookup, and finding the smallest free one walks only the run of
// used indexes that starts at the last free one.
// A device holds thousands of stream IDs, nearly all of them the only one of their camera
// (index 1): each used index is one small hash entry, and a camera keeps a smallest-free
// mark of its own only when that is above 2.
// Thread rules: none of its own; the device guards it with its stream-ID lock.

#include <cstdint>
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
  void Clear();

 private:
  bool IsUsed(int32_t iCameraID, int32_t iIndex) const;
  void SetSmallestFree(int32_t iCameraID, int32_t iSmallestFree);

  // (camera, index) -> stream IDs using it.
  std::unordered_map<uint64_t, uint32_t> m_mapUsed;
  // The smallest free index of the cameras where it is above 2; for the others it is 1
  // or 2, whichever index 1 says.
  std::unordered_map<int32_t, int32_t> m_mapSmallestFree;
};

}  // namespace TranscoderDevicePlugin
