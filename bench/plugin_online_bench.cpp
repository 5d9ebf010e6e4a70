// From the plug-in's InitUI (the first cycle of CGlobalTimer::Start) until 64 simulated
// transcoders, each with 4096 stream IDs stored and on the device, are online with every
// stream ID found present and their 16 alarm inputs each created and stored, on loopback.
// Each iteration: Load, network data hub, device workers, then the timed part: Start() and
// the GUI thread's event loop until every device is online. Meanwhile a 5 ms timer on the
// GUI thread measures the event loop's worst delay (how late a tick came). Afterwards
// (untimed) everything stops, the devices are logged out and the alarm-input rows deleted,
// so that the next iteration logs in and creates them again.
// BM_PluginOnline64With8Silent: the same with the first 8 devices never answering (the
// simulator holds their answers): the time until the 56 others are online.
// Counters rss_mb and hwm_mb: the process's resident memory once the devices are online and
// the burst of login results is over (the heap's free memory handed back), and its peak
// during the start (highest of the starts). The process bounds its heap arenas at start as
// vorlan-client does.
//   plugin_online_bench
//   plugin_online_bench --benchmark_repetitions=3

#include <Corelib/MessageLoop.h>
#include <Corelib/ProcessHeap.h>
#include <Corelib/Singleton.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonObject>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BenchTempFolder.h"
#include "DatabaseSession/DBCheckImpl.h"
#include "DatabaseSession/DBConnection.h"
#include "DatabaseSession/SessionSQL.h"
#include "DatabaseSession/StreamIDInfo.h"
#include "DatabaseSession/TranscoderStreamIDInfoSession.h"
#include "PluginContext.h"
#include "ProcessMemory.h"
#include "SimulatorLogin.h"
#include "SimulatorProcess.h"
#include "logical/AlarmInput.h"
#include "logical/FreeMemoryRelease.h"
#include "logical/GlobalTimer.h"
#include "logical/NetworkDataHub.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderDeviceManager.h"
#include "logical/TranscoderStreamIDInfo.h"
#include "logical/WorkThread.h"

namespace {

using namespace TranscoderDevicePlugin;
using Clock = std::chrono::steady_clock;

constexpr int kDevices = 64;
constexpr int kAlarmInputs = 16;
constexpr int kStreamIDs = 4096;
constexpr int kSilentDevices = 8;
constexpr int kTickMs = 5;
constexpr int kDeadlineMs = 20000;
constexpr const char* kPasswordVar = "BENCH_SIM_PASSWORD";
constexpr const char* kPassword = "Bench-Pass-1";

// The resident memory of one start: once online and quiet, and the peak during it.
struct StartMemory {
  double dResidentMB = 0;
  double dPeakMB = 0;
};

// Turns the GUI thread's events for |iMs| milliseconds.
void RunEventsFor(int iMs) {
  QEventLoop loop;
  QTimer::singleShot(iMs, &loop, &QEventLoop::quit);
  loop.exec();
}

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

std::string StreamIDText(int j) { return "S" + std::to_string(100000 + j); }

int CountRows(const char* pszTable) {
  int nRows = -1;
  QueryRows(std::string("SELECT COUNT(*) FROM ") + pszTable,
            [&](const Sqlite3DO::CSQLite3Recordset& rs) { nRows = rs.GetInt(0); });
  return nRows;
}

// The device's 4096 stored stream IDs, as an earlier import left them.
void StoreStreamIDs(int idDevice) {
  CSessionTransaction transaction;
  for (int j = 0; j < kStreamIDs; ++j) {
    TranscoderStreamIDInfoSession::Insert(StreamIDInfo(
        (idDevice - 1) * kStreamIDs + j + 1, idDevice, 1000 + j, 1, "cam", StreamIDText(j)));
  }
  transaction.Commit();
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
    // Every device holds the same 4096 stream IDs (each device is a machine of its own).
    const std::string strConfig = m_strHome + "sim.json";
    {
      std::ofstream config(strConfig);
      config << "{\"devices\": " << kDevices << ", \"streamIds\": [";
      for (int j = 0; j < kStreamIDs; ++j) {
        config << (j == 0 ? "" : ",") << '"' << StreamIDText(j) << '"';
      }
      config << "]}";
    }
    if (!m_sim.Start({"--config", strConfig, "--password-env", kPasswordVar, "--alarm-inputs",
                      std::to_string(kAlarmInputs)},
                     20000) ||
        m_sim.DeviceCount() != kDevices) {
      return false;
    }
    CTranscoderDeviceManager* pManager = GetDeviceManagerInstance();
    pManager->Load();
    for (int i = 0; i < kDevices; ++i) {
      CTranscoderDeviceManager::DeviceRef srDevice;
      if (!pManager->CreateDevice(srDevice, m_sim.DeviceName(i),
                                  simtest::DeviceLogin(m_sim, i, kPassword))) {
        return false;
      }
      // The serial number a first login stored: a new one would drop the stream IDs.
      ExecSQL("UPDATE TranscoderDevice SET SN = ? WHERE ID = ?",
              {Sqlite3DO::CSQLite3Value(m_sim.DeviceSerial(i)),
               Sqlite3DO::CSQLite3Value(static_cast<int>(srDevice->GetID()))});
      StoreStreamIDs(static_cast<int>(srDevice->GetID()));
    }
    pManager->Shutdown();
    return CountRows("TranscoderStreamIDInfo") == kDevices * kStreamIDs;
  }

