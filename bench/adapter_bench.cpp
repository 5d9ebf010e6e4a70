// Logins and stream-configuration saves against one simulated transcoder on loopback.
//   adapter_bench --benchmark_repetitions=5

#include <DevNetKit/DevNetKit.h>
#include <PanelModel/PublicClientController.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "FakeCamera.h"
#include "SimulatorProcess.h"
#include "logical/DeviceSdkAdapter.h"
#include "logical/StreamConfigExchange.h"

namespace {

using namespace TranscoderDevicePlugin;

constexpr const char* kPassword = "Bench-Pass-1";

// One simulator for the whole run.
simtest::CSimulatorProcess& Simulator() {
  static simtest::CSimulatorProcess* s_pSim = [] {
    setenv("BENCH_SIM_PASSWORD", kPassword, 1);
    auto* pSim = new simtest::CSimulatorProcess();
    if (!pSim->Start(
            {"--devices", "1", "--password-env", "BENCH_SIM_PASSWORD", "--capacity", "6000"})) {
      std::abort();
    }
    return pSim;
  }();
  return *s_pSim;
}

TranscoderDeviceLoginInfo LoginInfo() {
  TranscoderDeviceLoginInfo struParam;
  struParam.LoginAddress = "127.0.0.1";
  struParam.LoginPort = Simulator().DevicePort(0);
  struParam.UserName = "admin";
  struParam.UserPwd = kPassword;
  return struParam;
}

// Connect, challenge, login and the stream-ID list, then logout (outside the timing).
void BM_Login(benchmark::State& state) {
  const TranscoderDeviceLoginInfo struParam = LoginInfo();
  for (auto _ : state) {
    DeviceLoginData struData;
    if (!LoginDevice(struData, struParam)) {
      state.SkipWithError("login failed");
      break;
    }
    state.PauseTiming();
    DNK_Logout(struData.lUserID);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Login)->Unit(benchmark::kMillisecond)->UseRealTime();

// The four-step save of 5000 stream IDs: 20 batches, four exchanges each.
void BM_SaveStreamConfig5000(benchmark::State& state) {
  DeviceLoginData struData;
  if (!LoginDevice(struData, LoginInfo())) {
    state.SkipWithError("login failed");
    return;
  }
  adaptertest::CFakeCamera camera;
  camera.idCamera = 1;
  camera.struDeviceLogin.LoginAddress = "127.0.0.1";
  camera.struDeviceLogin.LoginPort = 8000;
  camera.struDeviceLogin.UserName = "camuser";
  camera.struDeviceLogin.UserPwd = "campass";
  PanelModel::CPublicClientController::Instance()->RegisterCamera(&camera);
  std::vector<std::string> vecStreamIDs;
  std::vector<int32_t> vecStatus;
  GetStreamIDList(struData.lUserID, vecStreamIDs);
  if (vecStreamIDs.size() < 5000) {
    std::vector<vorlan::ID> vecCameras(5000 - vecStreamIDs.size(), 1);
    AddStreamSources(struData.lUserID, vecCameras, vecStreamIDs, vecStatus);
  }
  vecStreamIDs.resize(5000);
  TranscodeSetting struSetting;
  struSetting.nResolution = 27;
  struSetting.nBitrate = 24;
  struSetting.nFormatType = 1;
  struSetting.nFrameRate = 10;
  struSetting.wIFrameInterval = 50;
  struSetting.nAudioEncType = 1;
  const std::vector<TranscodeSetting> vecSettings(vecStreamIDs.size(), struSetting);
  for (auto _ : state) {
    vecStatus.clear();
    if (!SaveStreamConfig(struData.lUserID, vecStreamIDs, vecSettings, vecStatus)) {
      state.SkipWithError("save failed");
      break;
    }
  }
  state.counters["stream_ids"] = static_cast<double>(vecStreamIDs.size());
  PanelModel::CPublicClientController::Instance()->UnregisterCamera(1);
  DNK_Logout(struData.lUserID);
}
BENCHMARK(BM_SaveStreamConfig5000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
