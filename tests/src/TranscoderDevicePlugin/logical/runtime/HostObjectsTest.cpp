// The host's group manager, groups and slot-5 interface as plug-ins meet them.

#include <PanelModel/GroupManager.h>
#include <PanelModel/HostInterface5.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "FakeCamera.h"

namespace runtimetest {
namespace {

// Keeps every record it is sent, in arrival order.
class CGroupRecorder : public vorlan::IGroupObserver {
 public:
  void UpdateGroupState(const Param& struParam) override { vecRecords.push_back(struParam); }
  std::vector<Param> vecRecords;
};

TEST(HostGroupTest, DeletedCameraReachesEveryObserverAsRecordTwo) {
  PanelModel::CGroup group(3, QStringLiteral("Lobby"), 7);
  group.AddCamera(41);
  group.AddCamera(42);
  CGroupRecorder first;
  CGroupRecorder second;
  ASSERT_TRUE(group.AddObserver(&first));
  ASSERT_TRUE(group.AddObserver(&second));
  // Removing the same observer a second time returns false. Only the first observer is still
  // listening when the camera is deleted.
  ASSERT_TRUE(group.RemoveObserver(&second));
  EXPECT_FALSE(group.RemoveObserver(&second));

  // Deleting camera 42 sends one record of type 2 carrying group 3 and camera 42, and leaves 41 at
  // index 0.
  group.DeleteCamera(42);

  EXPECT_EQ(group.GetCameraCount(), 1);
  EXPECT_EQ(group.GetCameraIDAt(0), 41u);
  ASSERT_EQ(first.vecRecords.size(), 1u);
  EXPECT_EQ(first.vecRecords[0].Type, 2);
  EXPECT_EQ(first.vecRecords[0].GroupID, 3u);
  EXPECT_EQ(first.vecRecords[0].CameraID, 42u);
  EXPECT_TRUE(second.vecRecords.empty());
  // The camera ID is the ninth 32-bit field of the record.
  EXPECT_EQ(offsetof(vorlan::IGroupObserver::Param, CameraID), 8 * sizeof(uint32_t));
}

TEST(HostGroupManagerTest, CountsWhatItHandsOutAndGetsBack) {
  PanelModel::CGroupManager manager;
  manager.AddGroup(1, QStringLiteral("A"), 1);
  manager.AddGroup(2, QStringLiteral("B"), 1);
  testsupport::CFakeCamera camera;
  camera.idCamera = 31;
  manager.AddCamera(&camera);

  std::vector<vorlan::IGroup*> vecGroups(5, nullptr);
  // The five null slots are replaced by the two groups, so the size is 2.
  manager.GetAllGroups(vecGroups);
  ASSERT_EQ(vecGroups.size(), 2u);
  EXPECT_EQ(vecGroups[1]->GetID(), 2u);
  vorlan::ICamera* pCamera = manager.GetCameraByID(31);
  EXPECT_EQ(pCamera, &camera);
  EXPECT_EQ(manager.GetCameraByID(32), nullptr);
  // Hand-outs count the groups from GetAllGroups and each camera found; the miss for 32 adds
  // nothing. Each release is counted as a hand-back.
  EXPECT_EQ(manager.GetGroupHandOuts(), 2);
  EXPECT_EQ(manager.GetCameraHandOuts(), 1);

  for (vorlan::IGroup* pGroup : vecGroups) {
    manager.ReleaseGroup(pGroup);
  }
  manager.ReleaseCamera(pCamera);
  EXPECT_EQ(manager.GetGroupHandBacks(), 2);
  EXPECT_EQ(manager.GetCameraHandBacks(), 1);
}

TEST(HostInterface5Test, KeepsEveryImportRequest) {
  PanelModel::CHostInterface5 host;
  // Each call appends one request, in call order, keeping DeviceID, PluginName, Category and Flag.
  host.ImportDeviceToGroup(4, "TranscoderDevicePlugin", 8, 0);
  host.ImportDeviceToGroup(5, "Other", 1, 1);
  ASSERT_EQ(host.GetImportRequests().size(), 2u);
  EXPECT_EQ(host.GetImportRequests()[0].DeviceID, 4u);
  EXPECT_EQ(host.GetImportRequests()[0].PluginName, "TranscoderDevicePlugin");
  EXPECT_EQ(host.GetImportRequests()[1].Category, 1);
  EXPECT_EQ(host.GetImportRequests()[1].Flag, 1);
}

}  // namespace
}  // namespace runtimetest