  // Makes the first |nSilent| devices hold every answer (or answer again, with 0).
  bool Silence(int nSilent, bool bSilent) {
    for (int i = 0; i < nSilent; ++i) {
      const std::string strAnswer =
          m_sim.Control("delay " + std::to_string(i) + (bSilent ? " 600000" : " 0"));
      if (strAnswer.rfind("ok", 0) != 0) {
        return false;
      }
    }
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

// The 5 ms ticks of the GUI thread: the worst lateness is the event loop's worst delay.
class CTickProbe {
 public:
  CTickProbe() {
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      const Clock::time_point now = Clock::now();
      m_dWorstMs = std::max(m_dWorstMs, Milliseconds(now - m_last) - kTickMs);
      m_last = now;
    });
    m_timer.setTimerType(Qt::PreciseTimer);
    m_last = Clock::now();
    m_timer.start(kTickMs);
  }
  double WorstMs() const { return m_dWorstMs; }

 private:
  QTimer m_timer;
  Clock::time_point m_last;
  double m_dWorstMs = 0;
};

// Every device after the first |nSkipped| online with all its alarm inputs and its stream IDs
// present (asked of the manager, GUI thread). The stream IDs are checked once per device.
bool AllOnline(int nSkipped, std::vector<bool>& vecDone) {
  std::vector<CTranscoderDeviceManager::DeviceRef> vecDevices;
  GetDeviceManagerInstance()->GetDevices(vecDevices);  // ordered by ID, the creation order
  if (vecDevices.size() != kDevices) {
    return false;
  }
  vecDone.resize(kDevices, false);
  std::vector<CTranscoderDevice::AlarmInputRef> vecAlarmInputs;
  std::vector<CTranscoderDevice::StreamIDRef> vecStreamIDs;
  for (size_t i = static_cast<size_t>(nSkipped); i < vecDevices.size(); ++i) {
    if (vecDone[i]) {
      continue;
    }
    const CTranscoderDeviceManager::DeviceRef& srDevice = vecDevices[i];
    if (!srDevice->IsOnline() || !srDevice->GetAlarmInputs(vecAlarmInputs) ||
        vecAlarmInputs.size() != kAlarmInputs || !srDevice->GetStreamIDInfos(vecStreamIDs) ||
        vecStreamIDs.size() != kStreamIDs || !vecStreamIDs.back()->IsPresent()) {
      return false;
    }
    vecDone[i] = true;
  }
  return true;
}

