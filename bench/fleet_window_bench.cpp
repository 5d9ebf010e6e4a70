// Apply Profile's window at 64 transcoders of 4096 stream IDs (goal: no GUI turn over 50 ms).
//   - The outcome: the rows made from a run's results (off the GUI thread), and the GUI
//     thread's turn that takes them into the shown table (one swap, the view's reset and
//     paint). The floor is a bare copy of the same number of rows.
//   - The tree of devices and stream IDs, over 64 simulated transcoders (loopback) whose 4096
//     stream IDs each are stored as the plug-in's: the window's tree opened until its stream
//     IDs are in and until every device's parameters are read; a filter typed key by key;
//     "Select all", "Select by filter" and "Clear", and the choice read back. Each reports
//     the longest GUI turn (max_turn_ms).
//   - The window's Preview and Apply (apply:0, apply:1) of a profile at every stream ID, from
//     the click until the outcome is shown, the GUI loop's longest pause (max_gui_pause_ms),
//     and the turn that closes the window then (close_ms).
//   fleet_window_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeView>
#include <vector>

#include "BenchDevices.h"
#include "DeviceManage/Fleet/FleetConfigDlg.h"
#include "DeviceManage/Fleet/FleetResultModel.h"
#include "DeviceManage/Fleet/FleetRows.h"
#include "DeviceManage/Fleet/FleetStreamTree.h"
#include "DeviceManage/Fleet/FleetTreeModel.h"
#include "EventLoopProbe.h"
#include "PluginRuntime.h"
#include "SimulatorProcess.h"
#include "TurnTiming.h"
#include "logical/StreamIDBatch.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderStreamIDInfo.h"
#include "service/Profiles/ProfileFile.h"
#include "service/Profiles/ProfileSnapshot.h"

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

// The tree's fleet: 64 simulated transcoders logged in, their stream IDs stored.
constexpr const char* kPassword = "Fleet-Tree-Bench-5";

struct TreeSite {
  simtest::CSimulatorProcess sim;
  QTemporaryDir dirConfig;
  std::vector<CTranscoderDeviceManager::DeviceRef> vecDevices;
  bool bReady = false;
};

TreeSite& Site() {
  static TreeSite* s_pSite = [] {
    auto* pSite = new TreeSite();
    if (!benchsupport::StartLoggedInFleet(pSite->sim, pSite->dirConfig.path().toStdString(),
                                          kDevices, kStreams, kPassword, "Tree",
                                          pSite->vecDevices)) {
      return pSite;
    }
    for (int i = 0; i < kDevices; ++i) {
      const CTranscoderDeviceManager::DeviceRef& srDevice =
          pSite->vecDevices[static_cast<size_t>(i)];
      CStreamIDBatch batch(srDevice);
      for (int n = 0; n < kStreams; ++n) {
        if (!batch.Add(100000 * i + n, "Cam-" + std::to_string(n),
                       benchsupport::FleetStreamID(n))) {
          return pSite;
        }
      }
      if (batch.Commit().size() != static_cast<size_t>(kStreams)) {
        return pSite;
      }
    }
    pSite->bReady = true;
    return pSite;
  }();
  return *s_pSite;
}

// A shown tree, and the longest turn of the steps timed on it.
class CShownTree {
 public:
  CShownTree() {
    QElapsedTimer turn;
    turn.start();
    m_pTree = std::make_unique<CFleetStreamTree>();
    m_pTree->resize(900, 600);
    m_pTree->show();
    m_dMaxTurnMs = static_cast<double>(turn.nsecsElapsed()) / 1e6;
  }
  CFleetStreamTree& Tree() { return *m_pTree; }
  // Turns the events until |fnDone|; false after two minutes.
  bool PumpUntil(const std::function<bool()>& fnDone) {
    m_dMaxTurnMs = std::max(m_dMaxTurnMs, benchsupport::PumpTimingTurns(fnDone));
    return fnDone();
  }
  // |fn| and the turn after it, as one turn.
  void Step(const std::function<void()>& fn) {
    QElapsedTimer turn;
    turn.start();
    fn();
    QCoreApplication::processEvents();
    m_dMaxTurnMs = std::max(m_dMaxTurnMs, static_cast<double>(turn.nsecsElapsed()) / 1e6);
  }
  double MaxTurnMs() const { return m_dMaxTurnMs; }
  void ResetTurns() { m_dMaxTurnMs = 0; }

