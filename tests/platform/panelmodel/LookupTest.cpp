#include <PanelModel/PublicClientController.h>
#include <VorlanGUIToolkit/Singleton.h>
#include <gtest/gtest.h>

#include <vector>

#include "FakeCamera.h"
#include "FakeTranscoderManager.h"

namespace {

using PanelModel::CPublicClientController;

TEST(ControllerLookup, OneControllerThroughBothAccessors) {
  EXPECT_EQ(VorlanGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(),
            CPublicClientController::Instance());
}

TEST(ControllerLookup, TranscodersComeFromTheManagerAndAreHandedBack) {
  PanelModelTest::CFakeTranscoderManager manager;
  manager.AddDevice(3, "Hall", "10.0.0.3");
  CPublicClientController* pController = CPublicClientController::Instance();
  EXPECT_EQ(pController->GetIDeviceByID(3, 8), nullptr);  // no manager yet

  pController->SetTranscoderDeviceManager(&manager);
  vorlan::IAbstractDevice* pDevice = pController->GetIDeviceByID(3, 8);
  ASSERT_NE(pDevice, nullptr);
  EXPECT_EQ(pDevice->GetName(), "Hall");
  EXPECT_EQ(pController->GetIDeviceByID(3, 8), pDevice);  // kept, not made again
  EXPECT_EQ(pController->GetIDeviceByID(4, 8), nullptr);
  EXPECT_EQ(pController->GetIDeviceByID(3, 1), nullptr);  // other categories are the host's
  EXPECT_EQ(manager.GetObjectsMade(), 1);

  manager.DeleteDevice(3);
  EXPECT_EQ(pController->GetIDeviceByID(3, 8), nullptr);
  EXPECT_EQ(manager.GetObjectsReleased(), 1);

  manager.AddDevice(5, "Gate", "10.0.0.5");
  ASSERT_NE(pController->GetIDeviceByID(5, 8), nullptr);
  pController->SetTranscoderDeviceManager(nullptr);
  EXPECT_EQ(manager.GetObjectsReleased(), manager.GetObjectsMade());
}

// The plug-in gives a new device the ID of a deleted one: the host's lookup must then answer
// the new device, while an object a caller still holds for the old one stays valid.
TEST(ControllerLookup, AnIDReusedAfterADeletionNamesTheNewDevice) {
  PanelModelTest::CFakeTranscoderManager manager;
  manager.AddDevice(3, "Old Hall", "10.0.0.3");
  CPublicClientController* pController = CPublicClientController::Instance();
  pController->SetTranscoderDeviceManager(&manager);
  vorlan::IAbstractDevice* pOld = pController->GetIDeviceByID(3, 8);
  ASSERT_NE(pOld, nullptr);

  manager.DeleteDevice(3);
  manager.NotifyManager({1, 3});
  manager.AddDevice(3, "New Hall", "10.0.0.4");
  vorlan::IAbstractDevice* pNew = pController->GetIDeviceByID(3, 8);
  ASSERT_NE(pNew, nullptr);
  EXPECT_EQ(pNew->GetName(), "New Hall");
  EXPECT_EQ(pOld->GetName(), "Old Hall");
  EXPECT_EQ(pController->GetIDeviceByID(3, 8), pNew);  // reported once, replaced once

  manager.NotifyManager({0, 4});  // an added device changes nothing kept
  EXPECT_EQ(pController->GetIDeviceByID(3, 8), pNew);
  pController->SetTranscoderDeviceManager(nullptr);
  EXPECT_EQ(manager.GetObjectsMade(), 2);
  EXPECT_EQ(manager.GetObjectsReleased(), 2);
}

// A host camera with an ID and an area; nothing else is read here.
// A camera of the tree: its ID, name and area are all the lookups read.
testsupport::CFakeCamera AreaCamera(vorlan::ID idCamera, vorlan::ID idArea) {
  testsupport::CFakeCamera camera;
  camera.idCamera = idCamera;
  camera.strName = QStringLiteral("Camera %1").arg(idCamera);
  camera.idArea = idArea;
  return camera;
}

TEST(ControllerLookup, CameraTreeAnswersCamerasByArea) {
  testsupport::CFakeCamera cameraA = AreaCamera(11, 1);
  testsupport::CFakeCamera cameraB = AreaCamera(12, 2);
  testsupport::CFakeCamera cameraC = AreaCamera(13, 1);
  PanelModel::CLogicModel* pTree = CPublicClientController::Instance()->GetEncodeGroupMgrModel();
  pTree->AddArea(1, QStringLiteral("North"));
  for (vorlan::ICamera* pCamera : std::vector<vorlan::ICamera*>{&cameraA, &cameraB, &cameraC}) {
    pTree->AddCamera(pCamera);
  }

  QVector<vorlan::ICamera*> vecCameras;
  pTree->GetAllCameras(vecCameras);
  EXPECT_EQ(vecCameras, (QVector<vorlan::ICamera*>{&cameraA, &cameraC, &cameraB}));
  pTree->GetAllCamerasByAreaID(vecCameras, 1);
  EXPECT_EQ(vecCameras, (QVector<vorlan::ICamera*>{&cameraA, &cameraC}));
  pTree->GetAllCamerasByAreaID(vecCameras, 9);
  EXPECT_TRUE(vecCameras.isEmpty());

  const QModelIndex miCamera = pTree->GetCameraIndexByCameraID(12);
  ASSERT_TRUE(miCamera.isValid());
  EXPECT_EQ(miCamera.data().toString(), QStringLiteral("Camera 12"));
  EXPECT_EQ(miCamera.parent().data(PanelModel::CLogicModel::kRoleAreaID).toUInt(), 2U);
  EXPECT_FALSE(pTree->GetCameraIndexByCameraID(99).isValid());
  pTree->ClearAll();
}

}  // namespace
