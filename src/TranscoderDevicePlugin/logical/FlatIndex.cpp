/*
 * Keeps the index in one power-of-two slot array: each entry sits at the first free slot from its
 * mixed home on, lookups walk that run to an unused slot, and erasing shifts later entries back so
 * no run has a gap.
 */
#include "FlatIndex.h"

#include <utility>

namespace TranscoderDevicePlugin {

namespace {

constexpr size_t kFirstSlots = 16;

// Spreads keys that differ in a few low bits (row IDs, camera and index pairs) over the slots.
uint64_t Mix(uint64_t ullKey) {
  ullKey ^= ullKey >> 30;
  ullKey *= 0xbf58476d1ce4e5b9ULL;
  ullKey ^= ullKey >> 27;
  ullKey *= 0x94d049bb133111ebULL;
  return ullKey ^ (ullKey >> 31);
}

}  // namespace

size_t CFlatIndex::HomeOf(uint64_t ullKey) const {
  return static_cast<size_t>(Mix(ullKey)) & (m_vecSlots.size() - 1);
}

size_t CFlatIndex::ScanFrom(size_t nSlot, uint64_t ullKey) const {
  const size_t nMask = m_vecSlots.size() - 1;
  for (size_t n = nSlot; m_vecSlots[n].bUsed; n = (n + 1) & nMask) {
    if (m_vecSlots[n].ullKey == ullKey) {
      return n;
    }
  }
  return kNone;
}

size_t CFlatIndex::FirstSlot(uint64_t ullKey) const {
  // An empty or cleared index may have no slots at all, so it must not be scanned.
  return m_nSize == 0 ? kNone : ScanFrom(HomeOf(ullKey), ullKey);
}

size_t CFlatIndex::NextSlot(size_t nSlot, uint64_t ullKey) const {
  return ScanFrom((nSlot + 1) & (m_vecSlots.size() - 1), ullKey);
}

void CFlatIndex::Reserve(size_t nEntries) {
  size_t nSlots = kFirstSlots;
  // This is the smallest power of two from 16 up that is at least twice nEntries; for example, 100
  // entries give 256 slots.
  while (nSlots < 2 * nEntries) {
    nSlots *= 2;
  }
  if (nSlots > m_vecSlots.size()) {
    Rebuild(nSlots);
  }
}

void CFlatIndex::Rebuild(size_t nSlots) {
  std::vector<Slot> vecOld(nSlots);
  vecOld.swap(m_vecSlots);
  const size_t nMask = nSlots - 1;
  for (const Slot& slot : vecOld) {
    if (!slot.bUsed) {
      continue;
    }
    size_t n = HomeOf(slot.ullKey);
    while (m_vecSlots[n].bUsed) {
      n = (n + 1) & nMask;
    }
    m_vecSlots[n] = slot;
  }
}

void CFlatIndex::Insert(uint64_t ullKey, uint32_t dwValue) {
  // With 16 slots the ninth insert gives 2*9 = 18 > 16 and doubles to 32; the first insert into an
  // empty array makes 16.
  if (2 * (m_nSize + 1) > m_vecSlots.size()) {
    Rebuild(m_vecSlots.empty() ? kFirstSlots : 2 * m_vecSlots.size());
  }
  const size_t nMask = m_vecSlots.size() - 1;
  size_t n = HomeOf(ullKey);
  while (m_vecSlots[n].bUsed) {
    n = (n + 1) & nMask;
  }
  m_vecSlots[n] = Slot{ullKey, dwValue, true};
  ++m_nSize;
}

bool CFlatIndex::Erase(uint64_t ullKey, uint32_t dwValue) {
  for (size_t n = FirstSlot(ullKey); n != kNone; n = NextSlot(n, ullKey)) {
    if (m_vecSlots[n].dwValue == dwValue) {
      EraseAt(n);
      return true;
    }
  }
  return false;
}

void CFlatIndex::EraseAt(size_t nSlot) {
  const size_t nMask = m_vecSlots.size() - 1;
  size_t nGap = nSlot;
  for (size_t n = (nGap + 1) & nMask; m_vecSlots[n].bUsed; n = (n + 1) & nMask) {
    // An entry stays where it is when its home lies after the gap, up to its own slot.
    const size_t nHome = HomeOf(m_vecSlots[n].ullKey);
    // With the gap at 5, an entry at 6 whose home is 6 stays, while one at 7 whose home is 5 moves
    // into 5 and 7 becomes the gap; the second test covers a run that wraps past the end.
    const bool bStays = nGap <= n ? (nGap < nHome && nHome <= n) : (nGap < nHome || nHome <= n);
    if (!bStays) {
      m_vecSlots[nGap] = m_vecSlots[n];
      nGap = n;
    }
  }
  m_vecSlots[nGap] = Slot();
  --m_nSize;
}

void CFlatIndex::Clear() {
  // Swapping with an empty vector frees the array, which clear() would keep.
  std::vector<Slot>().swap(m_vecSlots);
  m_nSize = 0;
}

}  // namespace TranscoderDevicePlugin
