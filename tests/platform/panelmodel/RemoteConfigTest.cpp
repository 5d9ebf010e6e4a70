// The remote configuration's work mode against transcoder-sim: read when the dialog opens,
// switched on the device, the device's refusals shown, and the window never waiting on the
// device.

#include <DevNetKit/DevNetKit.h>
#include <PanelModel/PublicClientController.h>
#include <VorlanGUIToolkit/BaseDialog.h>
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "EventLoopProbe.h"
#include "FakeTranscoderManager.h"
#include "SanitizerBuild.h"
#include "SimulatorProcess.h"

namespace {

using PanelModel::CPublicClientController;

constexpr vorlan::ID kDeviceID = 7;
constexpr int kCategoryTranscoder = 8;
constexpr const char* kPassword = "remote-config-test";

// The widgets of one open remote configuration dialog.
struct RemoteConfigView {
  VorlanGUIToolkit::CBaseDialog* pDialog = nullptr;
  QComboBox* pComboWorkMode = nullptr;
  QPushButton* pBtnSave = nullptr;
  QPushButton* pBtnRefresh = nullptr;
  QLabel* pLabelState = nullptr;

  // The dialog is idle again when Refresh is offered.
  bool WaitIdle(int iTimeoutMs = 10000) const {
    return QTest::qWaitFor([this] { return pBtnRefresh->isEnabled(); }, iTimeoutMs);
  }
  void Choose(const QString& strMode) const {
    pComboWorkMode->setCurrentIndex(pComboWorkMode->findText(strMode));
  }
};

class RemoteConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_sim.Start({"--devices", "1", "--password", kPassword, "--work-mode", "1"}))
        << m_sim.StartOutput();
    DNK_DEVICEINFO struInfo{};
    m_lUserID = DNK_Login("127.0.0.1", m_sim.DevicePort(0), "admin", kPassword, &struInfo);
    ASSERT_GE(m_lUserID, 0) << DNK_GetLastError();
    m_pDevice = &m_manager.AddDevice(kDeviceID, "Gate", "127.0.0.1");
    m_pDevice->UserID = m_lUserID;
    Controller()->SetTranscoderDeviceManager(&m_manager);
  }

  void TearDown() override {
    qDeleteAll(m_page.findChildren<VorlanGUIToolkit::CBaseDialog*>());
    Controller()->SetTranscoderDeviceManager(nullptr);
    if (m_lUserID >= 0) {
      DNK_Logout(m_lUserID);
    }
  }

  static CPublicClientController* Controller() { return CPublicClientController::Instance(); }

  // Opens the dialog for the device; it starts reading the work mode at once.
  RemoteConfigView Open() {
    qDeleteAll(m_page.findChildren<VorlanGUIToolkit::CBaseDialog*>());
    RemoteConfigView view;
    if (!Controller()->ShowRemoteConfig(kDeviceID, kCategoryTranscoder, &m_page, 0)) {
      return view;
    }
    view.pDialog = m_page.findChild<VorlanGUIToolkit::CBaseDialog*>();
    view.pComboWorkMode = view.pDialog->findChild<QComboBox*>("m_pComboBoxWorkMode");
    view.pBtnSave = view.pDialog->findChild<QPushButton*>("m_pBtnSaveWorkMode");
    view.pBtnRefresh = view.pDialog->findChild<QPushButton*>("m_pBtnRefreshWorkMode");
    view.pLabelState = view.pDialog->findChild<QLabel*>("m_pLabelWorkModeState");
    return view;
  }

  int DeviceWorkMode() { return m_sim.DeviceStats(0).value("workMode").toInt(-1); }

  static QString DeviceErrorText(uint32_t dwError) {
    return Controller()->GetErrorInfoByCode(1, static_cast<int>(dwError));
  }

  simtest::CSimulatorProcess m_sim;
  PanelModelTest::CFakeTranscoderManager m_manager;
  PanelModelTest::FakeDeviceState* m_pDevice = nullptr;
  int32_t m_lUserID = -1;
  QWidget m_page;
};

