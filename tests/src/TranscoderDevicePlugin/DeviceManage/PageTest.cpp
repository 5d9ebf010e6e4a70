// The management page without a device answering: limits, the IP region add, delete and the
// current row, rights, the online area setting, drops, the facade and the resources.

#include <Corelib/FileUtil.h>
#include <PanelModel/PublicClientController.h>
#include <VorlanGUIToolkit/InformationDlg.h>
#include <VorlanGUIToolkit/ToolTipForStatus.h>
#include <VorlanGUIToolkit/WarningDlg.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMovie>
#include <QPixmap>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <memory>
#include <vector>

#include "AbstractManagerUI.h"
#include "DeviceManage/DeviceManageDefs.h"
#include "DeviceManage/TableViewWithStatus.h"
#include "EventLoopProbe.h"
#include "PageTestSupport.h"
#include "SanitizerBuild.h"
#include "SqliteFile.h"
#include "UiResources.h"
#include "logical/DatabaseSession/SessionSQL.h"
#include "logical/DatabaseSession/WaitingWrites.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderDeviceManager.h"

namespace pagetest {
namespace {

using TranscoderDevicePlugin::CAddTranscoderDialog;
using VorlanGUIToolkit::CInformationDlg;

// No members of its own; it gives the plain page tests their fixture.
class PageTest : public CPageTest {};

TEST_F(PageTest, AddAtTheLimitShowsTheNoticeWithoutADialog) {
  // Devices stay between the two passes, so each pass creates only the difference: 63 the first
  // time, then 64 - 63 = 1 more at port 20000 + 63 = 20063, which keeps the ports distinct.
  for (const int iManaged : {63, 64}) {
    SCOPED_TRACE(iManaged);
    CreateStoredDevices(iManaged - DeviceRows(), 20000 + DeviceRows());
    ASSERT_TRUE(WaitForDeviceRows(iManaged));
    // Earlier notices are cleared so only this click's text is looked at.
    CInformationDlg::ClearLastTexts();
    bool bOpened = false;
    const auto pWatch =
        WhenDialogOpens([](CAddTranscoderDialog* pDialog) { pDialog->reject(); }, &bOpened);
    ClickButton("m_pBtnAdd");
    // At 63 managed devices the add dialog opens; at 64 it must not open, and the maximum notice
    // shows instead.
    EXPECT_EQ(bOpened, iManaged < 64);
    EXPECT_EQ(CInformationDlg::LastTexts().contains("Devices number already achieved maximum."),
              iManaged == 64);
  }
}

// One limit case: devices managed before the region add, rows expected after it, and the expected
// notice.
struct RegionCase {
  int iManaged;
  int iRowsAfter;
  const char* szNotice;  // the warning, or null
};

class PageRegionTest : public CPageTest, public ::testing::WithParamInterface<RegionCase> {};

TEST_P(PageRegionTest, RegionAddsAllOrNothingAtTheLimit) {
  const RegionCase& region = GetParam();
  CreateStoredDevices(region.iManaged);
  ASSERT_TRUE(WaitForDeviceRows(region.iManaged));
  const auto pWatch = WhenDialogOpens([](CAddTranscoderDialog* pDialog) {
    pDialog->findChild<QAbstractButton*>("m_pRadioBtnIPRegion")->click();
    TypeInto(pDialog, "m_pIpLEdit", "127.0.0.10");
    TypeInto(pDialog, "m_pEndIpLEdit", "127.0.0.20");
    TypeInto(pDialog, "m_pUserNameLEdit", "admin");
    ClickConfirm(pDialog);
  });
  ClickButton("m_pBtnAdd");
  // All or nothing: the row count is either the full sum or unchanged.
  EXPECT_EQ(DeviceRows(), region.iRowsAfter);
  // The numbers it concerns: the addresses asked for, the devices managed, the room left.
  if (region.szNotice != nullptr) {
    EXPECT_TRUE(CInformationDlg::LastTexts().contains(region.szNotice))
        << CInformationDlg::LastTexts().join('|').toStdString();
  } else {
    EXPECT_TRUE(CInformationDlg::LastTexts().isEmpty());
  }
  // The label's count follows the rows the add left.
  EXPECT_EQ(Child<QLabel>("label")->text(),
            QString("Management device (%1)").arg(region.iRowsAfter));
}

INSTANTIATE_TEST_SUITE_P(Limit, PageRegionTest,
                         ::testing::Values(RegionCase{53, 64, nullptr},
                                           RegionCase{54, 54,
                                                      "No device was added: the IP region holds "
                                                      "11 addresses, but 54 of at most 64 devices "
                                                      "are managed already, so only 10 more can "
                                                      "be added."}));

// Each failure is one message, titled "Error", that names the device and gives the reason.
struct AddFailureCase {
  const char* szName;
  bool bRegion;
  QString strExpected;  // %1: the reason
};

TEST_F(PageTest, FailedAddsNameTheDeviceAndTheReason) {
  // Warning dialogs answer themselves with 1, so no question stops the test.
  VorlanGUIToolkit::CWarningDlg::SetAutoAnswer(1);
  CreateStoredDevices(1, 20000);  // 127.0.0.99, port 20000
  ASSERT_TRUE(WaitForDeviceRows(1));
  // The reason text is taken from the controller for the same code rather than written out, so the
  // expected message follows the controller's wording.
  const QString strReason =
      PanelModel::CPublicClientController::Instance()->GetErrorInfoByCode(0, 108);
  const std::vector<AddFailureCase> vecCases = {
      {"one device", false, "The device Twin could not be added: %1"},
      {"IP region", true, "1 device(s) could not be added:\n127.0.0.99: %1"},
  };
  for (const AddFailureCase& failure : vecCases) {
    SCOPED_TRACE(failure.szName);
    // Cleared per case, so the size check below counts only this add's messages.
    VorlanGUIToolkit::CWarningDlg::ClearShownMessages();
    const auto pWatch = WhenDialogOpens([&](CAddTranscoderDialog* pDialog) {
      if (failure.bRegion) {
        pDialog->findChild<QAbstractButton*>("m_pRadioBtnIPRegion")->click();
        TypeInto(pDialog, "m_pIpLEdit", "127.0.0.98");
        TypeInto(pDialog, "m_pEndIpLEdit", "127.0.0.100");
      } else {
        TypeInto(pDialog, "m_pLineEditDevName", "Twin");
        TypeInto(pDialog, "m_pIpLEdit", "127.0.0.99");
      }
      // The stored device's port, so the address and port pair repeats an existing one.
      TypeInto(pDialog, "m_pPortLEdit", "20000");
      TypeInto(pDialog, "m_pUserNameLEdit", "admin");
      ClickConfirm(pDialog);
    });
    ClickButton("m_pBtnAdd");
    const auto listShown = VorlanGUIToolkit::CWarningDlg::ShownMessages();
    // Exactly one message per failed add, also for the region, where the failures are gathered
    // into one text.
    ASSERT_EQ(listShown.size(), 1);
    EXPECT_EQ(listShown.first().eKind, VorlanGUIToolkit::CWarningDlg::EMessageKind::kError);
    EXPECT_EQ(listShown.first().strTitle, "Error");
    EXPECT_EQ(listShown.first().strText, failure.strExpected.arg(strReason));
  }
  EXPECT_EQ(DeviceRows(), 3);  // the two others of the region
}

struct DeleteCase {
  int iSelected;
  int iCurrentAfter;
};

class PageDeleteTest : public CPageTest, public ::testing::WithParamInterface<DeleteCase> {};

// Six rows: deleting row 3 leaves row 2 current, deleting the last row 5 leaves the new last row
// 4, and deleting row 0, which has no row above, leaves row 0 current.
TEST_P(PageDeleteTest, DeleteMakesTheRowAboveCurrent) {
  const DeleteCase& deletion = GetParam();
  VorlanGUIToolkit::CWarningDlg::SetAutoAnswer(1);
  CreateStoredDevices(6);
  ASSERT_TRUE(WaitForDeviceRows(6));
  DeviceView()->setCurrentIndex(Cell(deletion.iSelected, 0));
  // The name of the row below is read before the delete, to show afterwards that it moved up into
  // the deleted row's place.
  const QString strNameBelow = Cell(deletion.iSelected + 1, 0).data().toString();
  ClickButton("m_pBtnDel");
  ASSERT_EQ(DeviceRows(), 5);
  EXPECT_EQ(DeviceView()->currentIndex().row(), deletion.iCurrentAfter);
  EXPECT_EQ(Cell(deletion.iSelected, 0).data().toString(), strNameBelow);
}

INSTANTIATE_TEST_SUITE_P(Selection, PageDeleteTest,
                         ::testing::Values(DeleteCase{0, 0}, DeleteCase{5, 4}, DeleteCase{3, 2}));

// Whether the worker is the region add's (true) or the delete's (false).
class PageWorkerTest : public CPageTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PageWorkerTest, PageDeletedDuringADeleteOrRegionWaitStopsItsWorker) {
  using TranscoderDevicePlugin::CTranscoderDeviceMgrFrame;
  using TranscoderDevicePlugin::LDEVICE_LOGIN_INFO;
  // true runs the region add, false the delete of all rows.
  const bool bRegion = GetParam();
  VorlanGUIToolkit::CWarningDlg::SetAutoAnswer(1);
  CreateStoredDevices(4);
  ASSERT_TRUE(WaitForDeviceRows(4));
  // The worker hands its first device over, then the host deletes the page (as closing
  // the window does) while the worker still has devices to go.
  std::atomic<bool> bClosed{false};
  // Connected without a context object, so Qt calls it directly in whichever thread emits. Only
  // the first call queues the page's deletion, since exchange returns false just once; the queued
  // call runs on the GUI thread while the click is still waiting, and the 80 ms sleep leaves
  // devices still to go at that moment.
  const auto fnSlowWorker = [this, &bClosed](const LDEVICE_LOGIN_INFO) {
    if (!bClosed.exchange(true)) {
      QMetaObject::invokeMethod(
          qApp, [this] { m_pFrame.reset(); }, Qt::QueuedConnection);
    }
    QThread::msleep(80);
  };
  // Both signals get the same handler, so either parameter value reaches it.
  QObject::connect(m_pFrame.get(), &CTranscoderDeviceMgrFrame::SignalDeleteDevice, fnSlowWorker);
  QObject::connect(m_pFrame.get(), &CTranscoderDeviceMgrFrame::SignalAddDevice, fnSlowWorker);
  std::unique_ptr<QTimer> pWatch;
  if (bRegion) {
    pWatch = WhenDialogOpens([](CAddTranscoderDialog* pDialog) {
      pDialog->findChild<QAbstractButton*>("m_pRadioBtnIPRegion")->click();
      TypeInto(pDialog, "m_pIpLEdit", "127.0.0.30");
      TypeInto(pDialog, "m_pEndIpLEdit", "127.0.0.40");
      TypeInto(pDialog, "m_pUserNameLEdit", "admin");
      ClickConfirm(pDialog);
    });
  } else {
    DeviceView()->selectAll();
  }
  // When this click returns, the queued deletion must already have run.
  Child<QAbstractButton>(bRegion ? "m_pBtnAdd" : "m_pBtnDel")->click();
  EXPECT_EQ(m_pFrame, nullptr);
  // Every pool thread must finish within 5 seconds after the page went.
  EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(5000));  // no worker left behind
  std::vector<TranscoderDevicePlugin::CTranscoderDeviceManager::DeviceRef> vecDevices;
  TranscoderDevicePlugin::GetDeviceManagerInstance()->GetDevices(vecDevices);
  // The worker stopped after one or two devices, not at the end of its list.
  if (bRegion) {
    // A full run would leave 4 + 11 = 15 devices; fewer shows the worker stopped early.
    EXPECT_LT(vecDevices.size(), 4u + 11u);
  } else {
    // A full delete would leave none of the 4; more than one left shows it stopped early.
    EXPECT_GT(vecDevices.size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(Worker, PageWorkerTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           // Names the two instances RegionAdd and Delete.
                           return info.param ? "RegionAdd" : "Delete";
                         });

// The question names every selected device and says what happens to their stream IDs: these
// devices are offline, so they keep them.
TEST_F(PageTest, DeclinedDeleteKeepsTheDevices) {
  // With answer 0 the delete question is declined.
  VorlanGUIToolkit::CWarningDlg::SetAutoAnswer(0);
  CreateStoredDevices(2);
  ASSERT_TRUE(WaitForDeviceRows(2));
  DeviceView()->selectAll();
  ClickButton("m_pBtnDel");
  EXPECT_EQ(DeviceRows(), 2);
  // Exactly one message: the question itself.
  ASSERT_EQ(VorlanGUIToolkit::CWarningDlg::ShownMessages().size(), 1);
  const QString strText = VorlanGUIToolkit::CWarningDlg::ShownMessages().first().strText;
  EXPECT_TRUE(
      strText.startsWith("Delete these 2 devices? They are offline: their stream IDs stay on "
                         "the devices."))
      << strText.toStdString();
  // Each selected device's name, as the view shows it, is on its own line after "- ".
  EXPECT_TRUE(strText.contains("\n- " + Cell(0, 0).data().toString()));
  EXPECT_TRUE(strText.contains("\n- " + Cell(1, 0).data().toString()));
}

// A write the database refuses at run time is logged and shown once as a notice; the device
// whose delete could not be stored stays.
TEST_F(PageTest, RefusedDatabaseWriteShowsOneNoticeAndKeepsTheDevice) {
  VorlanGUIToolkit::CWarningDlg::SetAutoAnswer(1);
  CreateStoredDevices(2);
  ASSERT_TRUE(WaitForDeviceRows(2));
  CInformationDlg::ClearLastTexts();
  ASSERT_TRUE(TranscoderDevicePlugin::ExecSQL("PRAGMA query_only = 1"));
  // Two deletes of row 0, each refused by the database.
  for (int i = 0; i < 2; ++i) {
    DeviceView()->setCurrentIndex(Cell(0, 0));
    ClickButton("m_pBtnDel");
    QCoreApplication::processEvents();
  }
  // Writes are allowed again before the checks.
  ASSERT_TRUE(TranscoderDevicePlugin::ExecSQL("PRAGMA query_only = 0"));
  EXPECT_EQ(DeviceRows(), 2);
  // Two refused writes must give a single notice, counted by its leading words.
  int nNotices = 0;
  for (const QString& strText : CInformationDlg::LastTexts()) {
    if (strText.startsWith("The device database could not be written")) {
      ++nNotices;
      EXPECT_TRUE(strText.contains("readonly")) << strText.toStdString();
    }
  }
  EXPECT_EQ(nNotices, 1) << CInformationDlg::LastTexts().join('|').toStdString();
}

// Another program holds the database's lock while a device is deleted: the window waits for
// it only briefly, says why the file lags behind, and the delete reaches the file once the
// lock is free.
TEST_F(PageTest, DeleteWhileAnotherProgramHoldsTheLockIsShownAndStoredLater) {
  VorlanGUIToolkit::CWarningDlg::SetAutoAnswer(1);
  CreateStoredDevices(2);
  ASSERT_TRUE(WaitForDeviceRows(2));
  TranscoderDevicePlugin::BoundDatabaseWaits();
  CInformationDlg::ClearLastTexts();
  // The device database file in the executable's directory.
  const std::string strPath = Corelib::FileUtil::GetCurExeDirUtf8() + "TranscoderDevice";
  // The probe starts before the lock, so it measures the event loop over the whole wait.
  testsupport::CEventLoopProbe probe;
  {
    // The lock holds until the closing brace: meanwhile the row leaves the view, a notice explains
    // the lag, and the file still counts both devices.
    testsupport::CSqliteFileLock lock(strPath);
    DeviceView()->setCurrentIndex(Cell(0, 0));
    ClickButton("m_pBtnDel");
    EXPECT_TRUE(WaitForDeviceRows(1));
    EXPECT_TRUE(PumpUntil([] {
      return CInformationDlg::LastTexts().join('|').contains("locked by another program");
    }));
    EXPECT_EQ(testsupport::QueryOnFile(strPath, "SELECT COUNT(*) FROM TranscoderDevice"),
              std::vector<std::string>{"2"});
  }
  // With the lock released, the queued write goes through and the waiting count drops to 0.
  EXPECT_TRUE(PumpUntil([] { return TranscoderDevicePlugin::WaitingWriteCount() == 0; }));
  // The GUI's own longest pause must stay within the bounded busy timeout plus 100 ms, as
  // GuiPauseBoundMs scales it; a failure adds the wall-time gap.
  EXPECT_LE(probe.MaxOwnGapMs(),
            testsupport::GuiPauseBoundMs(TranscoderDevicePlugin::kBoundedBusyTimeoutMs + 100))
      << "in wall time " << probe.MaxGapMs() << " ms";
  // The file is queried only after the waiting writes are finished, and then holds one device.
  TranscoderDevicePlugin::FinishWaitingWrites();
  EXPECT_EQ(testsupport::QueryOnFile(strPath, "SELECT COUNT(*) FROM TranscoderDevice"),
            std::vector<std::string>{"1"});
  EXPECT_EQ(DeviceRows(), 1);
}

// Rights granted, and whether each of the two button groups is expected enabled.
struct RightsCase {
  QSet<int> setGranted;
  bool bManage;  // add, modify, delete
  bool bConfig;  // remote and transcoder configuration, Apply Profile
};

TEST_F(PageTest, ButtonsFollowTheRights) {
  CreateStoredDevices(2);
  ASSERT_TRUE(WaitForDeviceRows(2));
  // Row 1 is made current so the single-row actions have a device.
  DeviceView()->setCurrentIndex(Cell(1, 0));
  const std::vector<RightsCase> vecCases = {
      {{308, 101}, true, true}, {{101}, false, true}, {{308}, true, false}, {{}, false, false}};
  for (const RightsCase& rights : vecCases) {
    SCOPED_TRACE(rights.setGranted.size());
    PanelModel::CPublicClientController::Instance()->SetGrantedPermissions(rights.setGranted);
    // The button state is recomputed by hand after each change of rights.
    m_pFrame->UpdateButtonState();
    for (const char* szButton : {"m_pBtnAdd", "m_pBtnModify", "m_pBtnDel"}) {
      EXPECT_EQ(Child<QAbstractButton>(szButton)->isEnabled(), rights.bManage) << szButton;
    }
    for (const char* szButton : {"m_pBtnRemoteCfg", "m_pBtnTranscoderCfg", "m_pBtnApplyProfile"}) {
      EXPECT_EQ(Child<QAbstractButton>(szButton)->isEnabled(), rights.bConfig) << szButton;
    }
    // Nothing is online: the online actions stay off with and without the right.
    for (const char* szButton :
         {"m_pBtnAddToClient", "m_pBtnAddAll", "m_pBtnModifyNet", "m_pBtnComeback"}) {
      EXPECT_FALSE(Child<QAbstractButton>(szButton)->isEnabled()) << szButton;
    }
  }
  // Two rows selected: no configuration, no modify.
  PanelModel::CPublicClientController::Instance()->GrantAllPermissions();
  // With all rights granted, both rows are selected.
  DeviceView()->selectAll();
  EXPECT_FALSE(Child<QAbstractButton>("m_pBtnModify")->isEnabled());
  EXPECT_FALSE(Child<QAbstractButton>("m_pBtnRemoteCfg")->isEnabled());
  EXPECT_TRUE(Child<QAbstractButton>("m_pBtnDel")->isEnabled());
  EXPECT_TRUE(Child<QAbstractButton>("m_pBtnApplyProfile")->isEnabled());  // works on many
}

TEST_F(PageTest, OnlineAreaSettingSurvivesARestart) {
  // The area starts shown: the first click hides it (false), which must survive the rebuild, and
  // the second shows it again (true). The tooltip and image name the next action, "Show" while
  // hidden.
  for (const bool bShownAfterClick : {false, true}) {
    SCOPED_TRACE(bShownAfterClick);
    ClickButton("m_pBtnShowHideContent");
    // Rebuilt, so the state read comes from what was stored.
    RecreatePage();
    EXPECT_EQ(!Child<QFrame>("frame_2")->isHidden(), bShownAfterClick);
    EXPECT_EQ(!Child<QWidget>("m_pTableViewDsco")->isHidden(), bShownAfterClick);
    EXPECT_EQ(Child<QWidget>("m_pBtnShowHideContent")->toolTip(),
              bShownAfterClick ? "Hide" : "Show");
    EXPECT_TRUE(Child<QWidget>("m_pBtnShowHideContent")
                    ->styleSheet()
                    .contains(bShownAfterClick ? "Hide.png" : "Show.png"));
  }
}

TEST_F(PageTest, DropWithoutTheOnlineDeviceFormatIsRefused) {
  // The management table, which emits SignalOnlineDeviceDrop for drops it takes.
  auto* pView = Child<TranscoderDevicePlugin::CTableViewWithStatus>("m_pTableViewTranscoderDevice");
  QSignalSpy spyDrop(pView, &TranscoderDevicePlugin::CTableViewWithStatus::SignalOnlineDeviceDrop);
  QMimeData mimeData;
  // Plain text only, without the online device's own format.
  mimeData.setText("127.0.0.30");
  const QPoint ptCenter = pView->viewport()->rect().center();
  // Enter and drop are each sent straight to the viewport; both must be refused and no drop signal
  // emitted.
  QDragEnterEvent eventEnter(ptCenter, Qt::MoveAction, &mimeData, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(pView->viewport(), &eventEnter);
  EXPECT_FALSE(eventEnter.isAccepted());
  QDropEvent eventDrop(ptCenter, Qt::MoveAction, &mimeData, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(pView->viewport(), &eventDrop);
  EXPECT_FALSE(eventDrop.isAccepted());
  EXPECT_EQ(spyDrop.count(), 0);
}

TEST_F(PageTest, SearchFiltersTheManagementList) {
  CreateStoredDevices(3, 20000, "Hall-");
  CreateStoredDevices(2, 22000, "Gate-");
  ASSERT_TRUE(WaitForDeviceRows(5));
  // " gate " with spaces and in lower case still matches the two "Gate-" devices, so the search
  // trims its text and ignores case.
  QTest::keyClicks(Child<QLineEdit>("m_pLineEditSearch"), " gate ");
  EXPECT_EQ(DeviceRows(), 2);
  // The first filtered row becomes current.
  EXPECT_EQ(DeviceView()->currentIndex().row(), 0);
  Child<QLineEdit>("m_pLineEditSearch")->clear();
  // Clearing the search brings back all five rows.
  EXPECT_EQ(DeviceRows(), 5);
}

TEST_F(PageTest, FacadeGivesThePageItsStyleAndNavigationAndLeavesItAlive) {
  // The QPointer turns null if the page is deleted, which the last check relies on.
  QPointer<TranscoderDevicePlugin::CTranscoderDeviceMgrFrame> pPage(m_pFrame.get());
  auto pFacade = std::make_unique<TranscoderDevicePlugin::CAbstractManagerUI>(m_pFrame.get());
  EXPECT_EQ(pFacade->GetWidget(), m_pFrame.get());
  EXPECT_FALSE(m_pFrame->styleSheet().isEmpty());
  QStandardItemModel* pNavigation = pFacade->GetNavigationModel();
  ASSERT_NE(pNavigation, nullptr);
  // Exactly one navigation entry, not editable and with an icon.
  ASSERT_EQ(pNavigation->rowCount(), 1);
  EXPECT_EQ(pNavigation->item(0)->text(), "Transcoder Device");
  EXPECT_FALSE(pNavigation->item(0)->isEditable());
  EXPECT_FALSE(pNavigation->item(0)->icon().isNull());
  EXPECT_TRUE(pFacade->CheckRequest(7));
  EXPECT_TRUE(pFacade->CheckAvailable());
  // Destroying the facade must leave the page it wraps alive.
  pFacade.reset();
  EXPECT_FALSE(pPage.isNull());
}

TEST_F(PageTest, StreamToolTipStaysHiddenWithoutAStreamID) {
  PanelModel::CPublicClientController* pController =
      PanelModel::CPublicClientController::Instance();
  // A tip is shown first, so the checks tell a hidden tip from one that never appeared.
  VorlanGUIToolkit::CToolTipForStatus::ShowText(QPoint(10, 10), "previous", m_pFrame.get());
  // For each of the two IDs, the signal must leave no tip visible, the one shown before included.
  for (const vorlan::ID idCamera : {static_cast<vorlan::ID>(-1), static_cast<vorlan::ID>(4711)}) {
    SCOPED_TRACE(idCamera);
    emit pController->SignalShowOrHideTranscoderStreamToolTip(m_pFrame.get(), idCamera);
    EXPECT_FALSE(VorlanGUIToolkit::CToolTipForStatus::IsTipVisible());
  }
}

TEST_F(PageTest, PageImagesAreThere) {
  for (const char* szPath :
       {":/Vorlan/Icon/Images/Public/Icon/Add.png", ":/Vorlan/Icon/Images/Public/Icon/Edit.png",
        ":/Vorlan/Icon/Images/Public/Icon/Delete.png",
        ":/Vorlan/Icon/Images/Public/Icon/Config.png", ":/Vorlan/Icon/Images/Public/Icon/Fresh.png",
        ":/Vorlan/Icon/Images/Public/Icon/Recovery.png",
        ":/Vorlan/Icon/Images/Public/Icon/NetworkOffline.png",
        ":/Vorlan/Icon/Images/Public/Icon/NetworkAbnormal.png",
        ":/Vorlan/Tree/Images/Public/Control/Tree/Transcoder.png",
        ":/Vorlan/Tree/Images/Public/Control/Tree/TreeBgExA.png",
        ":/Vorlan/Alarm/Images/Alarm/Hide.png", ":/Vorlan/Alarm/Images/Alarm/Show.png"}) {
    // A null pixmap means the path is not among the built resources.
    EXPECT_FALSE(QPixmap(szPath).isNull()) << szPath;
  }
  // The wait animation must load and have more than one frame.
  QMovie movie(TranscoderDevicePlugin::kWaitAnimation);
  EXPECT_TRUE(movie.isValid());
  EXPECT_GT(movie.frameCount(), 1);
}

TEST_F(PageTest, AddressColumnAndItsSortKeyFollowTheLoginMode) {
  struct AddressCase {
    int32_t iLoginMode;
    std::string strAddress;
    QString strShown;
    QString strSortKey;
  };
  const std::vector<AddressCase> vecCases = {
      {0, "transcoder.example", "transcoder.example", "transcoder.example"},
      {0, "127.0.0.5", "127.0.0.5", "127.000.000.005"},
      {2, "127.0.0.6", "", ""},
  };
  for (size_t i = 0; i < vecCases.size(); ++i) {
    TranscoderDevicePlugin::TranscoderDeviceLoginInfo struLogin;
    struLogin.LoginMode = vecCases[i].iLoginMode;
    struLogin.LoginAddress = vecCases[i].strAddress;
    struLogin.LoginPort = 8000;
    // Each device gets its own server ID and name from its index.
    struLogin.LoginServerID = "Transcoder-" + std::to_string(i);
    struLogin.UserName = "admin";
    TranscoderDevicePlugin::CTranscoderDeviceManager::DeviceRef srDevice;
    ASSERT_TRUE(TranscoderDevicePlugin::GetDeviceManagerInstance()->CreateDevice(
        srDevice, "Addr-" + std::to_string(i), struLogin));
  }
  ASSERT_TRUE(WaitForDeviceRows(static_cast<int>(vecCases.size())));
  for (size_t i = 0; i < vecCases.size(); ++i) {
    SCOPED_TRACE(vecCases[i].strAddress);
    const QModelIndex miAddress = Cell(static_cast<int>(i), TranscoderDevicePlugin::kColumnIP);
    EXPECT_EQ(miAddress.data().toString(), vecCases[i].strShown);
    EXPECT_EQ(miAddress.data(TranscoderDevicePlugin::kRoleSortKey).toString(),
              vecCases[i].strSortKey);
    const QModelIndex miState = Cell(static_cast<int>(i), TranscoderDevicePlugin::kColumnNetState);
    // Each row shows the offline icon with the state sort key "1".
    EXPECT_TRUE(IconIs(miState, TranscoderDevicePlugin::kIconOffline));
    EXPECT_EQ(miState.data(TranscoderDevicePlugin::kRoleSortKey).toString(), "1");
  }
}

// Modify changes what the user changed and keeps the rest byte for byte, also bytes the
// dialog's text cannot carry (a password stored by another program that is no UTF-8).
TEST_F(PageTest, ModifyKeepsStoredBytesTheFormCannotShow) {
  using namespace TranscoderDevicePlugin;
  VorlanGUIToolkit::CWarningDlg::SetAutoAnswer(1);  // the login that follows fails
  TranscoderDeviceLoginInfo struLogin;
  struLogin.LoginAddress = "127.0.0.99";
  struLogin.LoginPort = 20000;
  struLogin.UserName = "admin";
  // The password holds two bytes that are not UTF-8, which the dialog's text cannot carry.
  struLogin.UserPwd = "Pw-\xff\xfe";
  CTranscoderDeviceManager::DeviceRef srDevice;
  ASSERT_TRUE(GetDeviceManagerInstance()->CreateDevice(srDevice, "Bytes", struLogin));
  ASSERT_TRUE(WaitForDeviceRows(1));
  DeviceView()->setCurrentIndex(Cell(0, 0));
  const auto pWatch = WhenDialogOpens([](CAddTranscoderDialog* pDialog) {
    // Only the name is typed; every other field is left as the dialog shows it.
    TypeInto(pDialog, "m_pLineEditDevName", "Bytes-2");
    ClickConfirm(pDialog);
  });
  ClickButton("m_pBtnModify");
  EXPECT_EQ(srDevice->GetName(), "Bytes-2");
  const TranscoderDeviceLoginInfo struAfter = srDevice->GetLoginParam();
  // The stored password must come back byte for byte, not as the dialog's text of it.
  EXPECT_EQ(struAfter.UserPwd, struLogin.UserPwd);
  EXPECT_EQ(struAfter.LoginMode, struLogin.LoginMode);
  EXPECT_EQ(struAfter.LoginPort, struLogin.LoginPort);
  EXPECT_EQ(struAfter.UserName, struLogin.UserName);
}

}  // namespace
}  // namespace pagetest
