#pragma once
// Simulated transcoders for the benchmarks: a device of the plug-in logged in to one of
// transcoder-sim's devices, host cameras imported onto it as stream IDs, the parameter block
// the saves write, and the bare device read of both configuration blocks (the floor).

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FakeCamera.h"
#include "SimulatorProcess.h"
#include "logical/StreamConfigRecords.h"
#include "logical/TranscoderDeviceManager.h"

namespace benchsupport {

// One of transcoder-sim's devices logged in as a device of the plug-in, with the host cameras
// a benchmark registers; a program makes it once.
struct BenchTranscoder {
  simtest::CSimulatorProcess sim;
  std::vector<std::unique_ptr<testsupport::CFakeCamera>> vecCameras;
  TranscoderDevicePlugin::CTranscoderDeviceManager::DeviceRef srDevice;
  bool bReady = false;
};

// Starts the simulator with one device (and |vecMoreArgs|), its password in the environment
// variable |szPasswordVariable|, and logs the device in with its capability read; false when
// a step failed.
bool StartBenchTranscoder(BenchTranscoder& bench, const char* szPasswordVariable,
                          const std::string& strPassword,
                          const std::vector<std::string>& vecMoreArgs = {});

// Device |iDevice| of |sim| created in the device manager as |strName| and logged in (the GUI
// thread's events turned meanwhile); null when it could not be created. Its user ID stays -1
// when the login did not finish within a minute.
TranscoderDevicePlugin::CTranscoderDeviceManager::DeviceRef LogInDevice(
    const simtest::CSimulatorProcess& sim, int iDevice, const std::string& strPassword,
    const std::string& strName);

// The stream ID numbered |n| of a simulated fleet: "s00000", "s00001", ...
std::string FleetStreamID(int n);

// Starts |sim| with |iDevices| devices of |iStreams| stream IDs each (FleetStreamID), its
// configuration file written in |strConfigFolder|, and logs every device in as
// "<strPrefix>-<i>" into |vecDevices|; false unless every one is logged in.
bool StartLoggedInFleet(
    simtest::CSimulatorProcess& sim, const std::string& strConfigFolder, int iDevices, int iStreams,
    const std::string& strPassword, const std::string& strPrefix,
    std::vector<TranscoderDevicePlugin::CTranscoderDeviceManager::DeviceRef>& vecDevices);

// Registers |nCount| host cameras (IDs from |idFirst|, names "Cam-<i>", channels 1 to 16) and
// imports them onto |srDevice| as new stream IDs; false unless every one was imported. The
// cameras stay registered as long as |vecCameras| holds them.
bool ImportCameras(const TranscoderDevicePlugin::CTranscoderDeviceManager::DeviceRef& srDevice,
                   size_t nCount,
                   std::vector<std::unique_ptr<testsupport::CFakeCamera>>& vecCameras,
                   vorlan::ID idFirst = 10000);

// The parameter block the benchmarks' saves write.
TranscoderDevicePlugin::TranscodeSetting SaveSetting();

// The benchmark loop of the floor: both configuration blocks of |vecIDs| read from the device
// logged in as |lUserID|; counter stream_ids.
void ReadBothBlocks(benchmark::State& state, int32_t lUserID,
                    const std::vector<std::string>& vecIDs);

}  // namespace benchsupport
