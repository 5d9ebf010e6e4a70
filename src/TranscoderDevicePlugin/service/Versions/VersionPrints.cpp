/*
 * Turns each stream of a version into three keyed 64-bit hashes and decides on those alone.
 * DeltaOf finds the base streams a version dropped and its own that are new or stored otherwise.
 * AppliedPrints replays such a delta on a base's prints, and SameForComparison tells whether two
 * versions compare equal. CPrintIndex serves the lookups by stream ID hash, and any decision is
 * refused when two prints share one.
 */
#include "VersionPrints.h"

#include <algorithm>
#include <cstring>
#include <random>

#include "ConfigDiff.h"

namespace TranscoderDevicePlugin {
namespace {

// Mixes the word with shifts and multiplies; it is applied to the seed and to the finished state.
uint64_t Finish(uint64_t ullHash) {
  ullHash ^= ullHash >> 33;
  ullHash *= 0xff51afd7ed558ccdULL;
  ullHash ^= ullHash >> 33;
  ullHash *= 0xc4ceb9fe1a85ec53ULL;
  ullHash ^= ullHash >> 33;
  return ullHash;
}

// A keyed 64-bit hash over byte runs, eight bytes a step.
class CHash64 {
 public:
  // The seed is mixed first, so the neighbouring seeds PrintsOf uses start from mixed states
  // rather than from values one apart.
  explicit CHash64(uint64_t ullSeed) : m_ullHash(Finish(ullSeed ^ 0x9e3779b97f4a7c15ULL)) {}

  void Add(const void* pData, size_t nSize) {
    const auto* pBytes = static_cast<const uint8_t*>(pData);
    m_ullBytes += nSize;
    // Whole eight-byte words are copied with memcpy, so no alignment is needed; they are read in
    // the host's byte order.
    for (; nSize >= 8; nSize -= 8, pBytes += 8) {
      uint64_t ullWord = 0;
      std::memcpy(&ullWord, pBytes, 8);
      Step(ullWord);
    }
    // The 1 to 7 remaining bytes, zero-padded, carry their count in the top byte, so a tail of "a"
    // differs from "a" plus a zero byte.
    if (nSize > 0) {
      uint64_t ullWord = 0;
      std::memcpy(&ullWord, pBytes, nSize);
      Step(ullWord ^ (static_cast<uint64_t>(nSize) << 56));
    }
  }
  void AddText(const std::string& strText) {
    const uint64_t ullSize = strText.size();
    Add(&ullSize, sizeof(ullSize));  // "ab"+"c" is not "a"+"bc"
    Add(strText.data(), strText.size());
  }
  uint64_t Value() const { return Finish(m_ullHash ^ m_ullBytes); }

 private:
  void Step(uint64_t ullWord) {
    ullWord *= 0x87c37b91114253d5ULL;
    ullWord = (ullWord << 31) | (ullWord >> 33);
    ullWord *= 0x4cf5ad432745937fULL;
    m_ullHash ^= ullWord;
    m_ullHash = ((m_ullHash << 27) | (m_ullHash >> 37)) * 5 + 0x52dce729;
  }

