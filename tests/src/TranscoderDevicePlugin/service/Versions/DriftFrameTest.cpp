// The drift panel of the configuration frame: shown while the transcoder differs from its
// last version, one row per stream ID and field ("version value -> device value"); "Put back"
// restores the last version through the restore's preview and the device holds it again;
// "Accept" keeps what the device holds as a new version. Either way the panel goes.

#include <PanelModel/PublicClientController.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFrame>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTableView>
#include <QTableWidget>
#include <QTreeView>

#include "BackupTestSupport.h"
#include "TranscoderConfig/Backup/TranscoderCfgBackup.h"
#include "TranscoderConfig/TranscoderCfgFrame.h"
#include "TranscoderConfig/TranscoderStreamIDInfoMgrModel.h"
#include "logical/StreamConfigExchange.h"
#include "service/Versions/VersionService.h"

namespace pagetest {
namespace {

using namespace TranscoderDevicePlugin;

class DriftFrameTest : public CBackupTest {
 protected:
  void SetUp() override {
    CBackupTest::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    m_pVersions = std::make_unique<CVersionService>(qEnvironmentVariable("VORLAN_HOME") + '/');
    SetVersionService(m_pVersions.get());
    QObject::connect(m_pVersions.get(), &CVersionService::SignalChecked,
                     [this](vorlan::ID) { ++m_nChecks; });
    QObject::connect(m_pVersions.get(), &CVersionService::SignalRecorded,
                     [this](vorlan::ID, int, bool) { ++m_nRecorded; });
  }
  void TearDown() override {
    SetVersionService(nullptr);
    m_pVersions.reset();
    CBackupTest::TearDown();
  }

  void Record() {
    const int nBefore = m_nRecorded;
    m_pVersions->RecordNow(m_vecDevices[0]->GetID());
    ASSERT_TRUE(PumpUntil([&] { return m_nRecorded > nBefore; }, 15000));
  }
  void Check() {
    const int nBefore = m_nChecks;
    m_pVersions->CheckDevice(m_vecDevices[0]->GetID());
    ASSERT_TRUE(PumpUntil([&] { return m_nChecks > nBefore; }, 15000));
  }
  // Someone else gives |strID| another self-defined bitrate on the device.
  void ChangeBitrate(const std::string& strID, uint32_t dwKbps) {
    const std::string strAnswer = m_sim.Control("stream 0 " + strID);
    QByteArray baParams =
        QByteArray::fromHex(QJsonDocument::fromJson(QByteArray::fromStdString(strAnswer.substr(3)))
                                .object()["params"]
                                .toString()
                                .toLatin1());
    const uint32_t dwBitrate = 0x80000000u | dwKbps;
    for (int i = 0; i < 4; ++i) {
      baParams[8 + i] = static_cast<char>((dwBitrate >> (8 * i)) & 0xFF);
    }
    ASSERT_EQ(m_sim.Control("set-stream 0 " + strID + " params " + baParams.toHex().toStdString()),
              "ok changed");
  }
  static bool Idle(CTranscoderCfgFrame* pFrame) {
    const bool bIdle = PumpUntil([&] { return !pFrame->IsBusy(); }, 15000);
    QCoreApplication::processEvents();
    return bIdle;
  }

