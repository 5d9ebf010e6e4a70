// The load's second thread: steps in order, all done when Finish returns, and a reload whose
// stream-ID entities are made there reads back whole (run under ThreadSanitizer in CI).

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "RuntimeTest.h"
#include "logical/BuildThread.h"
#include "logical/DatabaseSession/TranscoderStreamIDInfoSession.h"
#include "logical/TranscoderStreamIDInfo.h"

namespace runtimetest {
namespace {

using TranscoderDevicePlugin::GetDeviceManagerInstance;
using TranscoderDevicePlugin::details::CBuildThread;

// Posts 1000 steps that record their index and thread. After Finish, every step must have run in
// posting order and none on the calling thread. The vectors are read only after Finish returns.
TEST(CBuildThreadTest, RunsStepsInOrderOffTheCallerAndAllBeforeFinishReturns) {
  std::vector<int> vecOrder;
  std::vector<std::thread::id> vecThreads;
  {
    CBuildThread builder;
    for (int i = 0; i < 1000; ++i) {
      builder.Post([&vecOrder, &vecThreads, i] {
        vecOrder.push_back(i);
        vecThreads.push_back(std::this_thread::get_id());
      });
    }
    builder.Finish();
    ASSERT_EQ(vecOrder.size(), 1000u);
    for (int i = 0; i < 1000; ++i) {
      EXPECT_EQ(vecOrder[static_cast<size_t>(i)], i);
      EXPECT_NE(vecThreads[static_cast<size_t>(i)], std::this_thread::get_id());
    }
    // after Finish a step runs at once, on the caller
    builder.Post([&vecThreads] { vecThreads.push_back(std::this_thread::get_id()); });
    EXPECT_EQ(vecThreads.back(), std::this_thread::get_id());
  }
  // the destructor finishes what was posted
  int nRun = 0;
  {
    // Finish is never called here, so leaving the scope must still run all 100 posted steps.
    CBuildThread builder;
    for (int i = 0; i < 100; ++i) {
      builder.Post([&nRun] { ++nRun; });
    }
  }
  EXPECT_EQ(nRun, 100);
}

class CLoadBuildTest : public CRuntimeTest {};

TEST_F(CLoadBuildTest, ReloadMakesEveryStoredStreamIDOfEveryDevice) {
  constexpr int kDevices = 3;
  constexpr int kStreamIDsEach = 200;
  std::vector<DeviceRef> vecCreated;
  for (int d = 0; d < kDevices; ++d) {
    vecCreated.push_back(CreateDevice("load-" + std::to_string(d)));
    ASSERT_TRUE(vecCreated.back());
    for (int i = 0; i < kStreamIDsEach; ++i) {
      // GetMaxID is read again before each add, so every new stream ID takes the next ID after
      // those already stored.
      const auto id = static_cast<vorlan::ID>(
          TranscoderDevicePlugin::TranscoderStreamIDInfoSession::GetMaxID() + 1);
      TranscoderDevicePlugin::CTranscoderDevice::StreamIDRef srStreamID;
      ASSERT_TRUE(vecCreated.back()->AddStreamIDInfo(
          srStreamID, id, 100 * d + i, "Cam", "S-" + std::to_string(d) + "-" + std::to_string(i)));
    }
  }
  std::vector<vorlan::ID> vecIDs;
  for (const DeviceRef& srDevice : vecCreated) {
    vecIDs.push_back(srDevice->GetID());
  }
  // The device references are dropped before Shutdown, so the reload has to rebuild the devices
  // from the database.
  vecCreated.clear();

  // Shutdown followed by Load rebuilds every device and its stream IDs from what was stored.
  GetDeviceManagerInstance()->Shutdown();
  ASSERT_TRUE(GetDeviceManagerInstance()->Load());
  for (int d = 0; d < kDevices; ++d) {
    std::vector<TranscoderDevicePlugin::CTranscoderDevice::StreamIDRef> vecStreamIDs;
    ASSERT_TRUE(GetDeviceManagerInstance()->GetStreamIDInfos(vecStreamIDs, vecIDs[d]));
    ASSERT_EQ(vecStreamIDs.size(), static_cast<size_t>(kStreamIDsEach));
    // The stream IDs are compared by index, so GetStreamIDInfos has to return them in the order
    // they were added, e.g. index 5 of device 1 must be "S-1-5".
    for (int i = 0; i < kStreamIDsEach; ++i) {
      const auto& srStreamID = vecStreamIDs[static_cast<size_t>(i)];
      EXPECT_EQ(srStreamID->GetStreamID(), "S-" + std::to_string(d) + "-" + std::to_string(i));
      EXPECT_EQ(srStreamID->GetDeviceID(), static_cast<int32_t>(vecIDs[d]));
      // Right after a reload, no stream ID is reported as present.
      EXPECT_FALSE(srStreamID->IsPresent());
    }
  }
}

}  // namespace
}  // namespace runtimetest