  uint64_t m_ullHash;
  uint64_t m_ullBytes = 0;
};

}  // namespace

uint64_t NewPrintSeed() {
  std::random_device device;
  return (static_cast<uint64_t>(device()) << 32) ^ device();
}

std::vector<StreamPrint> PrintsOf(const std::vector<StreamBackup>& vecStreams, uint64_t ullSeed,
                                  bool bWithoutCredentials) {
  std::vector<StreamPrint> vecPrints;
  vecPrints.reserve(vecStreams.size());
  for (const StreamBackup& stream : vecStreams) {
    StreamPrint print;
    // Each of the three hashes has its own key: seed, seed+1 and seed+2.
    CHash64 id(ullSeed);
    id.AddText(stream.strStreamID);
    print.ullID = id.Value();
    // What CompareConfigurations compares: every byte of both records but the credentials.
    const StreamSource struCompared = WithoutCredentials(stream.struSource);
    CHash64 compared(ullSeed + 1);
    compared.Add(&struCompared, sizeof(struCompared));
    compared.Add(&stream.struParams, sizeof(stream.struParams));
    print.ullCompare = compared.Value();
    CHash64 stored(ullSeed + 2);
    // Covers the compared hash, then the source as a version keeps it, the name, camera ID, index
    // and credential flag. With bWithoutCredentials the flag is 0 and the source is the stripped
    // one, as a version kept without a passphrase holds it.
    stored.Add(&print.ullCompare, sizeof(print.ullCompare));
    stored.Add(bWithoutCredentials ? &struCompared : &stream.struSource, sizeof(StreamSource));
    stored.AddText(stream.strName);
    const bool bCredentials = stream.bCredentials && !bWithoutCredentials;
    const int32_t aiNumbers[] = {stream.iCameraID, stream.iIndex, bCredentials ? 1 : 0};
    stored.Add(aiNumbers, sizeof(aiNumbers));
    print.ullStore = stored.Value();
    vecPrints.push_back(print);
  }
  return vecPrints;
}

// m_vecPrints is a reference, so vecPrints must outlive the index.
CPrintIndex::CPrintIndex(const std::vector<StreamPrint>& vecPrints)
    : m_vecPrints(vecPrints), m_vecOrder(vecPrints.size()) {
  for (uint32_t i = 0; i < m_vecOrder.size(); ++i) {
    m_vecOrder[i] = i;
  }
  std::sort(m_vecOrder.begin(), m_vecOrder.end(), [&vecPrints](uint32_t a, uint32_t b) {
    return vecPrints[a].ullID < vecPrints[b].ullID;
  });
  for (size_t i = 1; i < m_vecOrder.size(); ++i) {
    // Equal hashes sort next to each other, so comparing neighbours finds any duplicate.
    m_bUnique = m_bUnique && vecPrints[m_vecOrder[i - 1]].ullID != vecPrints[m_vecOrder[i]].ullID;
  }
}

uint32_t CPrintIndex::Find(uint64_t ullID) const {
  const auto it = std::lower_bound(
      m_vecOrder.begin(), m_vecOrder.end(), ullID,
      [this](uint32_t iAt, uint64_t ullValue) { return m_vecPrints[iAt].ullID < ullValue; });
  // lower_bound runs over positions sorted by ID hash; the result is a position in the prints' own
  // order.
  return it != m_vecOrder.end() && m_vecPrints[*it].ullID == ullID ? *it : kNone;
}

PrintDelta DeltaOf(const std::vector<StreamPrint>& vecBase,
                   const std::vector<StreamPrint>& vecVersion) {
  PrintDelta delta;
  const CPrintIndex base(vecBase);
  const CPrintIndex version(vecVersion);
  // With a duplicate ID hash the result stays bValid false, with empty lists.
  if (!base.Unique() || !version.Unique()) {
    return delta;
  }
  std::vector<bool> vecKept(vecBase.size(), false);
  // Example: base [A,B,C] and version [C,A',D], where A' is stored otherwise. C matches; A' enters
  // vecChanged as 1 and the new D as 2; B, never matched, gives vecRemoved [1]. Both lists ascend
  // because each loop walks positions in order.
  for (uint32_t i = 0; i < vecVersion.size(); ++i) {
    const uint32_t iAt = base.Find(vecVersion[i].ullID);
    if (iAt == CPrintIndex::kNone) {
      delta.vecChanged.push_back(i);
      continue;
    }
    vecKept[iAt] = true;
    if (vecBase[iAt].ullStore != vecVersion[i].ullStore) {
      delta.vecChanged.push_back(i);
    }
  }
  for (uint32_t i = 0; i < vecBase.size(); ++i) {
    if (!vecKept[i]) {
      delta.vecRemoved.push_back(i);
    }
  }
  delta.bValid = true;
  return delta;
}

std::vector<StreamPrint> AppliedPrints(const std::vector<StreamPrint>& vecBase,
                                       const std::vector<uint32_t>& vecRemoved,
                                       const std::vector<StreamPrint>& vecChanged) {
  std::vector<StreamPrint> vecOut;
  vecOut.reserve(vecBase.size() + vecChanged.size());
  size_t iRemoved = 0;
  for (uint32_t i = 0; i < vecBase.size(); ++i) {
    // Walks vecRemoved alongside the base, so it must ascend. In the example, [A,B,C] less [1]
    // gives [A,C].
    if (iRemoved < vecRemoved.size() && vecRemoved[iRemoved] == i) {
      ++iRemoved;
      continue;
    }
    vecOut.push_back(vecBase[i]);
  }
  const CPrintIndex index(vecOut);
  const size_t nKept = vecOut.size();
  for (const StreamPrint& print : vecChanged) {
    const uint32_t iAt = index.Find(print.ullID);
    // The index covers only the kept prints. A changed print with one of their IDs replaces it in
    // place, and any other is appended: [A,C] with [A',D] gives [A',C,D].
    if (iAt != CPrintIndex::kNone && iAt < nKept) {
      vecOut[iAt] = print;
    } else {
      vecOut.push_back(print);
    }
  }
  return vecOut;
}

bool SameForComparison(const std::vector<StreamPrint>& vecA, const std::vector<StreamPrint>& vecB) {
  if (vecA.size() != vecB.size()) {
    return false;
  }
  auto sorted = [](std::vector<StreamPrint> vecPrints) {
    std::sort(vecPrints.begin(), vecPrints.end(),
              [](const StreamPrint& a, const StreamPrint& b) { return a.ullID < b.ullID; });
    return vecPrints;
  };
  const std::vector<StreamPrint> vecSortedA = sorted(vecA);
  const std::vector<StreamPrint> vecSortedB = sorted(vecB);
  for (size_t i = 0; i < vecSortedA.size(); ++i) {
    // Only A's neighbours are checked: with IDs equal pair by pair, B holds the same duplicates.
    // Two empty lists are equal.
    if (vecSortedA[i].ullID != vecSortedB[i].ullID ||
        vecSortedA[i].ullCompare != vecSortedB[i].ullCompare ||
        (i > 0 && vecSortedA[i].ullID == vecSortedA[i - 1].ullID)) {
      return false;  // another stream ID, another record, or a hash that cannot tell
    }
  }
  return true;
}

size_t PrintBytes(const std::vector<StreamPrint>& vecPrints) {
  // Capacity, not size, so reserved room counts too.
  return vecPrints.capacity() * sizeof(StreamPrint);
}

}  // namespace TranscoderDevicePlugin
