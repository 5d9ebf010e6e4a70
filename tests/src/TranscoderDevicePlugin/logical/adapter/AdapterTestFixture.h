#pragma once
// A simulated transcoder on loopback and logins to it through the plug-in's adapter.

#include <DevNetKit/DevNetKit.h>
#include <PanelModel/PublicClientController.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FakeCamera.h"
#include "SimulatorLogin.h"
#include "SimulatorProcess.h"
#include "logical/DeviceSdkAdapter.h"
#include "logical/StreamConfigExchange.h"

namespace adaptertest {

using testsupport::CFakeCamera;

// Test-only credentials of the simulated devices; they reach the simulator through its
// environment, never its command line.
inline const char* TestPassword() { return "Adapter-Test-Pass-7"; }

class AdapterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("ADAPTER_TEST_PASSWORD", TestPassword(), 1);
    ASSERT_TRUE(m_sim.Start({"--devices", "2", "--password-env", "ADAPTER_TEST_PASSWORD"}))
        << m_sim.StartOutput();
  }

  void TearDown() override {
    for (int32_t lUserID : m_vecHandles) {
      DNK_Logout(lUserID);
    }
    for (auto& pCamera : m_vecCameras) {
      PanelModel::CPublicClientController::Instance()->UnregisterCamera(pCamera->idCamera);
    }
    PanelModel::CPublicClientController::Instance()->GetStreamMediaServerMgrModel()->Clear();
  }

  TranscoderDevicePlugin::TranscoderDeviceLoginInfo DirectLogin(int iDevice = 0) const {
    TranscoderDevicePlugin::TranscoderDeviceLoginInfo struParam =
        simtest::DeviceLogin(m_sim, iDevice, TestPassword());
    struParam.LoginMode = TranscoderDevicePlugin::kLoginModeAddress;
    return struParam;
  }

  // Logs in to device |iDevice| and keeps the handle for TearDown.
  int32_t LogIn(int iDevice = 0) {
    TranscoderDevicePlugin::DeviceLoginData struData;
    EXPECT_TRUE(TranscoderDevicePlugin::LoginDevice(struData, DirectLogin(iDevice)))
        << struData.nErrorModule << "/" << struData.nErrorCode;
    if (struData.lUserID >= 0) {
      m_vecHandles.push_back(struData.lUserID);
    }
    return struData.lUserID;
  }

  // A host camera whose device is reached directly at 127.0.0.1:8000.
  CFakeCamera* AddCamera(vorlan::ID idCamera, int iChannel = 1) {
    auto pCamera = std::make_unique<CFakeCamera>();
    pCamera->idCamera = idCamera;
    pCamera->iChannelNo = iChannel;
    pCamera->iProtocol = 1;
    pCamera->iCompanyType = 3;
    pCamera->struDeviceLogin.LoginMode = 0;
    pCamera->ReachDirectly();
    PanelModel::CPublicClientController::Instance()->RegisterCamera(pCamera.get());
    m_vecCameras.push_back(std::move(pCamera));
    return m_vecCameras.back().get();
  }

  // Imports |nCount| cameras as new stream IDs; answers the IDs.
  std::vector<std::string> ImportCameras(int32_t lUserID, size_t nCount) {
    std::vector<vorlan::ID> vecCameras;
    for (size_t i = 0; i < nCount; ++i) {
      const auto idCamera = static_cast<vorlan::ID>(1000 + m_vecCameras.size());
      AddCamera(idCamera, static_cast<int>(i % 16) + 1);
      vecCameras.push_back(idCamera);
    }
    std::vector<std::string> vecStreamIDs;
    std::vector<int32_t> vecStatus;
    EXPECT_TRUE(
        TranscoderDevicePlugin::AddStreamSources(lUserID, vecCameras, vecStreamIDs, vecStatus));
    EXPECT_EQ(vecStatus, std::vector<int32_t>(nCount, 0));
    return vecStreamIDs;
  }

  simtest::CSimulatorProcess m_sim;
  std::vector<int32_t> m_vecHandles;
  std::vector<std::unique_ptr<CFakeCamera>> m_vecCameras;
};

}  // namespace adaptertest
