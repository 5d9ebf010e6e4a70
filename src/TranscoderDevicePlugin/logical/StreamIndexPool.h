#pragma once
// The stream-ID indexes in use per camera on one device, so that a new stream ID gets the
// smallest free index of its camera without a scan of the device's stream IDs. Per camera a
// frontier: every index below it is used or a released hole, the frontier itself is free.
// Taking the frontier walks it up past the run of used indexes it reaches; releasing the
// index just below it walks it down past the holes there; a release further down leaves a
// hole. Each step of a walk crosses an index that was taken or released since it was last
// crossed, so every operation costs a few hash or ordered lookups on the whole.
// A device holds thousands of stream IDs, nearly all of them the only one of their camera
// (index 1): each used index is one entry of a flat index, a camera keeps a frontier of its own
// only when that is above 2, and the holes (inside a run of three or more) are one ordered
// set for the device, empty as a rule.
// Thread rules: none of its own; the device guards it with its stream-ID lock.

#include <cstddef>
#include <cstdint>
#include <set>
#include <unordered_map>
#include <utility>

#include "FlatIndex.h"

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
  // Room for |nCount| used indexes without growing.
  void Reserve(size_t nCount) { m_indexUsed.Reserve(nCount); }

 private:
  bool IsUsed(int32_t iCameraID, int32_t iIndex) const;
  int32_t Frontier(int32_t iCameraID) const;
  void SetFrontier(int32_t iCameraID, int32_t iFrontier);

  // (camera, index) -> stream IDs using it.
  CFlatIndex m_indexUsed;
  // The frontier of the cameras where it is above 2; for the others it is 1 or 2, whichever
  // index 1 says.
  std::unordered_map<int32_t, int32_t> m_mapFrontier;
  // (camera, free index below its frontier).
  std::set<std::pair<int32_t, int32_t>> m_setHoles;
};

}  // namespace TranscoderDevicePlugin