  std::unique_ptr<CVersionService> m_pVersions;
  int m_nChecks = 0;
  int m_nRecorded = 0;
};

TEST_F(DriftFrameTest, TheDriftIsShownPutBackAndAccepted) {
  FillDeviceA();
  Record();
  const std::map<std::string, std::string> mapBefore = Held(0);
  const std::string strID = mapBefore.begin()->first;

  auto pFrame = std::make_unique<CTranscoderCfgFrame>(m_vecDevices[0]);
  pFrame->show();
  ASSERT_TRUE(Idle(pFrame.get()));
  auto* pPanel = pFrame->findChild<QFrame*>("m_pFrameDrift");
  ASSERT_NE(pPanel, nullptr);
  EXPECT_FALSE(pPanel->isVisible()) << "no drift yet";

  // Found while the frame is open: the panel shows it, field by field.
  ChangeBitrate(strID, 1500);
  Check();
  EXPECT_TRUE(pPanel->isVisible());
  auto* pTable = pFrame->findChild<QTableWidget*>("m_pTableDrift");
  ASSERT_EQ(pTable->rowCount(), 1);
  EXPECT_EQ(pTable->item(0, 0)->text().toStdString(), strID);
  EXPECT_EQ(pTable->item(0, 1)->text(), "params.bitrate");
  EXPECT_TRUE(pTable->item(0, 2)->text().endsWith(" -> 2147485148"))
      << pTable->item(0, 2)->text().toStdString();
  EXPECT_TRUE(pFrame->findChild<QLabel*>("m_pLabelDrift")->text().contains("1 difference"));

  // Put back: the restore's preview first, then the device holds version 1 again.
  auto* pBackup = pFrame->findChild<CTranscoderCfgBackup*>();
  std::vector<RestoreResult> vecPreview;
  pBackup->fnConfirmPreview = [&](const std::vector<RestoreResult>& vecPlan, const auto&) {
    vecPreview = vecPlan;
    return true;
  };
  const int nRecorded = m_nRecorded;
  pFrame->findChild<QAbstractButton*>("m_pBtnPutBackDrift")->click();
  ASSERT_TRUE(PumpUntil([&] { return m_nRecorded > nRecorded; }, 15000));
  ASSERT_TRUE(Idle(pFrame.get()));
  EXPECT_EQ(vecPreview.size(), 3u);
  EXPECT_EQ(Held(0).at(strID), mapBefore.at(strID));
  // The check after the restore's version finds the device as version 1 has it.
  EXPECT_TRUE(PumpUntil([&] { return !pPanel->isVisible(); }, 15000));
  EXPECT_EQ(m_pVersions->Store()->List(m_vecDevices[0]->GetSerialNo()).size(), 1u);

  // Accept: what the device holds becomes version 2 and the panel goes.
  ChangeBitrate(strID, 2500);
  Check();
  EXPECT_TRUE(pPanel->isVisible());
  pFrame->findChild<QAbstractButton*>("m_pBtnAcceptDrift")->click();
  ASSERT_TRUE(PumpUntil([&] { return !pPanel->isVisible(); }, 15000));
  EXPECT_EQ(m_pVersions->Store()->List(m_vecDevices[0]->GetSerialNo()).size(), 2u);
  Check();
  EXPECT_FALSE(pPanel->isVisible());
}

// "Put back" of a version that holds a stream ID someone removed: the table and its count
// follow the device (the stream ID, without an entity, listed as "not managed"), and each
// stream ID written is one operation-log line of a put back, the nameless one by its stream ID.
TEST_F(DriftFrameTest, APutBackIsCountedAndLoggedAsAPutBack) {
  FillDeviceA();
  AddStreamWithoutEntity(0, "Unnamed4");
  Record();
  const std::vector<std::string> vecIDs = StreamIDs(0);
  const std::string strChanged = vecIDs.front() == "Unnamed4" ? vecIDs.back() : vecIDs.front();
  ASSERT_EQ(m_sim.Control("remove-stream 0 Unnamed4"), "ok");
  ChangeBitrate(strChanged, 1500);
  Check();
  ASSERT_TRUE(m_pVersions->HasDrift(m_vecDevices[0]->GetID()));

  auto pFrame = std::make_unique<CTranscoderCfgFrame>(m_vecDevices[0]);
  pFrame->show();
  ASSERT_TRUE(Idle(pFrame.get()));
  auto* pCount = pFrame->findChild<QLabel*>("m_pLabelTranscoderStream");
  CTranscoderStreamIDInfoMgrModel* pModel = pFrame->GetStreamIDModel();
  ASSERT_EQ(pModel->rowCount(), 3);
  EXPECT_EQ(pCount->text(), "Transcoder Stream(3)");

  pFrame->findChild<CTranscoderCfgBackup*>()->fnConfirmPreview = [](const auto&, const auto&) {
    return true;
  };
  const int iLogFrom = PanelModel::CPublicClientController::Instance()->GetOperationLog().size();
  const int nRecorded = m_nRecorded;
  pFrame->findChild<QAbstractButton*>("m_pBtnPutBackDrift")->click();
  ASSERT_TRUE(PumpUntil([&] { return m_nRecorded > nRecorded; }, 15000));
  ASSERT_TRUE(Idle(pFrame.get()));
  EXPECT_EQ(StreamIDs(0).size(), 4u);
  ASSERT_EQ(pModel->rowCount(), 4);
  EXPECT_EQ(pModel->UnmanagedIDOfRow(3), "Unnamed4");
  EXPECT_EQ(pCount->text(), "Transcoder Stream(4)");

  const QStringList listPutBack = LoggedTexts(iLogFrom, 2207);
  ASSERT_EQ(listPutBack.size(), 2) << listPutBack.join('\n').toStdString();
  const auto srChanged = m_vecDevices[0]->GetStreamIDInfoByStreamID(strChanged);
  ASSERT_TRUE(srChanged);
  EXPECT_TRUE(listPutBack.contains(
      QString::fromStdString("Put back stream ID " + srChanged->GetStreamIDName() + "_" +
                             std::to_string(srChanged->GetStreamIDIndex()) +
                             " on transcoder Backup-0 from its last version")))
      << listPutBack.join('\n').toStdString();
  EXPECT_TRUE(listPutBack.contains(
      "Put back stream ID Unnamed4 on transcoder Backup-0 from its last version"));
  for (int iType : {2203, 2204, 2206}) {
    EXPECT_TRUE(LoggedTexts(iLogFrom, iType).isEmpty()) << iType;
  }
}

// A change through the plug-in to one stream ID becomes part of the version; a drift of
// another stream ID, found before, stays a drift.
TEST_F(DriftFrameTest, APluginChangeKeepsAnotherStreamsDrift) {
  FillDeviceA();
  Record();
  const std::vector<std::string> vecIDs = StreamIDs(0);
  ASSERT_EQ(vecIDs.size(), 3u);
  ChangeBitrate(vecIDs[0], 1500);  // someone else
  Check();
  ASSERT_TRUE(m_pVersions->HasDrift(m_vecDevices[0]->GetID()));

  // The plug-in writes another stream ID's parameters (as a save does) and keeps its version.
  const int32_t lUserID = m_vecDevices[0]->GetUserID();
  TranscodeParams struParams{};
  ASSERT_TRUE(GetTranscodeParam(lUserID, vecIDs[1], struParams));
  struParams.wIFrameInterval = 77;
  std::vector<int32_t> vecStatus;
  ASSERT_TRUE(SetTranscodeParams(lUserID, {vecIDs[1]}, {struParams}, vecStatus));
  ASSERT_EQ(vecStatus, std::vector<int32_t>{0});
  const int nChecks = m_nChecks;
  RecordVersionOf(m_vecDevices[0]->GetID(), {vecIDs[1]});
  ASSERT_TRUE(PumpUntil([&] { return m_nChecks > nChecks; }, 15000));

  const DriftReport* pReport = m_pVersions->LastCheck(m_vecDevices[0]->GetID());
  ASSERT_NE(pReport, nullptr);
  ASSERT_EQ(pReport->vecDifferences.size(), 1u);
  EXPECT_EQ(pReport->vecDifferences[0].strStreamID, vecIDs[0]);
  EXPECT_EQ(pReport->vecDifferences[0].strField, "params.bitrate");
  EXPECT_EQ(m_pVersions->Store()->List(m_vecDevices[0]->GetSerialNo()).size(), 2u);
}

}  // namespace
}  // namespace pagetest
