// Fleet health at the system's bounds: 64 transcoders, each holding 4096 stored stream IDs,
// change state at once (each posts a "login failed" record, as a device does, alternately
// unreachable and refused), through the notify loop, the health feed and model to the shown
// health view; then the health files are written.
//   BM_FleetStateChange  per iteration: the longest turn of the GUI thread's event loop from
//                        the records posted until the view shows all 64 new states (counter
//                        turn_max_ms; the goal: none over 10 ms), the GUI thread's part of a
//                        write (gui_write_ms: snapshot and hand-over), the writer thread's
//                        time for health.json and metrics.prom (files_ms; the goal: under
//                        20 ms), its formatting alone (format_ms) and, as its floor, the same
//                        bytes written by the bare whole-file replace, both files at once as
//                        the writer writes them (floor_files_ms: the synced writes and
//                        renames)
//   health_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// The summary at the end gives the median and the spread (lowest to highest) of each figure
// over the rounds, and the load average of the machine before and after.

#include <Corelib/FileUtil.h>
#include <Corelib/MessageLoop.h>
#include <Corelib/Singleton.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTableView>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "DatabaseSession/SessionSQL.h"
#include "DatabaseSession/TranscoderStreamIDInfoSession.h"
#include "DeviceManage/HealthTableModel.h"
#include "DeviceManage/HealthView.h"
#include "PluginRuntime.h"
#include "TurnTiming.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderDeviceManager.h"
#include "logical/TranscoderStreamIDInfo.h"
#include "service/Health/HealthFileWriter.h"
#include "service/Health/HealthFormats.h"
#include "service/Health/HealthModel.h"
#include "service/Health/HealthService.h"

