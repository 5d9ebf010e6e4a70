// The transcoder configuration frame at the bound of 4096 stream IDs on one simulated
// transcoder (loopback): opening the frame until its table is filled, and a save of one
// parameter block to all 4096 stream IDs (device exchange, rows and operation log). The floor
// is the bare device read of both blocks of the 4096 stream IDs.
//   config_frame_bench --benchmark_repetitions=5

#include <Corelib/MessageLoop.h>
#include <Corelib/Singleton.h>
#include <DevNetKit/DevNetKit.h>
#include <PanelModel/PublicClientController.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <vector>

#include "FakeCamera.h"
#include "PluginContext.h"
#include "PluginRuntime.h"
#include "SimulatorProcess.h"
#include "TranscoderConfig/StreamIDExchange.h"
#include "TranscoderConfig/TranscoderCfgFrame.h"
#include "logical/DatabaseSession/DBCheckImpl.h"
#include "logical/DatabaseSession/DBConnection.h"
#include "logical/DatabaseSession/TranscoderStreamIDInfoSession.h"
#include "logical/NetworkDataHub.h"
#include "logical/StreamConfigExchange.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderDeviceManager.h"
#include "logical/TranscoderStreamIDInfo.h"
#include "logical/WorkThread.h"

namespace {

using namespace TranscoderDevicePlugin;

constexpr const char* kPassword = "Config-Bench-Pass-2";
constexpr size_t kStreamIDs = 4096;

bool PumpUntil(const std::function<bool()>& fnCondition, int iTimeoutMs = 60000) {
  QElapsedTimer timer;
  timer.start();
  while (!fnCondition()) {
    if (timer.elapsed() > iTimeoutMs) {
      return false;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

// A logged-in device holding 4096 imported stream IDs, made once for the run.
struct BenchDevice {
  simtest::CSimulatorProcess sim;
  std::vector<std::unique_ptr<adaptertest::CFakeCamera>> vecCameras;
  CTranscoderDeviceManager::DeviceRef srDevice;
  bool bReady = false;
};

BenchDevice& Device() {
  static BenchDevice* s_pDevice = [] {
    auto* pDevice = new BenchDevice();
    setenv("CONFIG_BENCH_PASSWORD", kPassword, 1);
    if (!pDevice->sim.Start(
            {"--devices", "1", "--password-env", "CONFIG_BENCH_PASSWORD", "--capacity", "5000"})) {
      return pDevice;
    }
    TranscoderDeviceLoginInfo struLogin;
    struLogin.LoginAddress = "127.0.0.1";
    struLogin.LoginPort = pDevice->sim.DevicePort(0);
    struLogin.UserName = "admin";
    struLogin.UserPwd = kPassword;
    if (!GetDeviceManagerInstance()->CreateDevice(pDevice->srDevice, "Bench", struLogin)) {
      return pDevice;
    }
    pDevice->srDevice->Login(false, true);
    if (!PumpUntil([&] { return pDevice->srDevice->GetUserID() >= 0; }) ||
        pDevice->srDevice->GetAudioVideoCompressInfo() == nullptr) {
      return pDevice;
    }
    std::vector<vorlan::ID> vecCameraIDs;
    for (size_t i = 0; i < kStreamIDs; ++i) {
      auto pCamera = std::make_unique<adaptertest::CFakeCamera>();
      pCamera->idCamera = static_cast<vorlan::ID>(10000 + i);
      pCamera->strName = QStringLiteral("Cam-%1").arg(i);
      pCamera->iChannelNo = static_cast<int>(i % 16) + 1;
      pCamera->struDeviceLogin.LoginAddress = "127.0.0.1";
      pCamera->struDeviceLogin.LoginPort = 8000;
      pCamera->struDeviceLogin.UserName = "camuser";
      pCamera->struDeviceLogin.UserPwd = "campass";
      PanelModel::CPublicClientController::Instance()->RegisterCamera(pCamera.get());
      vecCameraIDs.push_back(pCamera->idCamera);
      pDevice->vecCameras.push_back(std::move(pCamera));
    }
    CTranscoderStreamIDInfoMgrModel model(pDevice->srDevice);
    CTranscoderStreamIDInfoMgrModel::ErrorMap mapErrors;
    TranscoderStreamIDInfoSession::BeginTransaction();
    const bool bImported = model.Import(vecCameraIDs, mapErrors);
    TranscoderStreamIDInfoSession::Commit();
    pDevice->bReady = bImported && mapErrors.empty();
    return pDevice;
  }();
  return *s_pDevice;
}

std::vector<std::string> StreamIDs() {
  std::vector<CTranscoderDevice::StreamIDRef> vecStreams;
  Device().srDevice->GetStreamIDInfos(vecStreams);
  std::vector<std::string> vecIDs;
  for (const auto& sr : vecStreams) {
    vecIDs.push_back(sr->GetStreamID());
  }
  return vecIDs;
}

// Floor: both configuration blocks of the 4096 stream IDs read from the device.
void BM_ReadBothBlocks4096(benchmark::State& state) {
  if (!Device().bReady) {
    state.SkipWithError("device not ready");
    return;
  }
  const std::vector<std::string> vecIDs = StreamIDs();
  for (auto _ : state) {
    StreamConfigRead struRead;
    if (!ReadStreamConfigs(Device().srDevice->GetUserID(), vecIDs, struRead)) {
      state.SkipWithError("read failed");
      break;
    }
  }
  state.counters["stream_ids"] = static_cast<double>(vecIDs.size());
}
BENCHMARK(BM_ReadBothBlocks4096)->Unit(benchmark::kMillisecond)->UseRealTime();

// From creating the frame until its table shows all rows and the animation is gone.
void BM_OpenFrame4096(benchmark::State& state) {
  if (!Device().bReady) {
    state.SkipWithError("device not ready");
    return;
  }
  for (auto _ : state) {
    CTranscoderCfgFrame frame(Device().srDevice);
    frame.show();
    auto* pTable = frame.findChild<QTableView*>(QStringLiteral("m_pTableViewTranscoderStream"));
    if (!PumpUntil([&] {
          return !frame.IsBusy() && pTable->model() != nullptr &&
                 pTable->model()->rowCount() == static_cast<int>(kStreamIDs);
        })) {
      state.SkipWithError("frame not filled");
      break;
    }
    QCoreApplication::processEvents();  // the first paint of the filled table
    state.PauseTiming();
    frame.close();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenFrame4096)->Unit(benchmark::kMillisecond)->UseRealTime();

// One parameter block saved to all 4096 stream IDs: the four-step device save, the rows read
// again, updated and logged.
void BM_Save4096(benchmark::State& state) {
  if (!Device().bReady) {
    state.SkipWithError("device not ready");
    return;
  }
  CTranscoderStreamIDInfoMgrModel model(Device().srDevice);
  model.Refresh();
  std::vector<vorlan::ID> vecEntities;
  for (int iRow = 0; iRow < model.rowCount(); ++iRow) {
    vecEntities.push_back(model.EntityIDOfRow(iRow));
  }
  TranscodeSetting struSetting;
  struSetting.nResolution = 27;
  struSetting.nBitrate = 24;
  struSetting.nFormatType = 1;
  struSetting.nFrameRate = 10;
  struSetting.wIFrameInterval = 50;
  struSetting.nAudioEncType = 1;
  struSetting.nComplexity = 1;
  for (auto _ : state) {
    CTranscoderStreamIDInfoMgrModel::ErrorMap mapErrors;
    if (!model.Save(vecEntities, struSetting, mapErrors) || !mapErrors.empty()) {
      state.SkipWithError("save failed");
      break;
    }
  }
  state.counters["stream_ids"] = static_cast<double>(vecEntities.size());
}
BENCHMARK(BM_Save4096)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchsupport::CPluginRuntime runtime;
  if (!runtime.Start()) {
    return 1;
  }

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  Device().srDevice = CTranscoderDeviceManager::DeviceRef();
  runtime.Stop();
  Device().sim.Stop();
  return 0;
}
