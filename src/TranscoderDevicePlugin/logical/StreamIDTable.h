#pragma once
// The stream IDs of one device in the order they joined it, found by entity ID or by stream
// ID with a hash lookup and taken out without a scan: a stream ID taken out leaves a hole in
// the order, and the holes are closed in one pass once they outnumber the stream IDs (each
// removal pays for a constant part of that pass). The two lookups are flat indexes (no
// allocation per stream ID), so that a fleet's stream IDs load and go in time linear in their
// number. Stream IDs loaded from storage are indexed at the first lookup that needs it: a
// start loads every device's stream IDs, and many are never looked up in a run.
// Thread rules: the device guards it with its stream-ID lock (shared for the const calls);
// the first lookup of several at once makes the indexes, the others wait for it.

#include <Corelib/RefCounted.h>
#include <vorlan/Types.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "FlatIndex.h"

namespace TranscoderDevicePlugin {

class CTranscoderStreamIDInfo;

class CStreamIDTable {
 public:
  using StreamIDRef = Corelib::CScopedRefptr<CTranscoderStreamIDInfo>;

  // Appends |srStreamID|; false (nothing changed) when a stream ID with its entity ID is held.
  bool Append(const StreamIDRef& srStreamID);
  bool Append(StreamIDRef&& srStreamID);
  // Appends stream IDs read from storage, each with an entity ID of its own (their rows'),
  // to an empty table, without indexing them yet; into a table that holds some, one by one.
  void AppendLoaded(std::vector<StreamIDRef>&& vecLoaded);
  // Takes |srStreamID| out; false when it is not held (also when another entity with its ID
  // is).
  bool Erase(const StreamIDRef& srStreamID);
  StreamIDRef Find(vorlan::ID id) const;
  // The held stream ID |strStreamID|; of several (stored rows from before the unique index),
  // the one that joined first.
  StreamIDRef FindByStreamID(const std::string& strStreamID) const;
  // Every held stream ID, in the order they joined.
  void CopyTo(std::vector<StreamIDRef>& vecOut) const;
  template <class Fn>
  void ForEach(Fn fnEach) const {
    for (const StreamIDRef& srStreamID : m_vecOrder) {
      if (srStreamID) {
        fnEach(srStreamID);
      }
    }
  }
  // Every held stream ID in order; the table is empty after.
  std::vector<StreamIDRef> TakeAll();
  size_t Size() const { return m_vecOrder.size() - m_nHoles; }

 private:
  static uint64_t HashOf(const std::string& strStreamID);
  void CloseHoles();
  // Makes the indexes of the loaded stream IDs, once.
  void EnsureIndexed() const;

  std::vector<StreamIDRef> m_vecOrder;  // null: a hole
  size_t m_nHoles = 0;
  // Set once the indexes hold every stream ID of m_vecOrder.
  mutable std::atomic<bool> m_bIndexed{true};
  mutable std::mutex m_mutexIndexing;   // the first lookups after a load
  mutable CFlatIndex m_indexPlaceByID;  // entity ID -> place in m_vecOrder
  // The hash of a stream ID -> the entity IDs that hold it (checked against the text).
  mutable CFlatIndex m_indexIDsByHash;
};

}  // namespace TranscoderDevicePlugin
