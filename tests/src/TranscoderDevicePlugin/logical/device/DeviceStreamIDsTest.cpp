// A device's stream IDs as containers and rows: the order they joined in, the lookups by
// entity ID and by stream ID, the indexes of their cameras, through many removals; and
// several added or removed together in one transaction (CStreamIDBatch), also when a row is
// refused or the transaction is rolled back.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "DatabaseSession/TranscoderStreamIDInfoSession.h"
#include "DeviceTestSupport.h"
#include "logical/StreamIDBatch.h"
#include "logical/TranscoderStreamIDInfo.h"

namespace devicetest {
namespace {

using TranscoderDevicePlugin::CStreamIDBatch;
using TranscoderDevicePlugin::CTranscoderStreamIDInfo;
using TranscoderDevicePlugin::NextStreamIDRowID;
using TranscoderDevicePlugin::StreamIDInfo;
using TranscoderDevicePlugin::TranscoderStreamIDInfoSession;
using StreamIDRef = Corelib::CScopedRefptr<CTranscoderStreamIDInfo>;

class CDeviceStreamIDsTest : public CDeviceTest {
 protected:
  void SetUp() override {
    CDeviceTest::SetUp();
    m_srDevice = NewDevice("device");
    ASSERT_TRUE(m_srDevice);
  }
  void TearDown() override {
    WaitRecords();
    CDeviceTest::TearDown();
  }

  StreamIDRef Add(vorlan::ID id, int32_t iCameraID, const std::string& strStreamID) {
    StreamIDRef srNew;
    m_srDevice->AddStreamIDInfo(srNew, id, iCameraID, "cam", strStreamID);
    EXPECT_TRUE(srNew) << strStreamID;
    return srNew;
  }
  std::vector<StreamIDRef> Held() const {
    std::vector<StreamIDRef> vecHeld;
    m_srDevice->GetStreamIDInfos(vecHeld);
    return vecHeld;
  }
  // "stream ID:index" of the device's rows, in stream-ID order.
  std::vector<std::string> Rows() const {
    std::vector<StreamIDInfo> vecRows;
    EXPECT_TRUE(
        TranscoderStreamIDInfoSession::Query(vecRows, static_cast<int>(m_srDevice->GetID())));
    std::vector<std::string> vecOut;
    for (const StreamIDInfo& struRow : vecRows) {
      vecOut.push_back(std::string(struRow.StreamID, strnlen(struRow.StreamID, 32)) + ":" +
                       std::to_string(struRow.StreamIDIndex));
    }
    std::sort(vecOut.begin(), vecOut.end());
    return vecOut;
  }
  // "stream ID:index" of the held entities, in stream-ID order.
  std::vector<std::string> Entities() const {
    std::vector<std::string> vecOut;
    for (const StreamIDRef& srStreamID : Held()) {
      vecOut.push_back(srStreamID->GetStreamID() + ":" +
                       std::to_string(srStreamID->GetStreamIDIndex()));
    }
    std::sort(vecOut.begin(), vecOut.end());
    return vecOut;
  }
  // The index the next stream ID of |iCameraID| gets (it is removed again).
  int32_t NextIndex(int32_t iCameraID) {
    const StreamIDRef srProbe = Add(9000, iCameraID, "S-probe");
    const int32_t iIndex = srProbe ? srProbe->GetStreamIDIndex() : -1;
    m_srDevice->RemoveStreamIDInfo(srProbe);
    return iIndex;
  }

