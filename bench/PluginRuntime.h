#pragma once
// The plug-in's runtime as Init leaves it (checked database, hub, work thread, loaded device
// manager) in a temporary data directory, for the benchmarks of the configuration dialog.
// GUI thread only: Start() after the QApplication exists, Stop() before it goes, with every
// device reference of the benchmark already dropped.

#include <Corelib/MessageLoop.h>
#include <Corelib/Singleton.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <memory>

#include "PluginContext.h"
#include "logical/DatabaseSession/DBCheckImpl.h"
#include "logical/DatabaseSession/DBConnection.h"
#include "logical/NetworkDataHub.h"
#include "logical/TranscoderDeviceManager.h"
#include "logical/WorkThread.h"

namespace benchsupport {

class CPluginRuntime {
 public:
  // false when the database could not be made.
  bool Start() {
    using namespace TranscoderDevicePlugin;
    qputenv("VORLAN_HOME", (m_dirHome.path() + QLatin1Char('/')).toUtf8());
    {
      CDBCheckImpl check;
      if (!check.CheckDB() || !ReopenDBConnection()) {
        return false;
      }
    }
    m_pHub = std::make_unique<CNetworkDataHub>();
    CPluginContext::Instance()->SetNetworkDataHub(m_pHub.get());
    GetWorkThread()->Start();
    GetDeviceManagerInstance()->Load();
    return true;
  }

  void Stop() {
    using namespace TranscoderDevicePlugin;
    GetWorkThread()->Stop();
    QCoreApplication::sendPostedEvents();
    GetDeviceManagerInstance()->Shutdown();
    Corelib::CSingleton<Corelib::CMessageLoopForNotify>::Instance()->WaitIdle(10000);
    CPluginContext::Instance()->SetNetworkDataHub(nullptr);
    m_pHub.reset();
    // The shared connection lets go of the file before the directory is removed.
    qputenv("VORLAN_HOME", (m_dirHome.path() + QStringLiteral("/closed/")).toUtf8());
    ReopenDBConnection();
  }

 private:
  QTemporaryDir m_dirHome;
  std::unique_ptr<TranscoderDevicePlugin::CNetworkDataHub> m_pHub;
};

}  // namespace benchsupport
