#pragma once
// A hash index from 64-bit keys to 32-bit values held in one array (open addressing, linear
// probing): no allocation per entry. A device's thousands of stream IDs are indexed, and let
// go, in a few blocks instead of a node each; a node per entry left a fleet's hundreds of
// thousands of nodes scattered over the heap, and loading and freeing them grew faster than
// their number. A key may be held several times, with different values.
// Thread rules: none of its own.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace TranscoderDevicePlugin {

class CFlatIndex {
 public:
  size_t Size() const { return m_nSize; }
  // Room for |nEntries| without growing again.
  void Reserve(size_t nEntries);
  // Adds |dwValue| under |ullKey|, also when the key is held already.
  void Insert(uint64_t ullKey, uint32_t dwValue);
  // The value of the first entry of |ullKey| for which fnMatch(value) holds; null when none.
  // The pointer is good until the next Insert, Erase or Clear.
  template <class Match>
  uint32_t* Find(uint64_t ullKey, Match fnMatch) {
    for (size_t n = FirstSlot(ullKey); n != kNone; n = NextSlot(n, ullKey)) {
      if (fnMatch(m_vecSlots[n].dwValue)) {
        return &m_vecSlots[n].dwValue;
      }
    }
    return nullptr;
  }
  uint32_t* Find(uint64_t ullKey) {
    return Find(ullKey, [](uint32_t) { return true; });
  }
  const uint32_t* Find(uint64_t ullKey) const {
    return const_cast<CFlatIndex*>(this)->Find(ullKey);
  }
  // Calls fnEach(value) for every entry of |ullKey|.
  template <class Fn>
  void ForEach(uint64_t ullKey, Fn fnEach) const {
    for (size_t n = FirstSlot(ullKey); n != kNone; n = NextSlot(n, ullKey)) {
      fnEach(m_vecSlots[n].dwValue);
    }
  }
  // Removes one entry of |ullKey| with |dwValue|; false when there is none.
  bool Erase(uint64_t ullKey, uint32_t dwValue);
  // Removes every entry and lets go of the array.
  void Clear();

 private:
  struct Slot {
    uint64_t ullKey = 0;
    uint32_t dwValue = 0;
    bool bUsed = false;
  };
  static constexpr size_t kNone = static_cast<size_t>(-1);

  size_t HomeOf(uint64_t ullKey) const;
  // The first used slot of |ullKey| from its home on, and the next one after |nSlot|; kNone
  // at the end of its run.
  size_t FirstSlot(uint64_t ullKey) const;
  size_t NextSlot(size_t nSlot, uint64_t ullKey) const;
  size_t ScanFrom(size_t nSlot, uint64_t ullKey) const;
  void Rebuild(size_t nSlots);
  // Empties |nSlot| and moves the entries after it back so that no run has a gap.
  void EraseAt(size_t nSlot);

  std::vector<Slot> m_vecSlots;  // empty or a power of two, at most half used
  size_t m_nSize = 0;
};

}  // namespace TranscoderDevicePlugin
