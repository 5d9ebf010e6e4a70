#pragma once
// Two (or more) logged-in simulated transcoders and the host's cameras for the backup and
// restore tests: device 0 is the one backed up, the others start empty.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "FakeCamera.h"
#include "PageTestSupport.h"
#include "SimulatorProcess.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderDeviceManager.h"

namespace pagetest {

class CBackupTest : public CPageTest {
 protected:
  static constexpr const char* kCameraUser = "camuser-7f";
  static constexpr const char* kCameraPassword = "campass-Q9x";
  static constexpr int kServerID = 7;
  static constexpr uint32_t kSelfDefinedKbps = 3000;

  void SetUp() override;
  void TearDown() override;

  // Imports cameras 101, 103 (direct) and 201 (through the stream media server) into device
  // 0 and gives the first stream a self-defined bitrate of 3000 Kbps.
  void FillDeviceA();
  void AddCamera(vorlan::ID idCamera, const QString& strName, int iServerID = -1);
  // Writes |strStreamID| onto device |iDevice| behind the plug-in's back, with the source and
  // parameters of the device's first stream ID: a stream ID without an entity, so without a
  // name in a backup.
  void AddStreamWithoutEntity(int iDevice, const std::string& strStreamID);
  // The operation log's entries of |iType| written since |iFrom| (an index into the host's
  // log), their texts.
  static QStringList LoggedTexts(int iFrom, int iType);
  // Backs device 0 up into |strFile| (credentials sealed under |strPassphrase|, or left out).
  void BackUp(const QString& strFile, const std::string& strPassphrase);
  // The device's stream IDs as the simulator holds them, by stream ID: source hex + params hex.
  std::map<std::string, std::string> Held(int iDevice);
  std::vector<std::string> StreamIDs(int iDevice);
  QString Path(const char* szName) const { return m_dir.filePath(QLatin1String(szName)); }
  int SetCalls(int iDevice, const char* szCommand);

  simtest::CSimulatorProcess m_sim;
  std::vector<TranscoderDevicePlugin::CTranscoderDeviceManager::DeviceRef> m_vecDevices;
  std::vector<std::unique_ptr<testsupport::CFakeCamera>> m_vecCameras;
  QTemporaryDir m_dir;
};

}  // namespace pagetest