// One start as the plug-in does it; answers the time from Start() until all are online (or
// a negative value when the deadline passed first) and leaves everything stopped, the devices
// logged out and no alarm-input row stored.
double OneStart(double& dSetupMs, bool& bRowsStored, double& dWorstDelayMs, int nSilent = 0,
                StartMemory* pMemory = nullptr) {
  CTranscoderDeviceManager* pManager = GetDeviceManagerInstance();
  // The peak of this start only, from what the previous one left once handed back.
  Corelib::ProcessHeap::ReleaseFreeMemory();
  testsupport::ResetPeakResident();
  const Clock::time_point setup = Clock::now();
  pManager->Load();  // the plug-in's Init
  auto pHub = std::make_unique<CNetworkDataHub>();
  CPluginContext::Instance()->SetNetworkDataHub(pHub.get());
  GetDeviceTaskPool()->Start();
  auto pTimer = std::make_unique<CGlobalTimer>();
  // Wakes the event loop now and then, so that the deadline is seen without results coming.
  QTimer heartbeat;
  heartbeat.start(20);

  const Clock::time_point start = Clock::now();
  dSetupMs = Milliseconds(start - setup);
  CTickProbe probe;
  pTimer->Start();  // InitUI
  std::vector<bool> vecDone;
  bool bOnline = AllOnline(nSilent, vecDone);
  const Clock::time_point deadline = start + std::chrono::milliseconds(kDeadlineMs);
  while (!bOnline && Clock::now() < deadline) {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    bOnline = AllOnline(nSilent, vecDone);
  }
  const double dElapsedMs = Milliseconds(Clock::now() - start);
  dWorstDelayMs = probe.WorstMs();
  if (pMemory != nullptr) {
    // Untimed: the burst of results ends, the heap's free memory goes back on a worker.
    RunEventsFor(static_cast<int>(CFreeMemoryRelease::kQuietTime.count()) + 500);
    GetDeviceTaskPool()->WaitIdle(kDeadlineMs);
    pMemory->dResidentMB = testsupport::ResidentMegabytes();
    pMemory->dPeakMB = testsupport::PeakResidentMegabytes();
  }

  // The alarm inputs of the entities are those the rows say, and no stream ID row was lost.
  const int nAnswering = kDevices - nSilent;
  bRowsStored = CountRows("AlarmInput") == nAnswering * kAlarmInputs &&
                CountRows("AlarmInputEvent") == nAnswering * kAlarmInputs &&
                CountRows("TranscoderStreamIDInfo") == kDevices * kStreamIDs;

  heartbeat.stop();
  pTimer.reset();  // UninitUI
  std::vector<CTranscoderDeviceManager::DeviceRef> vecDevices;
  pManager->GetDevices(vecDevices);
  for (const CTranscoderDeviceManager::DeviceRef& srDevice : vecDevices) {
    srDevice->Logout();
  }
  vecDevices.clear();
  GetDeviceTaskPool()->WaitIdle(kDeadlineMs);  // the logout tasks
  GetDeviceTaskPool()->Stop();                 // Uninit
  QCoreApplication::sendPostedEvents();
  pManager->Shutdown();
  CPluginContext::Instance()->SetNetworkDataHub(nullptr);
  pHub.reset();
  Corelib::CSingleton<Corelib::CMessageLoopForNotify>::Instance()->WaitIdle(10000);
  ExecSQL("DELETE FROM AlarmInputEvent");
  ExecSQL("DELETE FROM AlarmInput");
  return bOnline ? dElapsedMs : -1.0;
}

// The figures of the timed starts of one benchmark run.
struct StartTotals {
  double dSetupMs = 0;       // Load, hub and work loop, over all starts
  double dWorstDelayMs = 0;  // the GUI event loop's worst delay in any start
  StartMemory memory;        // the highest of the starts
};