  DeviceRef m_srDevice;
};

// 300 stream IDs on three cameras; the 200 of two cameras are removed (more holes than stream
// IDs kept, so the order is closed up), 50 more are added: the order is the joining order,
// every lookup finds what is held and nothing else, and the freed indexes are given again.
TEST_F(CDeviceStreamIDsTest, OrderLookupsAndIndexesHoldThroughManyRemovals) {
  std::vector<StreamIDRef> vecAll;
  for (int i = 0; i < 300; ++i) {
    vecAll.push_back(Add(static_cast<vorlan::ID>(1000 + i), 11 + i % 3, "S-" + std::to_string(i)));
  }
  std::vector<StreamIDRef> vecExpected;
  for (int i = 0; i < 300; ++i) {
    if (i % 3 == 0) {
      vecExpected.push_back(vecAll[static_cast<size_t>(i)]);
    } else {
      m_srDevice->RemoveStreamIDInfo(vecAll[static_cast<size_t>(i)]);
    }
  }
  EXPECT_EQ(Held(), vecExpected);
  for (int i = 0; i < 300; ++i) {
    const StreamIDRef srExpected = i % 3 == 0 ? vecAll[static_cast<size_t>(i)] : StreamIDRef();
    EXPECT_EQ(m_srDevice->GetStreamIDInfo(static_cast<vorlan::ID>(1000 + i)), srExpected) << i;
    EXPECT_EQ(m_srDevice->GetStreamIDInfoByStreamID("S-" + std::to_string(i)), srExpected) << i;
  }
  EXPECT_EQ(CountRows("TranscoderStreamIDInfo"), 100);

  for (int i = 0; i < 50; ++i) {
    const StreamIDRef srNew =
        Add(static_cast<vorlan::ID>(2000 + i), i % 2 == 0 ? 12 : 11, "N-" + std::to_string(i));
    ASSERT_TRUE(srNew);
    // Camera 12 lost all its indexes, camera 11 holds 1 to 100.
    EXPECT_EQ(srNew->GetStreamIDIndex(), i % 2 == 0 ? i / 2 + 1 : 101 + i / 2) << i;
    vecExpected.push_back(srNew);
  }
  EXPECT_EQ(Held(), vecExpected);
  EXPECT_EQ(m_srDevice->GetStreamIDInfoByStreamID("N-49"), vecExpected.back());
  EXPECT_EQ(m_srDevice->GetStreamIDInfo(1000), vecAll[0]);
}

// A stream ID removed a second time after its ID was given to a new one: the new one keeps
// its place, lookups, row, index and camera.
TEST_F(CDeviceStreamIDsTest, RemovingAStreamIDAgainLeavesTheOneThatTookItsID) {
  const StreamIDRef srOld = Add(900, 11, "S-old");
  m_srDevice->RemoveStreamIDInfo(srOld);
  const StreamIDRef srNew = Add(900, 11, "S-new");  // the largest ID + 1 again
  ASSERT_TRUE(srNew);
  m_srDevice->RemoveStreamIDInfo(srOld);
  EXPECT_EQ(m_srDevice->GetStreamIDInfo(900), srNew);
  EXPECT_EQ(m_srDevice->GetStreamIDInfoByStreamID("S-new"), srNew);
  EXPECT_EQ(Held(), std::vector<StreamIDRef>{srNew});
  EXPECT_EQ(Rows(), std::vector<std::string>{"S-new:1"});
  EXPECT_EQ(NextIndex(11), 2);
}

// Stream IDs added and removed in one batch; |pszTrigger| makes the database refuse the row
// of S-2 (ABORT: that statement only) or roll the whole transaction back (ROLLBACK).
struct BatchCase {
  const char* pszName;
  const char* pszTrigger;      // the RAISE of a trigger on S-2's row, or null
  std::vector<bool> vecAdded;  // Add's answers for S-1, S-2, S-3
  bool bCommitted;
  std::vector<std::string> vecAfter;  // "stream ID:index" of entities and rows after Commit
  int32_t iNextIndex;                 // the next index of camera 11 after Commit
};

void PrintTo(const BatchCase& c, std::ostream* pOut) { *pOut << c.pszName; }

class CStreamIDBatchTest : public CDeviceStreamIDsTest,
                           public ::testing::WithParamInterface<BatchCase> {};

TEST_P(CStreamIDBatchTest, EntitiesFollowTheCommittedRowsAndFreedIndexesAreGivenAgain) {
  const BatchCase& c = GetParam();
  const StreamIDRef srMoved = Add(700, 12, "S-moved");  // removed in the batch
  if (c.pszTrigger != nullptr) {
    ExecRaw(std::string("CREATE TRIGGER RefuseS2 BEFORE INSERT ON TranscoderStreamIDInfo "
                        "WHEN NEW.StreamID = 'S-2' BEGIN SELECT ") +
            c.pszTrigger + "; END");
  }
  {
    CStreamIDBatch batch(m_srDevice);
    EXPECT_TRUE(batch.Remove(srMoved));
    std::vector<bool> vecAdded;
    for (const char* pszStreamID : {"S-1", "S-2", "S-3"}) {
      vecAdded.push_back(batch.Add(11, "cam", pszStreamID));
    }
    EXPECT_EQ(vecAdded, c.vecAdded);
    // Nothing changes in memory before the commit.
    EXPECT_EQ(Held(), std::vector<StreamIDRef>{srMoved});
    EXPECT_FALSE(m_srDevice->GetStreamIDInfoByStreamID("S-1"));

    const std::vector<StreamIDRef> vecNew = batch.Commit();
    const size_t nAdded = static_cast<size_t>(std::count(vecAdded.begin(), vecAdded.end(), true));
    ASSERT_EQ(vecNew.size(), c.bCommitted ? nAdded : 0u);
    for (const StreamIDRef& srNew : vecNew) {
      ASSERT_TRUE(srNew);
      EXPECT_EQ(m_srDevice->GetStreamIDInfoByStreamID(srNew->GetStreamID()), srNew);
      EXPECT_EQ(m_srDevice->GetStreamIDInfo(srNew->GetID()), srNew);
    }
    EXPECT_EQ(m_srDevice->GetStreamIDInfo(700) == srMoved, !c.bCommitted);
  }
  EXPECT_EQ(Entities(), c.vecAfter);
  EXPECT_EQ(Rows(), c.vecAfter);
  ExecRaw("DROP TRIGGER IF EXISTS RefuseS2");
  EXPECT_EQ(NextIndex(11), c.iNextIndex);
}

// New stream IDs take the entity ID above the largest row, from 1 in an empty table; when the
// table cannot be read there is no ID, and a batch writes nothing, rather than give a new
// stream ID a stored row's ID as if the table were empty.
TEST_F(CDeviceStreamIDsTest, NextRowIDFollowsTheLargestAndAFailedReadGivesNone) {
  vorlan::ID id = 0;
  ASSERT_TRUE(NextStreamIDRowID(id));
  EXPECT_EQ(id, 1u);
  Add(41, 11, "S-41");
  ASSERT_TRUE(NextStreamIDRowID(id));
  EXPECT_EQ(id, 42u);

  ExecRaw("ALTER TABLE TranscoderStreamIDInfo RENAME TO StreamIDsAway");
  id = 0;
  EXPECT_FALSE(NextStreamIDRowID(id));
  {
    CStreamIDBatch batch(m_srDevice);
    EXPECT_FALSE(batch.Add(11, "cam", "S-lost"));
    EXPECT_TRUE(batch.Commit().empty());
  }
  ExecRaw("ALTER TABLE StreamIDsAway RENAME TO TranscoderStreamIDInfo");
  EXPECT_EQ(Rows(), std::vector<std::string>{"S-41:1"});
  EXPECT_EQ(Entities(), std::vector<std::string>{"S-41:1"});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CStreamIDBatchTest,
    ::testing::Values(
        BatchCase{
            "EveryRowWritten", nullptr, {true, true, true}, true, {"S-1:1", "S-2:2", "S-3:3"}, 4},
        BatchCase{"ARefusedRowFreesItsIndex",
                  "RAISE(ABORT, 'refused')",
                  {true, false, true},
                  true,
                  {"S-1:1", "S-3:2"},
                  3},
        BatchCase{"ARolledBackTransactionChangesNothing",
                  "RAISE(ROLLBACK, 'rolled back')",
                  {true, false, false},
                  false,
                  {"S-moved:1"},
                  1}),
    [](const ::testing::TestParamInfo<BatchCase>& info) { return info.param.pszName; });

}  // namespace
}  // namespace devicetest
