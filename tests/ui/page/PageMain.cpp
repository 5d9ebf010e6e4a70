// The page tests run on the thread of a QApplication (offscreen) against one temporary data
// directory with the plug-in's checked database, the network data hub, the running
// work-thread loop and the loaded device manager, as the plug-in's Init leaves them.

#include <Corelib/MessageLoop.h>
#include <Corelib/Singleton.h>
#include <PanelModel/PublicClientController.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "PluginContext.h"
#include "WorkThread.h"
#include "logical/DatabaseSession/DBCheckImpl.h"
#include "logical/DatabaseSession/DBConnection.h"
#include "logical/NetworkDataHub.h"
#include "logical/TranscoderDeviceManager.h"
#include "logical/TranscoderDeviceManagerDelegate.h"

using namespace TranscoderDevicePlugin;

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);

  QTemporaryDir dirHome;
  if (!dirHome.isValid()) {
    std::fprintf(stderr, "no temporary directory\n");
    return 1;
  }
  qputenv("VORLAN_HOME", (dirHome.path() + QLatin1Char('/')).toUtf8());
  {
    CDBCheckImpl check;
    if (!check.CheckDB() || !ReopenDBConnection()) {
      std::fprintf(stderr, "database check failed: %s\n", qPrintable(check.GetErrorMsg()));
      return 1;
    }
  }
  auto pHub = std::make_unique<CNetworkDataHub>();
  CPluginContext::Instance()->SetNetworkDataHub(pHub.get());
  GetWorkThread()->Start();
  GetDeviceManagerInstance()->Load();
  auto pDelegate = std::make_unique<CTranscoderDeviceManagerDelegate>();
  PanelModel::CPublicClientController::Instance()->SetTranscoderDeviceManager(pDelegate.get());

  const int iResult = RUN_ALL_TESTS();

  PanelModel::CPublicClientController::Instance()->SetTranscoderDeviceManager(nullptr);
  pDelegate.reset();
  GetWorkThread()->Stop();
  QCoreApplication::sendPostedEvents();
  GetDeviceManagerInstance()->Shutdown();
  Corelib::CSingleton<Corelib::CMessageLoopForNotify>::Instance()->WaitIdle(10000);
  CPluginContext::Instance()->SetNetworkDataHub(nullptr);
  pHub.reset();
  // The shared connection leaves the directory before it is removed.
  qputenv("VORLAN_HOME", (dirHome.path() + QStringLiteral("/closed/")).toUtf8());
  ReopenDBConnection();
  return iResult;
}
