// From the plug-in's InitUI (the first cycle of CGlobalTimer::Start) until 64 simulated
// transcoders are online with their 16 alarm inputs each created and stored, on loopback.
// Each iteration: Load, network data hub, work-thread loop, then the timed part: Start() and
// the GUI thread's event loop until every device is online with 16 alarm inputs. Afterwards
// (untimed) everything stops, the devices are logged out and the alarm-input rows deleted,
// so that the next iteration logs in and creates them again.
//   plugin_online_bench
//   plugin_online_bench --benchmark_repetitions=3

#include <Corelib/MessageLoop.h>
#include <Corelib/Singleton.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonObject>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DatabaseSession/DBCheckImpl.h"
#include "DatabaseSession/DBConnection.h"
#include "DatabaseSession/SessionSQL.h"
#include "PluginContext.h"
#include "SimulatorProcess.h"
#include "WorkThread.h"
#include "logical/AlarmInput.h"
#include "logical/GlobalTimer.h"
#include "logical/NetworkDataHub.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderDeviceManager.h"

namespace {

using namespace TranscoderDevicePlugin;
using Clock = std::chrono::steady_clock;

constexpr int kDevices = 64;
constexpr int kAlarmInputs = 16;
constexpr int kDeadlineMs = 20000;
constexpr const char* kPasswordVar = "BENCH_SIM_PASSWORD";
constexpr const char* kPassword = "Bench-Pass-1";

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// The simulator, the data directory and the 64 stored devices, for the whole run.
class CFleet {
 public:
  bool Prepare() {
    std::string strTemplate =
        (std::filesystem::temp_directory_path() / "vorlan-online-bench-XXXXXX").string();
    if (mkdtemp(strTemplate.data()) == nullptr) {
      return false;
    }
    m_strHome = strTemplate + "/";
    setenv("VORLAN_HOME", m_strHome.c_str(), 1);
    CDBCheckImpl check;
    if (!check.CheckDB() || !ReopenDBConnection()) {
      return false;
    }
    setenv(kPasswordVar, kPassword, 1);
    if (!m_sim.Start({"--devices", std::to_string(kDevices), "--password-env", kPasswordVar,
                      "--alarm-inputs", std::to_string(kAlarmInputs)},
                     10000) ||
        m_sim.DeviceCount() != kDevices) {
      return false;
    }
    CTranscoderDeviceManager* pManager = GetDeviceManagerInstance();
    pManager->Load();
    for (int i = 0; i < kDevices; ++i) {
      TranscoderDeviceLoginInfo struLogin;
      struLogin.LoginAddress = "127.0.0.1";
      struLogin.LoginPort = m_sim.DevicePort(i);
      struLogin.UserName = "admin";
      struLogin.UserPwd = kPassword;
      CTranscoderDeviceManager::DeviceRef srDevice;
      if (!pManager->CreateDevice(srDevice, m_sim.DeviceName(i), struLogin)) {
        return false;
      }
    }
    pManager->Shutdown();
    return true;
  }

  void Release() {
    m_sim.Stop();
    Corelib::CSingleton<Corelib::CMessageLoopForNotify>::Instance()->WaitIdle(10000);
    if (!m_strHome.empty()) {
      unsetenv("VORLAN_HOME");
      std::error_code error;
      std::filesystem::remove_all(m_strHome, error);
    }
  }

  int LoginsOk() {
    return m_sim.Stats().value(QLatin1String("totals")).toObject().value("loginsOk").toInt();
  }

