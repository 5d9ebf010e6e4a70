// The page tests run on the thread of a QApplication (offscreen) against a temporary data
// directory with the plug-in's checked database, the network data hub, the running
// work-thread loop and the loaded device manager, as the plug-in's Init leaves them.

#include <PanelModel/PublicClientController.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <memory>

#include "FakeDscoDevice.h"
#include "PageTestSupport.h"
#include "PluginContext.h"
#include "PluginDatabaseHome.h"
#include "logical/NetworkDataHub.h"
#include "logical/TranscoderDeviceManager.h"
#include "logical/TranscoderDeviceManagerDelegate.h"

using namespace TranscoderDevicePlugin;

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);

  // LAN discovery goes to a loopback port the system handed to this process, where nothing
  // answers unless a test says so: a discovery responder elsewhere on the machine (the demo
  // of run.sh, another program on the default port) never reaches the page's lists.
  const DscoTest::CFakeDevice silentDiscoveryTarget;
  qputenv("VORLAN_DSCO_TARGET", QByteArray::fromStdString(silentDiscoveryTarget.Target()));

  // The data directory of the tests that need no fresh one (each page test makes its own).
  testsupport::CPluginDatabaseHome home;
  {
    const ::testing::AssertionResult opened = home.Open();
    if (!opened) {
      std::fprintf(stderr, "%s\n", opened.message());
      return 1;
    }
  }
  auto pHub = std::make_unique<CNetworkDataHub>();
  CPluginContext::Instance()->SetNetworkDataHub(pHub.get());
  pagetest::StartPluginRuntime();
  auto pDelegate = std::make_unique<CTranscoderDeviceManagerDelegate>();
  PanelModel::CPublicClientController::Instance()->SetTranscoderDeviceManager(pDelegate.get());

  const int iResult = RUN_ALL_TESTS();

  PanelModel::CPublicClientController::Instance()->SetTranscoderDeviceManager(nullptr);
  pDelegate.reset();
  pagetest::StopPluginRuntime();
  CPluginContext::Instance()->SetNetworkDataHub(nullptr);
  pHub.reset();
  return iResult;
}
