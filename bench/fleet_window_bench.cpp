// Apply Profile's outcome at 64 transcoders of 4096 stream IDs: the rows made from a run's
// results (off the GUI thread), and the GUI thread's turn that takes them into the shown
// table (one swap, the view's reset and paint; goal under 50 ms). The floor is a bare copy of
// the same number of rows.
//   fleet_window_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <vector>

#include "DeviceManage/Fleet/FleetResultModel.h"
#include "DeviceManage/Fleet/FleetRows.h"

namespace {

using namespace TranscoderDevicePlugin;

constexpr int kDevices = 64;
constexpr int kStreams = 4096;

// Results as a preview gives them: most set, every eighth clamped, every 64th unsupported.
std::vector<FleetDeviceResult> Results() {
  std::vector<FleetDeviceResult> vecResults(kDevices);
  for (int iDevice = 0; iDevice < kDevices; ++iDevice) {
    FleetDeviceResult& result = vecResults[static_cast<size_t>(iDevice)];
    result.strName = "Transcoder-" + std::to_string(iDevice + 1);
    result.bOnline = true;
    result.vecStreams.resize(kStreams);
    for (int n = 0; n < kStreams; ++n) {
      StreamPlan& plan = result.vecStreams[static_cast<size_t>(n)];
      plan.strStreamID = "d" + std::to_string(iDevice) + "s" + std::to_string(n);
      plan.eOutcome = n % 64 == 0  ? ProfileOutcome::kUnsupported
                      : n % 8 == 0 ? ProfileOutcome::kClamped
                                   : ProfileOutcome::kSet;
      if (plan.eOutcome == ProfileOutcome::kClamped) {
        plan.strNotes = QStringLiteral("frameRate: 20 -> 10");
      } else if (plan.eOutcome == ProfileOutcome::kUnsupported) {
        plan.strNotes = QStringLiteral(
            "bitrate: 2048Kbps is outside what the device offers at 1920*1080; offered: "
            "3072Kbps, 4096Kbps");
      }
    }
  }
  return vecResults;
}

void BM_RowsOfPreview(benchmark::State& state) {
  const std::vector<FleetDeviceResult> vecResults = Results();
  for (auto _ : state) {
    FleetRows rows = RowsOfFleet(vecResults, false);
    benchmark::DoNotOptimize(rows.vecRows.data());
  }
  state.counters["rows"] = kDevices * kStreams;
}

void BM_SwapIntoShownTable(benchmark::State& state) {
  const FleetRows rowsMade = RowsOfFleet(Results(), false);
  CFleetResultModel model;
  QTableView view;
  view.setModel(&model);
  view.resize(800, 400);
  view.show();
  QApplication::processEvents();
  double dMaxTurnMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<FleetRow> vecRows = rowsMade.vecRows;
    state.ResumeTiming();
    QElapsedTimer turn;
    turn.start();
    model.SwapRows(vecRows);
    view.repaint();
    QApplication::processEvents();
    dMaxTurnMs = std::max(dMaxTurnMs, turn.nsecsElapsed() / 1e6);
    state.PauseTiming();
    vecRows.clear();  // the old rows go outside the turn measured
    state.ResumeTiming();
  }
  state.counters["max_turn_ms"] = dMaxTurnMs;
}

void BM_FloorCopyOfRows(benchmark::State& state) {
  const FleetRows rowsMade = RowsOfFleet(Results(), false);
  for (auto _ : state) {
    std::vector<FleetRow> vecRows = rowsMade.vecRows;
    benchmark::DoNotOptimize(vecRows.data());
  }
}

BENCHMARK(BM_RowsOfPreview)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SwapIntoShownTable)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FloorCopyOfRows)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                  : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
