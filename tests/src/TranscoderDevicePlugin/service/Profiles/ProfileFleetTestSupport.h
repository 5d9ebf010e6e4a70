#pragma once
// Three logged-in simulated transcoders of different capabilities, each with the same number
// of stream IDs (empty source, the device's default parameters), for the profile tests:
//   0 "Wide":   1920*1080 (27), bitrates 2048/3072/4096 Kbps and self-defined, 10 and 20 fps
//   1 "Narrow": 1280*720 (19), bitrates up to 2048 Kbps, full frame and 10 fps only
//   2 "Fixed":  1920*1080 (27), bitrates 3072 and 4096 Kbps only

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <map>
#include <string>
#include <vector>

#include "PageTestSupport.h"
#include "SimulatorProcess.h"
#include "logical/TranscoderDeviceManager.h"
#include "service/Profiles/ProfileFleetRun.h"

namespace pagetest {

class CProfileFleetTest : public CPageTest {
 protected:
  static constexpr int kDevices = 3;

  void SetUp() override;
  void TearDown() override;
  // How many stream IDs each device starts with.
  virtual int StreamsPerDevice() const { return 40; }

  // The profile of most tests: 2048 Kbps, 20 fps (may clamp), I-frame interval 100.
  static TranscoderDevicePlugin::TranscodeProfile SampleProfile();
  // Every device with every stream ID (|strGlob| empty) or those matching it.
  std::vector<TranscoderDevicePlugin::FleetDevice> Fleet(const std::string& strGlob = "");
  // The device's records as the simulator holds them, by stream ID: params hex, or with
  // |szBlock| "source" the sources' hex.
  std::map<std::string, std::string> Held(int iDevice, const char* szBlock = "params");
  std::vector<std::map<std::string, std::string>> HeldAll(const char* szBlock = "params");
  static std::string Hex(const TranscoderDevicePlugin::TranscodeParams& struParams);
  static std::string Hex(const TranscoderDevicePlugin::StreamSource& struSource);
  // A camera's source of |byType| (direct or via a stream media server) taken over TCP from
  // its main stream, with the camera's user name and password.
  static TranscoderDevicePlugin::StreamSource CameraSource(uint8_t byType, int iCamera);
  // Gives the stream ID a source as someone else would (the simulator's control port).
  void SetSource(int iDevice, const std::string& strStreamID,
                 const TranscoderDevicePlugin::StreamSource& struSource);
  std::string DeviceName(int iDevice) const;
  // The simulator's stream IDs stored as the plug-in's, each with a source name.
  void StoreStreamIDs();

  simtest::CSimulatorProcess m_sim;
  std::vector<TranscoderDevicePlugin::CTranscoderDeviceManager::DeviceRef> m_vecDevices;
  QTemporaryDir m_dir;
};

}  // namespace pagetest
