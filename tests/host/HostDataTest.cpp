// The client's demo data, loaded as the client loads it: encode groups with the kinds of
// camera a transcoder configuration meets, and the stream media servers they use.

#include <PanelModel/GroupManager.h>
#include <PanelModel/PublicClientController.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QSet>
#include <functional>

#include "HostData.h"

namespace {

using PanelModel::CPublicClientController;

// The tests expect this variable's value as the password of cameras that carry a user name.
constexpr const char* kPasswordVariable = "VORLAN_DEMO_CAMERA_PASSWORD";

// After Load, the tests read the cameras and stream media servers back through this controller
// rather than through hostData.
CPublicClientController* Controller() { return CPublicClientController::Instance(); }

// Returns a filled copy so that the checks can compare fields inline; a check that reads two
// fields queries the camera twice.
vorlan::DeviceLoginInfo Login(const vorlan::ICamera* pCamera) {
  vorlan::DeviceLoginInfo struLogin;
  pCamera->GetDeviceLoginInfo(struLogin);
  return struLogin;
}

QVector<vorlan::ICamera*> AllCameras() {
  QVector<vorlan::ICamera*> vecCameras;
  Controller()->GetEncodeGroupMgrModel()->GetAllCameras(vecCameras);
  return vecCameras;
}

TEST(HostData, DemoDataHasTheCameraKindsOfATranscoderConfiguration) {
  // Set before Load, because the cameras are expected to carry this password once loaded.
  qputenv(kPasswordVariable, "demo-pass");
  PanelModel::CGroupManager groupManager;
  VorlanClient::CHostData hostData(groupManager);
  QString strError;
  ASSERT_TRUE(hostData.Load(QStringLiteral(VORLAN_DEMO_DATA), strError)) << strError.toStdString();
  const QVector<vorlan::ICamera*> vecCameras = AllCameras();
  // The model must hold exactly the cameras this load added; a camera present from elsewhere would
  // make the counts differ.
  ASSERT_EQ(vecCameras.size(), hostData.GetCameraCount());

  const auto* pServers = Controller()->GetStreamMediaServerMgrModel();
  // iMin and iMax bound the match count inclusively, so 1 and 1 demand exactly one camera of that
  // kind.
  struct KindCase {
    const char* pszKind;
    std::function<bool(const vorlan::ICamera*)> fnIs;
    int iMin;
    int iMax;
  };
  const KindCase arrCases[] = {
      {"channel-zero", [](const vorlan::ICamera* p) { return p->GetType() == 2; }, 1, 1},
      {"with credentials",
       [](const vorlan::ICamera* p) {
         // A camera with a user name but a different password counts as neither "with" nor
         // "without credentials".
         return Login(p).UserName != "" && Login(p).UserPwd == "demo-pass";
       },
       2, 100},
      {"without credentials",
       [](const vorlan::ICamera* p) {
         return Login(p).UserName.empty() && Login(p).UserPwd.empty();
       },
       2, 100},
      {"through a known stream media server",
       [pServers](const vorlan::ICamera* p) {
         // The server model pointer is captured so that the lambda can resolve each camera's
         // server ID; an unresolved ID makes this false.
         return pServers->GetStreamMediaServer(p->GetStreamMediaServerID()) != nullptr;
       },
       2, 100},
      {"direct", [](const vorlan::ICamera* p) { return p->GetStreamMediaServerID() == -1; }, 2,
       100},
      {"sub stream", [](const vorlan::ICamera* p) { return p->GetStreamType() == 1; }, 1, 100},
      {"UDP or RTP over HTTP",
       [](const vorlan::ICamera* p) {
         return p->GetTransportProtocol() == 1 || p->GetTransportProtocol() == 5;
       },
       2, 100},
      {"device port other than 8000",
       [](const vorlan::ICamera* p) { return Login(p).LoginPort != 8000; }, 2, 100},
  };
  // All kinds share this loop, so each failure names its kind through pszKind.
  for (const KindCase& kind : arrCases) {
    const int iCount =
        static_cast<int>(std::count_if(vecCameras.begin(), vecCameras.end(), kind.fnIs));
    EXPECT_GE(iCount, kind.iMin) << kind.pszKind;
    EXPECT_LE(iCount, kind.iMax) << kind.pszKind;
  }

  // Every camera can be imported as it stands: a group, an address, a port, and a server
  // that the host knows when it names one.
  QSet<QString> setEndpoints;
  for (const vorlan::ICamera* pCamera : vecCameras) {
    // Every failure in this iteration is tagged with the camera's name.
    SCOPED_TRACE(pCamera->GetName().toStdString());
    const vorlan::DeviceLoginInfo struLogin = Login(pCamera);
    EXPECT_FALSE(struLogin.LoginAddress.empty());
    EXPECT_NE(struLogin.LoginPort, 0u);
    EXPECT_TRUE(pCamera->GetStreamMediaServerID() == -1 ||
                pServers->GetStreamMediaServer(pCamera->GetStreamMediaServerID()) != nullptr);
    setEndpoints.insert(QStringLiteral("%1:%2")
                            .arg(QString::fromStdString(struLogin.LoginAddress))
                            .arg(struLogin.LoginPort));
  }
  EXPECT_GE(setEndpoints.size(), 4);

  // Each encode group holds cameras; together they are all of them.
  std::vector<vorlan::IGroup*> vecGroups;
  groupManager.GetAllGroups(vecGroups);
  // Each group from the manager is one area, so the group count must equal the area count.
  ASSERT_EQ(static_cast<int>(vecGroups.size()), hostData.GetAreaCount());
  int iInGroups = 0;
  for (vorlan::IGroup* pGroup : vecGroups) {
    QVector<vorlan::ICamera*> vecInArea;
    // The group's ID serves as the area ID for the lookup.
    Controller()->GetEncodeGroupMgrModel()->GetAllCamerasByAreaID(vecInArea, pGroup->GetID());
    EXPECT_FALSE(vecInArea.isEmpty()) << pGroup->GetID();
    iInGroups += vecInArea.size();
    // Each group is released only after its ID has been used for the lookup and count.
    groupManager.ReleaseGroup(pGroup);
  }
  // Since no area is empty, the per-area counts must add up to every camera.
  EXPECT_EQ(iInGroups, vecCameras.size());
  EXPECT_EQ(hostData.GetStreamMediaServerCount(), 2);
  // Unsetting the variable keeps the password from reaching the next test in this process.
  qunsetenv(kPasswordVariable);
}

TEST(HostData, AnUnsetPasswordVariableGivesAnEmptyPassword) {
  // The variable is cleared explicitly, so the result does not depend on test order or the
  // inherited environment.
  qunsetenv(kPasswordVariable);
  PanelModel::CGroupManager groupManager;
  VorlanClient::CHostData hostData(groupManager);
  QString strError;
  ASSERT_TRUE(hostData.Load(QStringLiteral(VORLAN_DEMO_DATA), strError)) << strError.toStdString();
  for (const vorlan::ICamera* pCamera : AllCameras()) {
    // With no variable set, every password is empty, including those of cameras with user names.
    EXPECT_EQ(Login(pCamera).UserPwd, "") << pCamera->GetName().toStdString();
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform lets QApplication start without a display; it must be set before
  // construction, when the platform is chosen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
