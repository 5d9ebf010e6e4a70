/*
 * Builds a backup-test fixture: a simulator with three devices, one logged-in plug-in device per
 * simulated device, and a host holding an area, a stream media server and three fake cameras.
 * SetUp order matters: the environment password must exist before the simulator starts, and
 * devices must report a user ID before any test talks to them. Helpers then fill device 0, back it
 * up, and read the simulator's own view through its control channel. TearDown empties the host's
 * models before the base teardown and stops the simulator last.
 */
#include "BackupTestSupport.h"

#include <DevNetKit/DevNetKit.h>
#include <PanelModel/PublicClientController.h>
#include <VorlanGUIToolkit/WarningDlg.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdlib>

#include "SimulatorLogin.h"
#include "TranscoderConfig/TranscoderStreamIDInfoMgrModel.h"
#include "logical/StreamConfigExchange.h"
#include "service/Backup/BackupJobs.h"

namespace pagetest {

using namespace TranscoderDevicePlugin;
using PanelModel::CPublicClientController;

namespace {
// The simulator is given only this variable's name; DeviceLogin gets the same password, so the
// devices and the plug-in agree.
constexpr const char* kPasswordVariable = "BACKUP_SIM_PASSWORD";
constexpr const char* kPassword = "Backup-Sim-Pass-5";
}  // namespace

void CBackupTest::SetUp() {
  CPageTest::SetUp();
  ASSERT_TRUE(m_dir.isValid());
  // Overwrite is set, so any value already in the environment is replaced.
  setenv(kPasswordVariable, kPassword, 1);
  ASSERT_TRUE(m_sim.Start({"--devices", "3", "--password-env", kPasswordVariable}))
      << m_sim.StartOutput();
  // Three devices, matching "--devices 3" above.
  for (int i = 0; i < 3; ++i) {
    CTranscoderDeviceManager::DeviceRef srDevice;
    ASSERT_TRUE(GetDeviceManagerInstance()->CreateDevice(
        srDevice, "Backup-" + std::to_string(i), simtest::DeviceLogin(m_sim, i, kPassword)));
    // Login is started for every device before any waiting; the loop below pumps until each user
    // ID is non-negative.
    srDevice->Login(false, true);
    m_vecDevices.push_back(srDevice);
  }
  for (const auto& srDevice : m_vecDevices) {
    ASSERT_TRUE(PumpUntil([&] { return srDevice->GetUserID() >= 0; }));
  }
  CPublicClientController::Instance()->GetEncodeGroupMgrModel()->AddArea(1, "Hall");
  CPublicClientController::Instance()->GetStreamMediaServerMgrModel()->AddStreamMediaServer(
      PanelModel::CStreamMediaServer(kServerID, "SMS-1", "127.0.0.1", 554, 1));
  // Channel numbers come from the ID modulo 100: 101 gives 1, 103 gives 3, 201 gives 1; only 201
  // goes through kServerID.
  AddCamera(101, "Cam-A1");
  AddCamera(103, "Cam-A2");
  AddCamera(201, "Cam-B1", kServerID);
  VorlanGUIToolkit::CWarningDlg::SetAutoAnswer(1);  // list boxes are recorded, not shown
}

void CBackupTest::TearDown() {
  CPublicClientController::Instance()->GetEncodeGroupMgrModel()->ClearAll();
  // The host holds raw camera pointers, so each is unregistered here while m_vecCameras still owns
  // it.
  for (const auto& pCamera : m_vecCameras) {
    CPublicClientController::Instance()->UnregisterCamera(pCamera->idCamera);
  }
  CPublicClientController::Instance()->GetStreamMediaServerMgrModel()->Clear();
  m_vecDevices.clear();
  CPageTest::TearDown();
  // The simulator is stopped after the devices are dropped and the base teardown has run.
  m_sim.Stop();
}

void CBackupTest::AddCamera(vorlan::ID idCamera, const QString& strName, int iServerID) {
  auto pCamera = std::make_unique<testsupport::CFakeCamera>();
  pCamera->idCamera = idCamera;
  pCamera->strName = strName;
  pCamera->iChannelNo = static_cast<int>(idCamera % 100);
  pCamera->iStreamMediaServerID = iServerID;
  pCamera->ReachDirectly(kCameraUser, kCameraPassword);
  // The host gets only get(); the unique_ptr is moved into m_vecCameras so the camera lives until
  // TearDown.
  CPublicClientController::Instance()->RegisterCamera(pCamera.get());
  CPublicClientController::Instance()->GetEncodeGroupMgrModel()->AddCamera(pCamera.get());
  m_vecCameras.push_back(std::move(pCamera));
}

void CBackupTest::FillDeviceA() {
  CTranscoderStreamIDInfoMgrModel model(m_vecDevices[0]);
  m_modelCheck.Attach(&model);
  CTranscoderStreamIDInfoMgrModel::ErrorMap mapErrors;
  // All three cameras must import without errors and yield exactly three streams.
  ASSERT_TRUE(model.Import({101, 103, 201}, mapErrors));
  ASSERT_TRUE(mapErrors.empty());
  std::vector<CTranscoderDevice::StreamIDRef> vecStreams;
  m_vecDevices[0]->GetStreamIDInfos(vecStreams);
  ASSERT_EQ(vecStreams.size(), 3u);
  vecStreams[0]->SetStreamIDName("Hall entrance, 'left'");
  const int32_t lUserID = m_vecDevices[0]->GetUserID();
  TranscodeParams struParams{};
  ASSERT_TRUE(GetTranscodeParam(lUserID, vecStreams[0]->GetStreamID(), struParams));
  // The self-defined flag combined with 3000 gives the 3000 Kbps rate described in the header.
  struParams.dwBitrate = kBitrateSelfDefinedFlag | kSelfDefinedKbps;
  std::vector<int32_t> vecStatus;
  ASSERT_TRUE(SetTranscodeParams(lUserID, {vecStreams[0]->GetStreamID()}, {struParams}, vecStatus));
  // One stream was set, so exactly one status is expected, and it must be 0.
  ASSERT_EQ(vecStatus, std::vector<int32_t>{0});
}

void CBackupTest::AddStreamWithoutEntity(int iDevice, const std::string& strStreamID) {
  const std::string strDevice = std::to_string(iDevice);
  const std::vector<std::string> vecIDs = StreamIDs(iDevice);
  ASSERT_FALSE(vecIDs.empty());
  // The answer is "ok " followed by JSON; rfind at position 0 checks that prefix.
  const std::string strAnswer = m_sim.Control("stream " + strDevice + " " + vecIDs.front());
  ASSERT_EQ(strAnswer.rfind("ok ", 0), 0u) << strAnswer;
  const QJsonObject obj =
      QJsonDocument::fromJson(QByteArray::fromStdString(strAnswer.substr(3))).object();
  // "ok created" is expected, so strStreamID must not already exist on the device.
  ASSERT_EQ(m_sim.Control("set-stream " + strDevice + " " + strStreamID + " source " +
                          obj.value("source").toString().toStdString() + " params " +
                          obj.value("params").toString().toStdString()),
            "ok created");
}

QStringList CBackupTest::LoggedTexts(int iFrom, int iType) {
  QStringList listTexts;
  const auto vecLog = CPublicClientController::Instance()->GetOperationLog();
  // When iFrom is at or past the log's end, the list comes back empty.
  for (int i = iFrom; i < vecLog.size(); ++i) {
    if (vecLog[i].Type == iType) {
      listTexts << vecLog[i].Text;
    }
  }
  return listTexts;
}

void CBackupTest::BackUp(const QString& strFile, const std::string& strPassphrase) {
  BackupJob job;
  job.strFile = strFile;
  job.strPassphrase = strPassphrase;
  job.exchange = PrepareBackup(m_vecDevices[0]);
  // RunBackup reports through the job: bOk on success, or strError on failure.
  RunBackup(m_vecDevices[0]->GetUserID(), job);
  ASSERT_TRUE(job.bOk) << job.strError.toStdString();
}

std::map<std::string, std::string> CBackupTest::Held(int iDevice) {
  std::map<std::string, std::string> mapHeld;
  for (const std::string& strID : StreamIDs(iDevice)) {
    const std::string strAnswer = m_sim.Control("stream " + std::to_string(iDevice) + " " + strID);
    const QJsonObject obj =
        QJsonDocument::fromJson(QByteArray::fromStdString(strAnswer.substr(3))).object();
    // For example, source "ab" and params "cd" are held as "ab/cd" under the stream ID.
    mapHeld[strID] =
        (obj.value("source").toString() + "/" + obj.value("params").toString()).toStdString();
  }
  return mapHeld;
}

std::vector<std::string> CBackupTest::StreamIDs(int iDevice) { return m_sim.StreamIDs(iDevice); }

int CBackupTest::SetCalls(int iDevice, const char* szCommand) {
  // Reads batches.<command>.calls from the stats; a missing key reads as 0.
  return m_sim.DeviceStats(iDevice)
      .value("batches")
      .toObject()
      .value(szCommand)
      .toObject()
      .value("calls")
      .toInt();
}

}  // namespace pagetest
