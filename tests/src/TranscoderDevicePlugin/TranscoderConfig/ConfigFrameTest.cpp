// The transcoder configuration frame against transcoder-sim, driven by object names: imports,
// removals and saves, what the device then holds (read back through the simulator's control
// port), the copy dialog, the stream tool tip, and a GUI thread that keeps turning while the
// device answers slowly.

#include <Corelib/Error.h>
#include <DevNetKit/DevNetKit.h>
#include <PanelModel/PublicClientController.h>
#include <VorlanGUIToolkit/InformationDlg.h>
#include <VorlanGUIToolkit/ToolTip.h>
#include <VorlanGUIToolkit/ToolTipForStatus.h>
#include <VorlanGUIToolkit/WarningDlg.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSizeGrip>
#include <QSplitter>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <vector>

#include "EventLoopProbe.h"
#include "FakeCamera.h"
#include "ModalAnswers.h"
#include "PageTestSupport.h"
#include "SanitizerBuild.h"
#include "SimulatorLogin.h"
#include "SimulatorProcess.h"
#include "TranscoderConfig/CheckedTranscoderStreamIDInfoMgrModel.h"
#include "TranscoderConfig/TranscoderAdvancedCfg.h"
#include "TranscoderConfig/TranscoderCfgFrame.h"
#include "TranscoderConfig/TranscoderStreamCopyTo.h"
#include "logical/DatabaseSession/DeviceSession.h"
#include "logical/DatabaseSession/TranscoderStreamIDInfoSession.h"
#include "logical/StreamConfigExchange.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderDeviceManager.h"
#include "logical/TranscoderStreamIDInfo.h"

namespace pagetest {
namespace {

using namespace TranscoderDevicePlugin;
using PanelModel::CPublicClientController;
using testsupport::CFakeCamera;
using VorlanGUIToolkit::CInformationDlg;
using VorlanGUIToolkit::CWarningDlg;

constexpr const char* kPasswordVariable = "CONFIG_SIM_PASSWORD";
constexpr const char* kPassword = "Config-Sim-Pass-4";
constexpr const char* kSaved = "Save successful. It will take effect after reconnecting.";
const QString strZeroSkipped = "Cam-Zero: skipped. Transcoder does not support Channel-Zero.";
constexpr int kServerID = 7;

// What the simulator holds for one stream ID.
struct HeldStream {
  QByteArray baSource;
  QByteArray baParams;
  uint8_t Param(int iOffset) const { return static_cast<uint8_t>(baParams.at(iOffset)); }
  uint32_t ParamU32(int iOffset) const {
    uint32_t dwValue = 0;
    std::memcpy(&dwValue, baParams.constData() + iOffset, 4);
    return dwValue;
  }
  uint8_t Source(int iOffset) const { return static_cast<uint8_t>(baSource.at(iOffset)); }
};

class ConfigFrameTest : public CPageTest {
 protected:
  void SetUp() override {
    CPageTest::SetUp();
    setenv(kPasswordVariable, kPassword, 1);
    ASSERT_TRUE(m_sim.Start({"--devices", "1", "--password-env", kPasswordVariable}))
        << m_sim.StartOutput();
    ASSERT_TRUE(GetDeviceManagerInstance()->CreateDevice(
        m_srDevice, "Sim-T", simtest::DeviceLogin(m_sim, 0, kPassword)));
    m_srDevice->Login(false, true);
    ASSERT_TRUE(PumpUntil([&] { return m_srDevice->GetUserID() >= 0; }));
    ASSERT_NE(m_srDevice->GetAudioVideoCompressInfo(), nullptr);

    PanelModel::CLogicModel* pTree = CPublicClientController::Instance()->GetEncodeGroupMgrModel();
    pTree->AddArea(1, "Hall");
    pTree->AddArea(2, "Gate");
    AddCamera(101, 1, "Cam-A1");
    AddCamera(102, 1, "Cam-Zero", 2);
    AddCamera(103, 1, "Cam-A2");
    AddCamera(201, 2, "Cam-B1");
    CPublicClientController::Instance()->GetStreamMediaServerMgrModel()->AddStreamMediaServer(
        PanelModel::CStreamMediaServer(kServerID, "SMS-1", "127.0.0.1", 554, 1));
    CWarningDlg::SetAutoAnswer(1);
  }

  void TearDown() override {
    m_pCfg.reset();
    PanelModel::CLogicModel* pTree = CPublicClientController::Instance()->GetEncodeGroupMgrModel();
    pTree->ClearAll();
    for (const auto& pCamera : m_vecCameras) {
      CPublicClientController::Instance()->UnregisterCamera(pCamera->idCamera);
    }
    CPublicClientController::Instance()->GetStreamMediaServerMgrModel()->Clear();
    m_srDevice = CTranscoderDeviceManager::DeviceRef();
    CPageTest::TearDown();
    m_sim.Stop();
    DNK_SetReceiveTimeout(0);
  }

  void AddCamera(vorlan::ID idCamera, vorlan::ID idArea, const QString& strName, int iType = 0) {
    auto pCamera = std::make_unique<CFakeCamera>();
    pCamera->idCamera = idCamera;
    pCamera->idArea = idArea;
    pCamera->strName = strName;
    pCamera->iType = iType;
    pCamera->iChannelNo = static_cast<int>(idCamera % 100);
    pCamera->ReachDirectly();
    CPublicClientController::Instance()->RegisterCamera(pCamera.get());
    CPublicClientController::Instance()->GetEncodeGroupMgrModel()->AddCamera(pCamera.get());
    m_vecCameras.push_back(std::move(pCamera));
  }

  // Opens the frame and waits until its table is filled. Its item models are under the
  // model tester from before the first read on: their signals are checked against their rows.
  void OpenFrame() {
    ShowFrame();
    CheckModels();
    ASSERT_TRUE(WaitIdle());
  }
  void ShowFrame() {
    m_pCfg = std::make_unique<CTranscoderCfgFrame>(m_srDevice);
    m_pCfg->show();
  }
  // The stream table and the camera tree have their models once the frame is shown.
  void CheckModels() {
    m_modelCheck.Attach(Table()->model());
    m_modelCheck.Attach(Find<QTreeView>("m_pTreeView_Camera")->model());
  }
  bool WaitIdle(int iTimeoutMs = 15000) {
    const bool bIdle = PumpUntil(
        [&] { return !m_pCfg->IsBusy() && m_pCfg->GetStreamIDModel() != nullptr; }, iTimeoutMs);
    QCoreApplication::processEvents();
    return bIdle && Table()->model() != nullptr;
  }

  template <class T>
  T* Find(const char* szName) const {
    return m_pCfg->findChild<T*>(QString::fromLatin1(szName));
  }
  QTableView* Table() const { return Find<QTableView>("m_pTableViewTranscoderStream"); }
  int Rows() const { return Table()->model() != nullptr ? Table()->model()->rowCount() : -1; }
  QString Cell(int iRow, int iColumn) const {
    return Table()->model()->index(iRow, iColumn).data().toString();
  }
  void Click(const char* szButton) { Find<QAbstractButton>(szButton)->click(); }
  void SelectRow(int iRow) {
    Table()->clearSelection();
    Table()->selectRow(iRow);
  }
  void SelectInTree(vorlan::ID idCamera, bool bArea = false) {
    QTreeView* pTree = Find<QTreeView>("m_pTreeView_Camera");
    if (!pagetest::SelectInCameraTree(pTree, idCamera, bArea)) {
      ADD_FAILURE() << "not in the tree: " << idCamera;
    }
  }
  void Choose(const char* szCombo, qlonglong llValue) {
    auto* pCombo = Find<QComboBox>(szCombo);
    const int iIndex = pCombo->findData(llValue);
    ASSERT_GE(iIndex, 0) << szCombo << " has no " << llValue;
    pCombo->setCurrentIndex(iIndex);
  }
  qlonglong Chosen(const char* szCombo) const {
    return Find<QComboBox>(szCombo)->currentData().toLongLong();
  }
  // Import of the tree's current item, then the end of the device exchange.
  void ImportSelected(vorlan::ID idItem, bool bArea = false) {
    SelectInTree(idItem, bArea);
    Click("m_pBtnImportSelect");
    ASSERT_TRUE(WaitIdle());
  }

