// "Save as profile..." of the configuration dialog: the current stream ID's parameters and its
// source's protocol and stream type, as the simulated device holds them, become a profile that
// sets every field to its value.

#include <VorlanGUIToolkit/WarningDlg.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFileInfo>
#include <QTableView>
#include <QTreeView>

#include "ProfileFleetTestSupport.h"
#include "TranscoderConfig/Profiles/TranscoderCfgSaveProfile.h"
#include "TranscoderConfig/TranscoderCfgFrame.h"
#include "logical/StreamConfigExchange.h"
#include "logical/TranscoderDevice.h"
#include "service/Profiles/ProfileFile.h"

namespace pagetest {
namespace {

using namespace TranscoderDevicePlugin;
using VorlanGUIToolkit::CWarningDlg;

class ProfileSaveFrameTest : public CProfileFleetTest {
 protected:
  void SetUp() override {
    CProfileFleetTest::SetUp();
    CWarningDlg::SetAutoAnswer(1);  // message boxes are recorded, not shown
  }
  void TearDown() override {
    CWarningDlg::SetAutoAnswer(std::nullopt);
    CProfileFleetTest::TearDown();
  }
};

TEST_F(ProfileSaveFrameTest, TheCurrentStreamsParametersBecomeAProfile) {
  // The narrow device's first stream with values of its own.
  const int32_t lUserID = m_vecDevices[1]->GetUserID();
  const std::string strFirst = m_sim.StreamIDs(1).front();
  TranscodeParams struParams{};
  ASSERT_TRUE(GetTranscodeParam(lUserID, strFirst, struParams));
  struParams.dwBitrate = 15;
  struParams.dwFrameRate = 10;
  struParams.wIFrameInterval = 123;
  std::vector<int32_t> vecStatus;
  ASSERT_TRUE(SetTranscodeParams(lUserID, {strFirst}, {struParams}, vecStatus));
  // ... and a direct source over UDP from the camera's sub stream; the second has none.
  StreamSource struSource = CameraSource(kSourceTypeDirect, 1);
  struSource.struDirect.byTransportProtocol = 1;
  struSource.struDirect.byStreamType = 1;
  SetSource(1, strFirst, struSource);
  const std::string strSecond = m_sim.StreamIDs(1)[1];

  auto pFrame = std::make_unique<CTranscoderCfgFrame>(m_vecDevices[1]);
  pFrame->show();
  ASSERT_TRUE(PumpUntil([&] { return !pFrame->IsBusy(); }, 15000));
  auto* pTable = pFrame->findChild<QTableView*>("m_pTableViewTranscoderStream");
  auto* pButton = pFrame->findChild<QAbstractButton*>("m_pBtnSaveProfile");
  ASSERT_NE(pButton, nullptr);
  EXPECT_EQ(pButton->text(), "Save as profile...");
  // The table's first row is the first stream ID once its parameters are read.
  int iRow = -1;
  ASSERT_TRUE(PumpUntil([&] {
    for (int i = 0; i < pTable->model()->rowCount(); ++i) {
      pTable->setCurrentIndex(pTable->model()->index(i, 0));
      if (pButton->isEnabled() &&
          pTable->model()->index(i, 0).data().toString().toStdString() == strFirst) {
        iRow = i;
      }
    }
    return iRow >= 0;
  }));
  pTable->setCurrentIndex(pTable->model()->index(iRow, 0));

  auto* pSave = pFrame->findChild<CTranscoderCfgSaveProfile*>();
  pSave->fnAskName = [] { return QStringLiteral("From narrow"); };
  pButton->click();
  TranscodeProfile profile;
  BackupError error;
  ASSERT_TRUE(CProfileFile::Load("From narrow", profile, error)) << error.Text().toStdString();
  EXPECT_EQ(profile.mapParams, ProfileFromParams("", struParams).mapParams);
  EXPECT_EQ(profile.mapParams.at("iFrameInterval"), 123);
  EXPECT_EQ(profile.mapSource,
            (std::map<std::string, int64_t>{{"protocol", 1}, {"streamType", 1}}));
  EXPECT_TRUE(profile.setClamp.empty());
  // A stream ID without a source keeps the source's members.
  for (int i = 0; i < pTable->model()->rowCount(); ++i) {
    if (pTable->model()->index(i, 0).data().toString().toStdString() == strSecond) {
      pTable->setCurrentIndex(pTable->model()->index(i, 0));
    }
  }
  ASSERT_TRUE(pSave->SaveCurrentAs("Sourceless"));
  ASSERT_TRUE(CProfileFile::Load("Sourceless", profile, error)) << error.Text().toStdString();
  EXPECT_EQ(profile.mapParams.size(), ProfileMembers().size());
  EXPECT_TRUE(profile.mapSource.empty());
  ASSERT_TRUE(CProfileFile::Remove("Sourceless", error));

  // A name taken or not allowed is said, and nothing is written.
  CWarningDlg::ClearShownMessages();
  EXPECT_FALSE(pSave->SaveCurrentAs("From narrow"));
  EXPECT_FALSE(pSave->SaveCurrentAs("../elsewhere"));
  EXPECT_EQ(CWarningDlg::ShownMessages().size(), 2);
  EXPECT_EQ(CProfileFile::List(), std::vector<std::string>{"From narrow"});
  // Cancelled: nothing.
  pSave->fnAskName = [] { return QString(); };
  pButton->click();
  EXPECT_EQ(CProfileFile::List(), std::vector<std::string>{"From narrow"});
}

}  // namespace
}  // namespace pagetest
