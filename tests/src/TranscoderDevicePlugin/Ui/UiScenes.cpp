/*
 * Builds every window the UI scene tests inspect and passes each to a visitor callback together
 * with a readable window name. SetUpScene prepares the font, an optional translation, the page
 * fixture, a one-device simulator, an area and camera tree, a media server and, when asked, a
 * stored transcoder with stream IDs; TearDown undoes that state and restores the font. Visit maps
 * a Scene to one Visit method, which opens its window, either by clicking a button under
 * RunWithModal or by constructing it directly, waits until it is idle, settles its layout and then
 * calls the visitor. Modal windows are visited inside RunWithModal's callback, so they are still
 * open while they are checked. VisitMessages records the message boxes and notices that real
 * operations ask for, then rebuilds each one as a widget so it can be visited too.
 */
#include "UiScenes.h"

#include <PanelModel/PublicClientController.h>
#include <VorlanGUIToolkit/InformationDlg.h>
#include <VorlanGUIToolkit/WarningDlg.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFont>
#include <QLineEdit>
#include <QTableView>
#include <QTreeView>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "DeviceManage/AddTranscoderDialog.h"
#include "DeviceManage/DscoCalls.h"
#include "DeviceManage/DscoComebackDlg.h"
#include "DeviceManage/DscoNetinfoDlg.h"
#include "DeviceManage/DscoOnlineDevice.h"
#include "DeviceManage/Fleet/FleetConfigDlg.h"
#include "DeviceManage/Fleet/FleetResultModel.h"
#include "DeviceManage/HealthView.h"
#include "FakeCamera.h"
#include "ModalWatch.h"
#include "SimulatorLogin.h"
#include "TranscoderConfig/Backup/TranscoderCfgBackup.h"
#include "TranscoderConfig/TranscoderAdvancedCfg.h"
#include "TranscoderConfig/TranscoderCfgFrame.h"
#include "TranscoderConfig/TranscoderStreamCopyTo.h"
#include "TranscoderConfig/TranscoderStreamIDInfoMgrModel.h"
#include "service/Profiles/ProfileFile.h"