namespace {

using namespace TranscoderDevicePlugin;

constexpr int kDevices = 64;
constexpr int kStreamIDsPerDevice = 4096;
constexpr int kSdkConnectFailed = 7;
constexpr int kSdkPasswordError = 1;

struct Site {
  std::vector<CTranscoderDeviceManager::DeviceRef> vecDevices;
  std::unique_ptr<CHealthService> pService;
  std::unique_ptr<CHealthView> pView;
  bool bReady = false;
  int iRound = 0;
};

Site& TheSite() {
  static Site s_site;
  return s_site;
}

// Figures of every iteration, by name, for the summary.
std::map<std::string, std::vector<double>>& Rounds() {
  static std::map<std::string, std::vector<double>> s_map;
  return s_map;
}

double LoadAverage() {
  double dLoad[1] = {0};
  return getloadavg(dLoad, 1) == 1 ? dLoad[0] : -1.0;
}
double& LoadBefore() {
  static double s_dLoad = -1;
  return s_dLoad;
}

bool StoreFleet(Site& site) {
  CTranscoderDeviceManager* pManager = GetDeviceManagerInstance();
  for (int i = 0; i < kDevices; ++i) {
    TranscoderDeviceLoginInfo struLogin;
    struLogin.LoginAddress = "127.0.0.99";
    struLogin.LoginPort = static_cast<uint32_t>(20000 + i);
    struLogin.UserName = "admin";
    struLogin.UserPwd = "Health-Bench-1";
    CTranscoderDeviceManager::DeviceRef srDevice;
    if (!pManager->CreateDevice(srDevice, "Transcoder-" + std::to_string(i + 1), struLogin)) {
      return false;
    }
    CSessionTransaction transaction;
    int32_t iStreamID = TranscoderStreamIDInfoSession::GetMaxID();
    for (int j = 0; j < kStreamIDsPerDevice; ++j) {
      CTranscoderDevice::StreamIDRef srStreamID;
      const int32_t iCameraID = i * 10000 + j + 1;
      srDevice->AddStreamIDInfo(srStreamID, static_cast<vorlan::ID>(++iStreamID), iCameraID,
                                "Camera " + std::to_string(iCameraID),
                                "s" + std::to_string(i + 1) + "x" + std::to_string(j + 1));
    }
    if (!transaction.Commit()) {
      return false;
    }
    site.vecDevices.push_back(srDevice);
  }
  return true;
}

bool Prepare(Site& site) {
  if (site.bReady) {
    return true;
  }
  if (!StoreFleet(site)) {
    return false;
  }
  CHealthService::Options options;
  options.strDir = QString::fromStdString(Corelib::FileUtil::GetCurExeDirUtf8());
  site.pService = std::make_unique<CHealthService>(options);
  site.pView = std::make_unique<CHealthView>(site.pService.get());
  site.pView->resize(1076, 600);
  site.pView->show();
  benchsupport::PumpTimingTurns([&] { return site.pView->TableModel()->rowCount() == kDevices; });
  // The view as the operator has it: shown and painted once, before anything changes.
  QElapsedTimer settle;
  settle.start();
  benchsupport::PumpTimingTurns([&] { return settle.elapsed() > 500; });
  site.bReady = site.pView->TableModel()->rowCount() == kDevices;
  return site.bReady;
}

bool AllShow(const Site& site, EHealthState eState) {
  const CHealthTableModel* pRows = site.pView->TableModel();
  for (int iRow = 0; iRow < pRows->rowCount(); ++iRow) {
    if (pRows->HealthOfRow(iRow)->eState != eState) {
      return false;
    }
  }
  return pRows->rowCount() == kDevices;
}

// |dValue| of one iteration: kept for the summary and summed into the run's counter (its
// mean over the iterations).
void Record(benchmark::State& state, const char* szName, double dValue) {
  Rounds()[szName].push_back(dValue);
  benchmark::Counter& counter = state.counters[szName];
  counter.value += dValue;
  counter.flags = benchmark::Counter::kAvgIterations;
}

void BM_FleetStateChange(benchmark::State& state) {
  Site& site = TheSite();
  if (!Prepare(site)) {
    state.SkipWithError("the fleet could not be stored");
    return;
  }
  if (LoadBefore() < 0) {
    LoadBefore() = LoadAverage();
  }
  for (auto _ : state) {
    const bool bRefused = (site.iRound++ % 2) != 0;
    const EHealthState eTarget = bRefused ? EHealthState::kRefused : EHealthState::kUnreachable;
    QElapsedTimer whole;
    whole.start();
    for (const CTranscoderDeviceManager::DeviceRef& srDevice : site.vecDevices) {
      vorlan::IAbstractTranscoderDeviceObserver::Param struParam;
      struParam.DeviceID = srDevice->GetID();
      struParam.Type = CTranscoderDevice::kRecordLoginFailed;
      struParam.ErrorModule = 1;
      struParam.ErrorCode = bRefused ? kSdkPasswordError : kSdkConnectFailed;
      srDevice->PostNotify(struParam);
    }
    const double dTurnMs =
        benchsupport::PumpTimingTurns([&] { return AllShow(site, eTarget); }, 60000);
    if (!AllShow(site, eTarget)) {
      state.SkipWithError("the view did not show the new states");
      return;
    }
    QElapsedTimer gui;
    gui.start();
    site.pService->WriteNow();
    const double dGuiWriteMs = static_cast<double>(gui.nsecsElapsed()) / 1e6;
    site.pService->Writer()->Flush();
    const double dFilesMs =
        static_cast<double>(site.pService->Writer()->LastFilesMicros()) / 1000.0;
    state.SetIterationTime(static_cast<double>(whole.nsecsElapsed()) / 1e9);

    // The floor: the same bytes replaced whole by the bare helper.
    const std::string strDir = Corelib::FileUtil::GetCurExeDirUtf8();
    std::string arrContent[2];
    for (int i = 0; i < 2; ++i) {
      QFile file(QString::fromStdString(strDir + (i == 0 ? "health.json" : "metrics.prom")));
      file.open(QIODevice::ReadOnly);
      arrContent[i] = file.readAll().toStdString();
    }
    QElapsedTimer floor;
    floor.start();
    const auto Replace = [&](int i) {
      Corelib::FileUtil::FileFailure failure;
      Corelib::FileUtil::ReplaceFileWhole(strDir + (i == 0 ? "floor.json" : "floor.prom"),
                                          arrContent[i], 0644, failure);
    };
    std::thread second([&] { Replace(1); });  // at once, as the writer does
    Replace(0);
    second.join();
    const double dFloorMs = static_cast<double>(floor.nsecsElapsed()) / 1e6;

    // What the writer does besides the disk: the two texts formatted.
    QElapsedTimer format;
    format.start();
    const std::vector<DeviceHealth> vecDevices = site.pService->Model()->Snapshot();
    const QByteArray baJson = HealthJson(vecDevices, site.pService->Model()->NowMs(), 1);
    const QByteArray baMetrics =
        MetricsText(vecDevices, site.pService->Model()->Counts(), site.pService->Model()->NowMs());
    const double dFormatMs = static_cast<double>(format.nsecsElapsed()) / 1e6;
    benchmark::DoNotOptimize(baJson.size() + baMetrics.size());

    Record(state, "turn_max_ms", dTurnMs);
    Record(state, "gui_write_ms", dGuiWriteMs);
    Record(state, "files_ms", dFilesMs);
    Record(state, "format_ms", dFormatMs);
    Record(state, "floor_files_ms", dFloorMs);
  }
  state.counters["devices"] = kDevices;
  state.counters["stream_ids"] = static_cast<double>(kDevices) * kStreamIDsPerDevice;
}
BENCHMARK(BM_FleetStateChange)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void PrintSummary() {
  std::printf(
      "\nHealth of %d transcoders x %d stream IDs changing state at once "
      "(%zu iterations):\n",
      kDevices, kStreamIDsPerDevice,
      Rounds().empty() ? size_t{0} : Rounds().begin()->second.size());
  const char* arrNames[] = {"turn_max_ms", "gui_write_ms", "files_ms", "format_ms",
                            "floor_files_ms"};
  for (const char* szName : arrNames) {
    std::vector<double> vecValues = Rounds()[szName];
    if (vecValues.empty()) {
      continue;
    }
    std::sort(vecValues.begin(), vecValues.end());
    std::printf("  %-15s median %7.3f ms  spread %7.3f .. %7.3f ms\n", szName,
                vecValues[vecValues.size() / 2], vecValues.front(), vecValues.back());
  }
  std::printf("  goals: turn_max_ms <= 10, files_ms < 20\n");
  std::printf("  load average (1 min): %.2f before, %.2f after\n", LoadBefore(), LoadAverage());
}

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunWithPluginRuntime(
      argc, argv,
      [] {
        PrintSummary();
        Site& site = TheSite();
        site.pView.reset();
        site.pService.reset();
        site.vecDevices.clear();
      },
      [] {});
}