  std::vector<std::string> StreamIDsOfDevice() const {
    std::vector<CTranscoderDevice::StreamIDRef> vecStreams;
    m_srDevice->GetStreamIDInfos(vecStreams);
    std::vector<std::string> vecIDs;
    for (const auto& sr : vecStreams) {
      vecIDs.push_back(sr->GetStreamID());
    }
    return vecIDs;
  }
  // The stream ID shown in table row |iRow|.
  CTranscoderDevice::StreamIDRef StreamOfRow(int iRow) const {
    return m_srDevice->GetStreamIDInfo(
        Table()->model()->index(iRow, 0).data(kRoleStreamIDInfoID).toUInt());
  }
  HeldStream Held(const std::string& strStreamID) {
    const std::string strAnswer = m_sim.Control("stream 0 " + strStreamID);
    HeldStream held;
    if (strAnswer.rfind("ok ", 0) != 0) {
      ADD_FAILURE() << strAnswer;
      return held;
    }
    const QJsonObject object =
        QJsonDocument::fromJson(QByteArray::fromStdString(strAnswer.substr(3))).object();
    held.baSource = QByteArray::fromHex(object.value("source").toString().toLatin1());
    held.baParams = QByteArray::fromHex(object.value("params").toString().toLatin1());
    return held;
  }
  // Writes each stream ID with the source its camera would have, behind the plug-in's back.
  void LeaveOnDevice(const std::vector<std::pair<std::string, vorlan::ID>>& vecStreams) {
    for (const auto& [strID, idCamera] : vecStreams) {
      std::vector<int32_t> vecStatus;
      ASSERT_TRUE(SetStreamSources(m_srDevice->GetUserID(), {strID}, {BuildStreamSource(idCamera)},
                                   vecStatus));
      ASSERT_EQ(vecStatus, std::vector<int32_t>{0}) << strID;
    }
  }
  // The table row whose first cell is |strText|, or -1.
  int RowOf(const QString& strText) const {
    for (int iRow = 0; iRow < Rows(); ++iRow) {
      if (Cell(iRow, 0) == strText) {
        return iRow;
      }
    }
    return -1;
  }
  // Selects the rows whose first cells read |listTexts|, only them.
  void SelectRowsOf(std::initializer_list<const char*> listTexts) {
    Table()->clearSelection();
    for (const char* szText : listTexts) {
      Table()->selectionModel()->select(Table()->model()->index(RowOf(szText), 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
  }
  // "Copy to..." with every offered stream ID checked and confirmed; |fnSeen| sees the
  // dialog's model first. False when the dialog never showed its rows.
  bool CopyToAllOthers(
      const std::function<void(CCheckedTranscoderStreamIDInfoMgrModel*)>& fnSeen = {}) {
    bool bDialogSeen = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      auto* pDialog = qobject_cast<CTranscoderStreamCopyTo*>(QApplication::activeModalWidget());
      if (pDialog != nullptr && pDialog->GetModel() != nullptr) {
        m_modelCheck.Attach(pDialog->GetModel());  // from before its rows arrive
      }
      if (pDialog == nullptr || pDialog->IsBusy() || pDialog->GetModel() == nullptr ||
          pDialog->GetModel()->rowCount() == 0) {
        return;
      }
      watch.stop();
      bDialogSeen = true;
      CCheckedTranscoderStreamIDInfoMgrModel* pModel = pDialog->GetModel();
      if (fnSeen) {
        fnSeen(pModel);
      }
      for (int iRow = 0; iRow < pModel->rowCount(); ++iRow) {
        pModel->setData(pModel->index(iRow, 0), Qt::Checked, Qt::CheckStateRole);
      }
      pDialog->GetConfirmBtn()->click();
    });
    watch.start(5);
    Click("m_pBtnStreamCopyTo");
    return bDialogSeen;
  }
  // Saves; the one line of the one "Information" list box that the save showed.
  QString SaveForItsFailureLine() {
    CWarningDlg::ClearShownMessages();
    Click("m_pBtnSave");
    EXPECT_TRUE(WaitIdle());
    const auto listShown = CWarningDlg::ShownMessages();
    if (listShown.size() != 1 || listShown.first().listLines.size() != 1) {
      ADD_FAILURE() << "not one failure line: " << listShown.size() << " messages";
      return QString();
    }
    EXPECT_EQ(listShown.first().strTitle, "Error");
    return listShown.first().listLines.first();
  }
  // The entry counts of each call of configuration number |szCommand|.
  std::vector<int> BatchSizes(const char* szCommand) {
    std::vector<int> vecSizes;
    const QJsonArray sizes = m_sim.DeviceStats(0)
                                 .value("batches")
                                 .toObject()
                                 .value(szCommand)
                                 .toObject()
                                 .value("sizes")
                                 .toArray();
    for (const QJsonValue& size : sizes) {
      vecSizes.push_back(size.toInt());
    }
    return vecSizes;
  }
  int Calls(const char* szCommand) {
    return m_sim.DeviceStats(0)
        .value("batches")
        .toObject()
        .value(szCommand)
        .toObject()
        .value("calls")
        .toInt();
  }

  simtest::CSimulatorProcess m_sim;
  CTranscoderDeviceManager::DeviceRef m_srDevice;
  std::vector<std::unique_ptr<CFakeCamera>> m_vecCameras;
  std::unique_ptr<CTranscoderCfgFrame> m_pCfg;
};

TEST_F(ConfigFrameTest, ChannelZeroCamerasAreNeverImported) {
  OpenFrame();
  EXPECT_EQ(m_pCfg->windowTitle(), "Transcoder Configuration");
  EXPECT_EQ(Rows(), 0);

  ImportSelected(102);
  EXPECT_TRUE(CInformationDlg::LastTexts().contains("Transcoder does not support Channel-Zero."));
  EXPECT_EQ(Rows(), 0);
  EXPECT_EQ(Calls("6018"), 0);

  CWarningDlg::ClearShownMessages();
  ImportSelected(1, true);
  ASSERT_EQ(Rows(), 2);
  QStringList listNames = {Cell(0, 0), Cell(1, 0)};
  listNames.sort();
  EXPECT_EQ(listNames, QStringList({"Cam-A1", "Cam-A2"}));
  EXPECT_EQ(Find<QLabel>("m_pLabelTranscoderStream")->text(), "Transcoder Stream(2)");
  // The counts, with the channel-zero camera of the group and why it was skipped; no box.
  EXPECT_EQ(CInformationDlg::LastTexts().last(), "2 imported, 1 skipped.\n" + strZeroSkipped);
  EXPECT_TRUE(CWarningDlg::ShownMessages().isEmpty());
  EXPECT_EQ(StreamIDsOfDevice().size(), 2u);
  EXPECT_NE(m_vecCameras[0]->iStreamIDInfoID, -1);
  const auto vecLog = CPublicClientController::Instance()->GetOperationLog();
  ASSERT_FALSE(vecLog.isEmpty());
  EXPECT_EQ(vecLog.last().Type, 2203);
  // The new rows show the device's values through the value tables.
  EXPECT_EQ(Cell(0, CTranscoderStreamIDInfoMgrModel::kColumnResolution), "Auto-Same");
  EXPECT_EQ(Cell(0, CTranscoderStreamIDInfoMgrModel::kColumnFormatType), "No Format");

  // The search is a case-insensitive wildcard over every column ('-' is in no stream ID).
  auto* pSearch = Find<QLineEdit>("m_pLineEditSearch");
  pSearch->setText("*-a2");
  ASSERT_EQ(Rows(), 1);
  EXPECT_EQ(Cell(0, 0).toStdString(), "Cam-A2");
  pSearch->setText("CAM*");
  EXPECT_EQ(Rows(), 2);
  pSearch->clear();

  // Many of them: the first three named, then how many more.
  for (vorlan::ID idCamera : {211, 212, 213, 214}) {
    AddCamera(idCamera, 2, QString("Zero-%1").arg(idCamera), 2);
  }
  ImportSelected(2, true);
  EXPECT_EQ(CInformationDlg::LastTexts().last(),
            "1 imported, 4 skipped.\nZero-211, Zero-212, Zero-213 and 1 more: skipped. "
            "Transcoder does not support Channel-Zero.");
}

TEST_F(ConfigFrameTest, RefusedSourceLeavesNothingAndNamesTheDevicesError) {
  OpenFrame();
  ASSERT_EQ(m_sim.Control("refuse-batch 0 6018 1 23"), "ok");
  CWarningDlg::ClearShownMessages();
  ImportSelected(101);
  EXPECT_EQ(Rows(), 0);
  EXPECT_TRUE(StreamIDsOfDevice().empty());
  EXPECT_EQ(m_vecCameras[0]->iStreamIDInfoID, -1);
  const auto listShown = CWarningDlg::ShownMessages();
  ASSERT_EQ(listShown.size(), 1);
  EXPECT_EQ(listShown.first().strTitle, "Error");
  EXPECT_EQ(
      listShown.first().listLines,
      QStringList({"Cam-A1: Importing failed. " +
                   CPublicClientController::Instance()->GetErrorInfoByCode(1, DNK_NOT_SUPPORT)}));
  EXPECT_EQ(CInformationDlg::LastTexts().last(), "0 imported, 0 skipped, 1 failed.");
}

// A refusal of the whole import is reported with the device's reason, raised in the worker.
TEST_F(ConfigFrameTest, WholeRefusalShowsTheWorkersReason) {
  OpenFrame();
  ASSERT_EQ(m_sim.Control("refuse-batch 0 9105 1 23"), "ok");
  Corelib::Error::SetLastError(Corelib::ErrorCode{0, 0});  // a stale error of this thread
  ImportSelected(101);
  EXPECT_EQ(Rows(), 0);
  EXPECT_EQ(CInformationDlg::LastTexts().last(),
            "Importing failed.\n" +
                CPublicClientController::Instance()->GetErrorInfoByCode(1, DNK_NOT_SUPPORT));
  EXPECT_EQ(Calls("6018"), 0);
}

TEST_F(ConfigFrameTest, RefusedDeleteKeepsItsRow) {
  OpenFrame();
  ImportSelected(1, true);
  ASSERT_EQ(Rows(), 2);
  const std::string strKept = StreamOfRow(0)->GetStreamID();
  ASSERT_EQ(m_sim.Control("refuse-entry 0 " + strKept + " 204"), "ok");
  CWarningDlg::ClearShownMessages();
  Table()->selectAll();
  Click("m_pBtnDel");
  ASSERT_TRUE(WaitIdle());
  ASSERT_EQ(Rows(), 1);
  EXPECT_EQ(StreamOfRow(0)->GetStreamID(), strKept);
  EXPECT_EQ(StreamIDsOfDevice(), std::vector<std::string>{strKept});
  const auto listShown = CWarningDlg::ShownMessages();
  ASSERT_EQ(listShown.size(), 2);  // the question, then the failures
  EXPECT_EQ(listShown.last().listLines.size(), 1);
  EXPECT_TRUE(listShown.last().listLines.first().contains("Deleting failed!"));
  EXPECT_EQ(CPublicClientController::Instance()->GetOperationLog().last().Type, 2205);
}

TEST_F(ConfigFrameTest, InputErrorsBlockTheSave) {
  OpenFrame();
  ImportSelected(101);
  ASSERT_EQ(Rows(), 1);
  SelectRow(0);
  struct Case {
    const char* szWhat;
    std::function<void()> fnSet;
    QString strTip;
  };
  const std::vector<Case> vecCases = {
      {"bitrate above range",
       [&] {
         Choose("m_pcomboBox_MaxBitrate", -1);
         Find<QLineEdit>("m_plineEdit_customise")->setText("16385");
       },
       "Ranges:[32~16384]"},
      {"bitrate below range", [&] { Find<QLineEdit>("m_plineEdit_customise")->setText("31"); },
       "Ranges:[32~16384]"},
      {"no stream media server",
       [&] {
         Find<QLineEdit>("m_plineEdit_customise")->setText("3000");
         Find<QCheckBox>("m_pcheckBox_Connection_UseSMS")->setChecked(true);
         Find<QComboBox>("m_pSMSCBox")->setCurrentIndex(-1);
       },
       "Please Select Stream Server."},
  };
  const int iWritesBefore = Calls("9102");
  for (const Case& c : vecCases) {
    SCOPED_TRACE(c.szWhat);
    c.fnSet();
    VorlanGUIToolkit::CToolTip::ShowText(QPoint(), "-");
    Click("m_pBtnSave");
    EXPECT_FALSE(m_pCfg->IsBusy());
    EXPECT_EQ(VorlanGUIToolkit::CToolTip::LastText(), c.strTip);
  }
  EXPECT_EQ(Calls("9102"), iWritesBefore);
}

TEST_F(ConfigFrameTest, SaveWritesTheCurrentStreamAndItsCopyTargetsAlike) {
  OpenFrame();
  ImportSelected(1, true);
  ImportSelected(201);
  ASSERT_EQ(Rows(), 3);
  SelectRow(0);
  const CTranscoderDevice::StreamIDRef srCurrent = StreamOfRow(0);

  // Copy to: both other stream IDs, chosen in the dialog.
  ASSERT_TRUE(CopyToAllOthers([&](CCheckedTranscoderStreamIDInfoMgrModel* pModel) {
    EXPECT_EQ(pModel->rowCount(), 2);  // the source is not offered
    for (int iRow = 0; iRow < pModel->rowCount(); ++iRow) {
      EXPECT_NE(pModel->EntityIDOfRow(iRow), srCurrent->GetID());
    }
  }));
  EXPECT_EQ(m_pCfg->GetCopyTargets().size(), 2u);

  Choose("m_pComboBoxResolution", 19);
  Choose("m_pcomboBox_MaxBitrate", 15);
  Choose("m_pComboBoxFormatType", 3);
  Choose("m_pcomboBox_Connection_Protocal", 1);
  Click("m_pBtnSave");
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(CInformationDlg::LastTexts().last(), kSaved);
  EXPECT_TRUE(m_pCfg->GetCopyTargets().empty());
  for (const std::string& strStreamID : StreamIDsOfDevice()) {
    SCOPED_TRACE(strStreamID);
    const HeldStream held = Held(strStreamID);
    EXPECT_EQ(held.Param(5), 19);
    EXPECT_EQ(held.ParamU32(8), 15u);
    EXPECT_EQ(held.Param(24), 3);
    EXPECT_EQ(held.Source(276), 1);  // protocol of a direct source
  }
  EXPECT_EQ(CPublicClientController::Instance()->GetOperationLog().last().Type, 2204);
}

// The stream table's signals match its rows through the read, imports, check boxes of "Copy
// to...", a save that renames the source (the sorted table follows the new name), and a
// removal of rows apart.
TEST_F(ConfigFrameTest, StreamTableSignalsMatchItsRowsThroughEveryOperation) {
  OpenFrame();
  ImportSelected(1, true);
  ImportSelected(201);
  ASSERT_EQ(Rows(), 3);
  Table()->sortByColumn(0, Qt::AscendingOrder);
  SelectRow(RowOf("Cam-B1"));
  const CTranscoderDevice::StreamIDRef srRenamed = StreamOfRow(RowOf("Cam-B1"));
  ASSERT_TRUE(CopyToAllOthers([](CCheckedTranscoderStreamIDInfoMgrModel* pModel) {
    const QModelIndex miFirst = pModel->index(0, 0);
    EXPECT_TRUE(pModel->flags(miFirst).testFlag(Qt::ItemIsUserCheckable));
    EXPECT_TRUE(pModel->setData(miFirst, Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(pModel->CheckedEntityIDs(), std::vector<vorlan::ID>{pModel->EntityIDOfRow(0)});
    EXPECT_TRUE(pModel->setData(miFirst, Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_TRUE(pModel->CheckedEntityIDs().empty());
  }));
  ASSERT_EQ(m_pCfg->GetCopyTargets().size(), 2u);

  Find<QLineEdit>("m_pLineEditStreamIDName")->setText("Aa-Renamed");
  Choose("m_pComboBoxFormatType", 4);
  Click("m_pBtnSave");
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(CInformationDlg::LastTexts().last(), kSaved);
  EXPECT_EQ(srRenamed->GetStreamIDName(), "Aa-Renamed");
  EXPECT_EQ(Cell(0, 0).toStdString(), "Aa-Renamed");  // sorted again by the new name
  for (int iRow = 0; iRow < Rows(); ++iRow) {
    EXPECT_EQ(Cell(iRow, CTranscoderStreamIDInfoMgrModel::kColumnFormatType), "TS");
  }

  // The first and the last row of the model: two runs of rows.
  Table()->sortByColumn(-1, Qt::AscendingOrder);
  SelectRowsOf({"Cam-A1", "Aa-Renamed"});
  Click("m_pBtnDel");
  ASSERT_TRUE(WaitIdle());
  ASSERT_EQ(Rows(), 1);
  EXPECT_EQ(Cell(0, 0).toStdString(), "Cam-A2");
  EXPECT_EQ(StreamIDsOfDevice(), std::vector<std::string>{StreamOfRow(0)->GetStreamID()});
}

// Import two cameras, set resolution, a self-defined bitrate and the format, move one stream
// to a stream media server, copy to the other, save, close and reopen: the frame shows what
// the device holds.
TEST_F(ConfigFrameTest, EndToEndTheReopenedFrameShowsWhatTheDeviceHolds) {
  OpenFrame();
  ImportSelected(101);
  ImportSelected(201);
  ASSERT_EQ(Rows(), 2);

  SelectRow(1);
  ASSERT_TRUE(Find<QWidget>("m_pWidgetParam")->isEnabled());
  Choose("m_pComboBoxResolution", 27);
  Choose("m_pcomboBox_MaxBitrate", -1);
  EXPECT_TRUE(Find<QLineEdit>("m_plineEdit_customise")->isVisibleTo(m_pCfg.get()));
  Find<QLineEdit>("m_plineEdit_customise")->setText("3000");
  Choose("m_pComboBoxFormatType", 4);
  Find<QCheckBox>("m_pcheckBox_Connection_UseSMS")->setChecked(true);
  Choose("m_pSMSCBox", kServerID);
  Choose("m_pcomboBox_Connection_Stream", 1);
  Click("m_pBtnSave");
  ASSERT_TRUE(WaitIdle());
  ASSERT_EQ(CInformationDlg::LastTexts().last(), kSaved);

  const std::string strServerStream = StreamOfRow(1)->GetStreamID();
  const std::string strDirectStream = StreamOfRow(0)->GetStreamID();
  HeldStream held = Held(strServerStream);
  EXPECT_EQ(held.Param(5), 27);
  EXPECT_EQ(held.ParamU32(8), 0x80000BB8u);
  EXPECT_EQ(held.Param(24), 4);
  EXPECT_EQ(held.Source(4), 6);    // through the server
  EXPECT_EQ(held.Source(179), 1);  // sub stream
  EXPECT_EQ(QByteArray(held.baSource.constData() + 12), QByteArray("127.0.0.1"));
  EXPECT_EQ(QByteArray(held.baSource.constData() + 112), QByteArray("127.0.0.1"));
  EXPECT_EQ(held.Source(178), 1);  // the camera's channel kept in the new layout
  EXPECT_EQ(Held(strDirectStream).Source(4), 0);

  m_pCfg.reset();
  OpenFrame();
  ASSERT_EQ(Rows(), 2);
  int iServerRow = StreamOfRow(0)->GetStreamID() == strServerStream ? 0 : 1;
  EXPECT_EQ(Cell(iServerRow, CTranscoderStreamIDInfoMgrModel::kColumnResolution), "1920*1080");
  EXPECT_EQ(Cell(iServerRow, CTranscoderStreamIDInfoMgrModel::kColumnBitrate), "3000Kbps");
  EXPECT_EQ(Cell(iServerRow, CTranscoderStreamIDInfoMgrModel::kColumnFormatType), "TS");
  SelectRow(iServerRow);
  EXPECT_EQ(Chosen("m_pComboBoxResolution"), 27);
  EXPECT_EQ(Chosen("m_pcomboBox_MaxBitrate"), -1);
  EXPECT_EQ(Find<QLineEdit>("m_plineEdit_customise")->text(), "3000");
  EXPECT_EQ(Chosen("m_pComboBoxFormatType"), 4);
  EXPECT_TRUE(Find<QCheckBox>("m_pcheckBox_Connection_UseSMS")->isChecked());
  EXPECT_EQ(Chosen("m_pSMSCBox"), kServerID);
  EXPECT_EQ(Chosen("m_pcomboBox_Connection_Stream"), 1);
  SelectRow(1 - iServerRow);
  EXPECT_FALSE(Find<QCheckBox>("m_pcheckBox_Connection_UseSMS")->isChecked());
  EXPECT_EQ(Held(strDirectStream).Param(5), static_cast<uint8_t>(Chosen("m_pComboBoxResolution")));

  // The management page's stream tool tip reads the same values (off the GUI thread).
  emit CPublicClientController::Instance()->SignalShowOrHideTranscoderStreamToolTip(m_pFrame.get(),
                                                                                    201);
  ASSERT_TRUE(PumpUntil([] { return VorlanGUIToolkit::CToolTipForStatus::IsTipVisible(); }));
  const QString strTip = VorlanGUIToolkit::CToolTipForStatus::LastText();
  EXPECT_TRUE(strTip.contains("BitRate: 3000Kbps")) << strTip.toStdString();
  EXPECT_TRUE(strTip.contains("Resolution: 1920*1080")) << strTip.toStdString();
  EXPECT_TRUE(strTip.contains("Format Type: TS")) << strTip.toStdString();
}

// The save checks every record it would write against the device's capability, at the
// chosen resolution, before it writes anything (the restore's check): the field is named and
// nothing reaches the device. The stream's own value that the panel cannot show (a frame rate
// of resolution 0 only) is kept, and refused at 1920*1080; its bitrate of resolution 0 gives
// way to the nearest that 1920*1080 offers, shown in the list.
TEST_F(ConfigFrameTest, ValuesTheDeviceDoesNotOfferAreRefusedBeforeWriting) {
  OpenFrame();
  ImportSelected(101);
  const std::string strStreamID = StreamOfRow(0)->GetStreamID();
  TranscodeParams struParams{};
  ASSERT_TRUE(GetTranscodeParam(m_srDevice->GetUserID(), strStreamID, struParams));
  struParams.dwBitrate = 7;
  struParams.dwFrameRate = 5;
  std::vector<int32_t> vecStatus;
  ASSERT_TRUE(SetTranscodeParams(m_srDevice->GetUserID(), {strStreamID}, {struParams}, vecStatus));
  m_pCfg.reset();
  OpenFrame();
  SelectRow(0);
  struct Case {
    const char* szName;
    qlonglong llBitrate;  // 0: the list's own choice at 1920*1080 (it has no 7: the nearest)
    const char* szField;
  };
  const std::vector<Case> vecCases = {
      {"bitrate of resolution 0 at 1920*1080: the nearest shown", 0, "Frame Rate: 5 (1) "},
      {"frame rate of resolution 0 at 1920*1080", 19, "Frame Rate: 5 (1) "},
  };
  const int iWrites = Calls("9102") + Calls("6018");
  for (const Case& c : vecCases) {
    SCOPED_TRACE(c.szName);
    Choose("m_pComboBoxResolution", 27);
    if (c.llBitrate != 0) {
      Choose("m_pcomboBox_MaxBitrate", c.llBitrate);
    } else {
      EXPECT_EQ(Chosen("m_pcomboBox_MaxBitrate"), 19);  // 1024Kbps, nearest to 7 (128Kbps)
    }
    // One line: the stream, what failed, the field and its value, and why.
    const QString strLine = SaveForItsFailureLine();
    EXPECT_TRUE(strLine.startsWith(QString("Cam-A1: Saving failed! ") + c.szField))
        << strLine.toStdString();
    EXPECT_TRUE(strLine.endsWith("is outside what the device offers at 1920*1080."))
        << strLine.toStdString();
  }
  EXPECT_EQ(Calls("9102") + Calls("6018"), iWrites);
  EXPECT_EQ(Held(strStreamID).Param(5), 0);
}

// The bitrate list and the self-define range are those of the chosen resolution's entry: a
// rate it still offers stays chosen, one it does not gives way to the nearest it offers (a
// note beside the list says so), a self-defined rate outside its range is refused at the
// field before anything is written.
TEST_F(ConfigFrameTest, BitratesAndTheSelfDefineRangeFollowTheResolution) {
  OpenFrame();
  ImportSelected(101);
  SelectRow(0);
  auto* pBitrates = Find<QComboBox>("m_pcomboBox_MaxBitrate");
  auto* pSelfDefined = Find<QLineEdit>("m_plineEdit_customise");
  struct Case {
    const char* szName;
    qlonglong llResolution;
    qlonglong llChosenBefore;  // at 1920*1080
    std::vector<qlonglong> vecOffered;
    qlonglong llChosenAfter;
    const char* szRange;
    const char* szNote;  // beside the list; empty: none shown
  };
  const std::vector<Case> vecCases = {
      {"1280*720 keeps 1024Kbps", 19, 19, {-2, 15, 19, 23, 24, -1}, 19, "Ranges:[128~8192]", ""},
      {"1280*720 has no 4096Kbps: 3072Kbps",
       19,
       25,
       {-2, 15, 19, 23, 24, -1},
       24,
       "Ranges:[128~8192]",
       "4096Kbps is not offered at 1280*720: the nearest, 3072Kbps, is chosen."},
      {"Auto-Same keeps self-define",
       0,
       -1,
       {-2, 7, 11, 15, 19, 23, 24, 25, -1},
       -1,
       "Ranges:[32~16384]",
       ""},
  };
  auto* pNote = Find<QLabel>("m_pLabelBitrateNote");
  ASSERT_NE(pNote, nullptr);
  for (const Case& c : vecCases) {
    SCOPED_TRACE(c.szName);
    Choose("m_pComboBoxResolution", 27);
    Choose("m_pcomboBox_MaxBitrate", c.llChosenBefore);
    Choose("m_pComboBoxResolution", c.llResolution);
    std::vector<qlonglong> vecShown;
    for (int i = 0; i < pBitrates->count(); ++i) {
      vecShown.push_back(pBitrates->itemData(i).toLongLong());
    }
    EXPECT_EQ(vecShown, c.vecOffered);
    EXPECT_EQ(pBitrates->currentIndex() >= 0 ? Chosen("m_pcomboBox_MaxBitrate") : 0,
              c.llChosenAfter);
    EXPECT_EQ(pSelfDefined->toolTip(), c.szRange);
    EXPECT_EQ(pNote->isVisibleTo(m_pCfg.get()), *c.szNote != '\0');
    if (*c.szNote != '\0') {
      EXPECT_EQ(pNote->text(), c.szNote);
    }
  }

  const int iWrites = Calls("9102") + Calls("6018");
  Choose("m_pComboBoxResolution", 19);
  Choose("m_pcomboBox_MaxBitrate", -1);
  pSelfDefined->setText("10000");  // inside resolution 0's range, outside 1280*720's
  VorlanGUIToolkit::CToolTip::ShowText(QPoint(), "-");
  Click("m_pBtnSave");
  EXPECT_FALSE(m_pCfg->IsBusy());
  EXPECT_EQ(VorlanGUIToolkit::CToolTip::LastText(), "Ranges:[128~8192]");
  EXPECT_EQ(Calls("9102") + Calls("6018"), iWrites);
}

// A resolution whose bitrate list lacks the stream's rate: the list shows the nearest rate it
// offers, the note beside it says so, and Save writes what the list shows.
TEST_F(ConfigFrameTest, AResolutionChangeTakesTheNearestBitrateAndSaveWritesIt) {
  OpenFrame();
  ImportSelected(101);
  const std::string strStreamID = StreamOfRow(0)->GetStreamID();
  auto* pNote = Find<QLabel>("m_pLabelBitrateNote");
  struct Case {
    const char* szName;
    qlonglong llResolution;  // saved first, with llBitrate
    qlonglong llBitrate;
    qlonglong llNewResolution;
    qlonglong llNearest;
    const char* szNote;
  };
  const std::vector<Case> vecCases = {
      {"4096Kbps at 1280*720", 27, 25, 19, 24,
       "4096Kbps is not offered at 1280*720: the nearest, 3072Kbps, is chosen."},
      {"128Kbps at 1920*1080", 0, 7, 27, 19,
       "128Kbps is not offered at 1920*1080: the nearest, 1024Kbps, is chosen."},
      {"512Kbps at 1920*1080", 19, 15, 27, 19,
       "512Kbps is not offered at 1920*1080: the nearest, 1024Kbps, is chosen."},
  };
  for (const Case& c : vecCases) {
    SCOPED_TRACE(c.szName);
    SelectRow(0);
    Choose("m_pComboBoxResolution", c.llResolution);
    Choose("m_pcomboBox_MaxBitrate", c.llBitrate);
    Click("m_pBtnSave");
    ASSERT_TRUE(WaitIdle());
    ASSERT_EQ(CInformationDlg::LastTexts().last(), kSaved);
    ASSERT_EQ(Held(strStreamID).ParamU32(8), static_cast<uint32_t>(c.llBitrate));

    SelectRow(0);
    Choose("m_pComboBoxResolution", c.llNewResolution);
    EXPECT_EQ(Chosen("m_pcomboBox_MaxBitrate"), c.llNearest);
    ASSERT_NE(pNote, nullptr);
    EXPECT_TRUE(pNote->isVisibleTo(m_pCfg.get()));
    EXPECT_EQ(pNote->text(), c.szNote);
    CWarningDlg::ClearShownMessages();
    Click("m_pBtnSave");
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(CWarningDlg::ShownMessages().isEmpty());
    EXPECT_EQ(CInformationDlg::LastTexts().last(), kSaved);
    const HeldStream held = Held(strStreamID);
    EXPECT_EQ(held.Param(5), c.llNewResolution);
    EXPECT_EQ(held.ParamU32(8), static_cast<uint32_t>(c.llNearest));  // what the list showed
  }
  // A rate chosen by hand ends the note, and so does another stream shown (the stream is at
  // 1920*1080 now).
  Choose("m_pcomboBox_MaxBitrate", 26);
  Choose("m_pComboBoxResolution", 19);
  EXPECT_EQ(Chosen("m_pcomboBox_MaxBitrate"), 24);  // 16384Kbps gives way to 3072Kbps
  ASSERT_TRUE(pNote->isVisibleTo(m_pCfg.get()));
  Choose("m_pcomboBox_MaxBitrate", 15);
  EXPECT_FALSE(pNote->isVisibleTo(m_pCfg.get()));
  Choose("m_pComboBoxResolution", 27);
  ASSERT_TRUE(pNote->isVisibleTo(m_pCfg.get()));  // 512Kbps gave way to 1024Kbps
  SelectRow(0);
  EXPECT_FALSE(pNote->isVisibleTo(m_pCfg.get()));
}

// A self-defined rate is typed whole, whatever its length: the range of the chosen
// resolution stands beside the field, and Save refuses a rate outside it naming the range
// (nothing written, the field keeps what was typed); a rate inside it is written.
TEST_F(ConfigFrameTest, ASelfDefinedRateOutsideTheRangeIsRefusedNeverCut) {
  OpenFrame();
  ImportSelected(101);
  const std::string strStreamID = StreamOfRow(0)->GetStreamID();
  SelectRow(0);
  Choose("m_pComboBoxResolution", 19);
  Choose("m_pcomboBox_MaxBitrate", -1);
  auto* pEdit = Find<QLineEdit>("m_plineEdit_customise");
  const int iWrites = Calls("9102") + Calls("6018");
  for (const char* szTyped : {"10000", "99", "81920", "123456789012", "0"}) {
    SCOPED_TRACE(szTyped);
    pEdit->clear();
    QTest::keyClicks(pEdit, szTyped);
    EXPECT_EQ(pEdit->text(), szTyped);  // never cut to its first digits
    VorlanGUIToolkit::CToolTip::ShowText(QPoint(), "-");
    Click("m_pBtnSave");
    EXPECT_FALSE(m_pCfg->IsBusy());
    EXPECT_EQ(VorlanGUIToolkit::CToolTip::LastText(), "Ranges:[128~8192]");
    EXPECT_EQ(pEdit->text(), szTyped);
  }
  EXPECT_EQ(Calls("9102") + Calls("6018"), iWrites);
  auto* pRange = Find<QLabel>("m_pLabelSelfDefineRange");
  ASSERT_NE(pRange, nullptr);
  EXPECT_TRUE(pRange->isVisibleTo(m_pCfg.get()));
  EXPECT_EQ(pRange->text(), "Ranges:[128~8192]");
  // Another resolution, another range beside the field.
  Choose("m_pComboBoxResolution", 27);
  EXPECT_EQ(pRange->text(), "Ranges:[256~16384]");
  Choose("m_pcomboBox_MaxBitrate", 25);
  EXPECT_FALSE(pRange->isVisibleTo(m_pCfg.get()));
  Choose("m_pcomboBox_MaxBitrate", -1);

  pEdit->clear();
  QTest::keyClicks(pEdit, "8000");
  Click("m_pBtnSave");
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(CInformationDlg::LastTexts().last(), kSaved);
  EXPECT_EQ(Held(strStreamID).ParamU32(8), kBitrateSelfDefinedFlag | 8000u);
}

// A value the device refuses although its capability offered it: the line names what the
// save wrote.
TEST_F(ConfigFrameTest, ADeviceRefusalNamesTheValuesWritten) {
  OpenFrame();
  ImportSelected(101);
  SelectRow(0);
  ASSERT_EQ(m_sim.Control("refuse-entry 0 " + StreamOfRow(0)->GetStreamID() + " 204"), "ok");
  Choose("m_pComboBoxResolution", 19);
  Choose("m_pcomboBox_MaxBitrate", 19);
  const QString strLine = SaveForItsFailureLine();
  EXPECT_TRUE(strLine.startsWith("Cam-A1: Saving failed! " +
                                 CPublicClientController::Instance()->GetErrorInfoByCode(1, 204)))
      << strLine.toStdString();
  EXPECT_TRUE(strLine.contains("Resolution: 1280*720, Max Bitrate: 1024Kbps"))
      << strLine.toStdString();
}

// Save reads and checks the panel's values alike whether the panel is shown or hidden: the
// self-define range holds, the chosen encode type is written.
TEST_F(ConfigFrameTest, SaveReadsAndChecksThePanelShownOrHidden) {
  OpenFrame();
  ImportSelected(101);
  SelectRow(0);
  const std::string strStreamID = StreamOfRow(0)->GetStreamID();
  auto* pPanel = Find<QWidget>("m_pWidgetParam");
  const auto ShowPanel = [&](bool bShown) {
    if (pPanel->isVisibleTo(m_pCfg.get()) != bShown) {
      Click("m_pBtnShowHideContent");
    }
    ASSERT_EQ(pPanel->isVisibleTo(m_pCfg.get()), bShown);
  };
  struct Case {
    const char* szName;
    bool bShown;
    qlonglong llEncodeType;
  };
  const std::vector<Case> vecCases = {
      {"panel shown", true, 2},
      {"panel hidden", false, 0},
  };
  for (const Case& c : vecCases) {
    SCOPED_TRACE(c.szName);
    Choose("m_pComboBoxResolution", 19);
    Choose("m_pcomboBox_MaxBitrate", -1);
    Find<QLineEdit>("m_plineEdit_customise")->setText("20000");  // outside every range
    Choose("m_pcomboBox_VideoEncType", c.llEncodeType);
    ShowPanel(c.bShown);
    const int iWrites = Calls("9102") + Calls("6018");
    VorlanGUIToolkit::CToolTip::ShowText(QPoint(), "-");
    Click("m_pBtnSave");
    EXPECT_FALSE(m_pCfg->IsBusy());
    EXPECT_EQ(VorlanGUIToolkit::CToolTip::LastText(), "Ranges:[128~8192]");
    EXPECT_TRUE(pPanel->isVisibleTo(m_pCfg.get()));  // shown for the tool tip
    EXPECT_EQ(Calls("9102") + Calls("6018"), iWrites);

    Find<QLineEdit>("m_plineEdit_customise")->setText("3000");
    ShowPanel(c.bShown);
    Click("m_pBtnSave");
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(CInformationDlg::LastTexts().last(), kSaved);
    const HeldStream held = Held(strStreamID);
    EXPECT_EQ(held.Param(5), 19);
    EXPECT_EQ(held.ParamU32(8), kBitrateSelfDefinedFlag | 3000u);
    EXPECT_EQ(held.Param(20), c.llEncodeType);
  }
}

// A stream shown in the panel that is also a copy target is written and logged once.
TEST_F(ConfigFrameTest, AStreamShownAndChosenAsCopyTargetIsWrittenOnce) {
  OpenFrame();
  ImportSelected(1, true);
  ImportSelected(201);
  ASSERT_EQ(Rows(), 3);
  SelectRow(0);
  ASSERT_TRUE(CopyToAllOthers());
  SelectRow(1);  // one of the copy targets
  ASSERT_EQ(m_pCfg->GetCopyTargets().size(), 2u);
  ASSERT_EQ(m_sim.Control("reset-stats"), "ok");
  const int iLogged = CPublicClientController::Instance()->GetOperationLog().size();
  Choose("m_pcomboBox_Connection_Protocal", 1);  // the sources are written too
  Click("m_pBtnSave");
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(CInformationDlg::LastTexts().last(), kSaved);
  EXPECT_EQ(BatchSizes("9102"), std::vector<int>{2});
  EXPECT_EQ(BatchSizes("6018"), std::vector<int>{2});
  const auto vecLog = CPublicClientController::Instance()->GetOperationLog();
  ASSERT_EQ(vecLog.size(), iLogged + 2);
  EXPECT_EQ(vecLog.last().Type, 2204);
}

// A save whose answer was lost is read back: the table row and the panel show what the
// device holds, and the message says what became of the save.
TEST_F(ConfigFrameTest, ASaveWhoseAnswerWasLostShowsWhatTheDeviceHolds) {
  OpenFrame();
  ImportSelected(101);
  const std::string strStreamID = StreamOfRow(0)->GetStreamID();
  struct Case {
    const char* szName;
    uint32_t dwKbps;
    qlonglong llProtocol;
    const char* szShown;  // in the notice, or in the "Information" line
    uint8_t byHeldProtocol;
  };
  const std::vector<Case> vecCases = {
      {"parameters only: all of it taken", 3000, 0, "it holds the saved values", 0},
      {"parameters and source: the source not", 2500, 1, "took only part of it", 0},
  };
  for (const Case& c : vecCases) {
    SCOPED_TRACE(c.szName);
    ASSERT_TRUE(PumpUntil(
        [&] {  // the login a previous case lost is back
          std::vector<std::string> vecIDs;
          return GetStreamIDList(m_srDevice->GetUserID(), vecIDs);
        },
        20000));
    SelectRow(0);
    Choose("m_pcomboBox_MaxBitrate", -1);
    Find<QLineEdit>("m_plineEdit_customise")->setText(QString::number(c.dwKbps));
    Choose("m_pcomboBox_Connection_Protocal", c.llProtocol);
    ASSERT_EQ(m_sim.Control("reply-fault 0 drop-payload set-device-config"), "ok");
    CWarningDlg::ClearShownMessages();
    Click("m_pBtnSave");
    ASSERT_TRUE(WaitIdle());
    const HeldStream held = Held(strStreamID);
    EXPECT_EQ(held.ParamU32(8), kBitrateSelfDefinedFlag | c.dwKbps);  // the device took it
    EXPECT_EQ(held.Source(276), c.byHeldProtocol);
    const QString strExpectedRate = QString::number(c.dwKbps) + "Kbps";
    EXPECT_EQ(Cell(0, CTranscoderStreamIDInfoMgrModel::kColumnBitrate), strExpectedRate);
    EXPECT_EQ(Find<QLineEdit>("m_plineEdit_customise")->text(), QString::number(c.dwKbps));
    EXPECT_EQ(Chosen("m_pcomboBox_Connection_Protocal"), c.byHeldProtocol);
    QStringList listShown = CInformationDlg::LastTexts();
    for (const auto& message : CWarningDlg::ShownMessages()) {
      listShown += message.listLines;
    }
    EXPECT_TRUE(listShown.join('\n').contains(c.szShown)) << listShown.join('\n').toStdString();
    ASSERT_EQ(m_sim.Control("clear-faults 0"), "ok");
  }
}

// A camera that has a stream ID on this device is not imported again; it is listed.
TEST_F(ConfigFrameTest, ImportSkipsCamerasThatHaveAStreamIDAndListsThem) {
  OpenFrame();
  ImportSelected(101);
  ASSERT_EQ(Rows(), 1);
  const QString strSkipped = "Cam-A1: skipped, it has a stream ID on this device already.";
  CWarningDlg::ClearShownMessages();
  Click("m_pBtnImportAll");
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(Rows(), 3);  // Cam-A2 and Cam-B1; channel zero never
  EXPECT_EQ(StreamIDsOfDevice().size(), 3u);
  EXPECT_EQ(m_sim.StreamIDs(0).size(), 3u);
  auto listShown = CWarningDlg::ShownMessages();
  ASSERT_EQ(listShown.size(), 1);
  EXPECT_EQ(listShown.first().strTitle, "Information");
  EXPECT_EQ(listShown.first().listLines, QStringList{strSkipped});
  EXPECT_EQ(CInformationDlg::LastTexts().last(), "2 imported, 2 skipped.\n" + strZeroSkipped);

  // Everything imported already: the device is not asked at all.
  const int iWrites = Calls("6018");
  CWarningDlg::ClearShownMessages();
  Click("m_pBtnImportAll");
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(Calls("6018"), iWrites);
  EXPECT_EQ(Rows(), 3);
  listShown = CWarningDlg::ShownMessages();
  ASSERT_EQ(listShown.size(), 1);
  EXPECT_EQ(listShown.first().listLines.size(), 3);
  EXPECT_TRUE(listShown.first().listLines.contains(strSkipped));
  EXPECT_EQ(CInformationDlg::LastTexts().last(), "0 imported, 4 skipped.\n" + strZeroSkipped);
}

// The device took an import whose answer was lost: what it holds is read back (after it logged
// in again) and reported, the imported cameras as imported and a stream ID nobody holds as "not
// managed".
TEST_F(ConfigFrameTest, ImportWhoseAnswerWasLostReportsWhatTheDeviceHolds) {
  OpenFrame();
  LeaveOnDevice({{"LeftBehind01", 103}});
  ASSERT_EQ(m_sim.Control("reply-fault 0 drop-payload set-device-config"), "ok");
  CWarningDlg::ClearShownMessages();
  ImportSelected(1, true);  // Cam-A1 and Cam-A2
  for (const auto& message : CWarningDlg::ShownMessages()) {
    EXPECT_NE(message.strTitle, "Error") << message.listLines.join('\n').toStdString();
  }
  EXPECT_EQ(m_sim.StreamIDs(0).size(), 3u);
  ASSERT_EQ(StreamIDsOfDevice().size(), 2u);
  ASSERT_EQ(Rows(), 3);
  QStringList listNames;
  for (int iRow = 0; iRow < Rows(); ++iRow) {
    listNames << Cell(iRow, 0) + "/" + Cell(iRow, CTranscoderStreamIDInfoMgrModel::kColumnIndex);
  }
  listNames.sort();
  EXPECT_EQ(listNames, QStringList({"Cam-A1/1", "Cam-A2/1", "LeftBehind01/not managed"}));
  EXPECT_EQ(m_srDevice->GetUnmanagedStreamIDs(), std::vector<std::string>{"LeftBehind01"});
  EXPECT_TRUE(CInformationDlg::LastTexts().contains(
      "The device holds 1 stream ID(s) that are not managed here; they are shown as \"not "
      "managed\" and can be removed or taken over."));
}

// Stream IDs the plug-in does not hold (a client killed during an import) are found at login;
// taken over, each gets the camera whose source it has when only one camera has that source;
// removed, they are gone from the device.
TEST_F(ConfigFrameTest, StreamIDsFoundAtLoginCanBeTakenOverOrRemoved) {
  // Cam-A2's source is its own; Cam-A1's is Cam-B1's too (the same device and channel).
  LeaveOnDevice({{"LeftBehind01", 103}, {"LeftBehind02", 101}, {"LeftBehind03", 101}});
  m_srDevice->Logout();
  ASSERT_TRUE(m_srDevice->Login(false, true));
  ASSERT_TRUE(PumpUntil([&] { return m_srDevice->GetUserID() >= 0; }));
  OpenFrame();
  ASSERT_EQ(Rows(), 3);
  for (int iRow = 0; iRow < Rows(); ++iRow) {
    EXPECT_EQ(Cell(iRow, CTranscoderStreamIDInfoMgrModel::kColumnIndex), "not managed");
  }
  SelectRow(RowOf("LeftBehind03"));
  EXPECT_FALSE(Find<QWidget>("m_pWidgetParam")->isEnabled());

  SelectRowsOf({"LeftBehind01", "LeftBehind02"});
  Click("m_pBtnTakeOver");
  ASSERT_TRUE(WaitIdle());
  const CTranscoderDevice::StreamIDRef srOwn =
      m_srDevice->GetStreamIDInfoByStreamID("LeftBehind01");
  const CTranscoderDevice::StreamIDRef srShared =
      m_srDevice->GetStreamIDInfoByStreamID("LeftBehind02");
  ASSERT_TRUE(srOwn && srShared);
  EXPECT_EQ(srOwn->GetCameraID(), 103);
  EXPECT_EQ(srOwn->GetStreamIDName(), "Cam-A2");
  EXPECT_EQ(m_vecCameras[2]->iStreamIDInfoID, static_cast<int>(srOwn->GetID()));
  EXPECT_EQ(srShared->GetCameraID(), -1);
  EXPECT_EQ(srShared->GetStreamIDName(), "LeftBehind02");
  EXPECT_EQ(Cell(RowOf("Cam-A2"), CTranscoderStreamIDInfoMgrModel::kColumnIndex), "1");

  SelectRow(RowOf("LeftBehind03"));
  Click("m_pBtnDel");
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(Rows(), 2);
  std::vector<std::string> vecOnDevice = m_sim.StreamIDs(0);
  std::sort(vecOnDevice.begin(), vecOnDevice.end());
  EXPECT_EQ(vecOnDevice, (std::vector<std::string>{"LeftBehind01", "LeftBehind02"}));
  EXPECT_TRUE(m_srDevice->GetUnmanagedStreamIDs().empty());
}

// After an Import Select the tree moves on: to the next camera, the first of the next group
// after a group's last camera, so that the next click imports the next one.
TEST_F(ConfigFrameTest, ImportSelectMovesOnToTheNextCamera) {
  OpenFrame();
  ImportSelected(103);  // the last camera of "Hall"
  QTreeView* pTree = Find<QTreeView>("m_pTreeView_Camera");
  EXPECT_EQ(pTree->currentIndex().data(PanelModel::CLogicModel::kRoleCameraID).toUInt(), 201u);
  Click("m_pBtnImportSelect");
  ASSERT_TRUE(WaitIdle());
  ASSERT_EQ(Rows(), 2);
  QStringList listNames = {Cell(0, 0), Cell(1, 0)};
  listNames.sort();
  EXPECT_EQ(listNames, QStringList({"Cam-A2", "Cam-B1"}));

  ImportSelected(1, true);  // a group moves on to the next group
  EXPECT_EQ(pTree->currentIndex().data(PanelModel::CLogicModel::kRoleAreaID).toUInt(), 2u);
}

// Import All of 4096 cameras: the answer is applied in portions, the window keeps turning.
TEST_F(ConfigFrameTest, ImportAllOf4096CamerasNeverStopsTheWindowLong) {
  constexpr int kCameras = 4096;
  for (int i = 0; i < kCameras; ++i) {
    AddCamera(static_cast<vorlan::ID>(10000 + i), static_cast<vorlan::ID>(3 + i / 1024),
              QStringLiteral("Bulk-%1").arg(i));
  }
  // The model tester walks the whole model on each of its changes, on the GUI thread: over
  // 4096 rows that walk alone is longer than the pause bounded here, so the models are
  // checked once the import is done.
  ShowFrame();
  ASSERT_TRUE(WaitIdle());
  testsupport::CEventLoopProbe probe;
  Click("m_pBtnImportAll");
  ASSERT_TRUE(WaitIdle(120000));
  EXPECT_LT(probe.MaxOwnGapMs(), testsupport::GuiPauseBoundMs(50))
      << "in wall time " << probe.MaxGapMs() << " ms";
  CheckModels();
  ASSERT_EQ(Rows(), kCameras + 3);
  EXPECT_EQ(m_sim.StreamIDs(0).size(), static_cast<size_t>(kCameras + 3));
  EXPECT_EQ(CInformationDlg::LastTexts().last(),
            QString("%1 imported, 1 skipped.\n").arg(kCameras + 3) + strZeroSkipped);
  for (int iRow : {0, kCameras / 2, kCameras + 2}) {
    EXPECT_EQ(Cell(iRow, CTranscoderStreamIDInfoMgrModel::kColumnIndex), "1") << iRow;
  }
}

// Import All of 700 cameras, three batches of sources, the device slow to answer and its second
// batch refused: the first batch's rows are shown while the device is still written, the
// refused cameras are listed, and every other camera ends with its row and its read blocks.
TEST_F(ConfigFrameTest, ImportAllShowsRowsWhileTheDeviceIsWrittenAndKeepsEachBatchsOutcome) {
  constexpr int kBulk = 700;
  for (int i = 0; i < kBulk; ++i) {
    AddCamera(static_cast<vorlan::ID>(10000 + i), 3, QStringLiteral("Bulk-%1").arg(i));
  }
  OpenFrame();
  const int iWritesBefore = Calls("6018");
  ASSERT_EQ(m_sim.Control("refuse-batch 0 6018 2 23"), "ok");
  ASSERT_EQ(m_sim.Control("delay 0 100"), "ok");
  CWarningDlg::ClearShownMessages();
  Click("m_pBtnImportAll");
  ASSERT_TRUE(PumpUntil([&] { return Rows() > 0; }, 15000));
  EXPECT_LT(Calls("6018") - iWritesBefore, 3);  // shown before the last batch was written
  ASSERT_EQ(m_sim.Control("delay 0 0"), "ok");
  ASSERT_TRUE(WaitIdle(30000));
  // Cam-A1, Cam-A2, Cam-B1 and the bulk cameras, less the 256 of the refused batch.
  constexpr int kImported = kBulk + 3 - 256;
  EXPECT_EQ(Calls("6018") - iWritesBefore, 3);
  ASSERT_EQ(Rows(), kImported);
  EXPECT_EQ(StreamIDsOfDevice().size(), static_cast<size_t>(kImported));
  EXPECT_EQ(m_sim.StreamIDs(0).size(), static_cast<size_t>(kImported));
  for (int iRow = 0; iRow < Rows(); ++iRow) {
    ASSERT_EQ(Cell(iRow, CTranscoderStreamIDInfoMgrModel::kColumnResolution), "Auto-Same") << iRow;
  }
  const auto listShown = CWarningDlg::ShownMessages();
  ASSERT_EQ(listShown.size(), 1);
  EXPECT_EQ(listShown.first().listLines.size(), 256);
  EXPECT_EQ(CInformationDlg::LastTexts().last(),
            QString("%1 imported, 1 skipped, 256 failed.\n").arg(kImported) + strZeroSkipped);
}

// A name at and over its width, with multi-byte characters: the device's name and a stream's
// name (from its camera, and typed into the source name field) are cut between characters to
// the same width in memory, in the database, in the table and in the field.
TEST_F(ConfigFrameTest, NamesKeepOneWidthCutBetweenCharacters) {
  const std::string strEuro = "\xe2\x82\xac";  // 3 bytes
  std::string str33Euros;
  for (int i = 0; i < 33; ++i) {
    str33Euros += strEuro;
  }
  const std::string strAtWidth = str33Euros;  // 99 bytes
  const std::string strOverWidth = "a" + str33Euros;
  const std::string strCut = strOverWidth.substr(0, 1 + 32 * 3);

  CTranscoderDeviceManager::DeviceRef srNamed;
  TranscoderDeviceLoginInfo struOther = simtest::DeviceLogin(m_sim, 0, kPassword);
  struOther.LoginAddress = "127.0.0.98";  // another device, never logged in
  ASSERT_TRUE(GetDeviceManagerInstance()->CreateDevice(srNamed, "d" + str33Euros, struOther));
  const std::string strDeviceCut = "d" + str33Euros.substr(0, 21 * 3);  // 64 bytes
  EXPECT_EQ(srNamed->GetName(), strDeviceCut);
  std::vector<TranscoderDeviceInfo> vecDeviceRows;
  ASSERT_TRUE(TranscoderDeviceSession::Query(vecDeviceRows));
  for (const TranscoderDeviceInfo& struRow : vecDeviceRows) {
    if (struRow.ID == static_cast<int32_t>(srNamed->GetID())) {
      EXPECT_EQ(std::string(struRow.Name), strDeviceCut);
    }
  }

  AddCamera(301, 3, QString::fromStdString(strAtWidth));
  AddCamera(302, 3, QString::fromStdString(strOverWidth));
  OpenFrame();
  ImportSelected(3, true);
  ASSERT_EQ(Rows(), 2);
  std::vector<StreamIDInfo> vecRows;
  ASSERT_TRUE(TranscoderStreamIDInfoSession::Query(vecRows, static_cast<int>(m_srDevice->GetID())));
  ASSERT_EQ(vecRows.size(), 2u);
  for (int iRow = 0; iRow < 2; ++iRow) {
    const CTranscoderDevice::StreamIDRef srStream = StreamOfRow(iRow);
    const std::string strExpected = srStream->GetCameraID() == 301 ? strAtWidth : strCut;
    EXPECT_EQ(srStream->GetStreamIDName(), strExpected);
    EXPECT_EQ(Cell(iRow, 0).toStdString(), strExpected);
    const auto itRow = std::find_if(vecRows.begin(), vecRows.end(), [&](const StreamIDInfo& r) {
      return r.ID == static_cast<int32_t>(srStream->GetID());
    });
    ASSERT_NE(itRow, vecRows.end());
    EXPECT_EQ(std::string(itRow->StreamIDName), strExpected);
    SelectRow(iRow);
    EXPECT_EQ(Find<QLineEdit>("m_pLineEditStreamIDName")->text().toStdString(), strExpected);
  }
  // Typed (or pasted) into the source name field, the name stops at the same width.
  auto* pName = Find<QLineEdit>("m_pLineEditStreamIDName");
  pName->clear();
  pName->insert(QString::fromStdString(strOverWidth));
  EXPECT_EQ(pName->text().toStdString(), strCut);
  // A name longer than the width never reaches memory or the row whole.
  const CTranscoderDevice::StreamIDRef srStream = StreamOfRow(0);
  srStream->SetStreamIDName(strOverWidth + strEuro);
  EXPECT_EQ(srStream->GetStreamIDName(), strCut);
}

TEST_F(ConfigFrameTest, GuiKeepsTurningWhileTheDeviceAnswersSlowly) {
  constexpr int kDelayMs = 3000;
  DNK_SetReceiveTimeout(kDelayMs * 3);
  ASSERT_EQ(m_sim.Control("delay 0 " + std::to_string(kDelayMs)), "ok");
  QElapsedTimer clock;
  clock.start();
  testsupport::CEventLoopProbe probe;

  // The models are checked once the pauses are measured: the tester's walks are GUI-thread
  // work of their own (the other tests check the same models all along).
  m_modelCheck.Release();
  ShowFrame();  // reads the stream IDs
  ASSERT_TRUE(WaitIdle());
  ImportSelected(101);
  ASSERT_EQ(Rows(), 1);
  SelectRow(0);
  Click("m_pBtnSave");
  ASSERT_TRUE(WaitIdle(30000));
  EXPECT_EQ(CInformationDlg::LastTexts().last(), kSaved);
  emit CPublicClientController::Instance()->SignalShowOrHideTranscoderStreamToolTip(m_pFrame.get(),
                                                                                    101);
  ASSERT_TRUE(PumpUntil([] { return VorlanGUIToolkit::CToolTipForStatus::IsTipVisible(); }));
  EXPECT_GE(clock.elapsed(), 4 * kDelayMs);
  EXPECT_LT(probe.MaxOwnGapMs(), testsupport::GuiPauseBoundMs(50))
      << "in wall time " << probe.MaxGapMs() << " ms";
  CheckPageModels();
  CheckModels();
}

// Closing "Copy to..." while it still reads the device: the GUI thread does not wait for the
// device, the late answer is dropped, and Tab meanwhile stays on the wait cover.
TEST_F(ConfigFrameTest, CopyToClosedWhileTheDeviceAnswersReturnsAtOnce) {
  constexpr int kDelayMs = 2000;
  OpenFrame();
  ImportSelected(1, true);
  ASSERT_GE(Rows(), 2);
  SelectRow(0);
  DNK_SetReceiveTimeout(kDelayMs * 3);
  ASSERT_EQ(m_sim.Control("delay 0 " + std::to_string(kDelayMs)), "ok");

  QStringList listFocusAfterTabs;
  std::unique_ptr<testsupport::CEventLoopProbe> pProbe;
  QElapsedTimer clockClose;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* pDialog = qobject_cast<CTranscoderStreamCopyTo*>(QApplication::activeModalWidget());
    if (pDialog == nullptr || !pDialog->IsBusy()) {
      return;
    }
    watch.stop();
    for (const Qt::Key eKey : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab}) {
      QWidget* pFocus = pDialog->focusWidget();
      if (pFocus == nullptr) {
        break;
      }
      QTest::keyClick(pFocus, eKey);
      listFocusAfterTabs.append(pDialog->focusWidget()->objectName());
    }
    pProbe = std::make_unique<testsupport::CEventLoopProbe>();
    clockClose.start();
    pDialog->reject();
  });
  watch.start(5);
  Click("m_pBtnStreamCopyTo");
  const qint64 llCloseMs = clockClose.elapsed();
  ASSERT_NE(pProbe, nullptr);
  EXPECT_EQ(listFocusAfterTabs.join(',').toStdString(),
            "VorlanWaitCover,VorlanWaitCover,VorlanWaitCover");
  // The late answer arrives and goes nowhere.
  QElapsedTimer clockAfter;
  clockAfter.start();
  PumpUntil([&] { return clockAfter.elapsed() > kDelayMs + 500; }, kDelayMs * 3);
  EXPECT_LT(llCloseMs, kDelayMs / 2);
  EXPECT_LT(pProbe->MaxOwnGapMs(), testsupport::GuiPauseBoundMs(50))
      << "in wall time " << pProbe->MaxGapMs() << " ms";
  EXPECT_TRUE(m_pCfg->GetCopyTargets().empty());
  EXPECT_FALSE(m_pCfg->IsBusy());
}

// The stream-ID column shows each row's stream ID; Ctrl+C copies the selected rows as text
// (cells by tabs, rows in the order shown), Ctrl+Shift+C their stream IDs; every header says
// what its column holds.
TEST_F(ConfigFrameTest, StreamIDColumnIsShownAndCopied) {
  OpenFrame();
  ImportSelected(1, true);
  ASSERT_EQ(Rows(), 2);
  const int iStreamID = CTranscoderStreamIDInfoMgrModel::kColumnStreamID;
  const QAbstractItemModel* pModel = Table()->model();
  EXPECT_EQ(pModel->headerData(iStreamID, Qt::Horizontal).toString(), "Stream ID");
  for (int iColumn = 0; iColumn < pModel->columnCount(); ++iColumn) {
    EXPECT_FALSE(pModel->headerData(iColumn, Qt::Horizontal, Qt::ToolTipRole).toString().isEmpty())
        << iColumn;
  }
  for (int iRow = 0; iRow < Rows(); ++iRow) {
    EXPECT_EQ(Cell(iRow, iStreamID).toStdString(), StreamOfRow(iRow)->GetStreamID());
  }
  Table()->sortByColumn(0, Qt::DescendingOrder);
  ASSERT_EQ(Cell(0, 0), "Cam-A2");
  Table()->selectAll();
  const auto RowText = [&](int iRow) {
    QStringList listCells;
    for (int iColumn = 0; iColumn < pModel->columnCount(); ++iColumn) {
      listCells << Cell(iRow, iColumn);
    }
    return listCells.join('\t');
  };
  struct Case {
    const char* szName;
    Qt::KeyboardModifiers eModifiers;
    QString strCopied;
  };
  const std::vector<Case> vecCases = {
      {"Ctrl+C: the rows", Qt::ControlModifier, RowText(0) + '\n' + RowText(1)},
      {"Ctrl+Shift+C: the stream IDs", Qt::ControlModifier | Qt::ShiftModifier,
       Cell(0, iStreamID) + '\n' + Cell(1, iStreamID)},
  };
  for (const Case& c : vecCases) {
    SCOPED_TRACE(c.szName);
    QGuiApplication::clipboard()->setText("-");
    QTest::keyClick(Table(), Qt::Key_C, c.eModifiers);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), c.strCopied);
  }
  // QTest leaves the application's modifier state at the last release's (Ctrl+Shift): a release
  // without modifiers clears it, or the next selections would extend.
  QTest::keyRelease(Table(), Qt::Key_Shift);
}

// A search keeps the selected stream selected while it is still shown; a stream the search
// hides is no longer selected, and no other one is selected in its place.
TEST_F(ConfigFrameTest, SearchKeepsTheSelectedStream) {
  OpenFrame();
  ImportSelected(1, true);
  ImportSelected(201);
  ASSERT_EQ(Rows(), 3);
  SelectRow(RowOf("Cam-A2"));
  auto* pSearch = Find<QLineEdit>("m_pLineEditSearch");
  struct Case {
    const char* szPattern;  // '-' is in every name and in no stream ID
    int iRows;
    QString strSelected;  // empty: none
  };
  for (const Case& c : {Case{"*-a", 2, "Cam-A2"}, Case{"cam-a?", 2, "Cam-A2"},
                        Case{"*-b", 1, QString()}, Case{"", 3, QString()}}) {
    SCOPED_TRACE(c.szPattern);
    pSearch->setText(c.szPattern);
    EXPECT_EQ(Rows(), c.iRows);
    QStringList listSelected;
    for (const QModelIndex& miRow : Table()->selectionModel()->selectedRows()) {
      listSelected << miRow.data().toString();
    }
    EXPECT_EQ(listSelected.join(','), c.strSelected);
    EXPECT_EQ(Find<QWidget>("m_pWidgetParam")->isEnabled(), !c.strSelected.isEmpty());
    if (!c.strSelected.isEmpty()) {
      EXPECT_EQ(Find<QLineEdit>("m_pLineEditStreamIDName")->text(), c.strSelected);
    }
  }
}

// Return on a row, as a double click, edits the stream: the parameter panel (shown again if it
// was hidden) takes the focus at its first field.
TEST_F(ConfigFrameTest, ReturnInTheTableEditsTheSelectedStream) {
  OpenFrame();
  ImportSelected(101);
  SelectRow(0);
  Click("m_pBtnShowHideContent");
  ASSERT_FALSE(Find<QWidget>("m_pWidgetParam")->isVisibleTo(m_pCfg.get()));
  QApplication::setActiveWindow(m_pCfg.get());
  Table()->setFocus();
  QTest::keyClick(Table(), Qt::Key_Return);
  EXPECT_TRUE(Find<QWidget>("m_pWidgetParam")->isVisibleTo(m_pCfg.get()));
  EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>("m_pLineEditStreamIDName"));
}

// The complexity chosen in Advanced Setting, from the device's list, reaches the device with
// the save.
TEST_F(ConfigFrameTest, TheComplexityChosenInAdvancedSettingIsSaved) {
  OpenFrame();
  ImportSelected(101);
  SelectRow(0);
  const std::string strStreamID = StreamOfRow(0)->GetStreamID();
  ASSERT_NE(Held(strStreamID).Param(22), 2);
  Choose("m_pcomboBox_VideoEncType", 1);  // STD_H264, to which the complexity applies
  testsupport::CModalAnswers answers({[](QWidget* pModal) {
    auto* pDialog = qobject_cast<CTranscoderAdvancedCfg*>(pModal);
    if (pDialog == nullptr) {
      return false;
    }
    auto* pCombo = pDialog->findChild<QComboBox*>("m_pcomboBox_VideoEncComplexity");
    EXPECT_TRUE(pCombo->isVisibleTo(pDialog) && pCombo->isEnabled());
    pCombo->setCurrentIndex(pCombo->findData(2LL));  // "High"
    pDialog->GetConfirmBtn()->click();
    return true;
  }});
  Click("m_pBtnAdvanced");
  ASSERT_EQ(answers.StepsDone(), 1u);
  Click("m_pBtnSave");
  ASSERT_TRUE(WaitIdle());
  EXPECT_EQ(CInformationDlg::LastTexts().last(), kSaved);
  EXPECT_EQ(Held(strStreamID).Param(22), 2);
  EXPECT_EQ(Held(strStreamID).Param(20), 1);
}

// "Copy to...": the list has its headers; "Select All" and "Clear" check and uncheck every
// stream ID, and the checked ones become the copy targets.
TEST_F(ConfigFrameTest, CopyToSelectsAllAndClears) {
  OpenFrame();
  ImportSelected(1, true);
  ImportSelected(201);
  ASSERT_EQ(Rows(), 3);
  SelectRow(0);
  testsupport::CModalAnswers answers({[&](QWidget* pModal) {
    auto* pDialog = qobject_cast<CTranscoderStreamCopyTo*>(pModal);
    if (pDialog == nullptr || pDialog->IsBusy() || pDialog->GetModel()->rowCount() == 0) {
      return false;
    }
    CCheckedTranscoderStreamIDInfoMgrModel* pModel = pDialog->GetModel();
    auto* pTree = pDialog->findChild<QTreeView*>("m_pTreeView");
    EXPECT_FALSE(pTree->header()->isHidden());
    EXPECT_EQ(pModel->headerData(CTranscoderStreamIDInfoMgrModel::kColumnStreamID, Qt::Horizontal)
                  .toString(),
              "Stream ID");
    struct Case {
      const char* szButton;
      size_t nChecked;
    };
    for (const Case& c :
         {Case{"m_pBtnSelectAll", 2}, Case{"m_pBtnClearAll", 0}, Case{"m_pBtnSelectAll", 2}}) {
      pDialog->findChild<QAbstractButton*>(c.szButton)->click();
      EXPECT_EQ(pModel->CheckedEntityIDs().size(), c.nChecked) << c.szButton;
    }
    pDialog->GetConfirmBtn()->click();
    return true;
  }});
  Click("m_pBtnStreamCopyTo");
  ASSERT_EQ(answers.StepsDone(), 1u);
  EXPECT_EQ(m_pCfg->GetCopyTargets().size(), 2u);
}

// The dialog is resizable; its size, the table's column widths and sort and the panes' split
// are what the operator left at the next opening (kept in the data directory).
TEST_F(ConfigFrameTest, SizeColumnsAndPanesAreRememberedAcrossOpenings) {
  OpenFrame();
  EXPECT_NE(m_pCfg->minimumSize(), m_pCfg->maximumSize());
  EXPECT_NE(m_pCfg->findChild<QSizeGrip*>(), nullptr);
  // At its first size every button shows its text whole (the style sheet's minimum width of
  // a button is less than most texts need).
  for (const QAbstractButton* pButton : m_pCfg->findChildren<QAbstractButton*>()) {
    if (pButton->isVisibleTo(m_pCfg.get()) && !pButton->text().isEmpty()) {
      EXPECT_GE(pButton->width(), pButton->sizeHint().width()) << pButton->text().toStdString();
    }
  }
  const QSize sizeLeft = m_pCfg->size() + QSize(80, 60);
  m_pCfg->resize(sizeLeft);
  QCoreApplication::processEvents();
  QHeaderView* pHeader = Table()->horizontalHeader();
  pHeader->resizeSection(0, 260);
  Table()->sortByColumn(CTranscoderStreamIDInfoMgrModel::kColumnStreamID, Qt::DescendingOrder);
  // The handle between the table and the parameters dragged 40 pixels to the left.
  auto* pSplitter = Find<QSplitter>("m_pSplitter");
  const QList<int> listPanesBefore = pSplitter->sizes();
  QWidget* pHandle = pSplitter->handle(2);
  const QPoint ptGrab = pHandle->rect().center();
  QMouseEvent press(QEvent::MouseButtonPress, ptGrab, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent move(QEvent::MouseMove, ptGrab - QPoint(40, 0), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, ptGrab - QPoint(40, 0), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(pHandle, &press);
  QApplication::sendEvent(pHandle, &move);
  QApplication::sendEvent(pHandle, &release);
  const QList<int> listPanes = pSplitter->sizes();
  ASSERT_NE(listPanes, listPanesBefore);
  m_pCfg->reject();
  m_pCfg.reset();

  OpenFrame();
  EXPECT_EQ(m_pCfg->size(), sizeLeft);
  pHeader = Table()->horizontalHeader();
  EXPECT_EQ(pHeader->sectionSize(0), 260);
  EXPECT_EQ(pHeader->sortIndicatorSection(), CTranscoderStreamIDInfoMgrModel::kColumnStreamID);
  EXPECT_EQ(pHeader->sortIndicatorOrder(), Qt::DescendingOrder);
  QCoreApplication::processEvents();
  EXPECT_EQ(Find<QSplitter>("m_pSplitter")->sizes(), listPanes);
}

// "Help" and F1 open the user guide at the dialog's section, in a window of its own.
TEST_F(ConfigFrameTest, HelpAndF1OpenTheGuidesSection) {
  OpenFrame();
  struct Case {
    const char* szName;
    std::function<void()> fnAsk;
  };
  const std::vector<Case> vecCases = {
      {"Help", [&] { Click("m_pBtnHelp"); }},
      {"F1",
       [&] {
         QApplication::setActiveWindow(m_pCfg.get());
         QTest::keyClick(m_pCfg.get(), Qt::Key_F1);
       }},
  };
  for (const Case& c : vecCases) {
    SCOPED_TRACE(c.szName);
    delete m_pCfg->findChild<QDialog*>("helpViewer");
    c.fnAsk();
    auto* pHelp = m_pCfg->findChild<QDialog*>("helpViewer");
    ASSERT_NE(pHelp, nullptr);
    EXPECT_TRUE(pHelp->isVisible());
    EXPECT_TRUE(pHelp->findChild<QTextBrowser*>("helpText")
                    ->toPlainText()
                    .startsWith("Configuring a transcoder"));
  }
}

}  // namespace
}  // namespace pagetest
