// The used stream-ID indexes per camera: the smallest free index after any sequence of
// takes and releases is the one a scan of the used indexes gives.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "logical/StreamIndexPool.h"

namespace TranscoderDevicePlugin {
namespace {

// The same bookkeeping done the plain way: (camera, index) -> stream IDs using it.
class CScannedIndexes {
 public:
  // Checks CStreamIndexPool against CScannedIndexes, which counts uses per (camera, index) pair
  // and finds the smallest free index by scanning up from 1. ExpectSameAsScan applies each Step to
  // both and compares SmallestFree for every listed camera after every step, so a failure names
  // the first step and camera that differ. Fixed cases cover shared indexes, indexes below 1,
  // releases of indexes not held and holes below a run. A seeded random run repeats the comparison
  // over 3000 steps.
  void Take(int32_t iCameraID, int32_t iIndex) { ++m_mapUsed[{iCameraID, iIndex}]; }
  void Release(int32_t iCameraID, int32_t iIndex) {
    const auto it = m_mapUsed.find({iCameraID, iIndex});
    // An unheld pair is ignored. A shared pair is erased only when its count reaches zero, so
    // take, take, release still leaves it used.
    if (it != m_mapUsed.end() && --it->second == 0) {
      m_mapUsed.erase(it);
    }
  }
  // The scan starts at 1, so used indexes 0 and below never matter. With 1, 2 and 4 used it
  // returns 3.
  int32_t SmallestFree(int32_t iCameraID) const {
    int32_t iIndex = 1;
    while (m_mapUsed.count({iCameraID, iIndex}) != 0) {
      ++iIndex;
    }
    return iIndex;
  }

 private:
  std::map<std::pair<int32_t, int32_t>, int> m_mapUsed;
};

struct Step {
  bool bTake;
  int32_t iCameraID;
  int32_t iIndex;
};

void ExpectSameAsScan(const std::vector<Step>& vecSteps, const std::vector<int32_t>& vecCameras) {
  CStreamIndexPool pool;
  CScannedIndexes scanned;
  for (size_t i = 0; i < vecSteps.size(); ++i) {
    const Step& step = vecSteps[i];
    if (step.bTake) {
      pool.Take(step.iCameraID, step.iIndex);
      scanned.Take(step.iCameraID, step.iIndex);
    } else {
      pool.Release(step.iCameraID, step.iIndex);
      scanned.Release(step.iCameraID, step.iIndex);
    }
    // Every listed camera is compared, not just the one the step touched, so a change that spills
    // over to another camera is caught.
    for (int32_t iCameraID : vecCameras) {
      ASSERT_EQ(pool.SmallestFree(iCameraID), scanned.SmallestFree(iCameraID))
          << "camera " << iCameraID << " after step " << i;
    }
  }
}

TEST(StreamIndexPoolTest, SmallestFreeIndexFollowsTakesAndReleases) {
  struct Case {
    const char* pszName;
    std::vector<Step> vecSteps;
  };
  const Case cases[] = {
      {"one stream per camera", {{true, 1, 1}, {true, 2, 1}, {false, 1, 1}, {true, 1, 1}}},
      {"a run from 1 and a gap",
       {{true, 5, 1}, {true, 5, 2}, {true, 5, 4}, {true, 5, 3}, {false, 5, 2}, {true, 5, 2}}},
      {"indexes taken out of order", {{true, 7, 3}, {true, 7, 2}, {true, 7, 1}, {false, 7, 3}}},
      {"two rows share an index",
       {{true, 9, 1}, {true, 9, 1}, {false, 9, 1}, {true, 9, 2}, {false, 9, 1}}},
      {"indexes below 1 and releases of what is not held",
       {{true, 3, 0}, {true, 3, -2}, {false, 3, 5}, {true, 3, 1}, {false, 3, 0}, {false, 4, 1}}},
      {"a camera emptied and used again",
       {{true, 6, 1},
        {true, 6, 2},
        {true, 6, 3},
        {false, 6, 3},
        {false, 6, 1},
        {false, 6, 2},
        {true, 6, 2}}},
      {"holes below a run and the frontier coming down past them",
       {{true, 2, 1},
        {true, 2, 2},
        {true, 2, 3},
        {true, 2, 4},
        {true, 2, 5},
        {true, 2, 6},
        {false, 2, 3},
        {false, 2, 5},
        {true, 2, 3},
        {false, 2, 6},
        {false, 2, 2},
        {true, 2, 5},
        {false, 2, 4},
        {false, 2, 5},
        {false, 2, 1},
        {false, 2, 3},
        {true, 2, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pszName);
    ExpectSameAsScan(c.vecSteps, {1, 2, 3, 4, 5, 6, 7, 9});
  }
}

TEST(StreamIndexPoolTest, ManyStepsOnFewCamerasAgreeWithTheScan) {
  // The fixed seed gives the same 3000 steps on every run, so a failure repeats.
  std::mt19937 random(20);
  std::uniform_int_distribution<int32_t> anyCamera(1, 4);
  // The range includes 0, below the first index that SmallestFree can return.
  std::uniform_int_distribution<int32_t> anyIndex(0, 12);
  std::uniform_int_distribution<int> anyKind(0, 2);  // two takes for one release
  std::vector<Step> vecSteps;
  for (int i = 0; i < 3000; ++i) {
    vecSteps.push_back({anyKind(random) != 0, anyCamera(random), anyIndex(random)});
  }
  ExpectSameAsScan(vecSteps, {1, 2, 3, 4});
}

TEST(StreamIndexPoolTest, ClearFreesEveryIndex) {
  CStreamIndexPool pool;
  for (int32_t iIndex = 1; iIndex <= 5; ++iIndex) {
    pool.Take(8, iIndex);
  }
  // Taking 1..5 moves the frontier to 6, and Clear brings it back to 1.
  ASSERT_EQ(pool.SmallestFree(8), 6);
  pool.Clear();
  EXPECT_EQ(pool.SmallestFree(8), 1);
}

}  // namespace
}  // namespace TranscoderDevicePlugin