 private:
  simtest::CSimulatorProcess m_sim;
  std::string m_strHome;
};

CFleet* g_pFleet = nullptr;

// Every device online with all its alarm inputs (asked of the manager, GUI thread).
bool AllOnline() {
  std::vector<CTranscoderDeviceManager::DeviceRef> vecDevices;
  GetDeviceManagerInstance()->GetDevices(vecDevices);
  if (vecDevices.size() != kDevices) {
    return false;
  }
  std::vector<CTranscoderDevice::AlarmInputRef> vecAlarmInputs;
  for (const CTranscoderDeviceManager::DeviceRef& srDevice : vecDevices) {
    if (!srDevice->IsOnline() || !srDevice->GetAlarmInputs(vecAlarmInputs) ||
        vecAlarmInputs.size() != kAlarmInputs) {
      return false;
    }
  }
  return true;
}

int CountRows(const char* pszTable) {
  int nRows = -1;
  QueryRows(std::string("SELECT COUNT(*) FROM ") + pszTable,
            [&](const Sqlite3DO::CSQLite3Recordset& rs) { nRows = rs.GetInt(0); });
  return nRows;
}

// One start as the plug-in does it; answers the time from Start() until all are online (or
// a negative value when the deadline passed first) and leaves everything stopped, the devices
// logged out and no alarm-input row stored.
double OneStart(double& dSetupMs, bool& bRowsStored) {
  CTranscoderDeviceManager* pManager = GetDeviceManagerInstance();
  const Clock::time_point setup = Clock::now();
  pManager->Load();  // the plug-in's Init
  auto pHub = std::make_unique<CNetworkDataHub>();
  CPluginContext::Instance()->SetNetworkDataHub(pHub.get());
  GetWorkThread()->Start();
  auto pTimer = std::make_unique<CGlobalTimer>();
  // Wakes the event loop now and then, so that the deadline is seen without results coming.
  QTimer heartbeat;
  heartbeat.start(20);

  const Clock::time_point start = Clock::now();
  dSetupMs = Milliseconds(start - setup);
  pTimer->Start();  // InitUI
  bool bOnline = AllOnline();
  const Clock::time_point deadline = start + std::chrono::milliseconds(kDeadlineMs);
  while (!bOnline && Clock::now() < deadline) {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    bOnline = AllOnline();
  }
  const double dElapsedMs = Milliseconds(Clock::now() - start);

  // The alarm inputs of the entities are those the rows say.
  bRowsStored = CountRows("AlarmInput") == kDevices * kAlarmInputs &&
                CountRows("AlarmInputEvent") == kDevices * kAlarmInputs;

  heartbeat.stop();
  pTimer.reset();  // UninitUI
  std::vector<CTranscoderDeviceManager::DeviceRef> vecDevices;
  pManager->GetDevices(vecDevices);
  for (const CTranscoderDeviceManager::DeviceRef& srDevice : vecDevices) {
    srDevice->Logout();
  }
  vecDevices.clear();
  GetWorkThread()->WaitIdle(kDeadlineMs);  // the logout tasks
  GetWorkThread()->Stop();                 // Uninit
  QCoreApplication::sendPostedEvents();
  pManager->Shutdown();
  CPluginContext::Instance()->SetNetworkDataHub(nullptr);
  pHub.reset();
  Corelib::CSingleton<Corelib::CMessageLoopForNotify>::Instance()->WaitIdle(10000);
  ExecSQL("DELETE FROM AlarmInputEvent");
  ExecSQL("DELETE FROM AlarmInput");
  return bOnline ? dElapsedMs : -1.0;
}

void BM_PluginOnline64(benchmark::State& state) {
  if (g_pFleet == nullptr) {
    state.SkipWithError("the simulator or the database could not be prepared");
    return;
  }
  // The first start ever also stores each device's serial number; the figure is the one of
  // a client that starts again, so that start is left out (and reported on its own).
  double dSetupMs = 0;
  bool bRowsStored = false;
  const double dFirstMs = OneStart(dSetupMs, bRowsStored);
  if (dFirstMs < 0 || !bRowsStored) {
    state.SkipWithError("not every device came online with its alarm inputs stored");
    return;
  }
  const int nLoginsBefore = g_pFleet->LoginsOk();
  double dSetupTotalMs = 0;
  for (auto _ : state) {
    const double dMs = OneStart(dSetupMs, bRowsStored);
    if (dMs < 0 || !bRowsStored) {
      state.SkipWithError("not every device came online with its alarm inputs stored");
      break;
    }
    state.SetIterationTime(dMs / 1000.0);
    dSetupTotalMs += dSetupMs;
  }
  if (state.error_occurred()) {
    return;
  }
  const auto dIterations = static_cast<double>(state.iterations());
  state.counters["devices"] = kDevices;
  state.counters["alarm_inputs"] = kDevices * kAlarmInputs;
  state.counters["logins_per_start"] = (g_pFleet->LoginsOk() - nLoginsBefore) / dIterations;
  state.counters["first_start_ms"] = dFirstMs;
  state.counters["load_hub_loop_ms"] = dSetupTotalMs / dIterations;
}
BENCHMARK(BM_PluginOnline64)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  CFleet fleet;
  if (fleet.Prepare()) {
    g_pFleet = &fleet;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  g_pFleet = nullptr;
  fleet.Release();
  return 0;
}