 private:
  std::unique_ptr<CFleetStreamTree> m_pTree;
  double m_dMaxTurnMs = 0;
};

bool SiteReady(benchmark::State& state) {
  if (!Site().bReady) {
    state.SkipWithError("the simulated fleet could not be made");
  }
  return Site().bReady;
}

// From the window's tree made until its stream IDs are in (the iteration's time), then on
// until every device's parameters are read (params_ms).
void BM_TreeOpen(benchmark::State& state) {
  if (!SiteReady(state)) {
    return;
  }
  double dMaxFill = 0;
  double dMaxRead = 0;
  double dParamsMs = 0;
  for (auto _ : state) {
    QElapsedTimer whole;
    whole.start();
    CShownTree shown;
    if (!shown.PumpUntil([&] { return shown.Tree().IsReady(); })) {
      state.SkipWithError("the tree was not filled");
      return;
    }
    state.SetIterationTime(static_cast<double>(whole.nsecsElapsed()) / 1e9);
    dMaxFill = std::max(dMaxFill, shown.MaxTurnMs());
    shown.ResetTurns();
    if (!shown.PumpUntil([&] { return shown.Tree().IsReadDone(); })) {
      state.SkipWithError("the parameters were not read");
      return;
    }
    dParamsMs = std::max(dParamsMs, static_cast<double>(whole.nsecsElapsed()) / 1e6);
    dMaxRead = std::max(dMaxRead, shown.MaxTurnMs());
    state.counters["rows"] =
        static_cast<double>(shown.Tree().Model()->TreeData()->vecStreams.size());
  }
  state.counters["max_turn_ms"] = dMaxFill;
  state.counters["max_turn_read_ms"] = dMaxRead;
  state.counters["params_ms"] = dParamsMs;
}

// A filter typed key by key until its rows are shown: a stream ID's text (few rows) and the
// first stream ID's resolution as the tree shows it (every row).
void BM_TreeFilterTyped(benchmark::State& state) {
  if (!SiteReady(state)) {
    return;
  }
  CShownTree shown;
  if (!shown.PumpUntil([&] { return shown.Tree().IsReadDone() && shown.Tree().IsReady(); })) {
    state.SkipWithError("the tree was not filled");
    return;
  }
  const CFleetTreeModel& model = *shown.Tree().Model();
  const QModelIndex miFirst = model.index(0, 0, QModelIndex());
  const QString strText =
      state.range(0) == 0
          ? QStringLiteral("s0409")
          : model.data(model.index(0, CFleetTreeModel::kColumnResolution, miFirst)).toString();
  state.SetLabel(strText.toStdString());
  double dMaxTurn = 0;
  for (auto _ : state) {
    shown.ResetTurns();
    QElapsedTimer whole;
    whole.start();
    for (int iKey = 1; iKey <= strText.size(); ++iKey) {
      shown.Step([&] { shown.Tree().FilterEdit()->setText(strText.left(iKey)); });
    }
    shown.PumpUntil([&] { return shown.Tree().IsReady(); });
    state.SetIterationTime(static_cast<double>(whole.nsecsElapsed()) / 1e9);
    dMaxTurn = std::max(dMaxTurn, shown.MaxTurnMs());
    state.counters["shown"] = static_cast<double>(shown.Tree().Model()->ShownStreamCount());
    state.PauseTiming();
    shown.Tree().FilterEdit()->clear();
    shown.PumpUntil([&] { return shown.Tree().IsReady(); });
    state.ResumeTiming();
  }
  state.counters["max_turn_ms"] = dMaxTurn;
}

// "Select all", "Clear" and "Select by filter" (a filter that shows a quarter of the stream IDs),
// each with its next turn, and the choice read back (chosen_ms, what a run starts from).
void BM_TreeSelect(benchmark::State& state) {
  if (!SiteReady(state)) {
    return;
  }
  CShownTree shown;
  CFleetStreamTree& tree = shown.Tree();
  if (!shown.PumpUntil([&] { return tree.IsReadDone() && tree.IsReady(); })) {
    state.SkipWithError("the tree was not filled");
    return;
  }
  tree.SetFilter(QStringLiteral("s01"));
  shown.PumpUntil([&] { return tree.IsReady(); });
  double dMaxTurn = 0;
  double dChosenMs = 0;
  size_t nChosen = 0;
  for (auto _ : state) {
    shown.ResetTurns();
    QElapsedTimer whole;
    whole.start();
    shown.Step([&] { tree.SelectAll(); });
    shown.Step([&] { tree.Clear(); });
    shown.Step([&] { tree.SelectByFilter(); });
    state.SetIterationTime(static_cast<double>(whole.nsecsElapsed()) / 1e9);
    dMaxTurn = std::max(dMaxTurn, shown.MaxTurnMs());
    QElapsedTimer chosen;
    chosen.start();
    const std::vector<FleetChoice> vecChosen = tree.Chosen();
    dChosenMs = std::max(dChosenMs, static_cast<double>(chosen.nsecsElapsed()) / 1e6);
    nChosen = 0;
    for (const FleetChoice& choice : vecChosen) {
      nChosen += choice.vecStreamID.size();
    }
  }
  state.counters["max_turn_ms"] = dMaxTurn;
  state.counters["chosen_ms"] = dChosenMs;
  state.counters["chosen"] = static_cast<double>(nChosen);
}

