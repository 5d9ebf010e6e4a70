/*
 * Hosts the plug-in runtime that the benchmarks run in. RunWithPluginRuntime sets up the program's
 * own temporary folder and an offscreen QApplication, then starts CPluginRuntime, runs the
 * registered benchmarks, calls fnDropDevices, stops the runtime and finally calls fnAfterStop.
 * Start checks and reopens the database before creating the network hub and starting the task pool
 * and device manager. Stop tears these down in roughly reverse order.
 */
#include "PluginRuntime.h"

#include <Corelib/MessageLoop.h>
#include <Corelib/Singleton.h>
#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchTempFolder.h"
#include "PluginContext.h"
#include "logical/DatabaseSession/DBCheckImpl.h"
#include "logical/DatabaseSession/DBConnection.h"
#include "logical/NetworkDataHub.h"
#include "logical/TranscoderDeviceManager.h"
#include "logical/WorkThread.h"

namespace benchsupport {

using namespace TranscoderDevicePlugin;

CPluginRuntime::CPluginRuntime() = default;
CPluginRuntime::~CPluginRuntime() = default;

bool CPluginRuntime::Start() {
  // Points VORLAN_HOME at the runtime's home folder, with a trailing slash, before the database is
  // checked.
  qputenv("VORLAN_HOME", (m_dirHome.path() + QLatin1Char('/')).toUtf8());
  {
    CDBCheckImpl check;
    // Start returns false if either the database check or the reopen fails.
    if (!check.CheckDB() || !ReopenDBConnection()) {
      return false;
    }
  }
  m_pHub = std::make_unique<CNetworkDataHub>();
  // The context holds only a raw pointer to the hub, which m_pHub owns. Stop clears the context's
  // pointer before it destroys the hub.
  CPluginContext::Instance()->SetNetworkDataHub(m_pHub.get());
  GetDeviceTaskPool()->Start();
  GetDeviceManagerInstance()->Load();
  return true;
}

// Task pool first, then posted events delivered, then devices shut down, then up to 10000 ms
// waiting for the notify loop to go idle.
void CPluginRuntime::Stop() {
  GetDeviceTaskPool()->Stop();
  QCoreApplication::sendPostedEvents();
  GetDeviceManagerInstance()->Shutdown();
  Corelib::CSingleton<Corelib::CMessageLoopForNotify>::Instance()->WaitIdle(10000);
  CPluginContext::Instance()->SetNetworkDataHub(nullptr);
  m_pHub.reset();
  // The shared connection lets go of the file before the directory is removed.
  CloseDBConnection();
}

int RunWithPluginRuntime(int argc, char** argv, const std::function<void()>& fnDropDevices,
                         const std::function<void()>& fnAfterStop) {
  // Called before QApplication and before any thread starts, so every temporary folder lands
  // inside this run's folder.
  UseOwnTempFolder(argc > 0 ? argv[0] : nullptr);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  CPluginRuntime runtime;
  if (!runtime.Start()) {
    return 1;
  }

  // Called after the runtime starts; benchmark::Initialize removes the benchmark flags from argc
  // and argv.
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  // Devices are dropped while the runtime is still running, before Stop shuts the device manager
  // down.
  fnDropDevices();
  runtime.Stop();
  fnAfterStop();
  return 0;
}

}  // namespace benchsupport
