// vorlan-transcoder-config status answering from a running client's health.json, with 1 and
// 64 transcoders (the goal: under 100 ms). This program holds the data directory in the
// client's place and writes the file afresh before each iteration (untimed). The floor, run in
// the same iteration, is the same program started with a command line it refuses: the same
// start-up (libraries, application, options) without the lock check, the read and the lines.
//   status_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <Corelib/DataDirLock.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "BenchTempFolder.h"
#include "FloorReport.h"
#include "FloorTimer.h"

namespace {

// Runs the tool with |lstArgs|, its output thrown away; its exit code, -1 when it did not end.
int RunTool(const QStringList& lstArgs) {
  QProcess process;
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  process.start(QStringLiteral(VORLAN_CONFIG_TOOL_PATH), lstArgs);
  if (!process.waitForFinished(30000)) {
    process.kill();
    process.waitForFinished();
    return -1;
  }
  return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool WriteHealth(const QString& strPath, int nDevices) {
  QJsonArray arrDevices;
  for (int i = 0; i < nDevices; ++i) {
    arrDevices.append(
        QJsonObject{{"name", QStringLiteral("Transcoder-%1").arg(i + 1)},
                    {"address", QStringLiteral("10.0.%1.%2").arg(i / 250).arg(i % 250 + 1)},
                    {"port", 8000},
                    {"serial", QStringLiteral("TRC%1").arg(i + 1, 6, 10, QLatin1Char('0'))},
                    {"state", "online"},
                    {"reason", ""},
                    {"since", "2024-05-01T08:00:00Z"},
                    {"failures", 0},
                    {"nextTry", QJsonValue()},
                    {"armed", true},
                    {"maintenance", false},
                    {"streamIds", 4096},
                    {"lastRefusedWrite", QJsonValue()},
                    {"lastBackup", "2024-04-30T08:00:00Z"}});
  }
  const QJsonObject objFile{{"written", QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
                            {"pid", static_cast<qint64>(getpid())},
                            {"devices", arrDevices}};
  QFile file(strPath);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         file.write(QJsonDocument(objFile).toJson()) > 0;
}

void BM_StatusFromClientFile(benchmark::State& state) {
  const int nDevices = static_cast<int>(state.range(0));
  QTemporaryDir dir;
  QFile database(dir.filePath(QStringLiteral("TranscoderDevice")));
  Corelib::CDataDirLock lock;
  int64_t iHolder = 0;
  std::string strProblem;
  if (!dir.isValid() || !database.open(QIODevice::WriteOnly) ||
      lock.Acquire(QFile::encodeName(dir.path()).toStdString(), iHolder, strProblem) !=
          Corelib::CDataDirLock::EResult::kTaken) {
    state.SkipWithError("no data directory held");
    return;
  }
  const QString strHealth = dir.filePath(QStringLiteral("health.json"));
  const QStringList lstStatus = {QStringLiteral("status"), QStringLiteral("--data-dir"),
                                 dir.path()};
  const QStringList lstRefused = {QStringLiteral("status")};  // no --data-dir: exit 1
  benchsupport::CFloorTimer timer(state, "status from health.json");
  for (auto _ : state) {
    if (!WriteHealth(strHealth, nDevices)) {
      state.SkipWithError("health.json not written");
      return;
    }
    const bool bFloor = timer.Floor([&] { return RunTool(lstRefused) == 1; });
    const bool bStatus = timer.Operation([&] { return RunTool(lstStatus) == 0; });
    if (!bFloor || !bStatus) {
      state.SkipWithError(!bFloor ? "floor failed" : "status failed");
      return;
    }
  }
  timer.Finish(nDevices);
}
BENCHMARK(BM_StatusFromClientFile)
    ->Arg(1)
    ->Arg(64)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  benchsupport::UseOwnTempFolder(argv[0]);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  benchsupport::PrintFloorReport();
  return 0;
}