// The window's Preview and Apply of a profile at the whole fleet, every stream ID checked:
// from the click until the outcome of every stream ID is in the shown table, the GUI loop
// sleeping between events as it does in the client; the longest pause of its loop (a 5 ms
// timer's), the click's turn included. Each apply alternates between two profiles, so that it
// writes every record.
void BM_WindowRun(benchmark::State& state) {
  if (!SiteReady(state)) {
    return;
  }
  const bool bApply = state.range(0) != 0;
  BackupError error;
  for (int iProfile = 0; iProfile < 2; ++iProfile) {
    TranscodeProfile profile;
    profile.strName = iProfile == 0 ? "Window-A" : "Window-B";
    profile.mapParams = {{"iFrameInterval", iProfile == 0 ? 60 : 70}};
    if (!CProfileFile::Save(profile, error)) {
      state.SkipWithError("the profiles could not be written");
      return;
    }
  }
  auto pDlg = std::make_unique<CFleetConfigDlg>();
  CFleetConfigDlg& dlg = *pDlg;
  dlg.fnConfirm = [](const QString&) { return true; };
  dlg.resize(1280, 800);
  dlg.show();
  CFleetStreamTree& tree = *dlg.StreamTree();
  if (!benchsupport::PumpTimingTurns([&] { return tree.IsReady() && tree.IsReadDone(); }) ||
      !tree.IsReady()) {
    state.SkipWithError("the tree was not filled");
    return;
  }
  tree.SelectAll();
  qint64 iMaxPauseMs = 0;
  int iRound = 0;
  for (auto _ : state) {
    dlg.SelectProfile(iRound++ % 2 == 0 ? QStringLiteral("Window-A") : QStringLiteral("Window-B"));
    QElapsedTimer whole;
    testsupport::CEventLoopProbe probe;
    whole.start();
    if (!(bApply ? dlg.Apply() : dlg.Preview())) {
      state.SkipWithError("the run did not start");
      return;
    }
    while (dlg.IsRunning() && whole.elapsed() < 120000) {
      QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    state.SetIterationTime(static_cast<double>(whole.nsecsElapsed()) / 1e9);
    iMaxPauseMs = std::max(iMaxPauseMs, probe.MaxGapMs());
    if (dlg.IsRunning() || dlg.ResultModel()->rowCount(QModelIndex()) != kDevices * kStreams) {
      state.SkipWithError("the outcome was not shown");
      return;
    }
    if (bApply) {
      // The tree reads the devices written to again: done before the next round, untimed.
      state.PauseTiming();
      benchsupport::PumpTimingTurns([&] { return tree.IsReadDone(); });
      if (!dlg.SnapshotID().empty()) {
        QDir(CProfileSnapshotStore::FolderOf(dlg.SnapshotID())).removeRecursively();
      }
      state.ResumeTiming();
    }
  }
  state.counters["max_gui_pause_ms"] = static_cast<double>(iMaxPauseMs);
  // Closing the window with the outcome of every stream ID shown: one turn.
  QElapsedTimer close;
  close.start();
  pDlg.reset();
  state.counters["close_ms"] = static_cast<double>(close.nsecsElapsed()) / 1e6;
}

BENCHMARK(BM_TreeOpen)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_WindowRun)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("apply")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseManualTime();
BENCHMARK(BM_TreeFilterTyped)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseManualTime();
BENCHMARK(BM_TreeSelect)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  return benchsupport::RunWithPluginRuntime(
      argc, argv, [] { Site().vecDevices.clear(); }, [] { Site().sim.Stop(); });
}
