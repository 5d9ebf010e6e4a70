#pragma once
// The stream IDs of one device in the order they joined it, found by entity ID or by stream
// ID with a hash lookup and taken out without a scan: a stream ID taken out leaves a hole in
// the order, and the holes are closed in one pass once they outnumber the stream IDs (each
// removal pays for a constant part of that pass). The two lookups are flat indexes (no
// allocation per stream ID), so that a fleet's stream IDs load and go in time linear in their
// number.
// Thread rules: none of its own; the device guards it with its stream-ID lock.

#include <Corelib/RefCounted.h>
#include <vorlan/Types.h>

#include <cstddef>
#include <cstdint>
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
  size_t Size() const { return m_indexPlaceByID.Size(); }
  // Room for |nCount| stream IDs in all without growing (a load that knows its count).
  void Reserve(size_t nCount);

 private:
  static uint64_t HashOf(const std::string& strStreamID);
  void CloseHoles();

  std::vector<StreamIDRef> m_vecOrder;  // null: a hole
  size_t m_nHoles = 0;
  CFlatIndex m_indexPlaceByID;  // entity ID -> place in m_vecOrder
  // The hash of a stream ID -> the entity IDs that hold it (checked against the text).
  CFlatIndex m_indexIDsByHash;
};

}  // namespace TranscoderDevicePlugin
