#pragma once
// The stream-ID indexes in use per camera on one device, so that a new stream ID gets the
// smallest free index of its camera without a scan of the device's stream IDs. Per camera
// a frontier: every index below it is used or a released hole, and the frontier only moves
// up, past the run of used indexes it reaches; the released holes below the frontiers are
// kept for the whole device in one ordered set. Taking, releasing and finding the smallest
// free index cost a few ordered lookups, and the frontier walks each used index once.
// Thread rules: none of its own; the device guards it with its stream-ID lock.

#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>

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
  struct CameraIndexes {
    std::map<int32_t, uint32_t> mapUsed;  // index -> stream IDs using it
    int32_t iFrontier = 1;                // the smallest free index not in m_setHoles
  };
  std::unordered_map<int32_t, CameraIndexes> m_mapCameras;
  std::set<std::pair<int32_t, int32_t>> m_setHoles;  // (camera, free index below its frontier)
};

}  // namespace TranscoderDevicePlugin
