// Logins and stream-configuration saves against one simulated transcoder on loopback.
//   BM_LoopbackRoundTrip4  the floor of a login: four round trips of a small message over a
//                          loopback TCP connection to an echoing thread
//   BM_Login               a login against it (counter x_floor: login / floor, same run)
//   adapter_bench --benchmark_repetitions=5

#include <DevNetKit/DevNetKit.h>
#include <PanelModel/PublicClientController.h>
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "BareClient.h"
#include "BenchDevices.h"
#include "BenchTempFolder.h"
#include "FakeCamera.h"
#include "SimulatorLogin.h"
#include "SimulatorProcess.h"
#include "logical/DeviceSdkAdapter.h"
#include "logical/StreamConfigExchange.h"

namespace {

using namespace TranscoderDevicePlugin;

// The simulator gets this password through an environment variable and every login sends it, so
// both sides agree.
constexpr const char* kPassword = "Bench-Pass-1";

// One simulator for the whole run.
simtest::CSimulatorProcess& Simulator() {
  // Made once, on first use, for the whole run: one simulated device started with a capacity of
  // 6000. A failed start aborts the program, since every benchmark here except the loopback one
  // needs it.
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

// The login of the simulator's device 0 with the shared password; every benchmark here logs into
// that one device.
TranscoderDeviceLoginInfo LoginInfo() { return simtest::DeviceLogin(Simulator(), 0, kPassword); }

using Clock = std::chrono::steady_clock;
double g_dFloorSeconds = 0;      // BM_LoopbackRoundTrip4's mean, for BM_Login's ratio
double g_dBareLoginSeconds = 0;  // BM_BareLogin's mean: BM_Login's floor

// Reads exactly |nBytes| or fails.
bool ReadAll(int iSocket, char* pBuffer, size_t nBytes) {
  // Loops because a stream socket may hand back fewer bytes than asked: 64 bytes can arrive as 40,
  // then 24. A return of 0 (peer closed) or below 0 (error) fails.
  while (nBytes > 0) {
    const ssize_t nRead = read(iSocket, pBuffer, nBytes);
    if (nRead <= 0) {
      return false;
    }
    pBuffer += nRead;
    nBytes -= static_cast<size_t>(nRead);
  }
  return true;
}

void BM_LoopbackRoundTrip4(benchmark::State& state) {
  constexpr size_t kMessage = 64;  // about a login step's frame
  const int iListener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in struAddress{};
  struAddress.sin_family = AF_INET;
  struAddress.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t nLength = sizeof(struAddress);
  // The port stays 0, so bind takes a free one from the kernel; getsockname writes it back into
  // |struAddress|, which the client then connects to.
  if (bind(iListener, reinterpret_cast<sockaddr*>(&struAddress), sizeof(struAddress)) != 0 ||
      listen(iListener, 1) != 0 ||
      getsockname(iListener, reinterpret_cast<sockaddr*>(&struAddress), &nLength) != 0) {
    close(iListener);
    state.SkipWithError("no loopback listener");
    return;
  }
  // Serves the single connection, echoing each full 64-byte message until a read or write fails,
  // as it does once the client closes.
  std::thread echo([iListener] {
    const int iPeer = accept(iListener, nullptr, nullptr);
    char buffer[kMessage];
    while (iPeer >= 0 && ReadAll(iPeer, buffer, kMessage) &&
           write(iPeer, buffer, kMessage) == static_cast<ssize_t>(kMessage)) {
    }
    if (iPeer >= 0) {
      close(iPeer);
    }
  });
  const int iClient = socket(AF_INET, SOCK_STREAM, 0);
  const int iNoDelay = 1;
  // With Nagle's algorithm off, each small write is sent at once instead of waiting on the
  // previous one's acknowledgement, so a round trip measures the loopback itself.
  setsockopt(iClient, IPPROTO_TCP, TCP_NODELAY, &iNoDelay, sizeof(iNoDelay));
  bool bOk = connect(iClient, reinterpret_cast<sockaddr*>(&struAddress), sizeof(struAddress)) == 0;
  char buffer[kMessage] = {};
  // One clock around the whole loop; divided by the iterations it gives the mean of four round
  // trips, e.g. 0.2 s over 2000 iterations is 0.1 ms.
  const Clock::time_point start = Clock::now();
  for (auto _ : state) {
    // Once a step fails, bOk stays false and later iterations send nothing; the failure is
    // reported after the loop.
    for (int i = 0; bOk && i < 4; ++i) {
      bOk = write(iClient, buffer, kMessage) == static_cast<ssize_t>(kMessage) &&
            ReadAll(iClient, buffer, kMessage);
    }
  }
  const double dSeconds = std::chrono::duration<double>(Clock::now() - start).count();
  // The client closes before the join: the echo thread's read then returns 0 and the thread ends.
  // Joining first would wait forever.
  close(iClient);
  echo.join();
  close(iListener);
  if (!bOk) {
    state.SkipWithError("the echo failed");
    return;
  }
  // Only a successful run sets the floor, so BM_Login leaves out its x_round_trips ratio after a
  // failure.
  g_dFloorSeconds = dSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LoopbackRoundTrip4)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor of a login: the same requests by a bare client (the SDK's login, the list read
// into a buffer made once and the work-mode read), then logout (outside the timing).
void BM_BareLogin(benchmark::State& state) {
  const TranscoderDeviceLoginInfo struParam = LoginInfo();
  // Summed by hand, so that only the login and the two reads count. Logout lies outside it, and
  // pausing keeps it out of the library's real time as well.
  Clock::duration timed{};
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    DNK_DEVICEINFO struInfo{};
    const int32_t lUserID =
        DNK_Login(struParam.LoginAddress.c_str(), static_cast<uint16_t>(struParam.LoginPort),
                  struParam.UserName.c_str(), struParam.UserPwd.c_str(), &struInfo);
    // A negative user ID means the login failed; the reads are skipped, and after this iteration
    // the run ends with an error.
    const bool bListed = lUserID >= 0;
    if (bListed) {
      benchmark::DoNotOptimize(benchsupport::BareReadList(lUserID));
      benchmark::DoNotOptimize(benchsupport::BareReadWorkMode(lUserID));
    }
    timed += Clock::now() - start;
    state.PauseTiming();
    DNK_Logout(lUserID);
    state.ResumeTiming();
    if (!bListed) {
      state.SkipWithError("bare login failed");
      break;
    }
  }
  // Set only when iterations ran; BM_Login's x_floor needs this benchmark to have run before it in
  // the same process.
  if (state.iterations() > 0) {
    g_dBareLoginSeconds =
        std::chrono::duration<double>(timed).count() / static_cast<double>(state.iterations());
  }
}
BENCHMARK(BM_BareLogin)->Unit(benchmark::kMillisecond)->UseRealTime();

// Connect, challenge, login and the stream-ID list, then logout (outside the timing).
void BM_Login(benchmark::State& state) {
  const TranscoderDeviceLoginInfo struParam = LoginInfo();
  Clock::duration timed{};
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    DeviceLoginData struData;
    if (!LoginDevice(struData, struParam)) {
      state.SkipWithError("login failed");
      break;
    }
    timed += Clock::now() - start;
    state.PauseTiming();
    DNK_Logout(struData.lUserID);
    state.ResumeTiming();
  }
  // Each ratio needs its floor benchmark to have run earlier in this process (registration order;
  // a filter can leave it out). For example, a 3 ms login over a 2.4 ms bare login gives x_floor
  // 1.25.
  if (g_dFloorSeconds > 0 && state.iterations() > 0) {
    const double dLogin =
        std::chrono::duration<double>(timed).count() / static_cast<double>(state.iterations());
    state.counters["x_round_trips"] = dLogin / g_dFloorSeconds;
  }
  if (g_dBareLoginSeconds > 0 && state.iterations() > 0) {
    const double dLogin =
        std::chrono::duration<double>(timed).count() / static_cast<double>(state.iterations());
    state.counters["x_floor"] = dLogin / g_dBareLoginSeconds;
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
  // Every source added below names camera 1, so a fake camera with that ID is registered with the
  // client controller for the run and unregistered at the end.
  testsupport::CFakeCamera camera;
  camera.idCamera = 1;
  camera.ReachDirectly();
  PanelModel::CPublicClientController::Instance()->RegisterCamera(&camera);
  std::vector<std::string> vecStreamIDs;
  std::vector<int32_t> vecStatus;
  GetStreamIDList(struData.lUserID, vecStreamIDs);
  // Tops the device up to 5000 stream IDs: with 1200 already there, 3800 sources of camera 1 are
  // added. The resize then keeps exactly the first 5000 for every save.
  if (vecStreamIDs.size() < 5000) {
    std::vector<vorlan::ID> vecCameras(5000 - vecStreamIDs.size(), 1);
    AddStreamSources(struData.lUserID, vecCameras, vecStreamIDs, vecStatus);
  }
  vecStreamIDs.resize(5000);
  // One copy of the same setting per stream ID, built once, outside the timing.
  const std::vector<TranscodeSetting> vecSettings(vecStreamIDs.size(), benchsupport::SaveSetting());
  for (auto _ : state) {
    // Every save reports its statuses into an empty vector.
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

int main(int argc, char** argv) {
  // Runs before the library parses the arguments; any flag the library does not recognise ends the
  // program with exit code 1.
  benchsupport::UseOwnTempFolder(argv[0]);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