namespace uitest {

using namespace TranscoderDevicePlugin;
using PanelModel::CPublicClientController;
using testsupport::ModalNamed;
using testsupport::ModalOfClass;
using testsupport::RunWithModal;
using testsupport::WaitFor;
using VorlanGUIToolkit::CInformationDlg;
using VorlanGUIToolkit::CWarningDlg;

namespace {

// Name of the environment variable that SetUpScene sets to the simulator password and passes to
// the simulator with --password-env.
constexpr const char* kSimPasswordVariable = "UI_SIM_PASSWORD";
// Shared by the media server registered in SetUpScene and by the area 1 cameras in AddCamera,
// which links those cameras to that server.
constexpr int kServerID = 11;
constexpr int kClientFontPoints = 9;
// The page as the client shows it in its default window (1280x760, the navigation beside it).
constexpr QSize kPageSize(1076, 760);

// The discovery library's answers while a scene runs: where the device last answered, and a
// refusal of every change.
int AnswerEndpoint(const char*, int, char* pszAddress, size_t nSize, uint16_t* pwPort) {
  // Every endpoint query gets the same address and port written into the caller's buffers and
  // returns 1; the address copy is bounded by nSize.
  std::strncpy(pszAddress, "192.0.2.117", nSize);
  *pwPort = 37020;
  return 1;
}
// ShowRefusedDiscoveryChanges installs these two functions so both discovery dialogs meet a
// refused change; they stay installed until TearDown empties the call table.
int RefuseNetParam(const char*, const char*, const DSCO_NET_PARAM*) { return 0; }
int RefuseReset(const void*, const char*) { return 0; }

DSCO_ONLINE_DEVICE FoundDevice() {
  // The record is zeroed first, so every field not set below is zero, and each text field is
  // written through DscoSetText bounded by that field's own size.
  DSCO_ONLINE_DEVICE struRecord;
  std::memset(&struRecord, 0, sizeof(struRecord));
  DscoSetText(struRecord.szSerialNumber, sizeof(struRecord.szSerialNumber),
              "TX-4816-20240117-AACC7731");
  DscoSetText(struRecord.szMac, sizeof(struRecord.szMac), "a4:14:37:8c:21:f0");
  DscoSetText(struRecord.szIPv4Address, sizeof(struRecord.szIPv4Address), "192.0.2.117");
  DscoSetText(struRecord.szSubnetMask, sizeof(struRecord.szSubnetMask), "255.255.255.0");
  DscoSetText(struRecord.szGateway, sizeof(struRecord.szGateway), "192.0.2.1");
  DscoSetText(struRecord.szSoftwareVersion, sizeof(struRecord.szSoftwareVersion),
              "V5.2.8 build 240117");
  DscoSetText(struRecord.szHardwareVersion, sizeof(struRecord.szHardwareVersion), "0x4816");
  DscoSetText(struRecord.szDeviceName, sizeof(struRecord.szDeviceName), "Transcoder North");
  struRecord.dwDeviceClass = kDscoClassFirst;
  struRecord.dwPort = 8000;
  struRecord.byValid = 1;
  struRecord.byGatewayFlag = 1;
  return struRecord;
}

// The first words of a message, to name its box.
QString Opening(const QString& strText) {
  // Only the first line counts; a line over 48 characters is cut to 48 and given "...", so a
  // 60-character line becomes 51 characters, and an empty text gives an empty name.
  const QString strLine = strText.section(QLatin1Char('\n'), 0, 0);
  return strLine.size() > 48 ? strLine.left(48) + QStringLiteral("...") : strLine;
}

}  // namespace

// gtest's printing hook: failure messages show a scene by its name instead of its raw bytes.
void PrintTo(const SceneName& scene, std::ostream* pStream) { *pStream << scene.szName; }

const std::vector<SceneName>& AllScenes() {
  // Built once on first call; ScreenReaderTest turns each szName into a test-name suffix, so the
  // names must stay unique and made only of letters, digits and underscores.
  static const std::vector<SceneName> s_vecScenes = {
      {Scene::kPage, "ManagementPage"},
      {Scene::kHealthView, "HealthView"},
      {Scene::kAddDialog, "AddDevice"},
      {Scene::kModifyDialog, "ModifyDevice"},
      {Scene::kNetworkDialog, "NetworkParameters"},
      {Scene::kComebackDialog, "Comeback"},
      {Scene::kConfigDialog, "Configuration"},
      {Scene::kAdvancedDialog, "AdvancedSetting"},
      {Scene::kCopyToDialog, "CopyTo"},
      {Scene::kRestorePreview, "RestorePreview"},
      {Scene::kFleetDialog, "ApplyProfile"},
      {Scene::kProfileEditor, "ProfileEditor"},
      {Scene::kMessages, "MessageBoxes"},
  };
  return s_vecScenes;
}

void CUiSceneTest::SetUpScene(const QString& strLanguage, bool bStoreDevice) {
  // The client's font on a desktop without a theme of its own (the README's pictures): the
  // offscreen platform's default is a larger one, and texts are measured in what is shown.
  m_fontBefore = QApplication::font();
  QApplication::setFont(QFont(QStringLiteral("Sans Serif"), kClientFontPoints));
  if (!strLanguage.isEmpty()) {
    QString strReason;
    // A language that cannot be installed skips the test; GTEST_SKIP returns before m_bPageSetUp
    // is set, so TearDown then restores only the font.
    if (!m_translator.Install(strLanguage, &strReason)) {
      GTEST_SKIP() << strReason.toStdString();
    }
  }
  // Set before the base SetUp runs, so TearDown also cleans up after a SetUp that failed partway.
  m_bPageSetUp = true;
  CPageTest::SetUp();
  // A failed ASSERT inside the base SetUp returns only from that function, so this check is what
  // stops the scene from being built on a broken page.
  if (HasFatalFailure()) {
    return;
  }
  m_pFrame->resize(kPageSize);
  ASSERT_TRUE(m_dirBackup.isValid());
  // The last argument 1 overwrites any value the variable already had.
  setenv(kSimPasswordVariable, kSimPassword, 1);
  ASSERT_TRUE(m_sim.Start({"--devices", "1", "--password-env", kSimPasswordVariable}))
      << m_sim.StartOutput();

  // Two areas, with cameras 101 and 102 in area 1 and camera 201 in area 2; later scenes select
  // these IDs in the camera tree.
  PanelModel::CLogicModel* pTree = CPublicClientController::Instance()->GetEncodeGroupMgrModel();
  pTree->AddArea(1, "North Building");
  pTree->AddArea(2, "South Gate");
  AddCamera(101, 1, "North Lobby Entrance");
  AddCamera(102, 1, "North Lobby Elevators");
  AddCamera(201, 2, "South Gate Barrier");
  CPublicClientController::Instance()->GetStreamMediaServerMgrModel()->AddStreamMediaServer(
      PanelModel::CStreamMediaServer(kServerID, "Media Server North", "127.0.0.1", 554, 1));
  // Discovery endpoint queries are answered by AnswerEndpoint for the whole test; TearDown resets
  // the table.
  DscoDeviceCalls().pfnGetDeviceEndpoint = &AnswerEndpoint;
  // The health view, modify, configuration, fleet and message scenes act on the device stored
  // here.
  if (bStoreDevice) {
    StoreDeviceWithStreamIDs();
  }
}

void CUiSceneTest::TearDown() {
  // Restored before the m_bPageSetUp check, because the font changed even when the test was
  // skipped.
  QApplication::setFont(m_fontBefore);
  if (!m_bPageSetUp) {
    return;  // skipped before anything was made
  }
  // A visit that stopped at a failed ASSERT can leave an automatic answer set; clearing it here
  // keeps it out of later tests.
  CWarningDlg::SetAutoAnswer(std::nullopt);
  CPublicClientController::Instance()->GetEncodeGroupMgrModel()->ClearAll();
  // The controller holds raw pointers to the cameras that m_vecCameras owns, so they are
  // unregistered here before that vector is destroyed with the fixture.
  for (const auto& pCamera : m_vecCameras) {
    CPublicClientController::Instance()->UnregisterCamera(pCamera->idCamera);
  }
  CPublicClientController::Instance()->GetStreamMediaServerMgrModel()->Clear();
  m_srDevice = CTranscoderDeviceManager::DeviceRef();
  CPageTest::TearDown();
  m_sim.Stop();
  // An empty table, so later tests do not reach this file's answer functions.
  DscoDeviceCalls() = {};
}

void CUiSceneTest::AddCamera(vorlan::ID idCamera, vorlan::ID idArea, const QString& strName) {
  auto pCamera = std::make_unique<testsupport::CFakeCamera>();
  pCamera->idCamera = idCamera;
  pCamera->idArea = idArea;
  pCamera->strName = strName;
  // The channel is the ID modulo 100: 101 gives 1, 102 gives 2 and 201 gives 1.
  pCamera->iChannelNo = static_cast<int>(idCamera % 100);
  // Only area 1 cameras use the media server; -1 stands for no server.
  pCamera->iStreamMediaServerID = idArea == 1 ? kServerID : -1;
  pCamera->ReachDirectly();
  CPublicClientController::Instance()->RegisterCamera(pCamera.get());
  CPublicClientController::Instance()->GetEncodeGroupMgrModel()->AddCamera(pCamera.get());
  // Ownership stays here; the controller and the group model were given only the raw pointer.
  m_vecCameras.push_back(std::move(pCamera));
}

// Creates the transcoder from the simulator's device 0, logs in, waits for a non-negative user ID,
// imports stream IDs for cameras 101 and 102 and requires one device row; camera 201 is left
// without a stream ID.
void CUiSceneTest::StoreDeviceWithStreamIDs() {
  ASSERT_TRUE(GetDeviceManagerInstance()->CreateDevice(
      m_srDevice, "Transcoder North-01", simtest::DeviceLogin(m_sim, 0, kSimPassword)));
  m_srDevice->Login(false, true);
  ASSERT_TRUE(WaitFor([&] { return m_srDevice->GetUserID() >= 0; }));
  CTranscoderStreamIDInfoMgrModel model(m_srDevice);
  CTranscoderStreamIDInfoMgrModel::ErrorMap mapErrors;
  ASSERT_TRUE(model.Import({101, 102}, mapErrors));
  ASSERT_TRUE(mapErrors.empty());
  ASSERT_TRUE(WaitForDeviceRows(1));
}

// Events first, then pending layout requests are flushed so geometry is final, then events once
// more for whatever those layouts posted.
void CUiSceneTest::Settle(QWidget* pWindow) {
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  QApplication::processEvents();
  (void)pWindow;
}

bool CUiSceneTest::WaitIdle(CTranscoderCfgFrame* pCfg) {
  // Idle means the frame is not busy and its stream ID model exists; the wait is given 20000 as
  // its limit, and the processEvents below lets the last updates land.
  const bool bIdle =
      WaitFor([&] { return !pCfg->IsBusy() && pCfg->GetStreamIDModel() != nullptr; }, 20000);
  QApplication::processEvents();
  return bIdle;
}

// Fails fatally in this helper when the table, its model or the row is missing; clearing first
// leaves exactly row iRow selected.
void CUiSceneTest::SelectStreamRow(CTranscoderCfgFrame* pCfg, int iRow) {
  auto* pTable = pCfg->findChild<QTableView*>(QStringLiteral("m_pTableViewTranscoderStream"));
  ASSERT_NE(pTable, nullptr);
  ASSERT_NE(pTable->model(), nullptr);
  ASSERT_GT(pTable->model()->rowCount(), iRow);
  pTable->clearSelection();
  pTable->selectRow(iRow);
  QApplication::processEvents();
}

void CUiSceneTest::SelectInTree(CTranscoderCfgFrame* pCfg, vorlan::ID idItem, bool bArea) {
  auto* pTree = pCfg->findChild<QTreeView*>(QStringLiteral("m_pTreeView_Camera"));
  ASSERT_NE(pTree, nullptr);
  // A non-fatal failure, so the caller goes on and its later checks still run.
  if (!pagetest::SelectInCameraTree(pTree, idItem, bArea)) {
    ADD_FAILURE() << "not in the camera tree: " << idItem;
  }
}

void CUiSceneTest::Visit(Scene eScene, const WindowVisit& fnVisit) {
  switch (eScene) {
    case Scene::kPage:
      VisitPage(fnVisit);
      break;
    case Scene::kHealthView:
      VisitHealthView(fnVisit);
      break;
    case Scene::kAddDialog:
      VisitAddDialog(fnVisit);
      break;
    case Scene::kModifyDialog:
      VisitModifyDialog(fnVisit);
      break;
    case Scene::kNetworkDialog:
    // Both discovery scenes share one method, which picks the dialog by eScene.
    case Scene::kComebackDialog:
      VisitDiscoveryDialog(eScene, fnVisit);
      break;
    case Scene::kConfigDialog:
    case Scene::kAdvancedDialog:
    case Scene::kCopyToDialog:
    case Scene::kRestorePreview:
      VisitConfigDialog(eScene, fnVisit);
      break;
    case Scene::kFleetDialog:
    case Scene::kProfileEditor:
      VisitFleetDialog(fnVisit, eScene == Scene::kProfileEditor);
      break;
    case Scene::kMessages:
      VisitMessages(fnVisit);
      break;
  }
}

void CUiSceneTest::VisitPage(const WindowVisit& fnVisit) {
  // The first device cell is selected so the page is visited with a device chosen.
  DeviceView()->setCurrentIndex(Cell(0, 0));
  Settle(m_pFrame.get());
  fnVisit(QStringLiteral("Management page"), m_pFrame.get());
}

void CUiSceneTest::VisitHealthView(const WindowVisit& fnVisit) {
  CHealthView* pView = m_pFrame->GetHealthView();
  ASSERT_NE(pView, nullptr);
  m_pFrame->ShowHealthView(true);
  // Alerts listed and the device in maintenance: every control of the view is shown.
  RefusedWrite refused;
  refused.strStream = QStringLiteral("b7Kq2xWm9TzR4nPe");
  refused.strValue = QStringLiteral("1920*1080, 16384 Kbps");
  refused.strReason = QStringLiteral("Parameter out of range.");
  Health()->NoteRefusedWrite(m_srDevice->GetID(), refused);
  Health()->SetMaintenance(m_srDevice->GetID(), true);
  pView->SetCurrentDevice(m_srDevice->GetID());
  Settle(m_pFrame.get());
  fnVisit(QStringLiteral("Health view"), m_pFrame.get());
}

void CUiSceneTest::VisitAddDialog(const WindowVisit& fnVisit) {
  // Clicking Add opens the dialog modally; the callback runs while it is open and visits the
  // default mode first.
  const auto result = RunWithModal(
      [&] { ClickButton("m_pBtnAdd"); }, ModalOfClass<CAddTranscoderDialog>(),
      [&](QWidget* pDialog) {
        Settle(pDialog);
        fnVisit(QStringLiteral("Add device (IP/domain)"), pDialog);
        const std::pair<const char*, const char*> arrModes[] = {
            {"m_pRadioBtnIPRegion", "Add device (IP region)"},
            {"m_pRadioBtnIPServer", "Add device (IP server)"},
        };
        // Each offered mode is clicked and visited in turn, and the dialog stays in the last mode
        // clicked; a missing, hidden or disabled radio button is skipped.
        for (const auto& mode : arrModes) {
          auto* pRadio = pDialog->findChild<QAbstractButton*>(QLatin1String(mode.first));
          if (pRadio == nullptr || !pRadio->isVisible() || !pRadio->isEnabled()) {
            continue;  // a mode the dialog does not offer here
          }
          pRadio->click();
          Settle(pDialog);
          fnVisit(QLatin1String(mode.second), pDialog);
        }
      });
  EXPECT_TRUE(result.bOpened) << "Add device opened no add dialog";
}

void CUiSceneTest::VisitModifyDialog(const WindowVisit& fnVisit) {
  // Modify acts on the selected row, so the first cell is selected before the click.
  DeviceView()->setCurrentIndex(Cell(0, 0));
  const auto result =
      RunWithModal([&] { ClickButton("m_pBtnModify"); }, ModalOfClass<CAddTranscoderDialog>(),
                   [&](QWidget* pDialog) {
                     Settle(pDialog);
                     fnVisit(QStringLiteral("Modify device"), pDialog);
                   });
  EXPECT_TRUE(result.bOpened) << "Modify opened no dialog";
}

void CUiSceneTest::VisitDiscoveryDialog(Scene eScene, const WindowVisit& fnVisit) {
  // The dialog is declared after the record it is given, so it is destroyed first at the end of
  // the function.
  DSCO_ONLINE_DEVICE struRecord = FoundDevice();
  std::unique_ptr<QWidget> pDialog;
  QString strName;
  if (eScene == Scene::kNetworkDialog) {
    pDialog = std::make_unique<CDscoNetinfoDlg>(m_pFrame.get(), &struRecord);
    strName = QStringLiteral("Network parameters");
  } else {
    pDialog = std::make_unique<CDscoComebackDlg>(m_pFrame.get(), &struRecord);
    strName = QStringLiteral("Comeback");
  }
  // These dialogs are built directly rather than through RunWithModal, so they must be shown
  // before they are settled and visited.
  pDialog->show();
  Settle(pDialog.get());
  fnVisit(strName, pDialog.get());
}

// Selects the stored device, opens its configuration dialog (30000 as the modal limit), waits for
// its first read, selects stream row 0 and runs fnInside; the last WaitIdle lets work started by
// fnInside end before the callback returns.
void CUiSceneTest::OpenConfig(const std::function<void(CTranscoderCfgFrame*)>& fnInside) {
  DeviceView()->setCurrentIndex(Cell(0, 0));
  const auto result = RunWithModal(
      [&] { ClickButton("m_pBtnTranscoderCfg"); }, ModalOfClass<CTranscoderCfgFrame>(),
      [&](QWidget* pWindow) {
        auto* pCfg = static_cast<CTranscoderCfgFrame*>(pWindow);
        ASSERT_TRUE(WaitIdle(pCfg)) << "the configuration dialog's first read did not end";
        SelectStreamRow(pCfg, 0);
        Settle(pCfg);
        fnInside(pCfg);
        EXPECT_TRUE(WaitIdle(pCfg));
      },
      30000);
  EXPECT_TRUE(result.bOpened) << "Transcoder Config opened no configuration dialog";
}

void CUiSceneTest::VisitConfigDialog(Scene eScene, const WindowVisit& fnVisit) {
  OpenConfig([&](CTranscoderCfgFrame* pCfg) {
    switch (eScene) {
      case Scene::kConfigDialog:
        fnVisit(QStringLiteral("Configuration"), pCfg);
        break;
      // Each sub-dialog opens as a nested modal from inside the configuration dialog's callback,
      // so the configuration dialog stays open beneath it.
      case Scene::kAdvancedDialog: {
        const auto result = RunWithModal(
            [&] { pCfg->findChild<QAbstractButton*>(QStringLiteral("m_pBtnAdvanced"))->click(); },
            ModalOfClass<CTranscoderAdvancedCfg>(),
            [&](QWidget* pDialog) {
              Settle(pDialog);
              fnVisit(QStringLiteral("Advanced Setting"), pDialog);
            });
        EXPECT_TRUE(result.bOpened) << "Advanced Setting opened no dialog";
        break;
      }
      case Scene::kCopyToDialog: {
        const auto result = RunWithModal(
            [&] {
              pCfg->findChild<QAbstractButton*>(QStringLiteral("m_pBtnStreamCopyTo"))->click();
            },
            ModalOfClass<CTranscoderStreamCopyTo>(),
            [&](QWidget* pDialog) {
              auto* pCopyTo = static_cast<CTranscoderStreamCopyTo*>(pDialog);
              // Copy to reads data when it opens; it is visited only once it is no longer busy.
              EXPECT_TRUE(WaitFor([&] { return !pCopyTo->IsBusy(); }));
              Settle(pDialog);
              fnVisit(QStringLiteral("Copy to"), pDialog);
            });
        EXPECT_TRUE(result.bOpened) << "Copy to opened no dialog";
        break;
      }
      case Scene::kRestorePreview:
        VisitRestorePreview(pCfg, fnVisit);
        break;
      default:
        break;
    }
  });
}

void CUiSceneTest::VisitFleetDialog(const WindowVisit& fnVisit, bool bEditor) {
  // The profile is saved before the window opens, so the fleet window has a stored profile when it
  // is visited.
  TranscodeProfile profile;
  profile.strName = "Lobby night";
  profile.mapParams = {{"bitrate", 23}, {"frameRate", 13}};
  profile.setClamp = {"frameRate"};
  BackupError error;
  ASSERT_TRUE(CProfileFile::Save(profile, error)) << error.Text().toStdString();
  const auto result = RunWithModal(
      [&] { ClickButton("m_pBtnApplyProfile"); }, ModalNamed(QStringLiteral("m_pDlgFleetConfig")),
      [&](QWidget* pWindow) {
        auto* pDlg = static_cast<CFleetConfigDlg*>(pWindow);
        // The stored transcoder's stream IDs previewed: every part of the window filled.
        pDlg->StreamTree()->SelectAll();
        EXPECT_TRUE(WaitFor([&] { return pDlg->StreamTree()->IsReady(); }, 20000));
        if (pDlg->Preview()) {
          EXPECT_TRUE(WaitFor([&] { return !pDlg->IsRunning(); }, 20000));
        }
        Settle(pWindow);
        if (!bEditor) {
          fnVisit(QStringLiteral("Apply profile"), pWindow);
          return;
        }
        // The profile editor opens as a nested modal while the fleet window is still open, and
        // only the editor is visited in this case.
        const auto editor = RunWithModal([&] { pDlg->EditProfile(); },
                                         ModalNamed(QStringLiteral("m_pDlgProfileEdit")),
                                         [&](QWidget* pEditor) {
                                           Settle(pEditor);
                                           fnVisit(QStringLiteral("Edit profile"), pEditor);
                                         });
        EXPECT_TRUE(editor.bOpened) << "Edit opened no profile editor";
      });
  EXPECT_TRUE(result.bOpened) << "Apply Profile opened no window";
}

void CUiSceneTest::VisitRestorePreview(CTranscoderCfgFrame* pCfg, const WindowVisit& fnVisit) {
  auto* pBackup = pCfg->findChild<CTranscoderCfgBackup*>();
  ASSERT_NE(pBackup, nullptr);
  // The backup file goes into the fixture's temporary directory, whose validity SetUpScene
  // asserts.
  const QString strFile = m_dirBackup.filePath(QStringLiteral("transcoder-north.json"));
  CWarningDlg::SetAutoAnswer(1);  // the notices of the backup are recorded, not shown
  ASSERT_TRUE(pBackup->StartBackup(strFile, std::string()));
  // The backup must end before the restore starts from the same file.
  ASSERT_TRUE(WaitIdle(pCfg));
  bool bShown = false;
  const auto result = RunWithModal(
      [&] {
        ASSERT_TRUE(pBackup->StartRestore(strFile, std::string()));
        // The trigger keeps the event loop running until the callback has set bShown and the
        // restore is no longer busy, so the preview is visited before the trigger returns.
        WaitFor([&] { return bShown && !pCfg->IsBusy(); }, 20000);
      },
      ModalNamed(QStringLiteral("m_pDlgRestorePreview")),
      [&](QWidget* pPreview) {
        bShown = true;
        Settle(pPreview);
        fnVisit(QStringLiteral("Restore preview"), pPreview);
      });
  // Cleared here because the automatic answer set above must not reach the next scene.
  CWarningDlg::SetAutoAnswer(std::nullopt);
  EXPECT_TRUE(result.bOpened) << "the restore showed no preview";
}

void CUiSceneTest::ShowRefusedDiscoveryChanges() {
  // Both changes are refused, and each dialog's handler is called directly with a filled field, so
  // it reports that refusal; called from VisitMessages while answers are automatic, so the boxes
  // are recorded.
  DscoDeviceCalls().pfnModifyNetParam = &RefuseNetParam;
  DscoDeviceCalls().pfnResetDefaultPasswd = &RefuseReset;
  DSCO_ONLINE_DEVICE struRecord = FoundDevice();
  {
    // Each dialog lives in its own block and is destroyed before the next one is built.
    CDscoNetinfoDlg dialog(m_pFrame.get(), &struRecord);
    dialog.findChild<QLineEdit*>(QStringLiteral("m_pLineEditIpAddr"))->setText("192.0.2.118");
    dialog.OnModifyNetInfo();
  }
  {
    CDscoComebackDlg dialog(m_pFrame.get(), &struRecord);
    dialog.findChild<QLineEdit*>(QStringLiteral("m_pLineEditPasswordComeback"))->setText("7Q2K");
    dialog.OnComebackinfo();
  }
}

void CUiSceneTest::VisitMessages(const WindowVisit& fnVisit) {
  // The operations answer their questions with "no" and record their boxes.
  CWarningDlg::SetAutoAnswer(0);
  CWarningDlg::ClearShownMessages();
  CInformationDlg::ClearLastTexts();
  DeviceView()->setCurrentIndex(Cell(0, 0));
  // Delete runs with every question answered no, before the configuration dialog opens on the same
  // selected row.
  ClickButton("m_pBtnDel");
  OpenConfig([&](CTranscoderCfgFrame* pCfg) {
    auto fnClick = [&](const char* szButton) {
      pCfg->findChild<QAbstractButton*>(QLatin1String(szButton))->click();
      ASSERT_TRUE(WaitIdle(pCfg)) << szButton;
    };
    // Camera 201 has no stream ID yet, so this import differs from the area import below.
    SelectInTree(pCfg, 201, false);
    fnClick("m_pBtnImportSelect");
    SelectInTree(pCfg, 1, true);  // both cameras have their stream IDs: skipped
    fnClick("m_pBtnImportSelect");
    SelectStreamRow(pCfg, 0);
    fnClick("m_pBtnSave");
    SelectStreamRow(pCfg, 0);
    fnClick("m_pBtnDel");
  });
  ShowRefusedDiscoveryChanges();
  // Both lists are copied before the automatic answer is cleared, and the rebuilt boxes below use
  // only these copies.
  const QList<CWarningDlg::ShownMessage> listBoxes = CWarningDlg::ShownMessages();
  const QStringList listNotices = CInformationDlg::LastTexts();
  CWarningDlg::SetAutoAnswer(std::nullopt);
  EXPECT_FALSE(listBoxes.isEmpty()) << "no message box was asked for";
  EXPECT_FALSE(listNotices.isEmpty()) << "no notice was shown";

  // Each box as the toolkit shows it.
  for (const CWarningDlg::ShownMessage& message : listBoxes) {
    // Each recorded box is rebuilt with its title and its lines or text; boxes that asked no
    // question lose their cancel button, as they were shown.
    CWarningDlg box(m_pFrame.get());
    box.SetTitle(message.strTitle);
    if (message.listLines.isEmpty()) {
      box.SetText(message.strText);
    } else {
      box.SetLines(message.listLines);
    }
    if (!message.bQuestion) {
      box.HideCancelBtn();
    }
    box.show();
    Settle(&box);
    // Named by the opening of the first line, or of the text when there are no lines, followed by
    // the title.
    fnVisit(
        QStringLiteral("Message box \"%1\" (%2)")
            .arg(Opening(message.listLines.isEmpty() ? message.strText : message.listLines.first()),
                 message.strTitle),
        &box);
  }
  for (const QString& strNotice : listNotices) {
    // Every notice is shown through the one shared information window, which is hidden after each
    // visit before the next notice is shown.
    CInformationDlg::ShowInformationAtScreenRightBottom(strNotice, m_pFrame.get(), false, true,
                                                        false);
    CInformationDlg* pNotice = VorlanGUIToolkit::CUiSingleton<CInformationDlg>::Instance();
    Settle(pNotice);
    fnVisit(QStringLiteral("Notice \"%1\"").arg(Opening(strNotice)), pNotice);
    pNotice->hide();
  }
  // Cleared again so the notices shown during this replay are not left for later tests.
  CInformationDlg::ClearLastTexts();
}

}  // namespace uitest
