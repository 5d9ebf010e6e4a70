/*
 * Holds a device's stream-ID entities in append order, with holes where entities were erased. Two
 * indexes map entity ID to place and stream-ID hash to entity IDs. They are built lazily on the
 * first lookup or change, under a mutex, so a bulk load costs no indexing until it is needed.
 * Erase leaves a hole and closes holes in bulk, and each index update keeps places in step.
 */
#include "StreamIDTable.h"

#include <functional>
#include <utility>

#include "TranscoderStreamIDInfo.h"

namespace TranscoderDevicePlugin {

uint64_t CStreamIDTable::HashOf(const std::string& strStreamID) {
  return std::hash<std::string>()(strStreamID);
}

void CStreamIDTable::EnsureIndexed() const {
  // The acquire load pairs with the release store at the end, so a thread that sees true also sees
  // the built indexes. The second check under the mutex lets only one thread build them.
  if (m_bIndexed.load(std::memory_order_acquire)) {
    return;
  }
  std::lock_guard<std::mutex> lock(m_mutexIndexing);
  if (m_bIndexed.load(std::memory_order_relaxed)) {
    return;
  }
  m_indexPlaceByID.Reserve(Size());
  m_indexIDsByHash.Reserve(Size());
  for (size_t nPlace = 0; nPlace < m_vecOrder.size(); ++nPlace) {
    if (const StreamIDRef& srStreamID = m_vecOrder[nPlace]) {
      m_indexPlaceByID.Insert(srStreamID->GetID(), static_cast<uint32_t>(nPlace));
      m_indexIDsByHash.Insert(HashOf(srStreamID->GetStreamID()), srStreamID->GetID());
    }
  }
  m_bIndexed.store(true, std::memory_order_release);
}

void CStreamIDTable::AppendLoaded(std::vector<StreamIDRef>&& vecLoaded) {
  if (!m_vecOrder.empty()) {
    for (StreamIDRef& srStreamID : vecLoaded) {
      Append(std::move(srStreamID));
    }
    return;
  }
  // Into an empty table the loaded vector is taken whole, and indexing waits for the first use;
  // only an empty load counts as already indexed.
  m_vecOrder = std::move(vecLoaded);
  m_nHoles = 0;
  m_indexPlaceByID.Clear();
  m_indexIDsByHash.Clear();
  m_bIndexed.store(m_vecOrder.empty(), std::memory_order_release);
}

bool CStreamIDTable::Append(const StreamIDRef& srStreamID) {
  return Append(StreamIDRef(srStreamID));
}

bool CStreamIDTable::Append(StreamIDRef&& srStreamID) {
  EnsureIndexed();
  const vorlan::ID id = srStreamID->GetID();
  // A second entity with the same ID is refused, and nothing changes.
  if (m_indexPlaceByID.Find(id) != nullptr) {
    return false;
  }
  m_indexPlaceByID.Insert(id, static_cast<uint32_t>(m_vecOrder.size()));
  m_indexIDsByHash.Insert(HashOf(srStreamID->GetStreamID()), id);
  m_vecOrder.push_back(std::move(srStreamID));
  return true;
}

bool CStreamIDTable::Erase(const StreamIDRef& srStreamID) {
  EnsureIndexed();
  const vorlan::ID id = srStreamID->GetID();
  const uint32_t* pPlace = m_indexPlaceByID.Find(id);
  // The same ID held by a different entity is not erased.
  if (pPlace == nullptr || m_vecOrder[*pPlace] != srStreamID) {
    return false;
  }
  const uint32_t nPlace = *pPlace;
  m_indexPlaceByID.Erase(id, nPlace);
  m_indexIDsByHash.Erase(HashOf(srStreamID->GetStreamID()), id);
  // The slot becomes a hole instead of shifting later entries, so no other place in the index has
  // to change.
  m_vecOrder[nPlace] = StreamIDRef();
  ++m_nHoles;
  // Holes at the end are dropped at once; the others wait to be closed together.
  while (!m_vecOrder.empty() && !m_vecOrder.back()) {
    m_vecOrder.pop_back();
    --m_nHoles;
  }
  // Holes are compacted only once m_nHoles exceeds Size(), so the compaction is spread over many
  // erases.
  if (m_nHoles > Size()) {
    CloseHoles();
  }
  return true;
}

void CStreamIDTable::CloseHoles() {
  uint32_t nTo = 0;
  for (StreamIDRef& srStreamID : m_vecOrder) {
    if (!srStreamID) {
      continue;
    }
    *m_indexPlaceByID.Find(srStreamID->GetID()) = nTo;
    if (&m_vecOrder[nTo] != &srStreamID) {
      m_vecOrder[nTo] = std::move(srStreamID);
    }
    ++nTo;
  }
  m_vecOrder.resize(nTo);
  m_nHoles = 0;
}

CStreamIDTable::StreamIDRef CStreamIDTable::Find(vorlan::ID id) const {
  EnsureIndexed();
  const uint32_t* pPlace = m_indexPlaceByID.Find(id);
  return pPlace != nullptr ? m_vecOrder[*pPlace] : StreamIDRef();
}

CStreamIDTable::StreamIDRef CStreamIDTable::FindByStreamID(const std::string& strStreamID) const {
  EnsureIndexed();
  const StreamIDRef* pFirst = nullptr;
  uint32_t nFirstPlace = 0;
  // Entries with an equal hash may hold other text, so the text is compared. Among equal stream
  // IDs the smallest place, the earliest appended, wins.
  m_indexIDsByHash.ForEach(HashOf(strStreamID), [&](uint32_t id) {
    const uint32_t nPlace = *m_indexPlaceByID.Find(id);
    const StreamIDRef& srStreamID = m_vecOrder[nPlace];
    if ((pFirst == nullptr || nPlace < nFirstPlace) && srStreamID->GetStreamID() == strStreamID) {
      pFirst = &srStreamID;
      nFirstPlace = nPlace;
    }
  });
  return pFirst != nullptr ? *pFirst : StreamIDRef();
}

void CStreamIDTable::CopyTo(std::vector<StreamIDRef>& vecOut) const {
  vecOut.clear();
  vecOut.reserve(Size());
  ForEach([&vecOut](const StreamIDRef& srStreamID) { vecOut.push_back(srStreamID); });
}

std::vector<CStreamIDTable::StreamIDRef> CStreamIDTable::TakeAll() {
  std::vector<StreamIDRef> vecTaken;
  if (m_nHoles == 0) {
    // Without holes the vector is swapped out whole; otherwise it is copied through ForEach.
    vecTaken.swap(m_vecOrder);  // no copy of thousands of references
  } else {
    CopyTo(vecTaken);
  }
  m_vecOrder.clear();
  m_vecOrder.shrink_to_fit();
  m_nHoles = 0;
  m_indexPlaceByID.Clear();
  m_indexIDsByHash.Clear();
  // An emptied table is consistent with its empty indexes, so no rebuild is needed.
  m_bIndexed.store(true, std::memory_order_release);
  return vecTaken;
}

}  // namespace TranscoderDevicePlugin