// One timed start per iteration (|nSilent| devices never answering); false, with |pszError|
// given to |state|, when a start did not bring every answering device online with its rows.
bool TimeStarts(benchmark::State& state, int nSilent, const char* pszError, StartTotals& totals) {
  double dSetupMs = 0;
  bool bRowsStored = false;
  double dWorstDelayMs = 0;
  for (auto _ : state) {
    StartMemory memory;
    const double dMs = OneStart(dSetupMs, bRowsStored, dWorstDelayMs, nSilent, &memory);
    if (dMs < 0 || !bRowsStored) {
      state.SkipWithError(pszError);
      return false;
    }
    state.SetIterationTime(dMs / 1000.0);
    totals.dSetupMs += dSetupMs;
    totals.dWorstDelayMs = std::max(totals.dWorstDelayMs, dWorstDelayMs);
    totals.memory.dResidentMB = std::max(totals.memory.dResidentMB, memory.dResidentMB);
    totals.memory.dPeakMB = std::max(totals.memory.dPeakMB, memory.dPeakMB);
  }
  return true;
}

void BM_PluginOnline64(benchmark::State& state) {
  if (g_pFleet == nullptr) {
    state.SkipWithError("the simulator or the database could not be prepared");
    return;
  }
  // The first start ever also stores each device's serial number; the figure is the one of
  // a client that starts again, so that start is left out (and reported on its own).
  constexpr const char* kNotOnline = "not every device came online with its alarm inputs stored";
  double dSetupMs = 0;
  bool bRowsStored = false;
  double dWorstDelayMs = 0;
  const double dFirstMs = OneStart(dSetupMs, bRowsStored, dWorstDelayMs);
  if (dFirstMs < 0 || !bRowsStored) {
    state.SkipWithError(kNotOnline);
    return;
  }
  const int nLoginsBefore = g_pFleet->LoginsOk();
  StartTotals totals;
  if (!TimeStarts(state, 0, kNotOnline, totals)) {
    return;
  }
  const auto dIterations = static_cast<double>(state.iterations());
  state.counters["devices"] = kDevices;
  state.counters["alarm_inputs"] = kDevices * kAlarmInputs;
  state.counters["stream_ids"] = kDevices * kStreamIDs;
  state.counters["gui_worst_delay_ms"] = totals.dWorstDelayMs;
  state.counters["logins_per_start"] = (g_pFleet->LoginsOk() - nLoginsBefore) / dIterations;
  state.counters["first_start_ms"] = dFirstMs;
  state.counters["load_hub_loop_ms"] = totals.dSetupMs / dIterations;
  state.counters["rss_mb"] = totals.memory.dResidentMB;
  state.counters["hwm_mb"] = totals.memory.dPeakMB;
}
BENCHMARK(BM_PluginOnline64)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PluginOnline64With8Silent(benchmark::State& state) {
  if (g_pFleet == nullptr || !g_pFleet->Silence(kSilentDevices, true)) {
    state.SkipWithError("the simulator or the database could not be prepared");
    return;
  }
  StartTotals totals;
  TimeStarts(state, kSilentDevices, "not every answering device came online with its rows stored",
             totals);
  g_pFleet->Silence(kSilentDevices, false);
  state.counters["answering"] = kDevices - kSilentDevices;
  state.counters["gui_worst_delay_ms"] = totals.dWorstDelayMs;
  state.counters["rss_mb"] = totals.memory.dResidentMB;
  state.counters["hwm_mb"] = totals.memory.dPeakMB;
}
BENCHMARK(BM_PluginOnline64With8Silent)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // As vorlan-client does, before any thread starts.
  Corelib::ProcessHeap::BoundThreadHeaps();
  benchsupport::UseOwnTempFolder(argv[0]);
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