TEST_F(RemoteConfigTest, SwitchesTheWorkModeOnTheDeviceWithoutHoldingUpTheWindow) {
  RemoteConfigView view = Open();
  ASSERT_NE(view.pDialog, nullptr);
  ASSERT_NE(view.pComboWorkMode, nullptr);
  ASSERT_TRUE(view.WaitIdle());
  EXPECT_EQ(view.pComboWorkMode->currentText(), QStringLiteral("Encoding"));
  EXPECT_TRUE(view.pComboWorkMode->isEnabled());
  EXPECT_FALSE(view.pBtnSave->isEnabled());  // nothing to save yet

  // A slow device: the switch takes a while, the window keeps turning meanwhile.
  ASSERT_EQ(m_sim.Control("delay 0 800"), "ok");
  view.Choose(QStringLiteral("Transcoding"));
  ASSERT_TRUE(view.pBtnSave->isEnabled());
  QElapsedTimer clock;
  clock.start();
  testsupport::CEventLoopProbe probe;
  QTest::mouseClick(view.pBtnSave, Qt::LeftButton);
  EXPECT_FALSE(view.pComboWorkMode->isEnabled());  // no second change while the device works
  ASSERT_TRUE(view.WaitIdle());
  EXPECT_GE(clock.elapsed(), 700);
  EXPECT_LT(probe.MaxOwnGapMs(), testsupport::GuiPauseBoundMs(300))
      << "in wall time " << probe.MaxGapMs() << " ms";
  ASSERT_EQ(m_sim.Control("delay 0 0"), "ok");

  EXPECT_EQ(DeviceWorkMode(), 2);
  EXPECT_EQ(view.pLabelState->text(), QStringLiteral("The device now works in transcoding mode."));
  EXPECT_FALSE(view.pBtnSave->isEnabled());

  // Opened again, the dialog shows what the device now holds.
  view = Open();
  ASSERT_TRUE(view.WaitIdle());
  EXPECT_EQ(view.pComboWorkMode->currentText(), QStringLiteral("Transcoding"));
}

TEST_F(RemoteConfigTest, TheDevicesRefusalsAreShownAndNothingIsPretended) {
  RemoteConfigView view = Open();
  ASSERT_NE(view.pDialog, nullptr);
  ASSERT_TRUE(view.WaitIdle());

  // A refused switch: the device keeps its mode, and so does the dialog.
  ASSERT_EQ(m_sim.Control("refuse-batch 0 9108 1 47"), "ok");
  view.Choose(QStringLiteral("Transcoding"));
  QTest::mouseClick(view.pBtnSave, Qt::LeftButton);
  ASSERT_TRUE(view.WaitIdle());
  EXPECT_EQ(view.pLabelState->text(),
            QStringLiteral("Switching the work mode failed: ") + DeviceErrorText(DNK_USER_LOCKED));
  EXPECT_EQ(view.pComboWorkMode->currentText(), QStringLiteral("Encoding"));
  EXPECT_EQ(DeviceWorkMode(), 1);

  // A read that fails shows no mode at all, not a default one.
  ASSERT_EQ(m_sim.Control("reply-fault 0 garbage get-config"), "ok");
  QTest::mouseClick(view.pBtnRefresh, Qt::LeftButton);
  ASSERT_TRUE(view.WaitIdle());
  EXPECT_EQ(view.pLabelState->text(),
            QStringLiteral("Reading the work mode failed: ") + DeviceErrorText(DNK_PROTOCOL_ERROR));
  EXPECT_EQ(view.pComboWorkMode->currentIndex(), -1);
  EXPECT_FALSE(view.pComboWorkMode->isEnabled());
  EXPECT_FALSE(view.pBtnSave->isEnabled());

  // Logged out: nothing is sent, and the dialog says why.
  m_pDevice->UserID = -1;
  view = Open();
  ASSERT_NE(view.pDialog, nullptr);
  EXPECT_EQ(view.pLabelState->text(),
            QStringLiteral("The device is not online: its work mode cannot be read or changed."));
  EXPECT_EQ(view.pComboWorkMode->currentIndex(), -1);
  EXPECT_FALSE(view.pBtnSave->isEnabled());
}

TEST_F(RemoteConfigTest, ClosingWhileTheDeviceWorksDoesNotWaitForIt) {
  ASSERT_EQ(m_sim.Control("delay 0 1500"), "ok");
  RemoteConfigView view = Open();
  ASSERT_NE(view.pDialog, nullptr);
  ASSERT_FALSE(view.pBtnRefresh->isEnabled());  // the read runs
  QElapsedTimer clock;
  clock.start();
  delete view.pDialog;
  EXPECT_LT(clock.elapsed(), 500);
  // The read finishes on its own; the SDK call returns before the test logs out.
  QTest::qWait(1800);
}

}  // namespace

// The work mode list opens under its box, also before the device has said its mode (no item
// chosen yet), where a style that lays the list over the chosen item has none to lay it over.
TEST_F(RemoteConfigTest, TheWorkModeListOpensUnderItsBox) {
  RemoteConfigView view = Open();
  ASSERT_NE(view.pDialog, nullptr);
  ASSERT_TRUE(view.WaitIdle());
  view.pDialog->show();
  for (const int iIndex : {-1, 2}) {
    SCOPED_TRACE(iIndex);
    view.pComboWorkMode->setCurrentIndex(iIndex);
    view.pComboWorkMode->showPopup();
    QWidget* pPopup = view.pComboWorkMode->view()->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pPopup));
    const QPoint ptBoxBottomLeft =
        view.pComboWorkMode->mapToGlobal(QPoint(0, view.pComboWorkMode->height()));
    EXPECT_NEAR(pPopup->geometry().left(), ptBoxBottomLeft.x(), 2);
    EXPECT_NEAR(pPopup->geometry().top(), ptBoxBottomLeft.y(), 2);
    view.pComboWorkMode->hidePopup();
  }
}
