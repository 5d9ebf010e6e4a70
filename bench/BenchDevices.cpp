/*
 * Sets up simulated transcoders for the benchmarks. StartBenchTranscoder and StartLoggedInFleet
 * both start transcoder-sim and then log devices in through LogInDevice, which turns Qt events
 * until the device gets a user ID. ImportCameras registers fake host cameras with the client
 * controller and imports them onto a logged-in device inside a session transaction. ReadBothBlocks
 * is the benchmark loop that reads both configuration blocks through ReadStreamConfigs.
 */
#include "BenchDevices.h"

#include <PanelModel/PublicClientController.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <cstdlib>

#include "EventPump.h"
#include "SimulatorLogin.h"
#include "TranscoderConfig/TranscoderStreamIDInfoMgrModel.h"
#include "logical/DatabaseSession/SessionSQL.h"
#include "logical/DatabaseSession/TranscoderStreamIDInfoSession.h"
#include "logical/TranscoderDevice.h"
#include "service/StreamIDExchange.h"

namespace benchsupport {

using namespace TranscoderDevicePlugin;

// The login result is not checked here. The wait ends when the user ID becomes non-negative or
// after 60000 ms, and callers decide success from GetUserID().
CTranscoderDeviceManager::DeviceRef LogInDevice(const simtest::CSimulatorProcess& sim, int iDevice,
                                                const std::string& strPassword,
                                                const std::string& strName) {
  CTranscoderDeviceManager::DeviceRef srDevice;
  if (!GetDeviceManagerInstance()->CreateDevice(srDevice, strName,
                                                simtest::DeviceLogin(sim, iDevice, strPassword))) {
    return srDevice;
  }
  srDevice->Login(false, true);
  simtest::PumpUntil([&] { return srDevice->GetUserID() >= 0; }, 60000);
  return srDevice;
}

bool StartBenchTranscoder(BenchTranscoder& bench, const char* szPasswordVariable,
                          const std::string& strPassword,
                          const std::vector<std::string>& vecMoreArgs) {
  // The value overwrites any existing variable. The simulator gets only the variable's name
  // through --password-env.
  setenv(szPasswordVariable, strPassword.c_str(), 1);
  std::vector<std::string> vecArgs = {"--devices", "1", "--password-env", szPasswordVariable};
  vecArgs.insert(vecArgs.end(), vecMoreArgs.begin(), vecMoreArgs.end());
  if (!bench.sim.Start(vecArgs)) {
    return false;
  }
  bench.srDevice = LogInDevice(bench.sim, 0, strPassword, "Bench");
  // Ready means created, logged in and with its capability read, shown by a non-null
  // GetAudioVideoCompressInfo().
  return bench.srDevice && bench.srDevice->GetUserID() >= 0 &&
         bench.srDevice->GetAudioVideoCompressInfo() != nullptr;
}

bool ImportCameras(const CTranscoderDeviceManager::DeviceRef& srDevice, size_t nCount,
                   std::vector<std::unique_ptr<testsupport::CFakeCamera>>& vecCameras,
                   vorlan::ID idFirst) {
  std::vector<vorlan::ID> vecCameraIDs;
  // Camera i gets ID idFirst + i and channel i % 16 + 1; for example, i = 17 gives channel 2.
  for (size_t i = 0; i < nCount; ++i) {
    auto pCamera = std::make_unique<testsupport::CFakeCamera>();
    pCamera->idCamera = idFirst + static_cast<vorlan::ID>(i);
    pCamera->strName = QStringLiteral("Cam-%1").arg(i);
    pCamera->iChannelNo = static_cast<int>(i % 16) + 1;
    pCamera->ReachDirectly();
    // The controller receives a raw pointer, while vecCameras keeps ownership of the camera.
    PanelModel::CPublicClientController::Instance()->RegisterCamera(pCamera.get());
    vecCameraIDs.push_back(pCamera->idCamera);
    vecCameras.push_back(std::move(pCamera));
  }
  CTranscoderStreamIDInfoMgrModel model(srDevice);
  CTranscoderStreamIDInfoMgrModel::ErrorMap mapErrors;
  // Import runs inside a session transaction that is committed once it returns.
  CSessionTransaction transaction;
  const bool bImported = model.Import(vecCameraIDs, mapErrors);
  transaction.Commit();
  // Success needs both a true result and an empty per-camera error map.
  return bImported && mapErrors.empty();
}

TranscodeSetting SaveSetting() {
  TranscodeSetting struSetting;
  struSetting.nResolution = 27;
  struSetting.nBitrate = 24;
  struSetting.nFormatType = 1;
  struSetting.nFrameRate = 10;
  struSetting.wIFrameInterval = 50;
  struSetting.nAudioEncType = 1;
  return struSetting;
}

void ReadBothBlocks(benchmark::State& state, int32_t lUserID,
                    const std::vector<std::string>& vecIDs) {
  // Each iteration reads into a fresh StreamConfigRead. The first failed read marks the benchmark
  // and ends the loop.
  for (auto _ : state) {
    StreamConfigRead struRead;
    if (!ReadStreamConfigs(lUserID, vecIDs, struRead)) {
      state.SkipWithError("read failed");
      break;
    }
  }
  state.counters["stream_ids"] = static_cast<double>(vecIDs.size());
}

// The number is zero-padded to five digits, so n = 42 gives "s00042". From 100000 up the ID simply
// grows longer.
std::string FleetStreamID(int n) {
  char szID[16];
  std::snprintf(szID, sizeof(szID), "s%05d", n);
  return szID;
}

bool StartLoggedInFleet(
    simtest::CSimulatorProcess& sim, const std::string& strConfigFolder, int iDevices, int iStreams,
    const std::string& strPassword, const std::string& strPrefix,
    std::vector<TranscoderDevicePlugin::CTranscoderDeviceManager::DeviceRef>& vecDevices) {
  // Every device in the fleet gets the same stream-ID list in the JSON configuration.
  QJsonArray arrStreams;
  for (int n = 0; n < iStreams; ++n) {
    arrStreams.append(QString::fromStdString(FleetStreamID(n)));
  }
  QFile file(QString::fromStdString(strConfigFolder + "/sim.json"));
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(QJsonDocument(QJsonObject{{"password", QString::fromStdString(strPassword)},
                                           {"devices", iDevices},
                                           {"streamIds", arrStreams}})
                     .toJson()) <= 0) {
    return false;
  }
  file.close();
  if (!sim.Start({"--config", file.fileName().toStdString()}, 60000)) {
    return false;
  }
  // Devices are logged in in order and the function stops at the first failure; devices that
  // already logged in stay in vecDevices.
  for (int i = 0; i < iDevices; ++i) {
    auto srDevice = LogInDevice(sim, i, strPassword, strPrefix + "-" + std::to_string(i));
    if (!srDevice || srDevice->GetUserID() < 0) {
      return false;
    }
    vecDevices.push_back(srDevice);
  }
  return true;
}

}  // namespace benchsupport
