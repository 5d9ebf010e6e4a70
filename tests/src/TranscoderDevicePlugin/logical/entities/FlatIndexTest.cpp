// The flat hash index and the stream-ID table built on it: after any sequence of inserts and
// removals every key answers what a plain multimap answers, runs that wrap around the end
// of the array and removals inside a run included; the table finds a stream ID by entity ID
// and by text (the first that joined of duplicates) across holes and their closing.

#include <Corelib/RefCounted.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "logical/FlatIndex.h"
#include "logical/StreamIDTable.h"
#include "logical/TranscoderStreamIDInfo.h"

namespace TranscoderDevicePlugin {
namespace {

std::vector<uint32_t> ValuesOf(const CFlatIndex& index, uint64_t ullKey) {
  std::vector<uint32_t> vecValues;
  index.ForEach(ullKey, [&](uint32_t dwValue) { vecValues.push_back(dwValue); });
  std::sort(vecValues.begin(), vecValues.end());
  return vecValues;
}

std::vector<uint32_t> ValuesOf(const std::multimap<uint64_t, uint32_t>& mapModel, uint64_t ullKey) {
  std::vector<uint32_t> vecValues;
  const auto range = mapModel.equal_range(ullKey);
  for (auto it = range.first; it != range.second; ++it) {
    vecValues.push_back(it->second);
  }
  std::sort(vecValues.begin(), vecValues.end());
  return vecValues;
}

// Random inserts and removals against a multimap: few keys (long runs, many duplicates) and
// many (growth), each checked key by key after every step.
TEST(FlatIndexTest, AnswersAsAMultimapAfterInsertsAndRemovals) {
  struct Case {
    uint64_t ullKeys;
    int iSteps;
  };
  for (const Case& c : {Case{5, 400}, Case{40, 2000}, Case{3000, 6000}}) {
    SCOPED_TRACE(c.ullKeys);
    std::mt19937_64 random(c.ullKeys);
    CFlatIndex index;
    std::multimap<uint64_t, uint32_t> mapModel;
    for (int iStep = 0; iStep < c.iSteps; ++iStep) {
      const uint64_t ullKey = random() % c.ullKeys;
      const auto dwValue = static_cast<uint32_t>(random() % 4);
      if (random() % 3 != 0) {
        index.Insert(ullKey, dwValue);
        mapModel.emplace(ullKey, dwValue);
      } else {
        const auto range = mapModel.equal_range(ullKey);
        const auto it = std::find_if(range.first, range.second,
                                     [&](const auto& entry) { return entry.second == dwValue; });
        ASSERT_EQ(index.Erase(ullKey, dwValue), it != range.second) << "step " << iStep;
        if (it != range.second) {
          mapModel.erase(it);
        }
      }
      ASSERT_EQ(index.Size(), mapModel.size());
      const uint64_t ullChecked = c.ullKeys <= 40 ? c.ullKeys : 0;
      for (uint64_t k = 0; k < ullChecked; ++k) {
        ASSERT_EQ(ValuesOf(index, k), ValuesOf(mapModel, k)) << "key " << k << " step " << iStep;
      }
    }
    for (uint64_t k = 0; k < c.ullKeys; ++k) {
      ASSERT_EQ(ValuesOf(index, k), ValuesOf(mapModel, k)) << "key " << k;
      ASSERT_EQ(index.Find(k) != nullptr, mapModel.count(k) != 0) << "key " << k;
    }
    index.Clear();
    EXPECT_EQ(index.Size(), 0u);
    EXPECT_EQ(index.Find(0), nullptr);
  }
}

TEST(FlatIndexTest, FindsByValueAndChangesItInPlace) {
  CFlatIndex index;
  index.Reserve(1000);
  index.Insert(7, 1);
  index.Insert(7, 2);
  uint32_t* pSecond = index.Find(7, [](uint32_t dwValue) { return dwValue == 2; });
  ASSERT_NE(pSecond, nullptr);
  *pSecond = 9;
  EXPECT_EQ(ValuesOf(index, 7), (std::vector<uint32_t>{1, 9}));
  EXPECT_EQ(index.Find(7, [](uint32_t dwValue) { return dwValue == 2; }), nullptr);
  EXPECT_FALSE(index.Erase(8, 1));
}

Corelib::CScopedRefptr<CTranscoderStreamIDInfo> StreamID(vorlan::ID id, const std::string& strID) {
  return new CTranscoderStreamIDInfo(id, static_cast<int32_t>(id), 1, "cam", strID, false, nullptr);
}

std::vector<vorlan::ID> IDsOf(const CStreamIDTable& table) {
  std::vector<vorlan::ID> vecIDs;
  table.ForEach([&](const CStreamIDTable::StreamIDRef& sr) { vecIDs.push_back(sr->GetID()); });
  return vecIDs;
}

TEST(StreamIDTableTest, FindsByIDAndTextAcrossHolesAndTheirClosing) {
  CStreamIDTable table;
  std::vector<CStreamIDTable::StreamIDRef> vecHeld;
  for (vorlan::ID id = 1; id <= 100; ++id) {
    vecHeld.push_back(StreamID(id, "s" + std::to_string(id % 50)));  // each text twice
    ASSERT_TRUE(table.Append(vecHeld.back()));
  }
  EXPECT_FALSE(table.Append(StreamID(7, "other")));  // its entity ID is held
  // The first that joined of two with one text.
  EXPECT_EQ(table.FindByStreamID("s7")->GetID(), 7u);
  // Out go the even ones: holes, closed once they outnumber the rest.
  for (vorlan::ID id = 2; id <= 100; id += 2) {
    ASSERT_TRUE(table.Erase(vecHeld[id - 1]));
    EXPECT_FALSE(table.Erase(vecHeld[id - 1]));
  }
  EXPECT_EQ(table.Size(), 50u);
  EXPECT_FALSE(table.Erase(StreamID(3, "s3")));  // another entity with a held ID
  for (vorlan::ID id = 1; id <= 100; ++id) {
    EXPECT_EQ(table.Find(id) != nullptr, id % 2 == 1) << id;
  }
  EXPECT_EQ(table.FindByStreamID("s7")->GetID(), 7u);
  EXPECT_EQ(table.FindByStreamID("s8"), nullptr);  // 8 and 58 went
  EXPECT_EQ(table.FindByStreamID("s9")->GetID(), 9u);
  ASSERT_TRUE(table.Erase(vecHeld[8]));  // 9 goes: 59 is the one left
  EXPECT_EQ(table.FindByStreamID("s9")->GetID(), 59u);
  ASSERT_TRUE(table.Append(StreamID(200, "s9")));  // joins last
  EXPECT_EQ(table.FindByStreamID("s9")->GetID(), 59u);

  std::vector<vorlan::ID> vecExpected;
  for (vorlan::ID id = 1; id <= 99; id += 2) {
    if (id != 9) {
      vecExpected.push_back(id);
    }
  }
  vecExpected.push_back(200);
  EXPECT_EQ(IDsOf(table), vecExpected);
  std::vector<CStreamIDTable::StreamIDRef> vecTaken = table.TakeAll();
  ASSERT_EQ(vecTaken.size(), vecExpected.size());
  EXPECT_EQ(vecTaken.front()->GetID(), 1u);
  EXPECT_EQ(table.Size(), 0u);
  EXPECT_EQ(table.Find(1), nullptr);
  EXPECT_EQ(table.FindByStreamID("s1"), nullptr);
}

}  // namespace
}  // namespace TranscoderDevicePlugin
