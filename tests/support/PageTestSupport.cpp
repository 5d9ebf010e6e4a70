/*
 * Prepares the plug-in's runtime and page for the page tests. StartPluginRuntime and
 * StopPluginRuntime bracket each switch of data directory: CPageTest::SetUp stops the runtime,
 * opens a fresh CPluginDatabaseHome and starts it again, and TearDown deletes the devices, drops
 * that home, reopens the shared connection and restarts. SetUp then clears the warning and
 * information dialogs' recorded state and builds a shown page whose three item models are attached
 * to the model check. The free helpers find widgets by object name and drive them with QTest, wait
 * for the add dialog as the modal widget, store devices through the manager and compare icons as
 * 20x20 images.
 */
#include "PageTestSupport.h"

#include <Corelib/MessageLoop.h>
#include <Corelib/Singleton.h>
#include <PanelModel/LogicModel.h>
#include <PanelModel/PublicClientController.h>
#include <VorlanGUIToolkit/InformationDlg.h>
#include <VorlanGUIToolkit/ToolTip.h>
#include <VorlanGUIToolkit/WarningDlg.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QIcon>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <vector>

#include "EventPump.h"
#include "logical/DatabaseSession/DBConnection.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderDeviceManager.h"
#include "logical/WorkThread.h"

namespace pagetest {

using TranscoderDevicePlugin::CAddTranscoderDialog;
using TranscoderDevicePlugin::CTranscoderDeviceManager;
using TranscoderDevicePlugin::GetDeviceManagerInstance;

void StartPluginRuntime() {
  // ASSERT_TRUE returns from this function on failure, so the manager is not loaded when the task
  // pool does not start.
  ASSERT_TRUE(TranscoderDevicePlugin::GetDeviceTaskPool()->Start());
  GetDeviceManagerInstance()->Load();
}

void StopPluginRuntime() {
  TranscoderDevicePlugin::GetDeviceTaskPool()->Stop();
  // Events already posted to the GUI thread are delivered before the device manager shuts down.
  QCoreApplication::sendPostedEvents();
  GetDeviceManagerInstance()->Shutdown();
  // Only an expectation: a notify loop that is not idle within 10 s fails the test, but the
  // caller's teardown goes on.
  EXPECT_TRUE(Corelib::CSingleton<Corelib::CMessageLoopForNotify>::Instance()->WaitIdle(10000));
}

bool PumpUntil(const std::function<bool()>& fnCondition, int iTimeoutMs) {
  return simtest::PumpUntil(fnCondition, iTimeoutMs);
}

// The returned timer owns the watch, and the lambda's raw pTimer stays valid because the
// connection dies with the timer; dropping the pointer ends the watch.
std::unique_ptr<QTimer> WhenDialogOpens(
    const std::function<void(CAddTranscoderDialog*)>& fnInteract, bool* pbOpened) {
  auto pWatch = std::make_unique<QTimer>();
  QTimer* pTimer = pWatch.get();
  pTimer->setInterval(5);
  QObject::connect(pTimer, &QTimer::timeout, [pTimer, fnInteract, pbOpened] {
    auto* pDialog = qobject_cast<CAddTranscoderDialog*>(QApplication::activeModalWidget());
    if (pDialog == nullptr) {
      return;
    }
    // Stopping before fnInteract means one dialog is handed over once, even though fnInteract
    // turns the event loop and the timer would otherwise fire again on the same dialog.
    pTimer->stop();
    if (pbOpened != nullptr) {
      *pbOpened = true;
    }
    fnInteract(pDialog);
  });
  pTimer->start();
  return pWatch;
}

void TypeInto(QWidget* pDialog, const char* szName, const QString& strText) {
  auto* pEdit = pDialog->findChild<QLineEdit*>(QString::fromLatin1(szName));
  // A fatal failure here returns only from this helper; the caller continues unless it checks with
  // ASSERT_NO_FATAL_FAILURE.
  ASSERT_NE(pEdit, nullptr) << szName;
  // Clearing first makes the typed keys replace the field's text instead of being added to it.
  pEdit->clear();
  QTest::keyClicks(pEdit, strText);
}

void ClickConfirm(CAddTranscoderDialog* pDialog) {
  QTest::mouseClick(pDialog->GetConfirmBtn(), Qt::LeftButton);
}

void CreateStoredDevices(int iCount, int iFirstPort, const QString& strPrefix) {
  for (int i = 0; i < iCount; ++i) {
    TranscoderDevicePlugin::TranscoderDeviceLoginInfo struLogin;
    struLogin.LoginAddress = "127.0.0.99";
    struLogin.LoginPort = static_cast<uint32_t>(iFirstPort + i);
    struLogin.UserName = "admin";
    struLogin.UserPwd = "Page-Test-7";
    CTranscoderDeviceManager::DeviceRef srDevice;
    // For example, iCount 3 with the defaults gives "Dev-00", "Dev-01" and "Dev-02" on ports 20000
    // to 20002; rightJustified does not truncate, so index 100 gives "Dev-100".
    const QString strName = strPrefix + QString::number(i).rightJustified(2, QLatin1Char('0'));
    ASSERT_TRUE(
        GetDeviceManagerInstance()->CreateDevice(srDevice, strName.toStdString(), struLogin));
  }
}

bool IconIs(const QModelIndex& miIndex, const QString& strPath) {
  const QIcon icon = qvariant_cast<QIcon>(miIndex.data(Qt::DecorationRole));
  const QIcon iconExpected(strPath);
  const QSize size(20, 20);
  // A null icon on either side answers false, so two missing icons never count as equal.
  if (icon.isNull() || iconExpected.isNull()) {
    return false;
  }
  // Both icons are rendered at the same size and compared pixel for pixel as images.
  return icon.pixmap(size).toImage() == iconExpected.pixmap(size).toImage();
}

void CPageTest::SetUp() {
  // A data directory of its own: no device, row or setting of another test is seen.
  StopPluginRuntime();
  m_pHome = std::make_unique<testsupport::CPluginDatabaseHome>();
  ASSERT_TRUE(m_pHome->Open());
  StartPluginRuntime();
  // Every test starts with all permissions and no automatic answer to the warning dialog.
  PanelModel::CPublicClientController::Instance()->GrantAllPermissions();
  VorlanGUIToolkit::CWarningDlg::SetAutoAnswer(std::nullopt);
  VorlanGUIToolkit::CWarningDlg::ClearShownMessages();
  VorlanGUIToolkit::CInformationDlg::ClearLastTexts();
  RecreatePage();
}

void CPageTest::TearDown() {
  // The page is destroyed before the devices are deleted.
  m_pFrame.reset();
  VorlanGUIToolkit::CWarningDlg::SetAutoAnswer(std::nullopt);
  CTranscoderDeviceManager* pManager = GetDeviceManagerInstance();
  std::vector<CTranscoderDeviceManager::DeviceRef> vecDevices;
  pManager->GetDevices(vecDevices);
  for (const CTranscoderDeviceManager::DeviceRef& srDevice : vecDevices) {
    srDevice->Logout();
    pManager->DeleteDevice(srDevice->GetID());
  }
  vecDevices.clear();
  // The notify loop must finish first; processEvents then delivers what it posted to the GUI
  // thread.
  EXPECT_TRUE(Corelib::CSingleton<Corelib::CMessageLoopForNotify>::Instance()->WaitIdle(10000));
  QCoreApplication::processEvents();
  // Back to the program's data directory, for the tests that share it.
  StopPluginRuntime();
  m_pHome.reset();
  // If the reopen fails, TearDown stops here and the runtime is not started again.
  ASSERT_TRUE(TranscoderDevicePlugin::ReopenDBConnection());
  StartPluginRuntime();
}

void CPageTest::RecreatePage() {
  // The old frame is destroyed before the new one is built, so two pages never exist at once.
  m_pFrame.reset();
  m_pFrame = std::make_unique<TranscoderDevicePlugin::CTranscoderDeviceMgrFrame>();
  // The models are attached before the page is shown.
  CheckPageModels();
  m_pFrame->resize(1092, 580);
  m_pFrame->show();
}

void CPageTest::CheckPageModels() {
  m_modelCheck.Attach(DeviceView()->model());
  m_modelCheck.Attach(Child<QAbstractItemView>("m_pTableViewDsco")->model());
  m_modelCheck.Attach(m_pFrame->GetNavigationModel());
}

QAbstractItemView* CPageTest::DeviceView() const {
  return Child<QAbstractItemView>("m_pTableViewTranscoderDevice");
}

int CPageTest::DeviceRows() const { return DeviceView()->model()->rowCount(); }

bool CPageTest::WaitForDeviceRows(int iRows, int iTimeoutMs) const {
  // Captures by reference, which is valid because PumpUntil returns before this call does.
  return PumpUntil([&] { return DeviceRows() == iRows; }, iTimeoutMs);
}

QModelIndex CPageTest::Cell(int iRow, int iColumn) const {
  return DeviceView()->model()->index(iRow, iColumn);
}

void CPageTest::ClickButton(const char* szName) {
  auto* pButton = Child<QAbstractButton>(szName);
  ASSERT_NE(pButton, nullptr) << szName;
  QTest::mouseClick(pButton, Qt::LeftButton);
}

bool SelectInCameraTree(QTreeView* pTree, vorlan::ID idItem, bool bArea) {
  QAbstractItemModel* pModel = pTree->model();
  // Top-level rows are read as areas by kRoleAreaID, and only when bArea is false their children
  // as cameras by kRoleCameraID; the search goes no deeper, uses column 0, and the first match
  // becomes current.
  for (int iArea = 0; iArea < pModel->rowCount(); ++iArea) {
    const QModelIndex miArea = pModel->index(iArea, 0);
    if (bArea && miArea.data(PanelModel::CLogicModel::kRoleAreaID).toUInt() == idItem) {
      pTree->setCurrentIndex(miArea);
      return true;
    }
    for (int i = 0; !bArea && i < pModel->rowCount(miArea); ++i) {
      const QModelIndex miCamera = pModel->index(i, 0, miArea);
      if (miCamera.data(PanelModel::CLogicModel::kRoleCameraID).toUInt() == idItem) {
        pTree->setCurrentIndex(miCamera);
        return true;
      }
    }
  }
  return false;
}

}  // namespace pagetest
