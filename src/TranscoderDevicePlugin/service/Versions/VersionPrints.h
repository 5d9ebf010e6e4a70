#pragma once
// What the version store keeps in memory of a transcoder's versions instead of the decoded
// records: per stream ID three 64-bit hashes (24 bytes against the 496 of its records), of its
// stream ID, of what a comparison looks at (source without credentials, parameters: equal
// hashes where CompareConfigurations finds no difference), and of all a version stores of it
// (also name, camera, index and the credentials a version keeps).
// The hashes are keyed with a seed drawn per store, so that a device cannot choose records
// whose hashes meet. Thread rules: any thread; no shared state.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "service/Backup/BackupRecords.h"

namespace TranscoderDevicePlugin {

struct StreamPrint {
  uint64_t ullID = 0;
  uint64_t ullCompare = 0;
  uint64_t ullStore = 0;
};

// A fresh random seed.
uint64_t NewPrintSeed();
// One print per stream of |vecStreams|, in their order. |bWithoutCredentials|: the streams as
// a version without a passphrase keeps them (credential fields zero, marked missing).
std::vector<StreamPrint> PrintsOf(const std::vector<StreamBackup>& vecStreams, uint64_t ullSeed,
                                  bool bWithoutCredentials = false);

// Where each stream ID of a list of prints is: the prints' positions sorted by stream ID
// hash, for a lookup without a hash table of its own.
class CPrintIndex {
 public:
  explicit CPrintIndex(const std::vector<StreamPrint>& vecPrints);
  // The position of |ullID| in the prints, or kNone.
  static constexpr uint32_t kNone = 0xFFFFFFFFu;
  uint32_t Find(uint64_t ullID) const;
  // False when two prints have one stream ID hash (two equal stream IDs, or a meeting of
  // hashes): then nothing may be decided on the hashes.
  bool Unique() const { return m_bUnique; }

 private:
  const std::vector<StreamPrint>& m_vecPrints;
  std::vector<uint32_t> m_vecOrder;
  bool m_bUnique = true;
};

// What a version holds that its base (a full version) does not: the positions (in the
// base's order) of the streams to keep as they are and of those it no longer holds, and the
// positions (in the version's order) of its streams that are new or stored otherwise.
struct PrintDelta {
  std::vector<uint32_t> vecRemoved;  // base positions, ascending
  std::vector<uint32_t> vecChanged;  // version positions, ascending
  bool bValid = false;               // false: the hashes cannot tell (see CPrintIndex)
};
PrintDelta DeltaOf(const std::vector<StreamPrint>& vecBase,
                   const std::vector<StreamPrint>& vecVersion);

// The prints of a version made of |vecBase| less |vecRemoved| (base positions, ascending)
// with |vecChanged| put in place of the base's stream of its stream ID or added after them:
// how the store applies a delta, on hashes only.
std::vector<StreamPrint> AppliedPrints(const std::vector<StreamPrint>& vecBase,
                                       const std::vector<uint32_t>& vecRemoved,
                                       const std::vector<StreamPrint>& vecChanged);

// True when the two versions hold the same stream IDs with equal compared hashes (in any
// order): CompareConfigurations would find no difference.
bool SameForComparison(const std::vector<StreamPrint>& vecA, const std::vector<StreamPrint>& vecB);

// The bytes |vecPrints| takes in memory.
size_t PrintBytes(const std::vector<StreamPrint>& vecPrints);

}  // namespace TranscoderDevicePlugin
