// The load's second thread: steps in order, all done when Finish returns; a reload whose
// stream IDs two threads read and make, each on a connection of its own, reads back whole,
// and one whose stream-ID rows cannot be read fails whole (run under ThreadSanitizer in CI).

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "RuntimeTest.h"
#include "logical/BuildThread.h"
#include "logical/DatabaseSession/SessionSQL.h"
#include "logical/DatabaseSession/TranscoderStreamIDInfoSession.h"
#include "logical/TranscoderStreamIDInfo.h"

namespace runtimetest {
namespace {

using TranscoderDevicePlugin::GetDeviceManagerInstance;
using TranscoderDevicePlugin::details::CBuildThread;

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
    CBuildThread builder;
    for (int i = 0; i < 100; ++i) {
      builder.Post([&nRun] { ++nRun; });
    }
  }
  EXPECT_EQ(nRun, 100);
}

class CLoadBuildTest : public CRuntimeTest {};

TEST_F(CLoadBuildTest, ReloadMakesEveryStoredStreamIDOfEveryDevice) {
  constexpr int kDevices = 6;
  constexpr int kStreamIDsEach = 200;
  std::vector<DeviceRef> vecCreated;
  for (int d = 0; d < kDevices; ++d) {
    vecCreated.push_back(CreateDevice("load-" + std::to_string(d)));
    ASSERT_TRUE(vecCreated.back());
    for (int i = 0; i < kStreamIDsEach; ++i) {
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
  vecCreated.clear();

  GetDeviceManagerInstance()->Shutdown();
  ASSERT_TRUE(GetDeviceManagerInstance()->Load());
  for (int d = 0; d < kDevices; ++d) {
    std::vector<TranscoderDevicePlugin::CTranscoderDevice::StreamIDRef> vecStreamIDs;
    ASSERT_TRUE(GetDeviceManagerInstance()->GetStreamIDInfos(vecStreamIDs, vecIDs[d]));
    ASSERT_EQ(vecStreamIDs.size(), static_cast<size_t>(kStreamIDsEach));
    for (int i = 0; i < kStreamIDsEach; ++i) {
      const auto& srStreamID = vecStreamIDs[static_cast<size_t>(i)];
      EXPECT_EQ(srStreamID->GetStreamID(), "S-" + std::to_string(d) + "-" + std::to_string(i));
      EXPECT_EQ(srStreamID->GetDeviceID(), static_cast<int32_t>(vecIDs[d]));
      EXPECT_FALSE(srStreamID->IsPresent());
    }
  }
}

TEST_F(CLoadBuildTest, UnreadableStreamIDRowsFailTheWholeLoad) {
  for (int d = 0; d < 16; ++d) {
    ASSERT_TRUE(CreateDevice("unreadable-" + std::to_string(d)));
  }
  // Each stream-ID read fails, on whichever thread takes the device.
  ASSERT_TRUE(TranscoderDevicePlugin::ExecSQL("DROP TABLE TranscoderStreamIDInfo"));
  GetDeviceManagerInstance()->Shutdown();
  EXPECT_FALSE(GetDeviceManagerInstance()->Load());
  EXPECT_NE(GetDeviceManagerInstance()->GetLoadError().find("no such table"), std::string::npos)
      << GetDeviceManagerInstance()->GetLoadError();
  EXPECT_EQ(GetDeviceManagerInstance()->GetDeviceCount(), 0u);
}

}  // namespace
}  // namespace runtimetest
