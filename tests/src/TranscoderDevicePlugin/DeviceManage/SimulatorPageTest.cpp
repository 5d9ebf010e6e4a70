// The management page against transcoder-sim: devices added, refused, modified and deleted
// through the page, and a GUI thread that keeps turning while a login waits for a device.

#include <DevNetKit/DevNetKit.h>
#include <PanelModel/PublicClientController.h>
#include <VorlanGUIToolkit/InformationDlg.h>
#include <VorlanGUIToolkit/WarningDlg.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTableView>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "AbstractManagerUI.h"
#include "DeviceManage/DeviceManageDefs.h"
#include "DeviceManage/DscoComebackDlg.h"
#include "DeviceManage/DscoNetinfoDlg.h"
#include "DeviceManage/DscoSession.h"
#include "OnlineListFixture.h"
#include "PageTestSupport.h"
#include "SimulatorProcess.h"
#include "TranscoderConfig/Backup/RestorePreviewDlg.h"
#include "TranscoderConfig/Backup/TranscoderCfgBackup.h"
#include "TranscoderConfig/TranscoderAdvancedCfg.h"
#include "TranscoderConfig/TranscoderCfgFrame.h"
#include "TranscoderConfig/TranscoderStreamCopyTo.h"
#include "logical/DatabaseSession/DeviceSession.h"
#include "logical/DatabaseSession/TranscoderStreamIDInfoSession.h"
#include "logical/StreamConfigExchange.h"
#include "logical/TranscoderDevice.h"
#include "logical/TranscoderDeviceManager.h"
#include "logical/TranscoderStreamIDInfo.h"
#include "service/Backup/BackupFile.h"
#include "service/Backup/PreDeleteBackup.h"

namespace pagetest {
namespace {

using TranscoderDevicePlugin::CAddTranscoderDialog;
using TranscoderDevicePlugin::kColumnNetState;
using TranscoderDevicePlugin::kColumnSerial;
using TranscoderDevicePlugin::kRoleSortKey;

// Name of the environment variable through which the simulator is given its password.
constexpr const char* kPasswordVariable = "PAGE_SIM_PASSWORD";
constexpr const char* kPassword = "Page-Sim-Pass-5";
// A camera password put on the device's sources, looked for later to show that backups leave
// credentials out.
constexpr const char* kCameraSecret = "cam-Secret-9";

class SimulatorPageTest : public CPageTest {
 protected:
  // The page is set up first; the variable is set before Start so the simulator process can read
  // it, and two devices are asked for.
  void SetUp() override {
    CPageTest::SetUp();
    setenv(kPasswordVariable, kPassword, 1);
    ASSERT_TRUE(m_sim.Start({"--devices", "2", "--password-env", kPasswordVariable}))
        << m_sim.StartOutput();
  }

  // The page is torn down while the simulator still runs; the simulator is stopped last.
  void TearDown() override {
    CPageTest::TearDown();
    m_sim.Stop();
  }

  // Adds the simulator's device |iDevice| through the add dialog.
  void AddInDialog(int iDevice, const QString& strName, const QString& strPassword = kPassword) {
    const uint16_t wPort = m_sim.DevicePort(iDevice);
    const auto pWatch = WhenDialogOpens([&](CAddTranscoderDialog* pDialog) {
      TypeInto(pDialog, "m_pLineEditDevName", strName);
      TypeInto(pDialog, "m_pIpLEdit", "127.0.0.1");
      TypeInto(pDialog, "m_pPortLEdit", QString::number(wPort));
      TypeInto(pDialog, "m_pUserNameLEdit", "admin");
      TypeInto(pDialog, "m_pPasswordLEdit", strPassword);
      ClickConfirm(pDialog);
    });
    ClickButton("m_pBtnAdd");
  }

  // Opens Modify on row 0 and changes the fields in the dialog.
  void ModifyInDialog(const std::vector<std::pair<const char*, QString>>& vecFields) {
    // ModifyInDialogAndSee with a callback that does nothing.
    ModifyInDialogAndSee([](CAddTranscoderDialog*) {}, vecFields);
  }
  // The same, with |fnSee| called on the dialog as it opened.
  void ModifyInDialogAndSee(const std::function<void(CAddTranscoderDialog*)>& fnSee,
                            const std::vector<std::pair<const char*, QString>>& vecFields) {
    // Always works on row 0, made current before the click.
    DeviceView()->setCurrentIndex(Cell(0, 0));
    const auto pWatch = WhenDialogOpens([&](CAddTranscoderDialog* pDialog) {
      // fnSee runs before any field is typed, so it sees the values the dialog opened with.
      fnSee(pDialog);
      for (const auto& field : vecFields) {
        TypeInto(pDialog, field.first, field.second);
      }
      ClickConfirm(pDialog);
    });
    ClickButton("m_pBtnModify");
  }

  // A row counts as online when its state sort key is empty, while offline rows carry "1"; the row
  // must also exist.
  bool WaitOnline(int iRow, int iTimeoutMs = 10000) {
    return PumpUntil(
        [&] {
          return DeviceRows() > iRow &&
                 Cell(iRow, kColumnNetState).data(kRoleSortKey).toString().isEmpty();
        },
        iTimeoutMs);
  }

  // Two stream IDs with sources (camera credentials included) on the device, held by the
  // plug-in's device |dwDeviceID|.
  void HoldTwoStreamIDs(unsigned int dwDeviceID) {
    using namespace TranscoderDevicePlugin;
    // The plug-in's device must exist under dwDeviceID.
    CTranscoderDeviceManager::DeviceRef srDevice;
    ASSERT_TRUE(GetDeviceManagerInstance()->GetDevice(srDevice, dwDeviceID));
    // One direct source with a camera address, user and kCameraSecret, used for both names.
    StreamSource struSource{};
    struSource.struDirect.dwSize = sizeof(StreamSource);
    struSource.struDirect.bySourceType = kSourceTypeDirect;
    struSource.struDirect.byEnable = 1;
    std::strcpy(struSource.struDirect.szAddress, "127.0.0.5");
    std::strcpy(struSource.struDirect.szUserName, "camuser");
    std::strcpy(struSource.struDirect.szPassword, kCameraSecret);
    struSource.struDirect.wPort = 8000;
    struSource.struDirect.dwChannel = 1;
    std::vector<int32_t> vecStatus;
    // Set on the device through the device's login; each of the two sources must report status 0.
    ASSERT_TRUE(SetStreamSources(srDevice->GetUserID(), {"ReleaseA", "ReleaseB"},
                                 {struSource, struSource}, vecStatus));
    ASSERT_EQ(vecStatus, (std::vector<int32_t>{0, 0}));
    CTranscoderDevice::StreamIDRef srStreamID;
    // The plug-in then records them as stream IDs 9101 and 9102 on channels 1 and 2.
    srDevice->AddStreamIDInfo(srStreamID, 9101, 1, "cam-1", "ReleaseA");
    srDevice->AddStreamIDInfo(srStreamID, 9102, 2, "cam-2", "ReleaseB");
  }

  // Stream IDs the simulator's device 0 holds.
  int StreamIDsOnDevice() { return static_cast<int>(m_sim.StreamIDs(0).size()); }

  // A counter from the simulator's statistics for device iDevice; a counter not present reads as
  // 0.
  int Stat(int iDevice, const char* szName) {
    return m_sim.DeviceStats(iDevice).value(szName).toInt();
  }

  simtest::CSimulatorProcess m_sim;
};

TEST_F(SimulatorPageTest, DeviceAddedInTheDialogComesOnline) {
  AddInDialog(0, "Sim-A");
  // One row right after the add, before the login has finished.
  ASSERT_EQ(DeviceRows(), 1);
  ASSERT_TRUE(WaitOnline(0));
  EXPECT_TRUE(IconIs(Cell(0, kColumnNetState), TranscoderDevicePlugin::kIconOnline));
  // The serial column holds what the simulator's device 0 reports.
  EXPECT_EQ(Cell(0, kColumnSerial).data().toString().toStdString(), m_sim.DeviceSerial(0));
  // An online row has no tooltip.
  EXPECT_TRUE(Cell(0, kColumnNetState).data(Qt::ToolTipRole).toString().isEmpty());
  const auto vecLog = PanelModel::CPublicClientController::Instance()->GetOperationLog();
  ASSERT_FALSE(vecLog.isEmpty());
  // The add is the last entry of the host's operation log, with type 38.
  EXPECT_EQ(vecLog.last().Type, 38);
}

TEST_F(SimulatorPageTest, RefusedLoginShowsTheOfflineIconAndTheHostsReason) {
  VorlanGUIToolkit::CWarningDlg::SetAutoAnswer(1);  // the failed login's message
  // Device 0 refuses every login with code 47.
  ASSERT_EQ(m_sim.Control("refuse-login 0 47"), "ok");
  AddInDialog(0, "Sim-Refused");
  // The expected tooltip is the controller's offline text for that code; it must not be empty, or
  // the wait below would prove nothing.
  const QString strReason =
      PanelModel::CPublicClientController::Instance()->GetErrorInfoForOffLineByCode(1, 47);
  ASSERT_FALSE(strReason.isEmpty());
  // Waits until the row shows that reason.
  ASSERT_TRUE(PumpUntil(
      [&] { return Cell(0, kColumnNetState).data(Qt::ToolTipRole).toString() == strReason; }));
  EXPECT_TRUE(IconIs(Cell(0, kColumnNetState), TranscoderDevicePlugin::kIconOffline));
  EXPECT_EQ(Cell(0, kColumnNetState).data(kRoleSortKey).toString(), "1");
}

// The configuration of a device whose login is refused: one "Error" message that names the
// device and gives the device's reason.
TEST_F(SimulatorPageTest, RefusedLoginBeforeTheConfigurationNamesTheDeviceAndTheReason) {
  ASSERT_EQ(m_sim.Control("refuse-login 0 1"), "ok");
  VorlanGUIToolkit::CWarningDlg::SetAutoAnswer(1);
  // The add's login fails and its message is answered automatically.
  AddInDialog(0, "Silent-Box");
  ASSERT_TRUE(PumpUntil(
      [&] { return !Cell(0, kColumnNetState).data(Qt::ToolTipRole).toString().isEmpty(); }));
  // The add's own message about the login comes first.
  ASSERT_TRUE(PumpUntil([] { return !VorlanGUIToolkit::CWarningDlg::ShownMessages().isEmpty(); }));
  // The add's message is cleared, so only the configuration's is counted.
  VorlanGUIToolkit::CWarningDlg::ClearShownMessages();
  DeviceView()->setCurrentIndex(Cell(0, 0));
  // With row 0 current, the configuration has to log in first, and that fails.
  ClickButton("m_pBtnTranscoderCfg");
  const auto listShown = VorlanGUIToolkit::CWarningDlg::ShownMessages();
  ASSERT_EQ(listShown.size(), 1);
  EXPECT_EQ(listShown.first().eKind, VorlanGUIToolkit::CWarningDlg::EMessageKind::kError);
  EXPECT_EQ(listShown.first().strTitle, "Error");
  // The text names the device and gives the controller's reason for code 1.
  EXPECT_EQ(listShown.first().strText,
            "Could not log in to the device Silent-Box: " +
                PanelModel::CPublicClientController::Instance()->GetErrorInfoByCode(1, 1));
}

TEST_F(SimulatorPageTest, ModifyRenamesInPlaceAndLogsInAgainOnANewPort) {
  AddInDialog(0, "Sim-A");
  ASSERT_TRUE(WaitOnline(0));

  // A rename alone keeps the login: no logout, still one successful login.
  ModifyInDialog({{"m_pLineEditDevName", "Sim-Renamed"}});
  ASSERT_TRUE(PumpUntil([&] { return Cell(0, 0).data().toString() == "Sim-Renamed"; }));
  EXPECT_TRUE(Cell(0, kColumnNetState).data(kRoleSortKey).toString().isEmpty());
  EXPECT_EQ(Stat(0, "logouts"), 0);
  EXPECT_EQ(Stat(0, "loginsOk"), 1);

  // Device 1's port is typed: the page logs out of device 0 and logs into device 1.
  ModifyInDialog({{"m_pPortLEdit", QString::number(m_sim.DevicePort(1))}});
  ASSERT_TRUE(PumpUntil([&] { return Stat(1, "loginsOk") == 1; }));
  EXPECT_EQ(Stat(0, "logouts"), 1);
  EXPECT_TRUE(WaitOnline(0));
  // Another device answers there: shown as such until a Modify confirms it.
  ASSERT_TRUE(PumpUntil([&] {
    return Cell(0, kColumnNetState)
        .data(Qt::ToolTipRole)
        .toString()
        .contains(QString::fromStdString(m_sim.DeviceSerial(1)));
  }));
  // The serial column still shows device 0's serial until a Modify accepts the new device.
  EXPECT_EQ(Cell(0, kColumnSerial).data().toString().toStdString(), m_sim.DeviceSerial(0));
  // An empty Modify, with nothing typed, is the confirmation; the serial switches and the tooltip
  // clears.
  ModifyInDialog({});
  ASSERT_TRUE(PumpUntil([&] {
    return Cell(0, kColumnSerial).data().toString().toStdString() == m_sim.DeviceSerial(1);
  }));
  EXPECT_TRUE(Cell(0, kColumnNetState).data(Qt::ToolTipRole).toString().isEmpty());
}

// A login that reports another serial number at the device's address keeps every stream
// ID and row, and the row says which device answers, until Modify accepts it.
TEST_F(SimulatorPageTest, ReplacedDeviceKeepsItsStreamIDsAndIsShownUntilModifyAcceptsIt) {
  using namespace TranscoderDevicePlugin;
  AddInDialog(0, "Sim-A");
  ASSERT_TRUE(WaitOnline(0));
  // Device 0's serial before the replacement, quoted in the expected tooltip.
  const std::string strOriginal = m_sim.DeviceSerial(0);
  CTranscoderDeviceManager::DeviceRef srDevice;
  ASSERT_TRUE(
      GetDeviceManagerInstance()->GetDevice(srDevice, Cell(0, 0).data(kRoleDeviceID).toUInt()));
  CTranscoderDevice::StreamIDRef srStreamID;
  // Two stream IDs held by the device, which the replacement must not remove.
  srDevice->AddStreamIDInfo(srStreamID, 9201, 1, "cam-1", "KeptA");
  srDevice->AddStreamIDInfo(srStreamID, 9202, 2, "cam-2", "KeptB");

  // The device now reports another serial; the logout and login make the page see it.
  ASSERT_EQ(m_sim.Control("set-serial 0 REPLACED-7"), "ok");
  srDevice->Logout();
  ASSERT_TRUE(srDevice->Login(false, true));
  const QString strTip = QStringLiteral(
                             "The device at this address reports serial number REPLACED-7 "
                             "instead of %1.")
                             .arg(QString::fromStdString(strOriginal));
  // startsWith, since the tooltip may go on after this sentence.
  ASSERT_TRUE(PumpUntil([&] {
    return Cell(0, kColumnNetState).data(Qt::ToolTipRole).toString().startsWith(strTip);
  }));
  // The replaced device is still online.
  EXPECT_TRUE(WaitOnline(0));
  EXPECT_TRUE(srDevice->IsReplaced());
  // Both stream IDs remain in memory, and both rows in the database.
  std::vector<CTranscoderDevice::StreamIDRef> vecHeld;
  srDevice->GetStreamIDInfos(vecHeld);
  EXPECT_EQ(vecHeld.size(), 2u);
  std::vector<StreamIDInfo> vecRows;
  ASSERT_TRUE(TranscoderStreamIDInfoSession::Query(vecRows, static_cast<int>(srDevice->GetID())));
  EXPECT_EQ(vecRows.size(), 2u);

  // An empty Modify accepts the replacement: the new serial is shown and stored, and the device no
  // longer counts as replaced.
  ModifyInDialog({});
  ASSERT_TRUE(PumpUntil([&] { return Cell(0, kColumnSerial).data().toString() == "REPLACED-7"; }));
  EXPECT_TRUE(Cell(0, kColumnNetState).data(Qt::ToolTipRole).toString().isEmpty());
  EXPECT_FALSE(srDevice->IsReplaced());
  std::vector<TranscoderDeviceInfo> vecDevices;
  TranscoderDeviceSession::Query(vecDevices);
  ASSERT_EQ(vecDevices.size(), 1u);
  EXPECT_EQ(std::string(vecDevices[0].SN), "REPLACED-7");
}

// A device reached through an IP server, stored in either of its login modes (as run.sh
// stores one) with a wrong server port: Modify shows the server, its port, the device's
// serial number and the mode; the port typed there brings the device online, and a later
// Modify that changes the nickname only leaves every other setting as it is.
class SimulatorIPServerModifyTest : public SimulatorPageTest,
                                    public ::testing::WithParamInterface<int32_t> {};

TEST_P(SimulatorIPServerModifyTest, ModifyShowsTheServerAndKeepsWhatIsNotChanged) {
  using namespace TranscoderDevicePlugin;
  // One of the two IP server login modes.
  const int32_t iLoginMode = GetParam();
  VorlanGUIToolkit::CWarningDlg::SetAutoAnswer(1);
  // The port an earlier Modify wrote over the server's; stored only, never tried.
  constexpr uint16_t wWrongPort = 7071;
  TranscoderDeviceLoginInfo struLogin;
  struLogin.LoginMode = iLoginMode;
  struLogin.LoginAddress = "127.0.0.1";
  struLogin.LoginPort = wWrongPort;
  struLogin.UserName = "admin";
  struLogin.UserPwd = kPassword;
  // The server ID is device 1's serial; the dialog shows it as the serial number.
  struLogin.LoginServerID = m_sim.DeviceSerial(1);
  CTranscoderDeviceManager::DeviceRef srDevice;
  // Stored directly through the manager, not through the dialog.
  ASSERT_TRUE(GetDeviceManagerInstance()->CreateDevice(srDevice, "Remote-Transcoder", struLogin));
  ASSERT_TRUE(WaitForDeviceRows(1));

  // What the dialog showed as it opened, before the port was typed.
  struct Shown {
    QString strAddress;
    QString strPort;
    bool bPortShown = false;
    QString strSerial;
    bool bServerModeChecked = false;
  } shown;
  ModifyInDialogAndSee(
      [&](CAddTranscoderDialog* pDialog) {
        auto* pPort = pDialog->findChild<QLineEdit*>("m_pPortLEdit");
        // The port counts as shown only if visible and enabled; the mode only if the server radio
        // button is both checked and visible.
        shown = {pDialog->findChild<QLineEdit*>("m_pIpLEdit")->text(), pPort->text(),
                 pPort->isVisible() && pPort->isEnabled(),
                 pDialog->findChild<QLineEdit*>("m_pLineEditSerial")->text(),
                 pDialog->findChild<QRadioButton*>("m_pRadioBtnIPServer")->isChecked() &&
                     pDialog->findChild<QRadioButton*>("m_pRadioBtnIPServer")->isVisible()};
      },
      {{"m_pPortLEdit", QString::number(m_sim.IPServerPort())}});
  EXPECT_EQ(shown.strAddress, "127.0.0.1");
  EXPECT_TRUE(shown.bPortShown);
  // The dialog first showed the stored wrong port, 7071.
  EXPECT_EQ(shown.strPort, QString::number(wWrongPort));
  EXPECT_EQ(shown.strSerial.toStdString(), m_sim.DeviceSerial(1));
  EXPECT_TRUE(shown.bServerModeChecked);
  // With the server's port the device comes online; the mode is unchanged and the port is now the
  // server's.
  ASSERT_TRUE(WaitOnline(0));
  EXPECT_EQ(srDevice->GetLoginParam().LoginMode, iLoginMode);
  EXPECT_EQ(srDevice->GetLoginParam().LoginPort, m_sim.IPServerPort());

  // Rename only: every other stored field stays, read back from the database row.
  ModifyInDialog({{"m_pLineEditDevName", "Remote-Renamed"}});
  ASSERT_TRUE(PumpUntil([&] { return Cell(0, 0).data().toString() == "Remote-Renamed"; }));
  std::vector<TranscoderDeviceInfo> vecDevices;
  ASSERT_TRUE(TranscoderDeviceSession::Query(vecDevices));
  ASSERT_EQ(vecDevices.size(), 1u);
  EXPECT_STREQ(vecDevices[0].Name, "Remote-Renamed");
  EXPECT_EQ(vecDevices[0].LoginMode, iLoginMode);
  EXPECT_STREQ(vecDevices[0].LoginAddress, "127.0.0.1");
  EXPECT_EQ(vecDevices[0].LoginPort, m_sim.IPServerPort());
  EXPECT_EQ(vecDevices[0].LoginServerID, m_sim.DeviceSerial(1));
  // The password in memory is unchanged.
  EXPECT_EQ(srDevice->GetLoginParam().UserPwd, kPassword);
  // The login was left alone: the device stays online and was never logged out.
  EXPECT_TRUE(srDevice->IsOnline());
  // Device 1's logout counter stays 0.
  EXPECT_EQ(Stat(1, "logouts"), 0);
}

INSTANTIATE_TEST_SUITE_P(LoginModes, SimulatorIPServerModifyTest,
                         ::testing::Values(TranscoderDevicePlugin::kLoginModeIPServer,
                                           TranscoderDevicePlugin::kLoginModeIPServer2),
                         [](const ::testing::TestParamInfo<int32_t>& info) {
                           // Instance names carry the mode value.
                           return "Mode" + std::to_string(info.param);
                         });

// The login that follows an Add or a Modify says its failure at once, in one "Error" message
// that names the device and gives the device's reason, and only once; a login that succeeds
// says nothing.
struct LoginReportCase {
  const char* szName;
  bool bModify;  // the password is changed in Modify of a device added online
  const char* szPassword;
};

class SimulatorLoginReportTest : public SimulatorPageTest,
                                 public ::testing::WithParamInterface<LoginReportCase> {};

TEST_P(SimulatorLoginReportTest, FailedLoginIsSaidOnceWithTheDeviceAndTheReason) {
  using VorlanGUIToolkit::CWarningDlg;
  const LoginReportCase& c = GetParam();
  // A case fails when its password differs from the simulator's.
  const bool bFails = std::strcmp(c.szPassword, kPassword) != 0;
  CWarningDlg::SetAutoAnswer(1);
  // Modify cases add the device online first and then change only the password.
  if (c.bModify) {
    AddInDialog(0, "Silent-Box");
    ASSERT_TRUE(WaitOnline(0));
    ModifyInDialog({{"m_pPasswordLEdit", c.szPassword}});
  } else {
    AddInDialog(0, "Silent-Box", c.szPassword);
  }
  if (!bFails) {
    ASSERT_TRUE(WaitOnline(0));
  } else {
    // Waits for the first message, then requires exactly one.
    ASSERT_TRUE(PumpUntil([] { return !CWarningDlg::ShownMessages().isEmpty(); }));
    const auto listShown = CWarningDlg::ShownMessages();
    ASSERT_EQ(listShown.size(), 1);
    EXPECT_EQ(listShown.first().eKind, CWarningDlg::EMessageKind::kError);
    EXPECT_EQ(listShown.first().strTitle, "Error");
    // The reason is the controller's text for DNK_PASSWORD_ERROR.
    EXPECT_EQ(listShown.first().strText,
              "Could not log in to the device Silent-Box: " +
                  PanelModel::CPublicClientController::Instance()->GetErrorInfoByCode(
                      1, DNK_PASSWORD_ERROR));
  }
  // A later login, failed or not, belongs to no add or modify.
  TranscoderDevicePlugin::CTranscoderDeviceManager::DeviceRef srDevice;
  ASSERT_TRUE(TranscoderDevicePlugin::GetDeviceManagerInstance()->GetDevice(
      srDevice, Cell(0, 0).data(TranscoderDevicePlugin::kRoleDeviceID).toUInt()));
  // Logins counted before a forced relogin, to know when that login is done.
  const int iLoginsBefore = Stat(0, "loginsRefused") + Stat(0, "loginsOk");
  srDevice->Logout();
  ASSERT_TRUE(srDevice->Login(false, true));
  // Waits until the simulator counts one more login, refused or not.
  ASSERT_TRUE(
      PumpUntil([&] { return Stat(0, "loginsRefused") + Stat(0, "loginsOk") > iLoginsBefore; }));
  // 300 ms more of events, so a late message would show up.
  PumpUntil([] { return false; }, 300);
  // The count is unchanged by that login: one for failing cases, none otherwise.
  EXPECT_EQ(CWarningDlg::ShownMessages().size(), bFails ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SimulatorLoginReportTest,
    ::testing::Values(LoginReportCase{"AddWrongPassword", false, "Wrong-Pass-1"},
                      LoginReportCase{"AddRightPassword", false, kPassword},
                      LoginReportCase{"ModifyWrongPassword", true, "Wrong-Pass-1"},
                      LoginReportCase{"ModifyRightPassword", true, kPassword}),
    [](const ::testing::TestParamInfo<LoginReportCase>& info) { return info.param.szName; });

// A range add waits for every device's login and then lists, in one message, the devices
// that could not be logged in to; the one that answered is not named.
TEST_F(SimulatorPageTest, RangeAddListsItsFailedLoginsInOneMessage) {
  using VorlanGUIToolkit::CWarningDlg;
  CWarningDlg::SetAutoAnswer(1);
  const uint16_t wPort = m_sim.DevicePort(0);
  const auto pWatch = WhenDialogOpens([&](CAddTranscoderDialog* pDialog) {
    pDialog->findChild<QAbstractButton*>("m_pRadioBtnIPRegion")->click();
    TypeInto(pDialog, "m_pIpLEdit", "127.0.0.1");
    TypeInto(pDialog, "m_pEndIpLEdit", "127.0.0.3");
    TypeInto(pDialog, "m_pPortLEdit", QString::number(wPort));
    TypeInto(pDialog, "m_pUserNameLEdit", "admin");
    TypeInto(pDialog, "m_pPasswordLEdit", kPassword);
    ClickConfirm(pDialog);
  });
  ClickButton("m_pBtnAdd");
  // All three addresses become rows, logged in or not.
  ASSERT_EQ(DeviceRows(), 3);
  ASSERT_TRUE(PumpUntil([] { return !CWarningDlg::ShownMessages().isEmpty(); }));
  // 300 ms more, so a second message would be caught.
  PumpUntil([] { return false; }, 300);
  const auto listShown = CWarningDlg::ShownMessages();
  ASSERT_EQ(listShown.size(), 1);
  EXPECT_EQ(listShown.first().eKind, CWarningDlg::EMessageKind::kError);
  const QStringList listLines = listShown.first().strText.split('\n');
  ASSERT_EQ(listLines.size(), 3) << listShown.first().strText.toStdString();
  EXPECT_EQ(listLines[0], "Could not log in to 2 device(s):");
  EXPECT_TRUE(listLines[1].startsWith("127.0.0.2: ")) << listLines[1].toStdString();
  EXPECT_TRUE(listLines[2].startsWith("127.0.0.3: ")) << listLines[2].toStdString();
  EXPECT_GT(listLines[1].size(), QString("127.0.0.2: ").size());  // with the reason
  // The one login that succeeded.
  EXPECT_EQ(Stat(0, "loginsOk"), 1);
}

TEST_F(SimulatorPageTest, DeleteRemovesRowEntityAndRows) {
  AddInDialog(0, "Sim-A");
  ASSERT_TRUE(WaitOnline(0));
  // The plug-in's ID of the device, kept for after the row is gone.
  const unsigned int dwDeviceID = Cell(0, 0).data(TranscoderDevicePlugin::kRoleDeviceID).toUInt();
  std::vector<TranscoderDevicePlugin::TranscoderDeviceInfo> vecDevices;
  TranscoderDevicePlugin::TranscoderDeviceSession::Query(vecDevices);
  ASSERT_EQ(vecDevices.size(), 1u);

  VorlanGUIToolkit::CWarningDlg::SetAutoAnswer(1);
  DeviceView()->setCurrentIndex(Cell(0, 0));
  ClickButton("m_pBtnDel");
  // The row, the device object and the database row all go, and the device sees one logout.
  EXPECT_EQ(DeviceRows(), 0);
  TranscoderDevicePlugin::CTranscoderDeviceManager::DeviceRef srDevice;
  EXPECT_FALSE(TranscoderDevicePlugin::GetDeviceManagerInstance()->GetDevice(srDevice, dwDeviceID));
  vecDevices.clear();
  TranscoderDevicePlugin::TranscoderDeviceSession::Query(vecDevices);
  EXPECT_TRUE(vecDevices.empty());
  EXPECT_TRUE(PumpUntil([&] { return Stat(0, "logouts") == 1; }));
}

TEST_F(SimulatorPageTest, DeleteReleasesTheStreamSourcesOnTheDeviceBeforeItsLoginEnds) {
  using namespace TranscoderDevicePlugin;
  AddInDialog(0, "Sim-A");
  ASSERT_TRUE(WaitOnline(0));
  HoldTwoStreamIDs(Cell(0, 0).data(kRoleDeviceID).toUInt());
  // Both stream IDs are on the device before the delete.
  ASSERT_EQ(StreamIDsOnDevice(), 2);

  VorlanGUIToolkit::CWarningDlg::SetAutoAnswer(1);
  DeviceView()->setCurrentIndex(Cell(0, 0));
  ClickButton("m_pBtnDel");
  EXPECT_EQ(DeviceRows(), 0);
  // After the logout the device holds none, so the sources were released while the login still
  // lasted.
  EXPECT_TRUE(PumpUntil([&] { return Stat(0, "logouts") == 1; }));
  EXPECT_EQ(StreamIDsOnDevice(), 0);
}

// Before a delete clears a device's stream IDs, the page backs them up (no credentials) into
// backups/ of the data directory and names the file; the confirmation names the device. A
// device whose backup cannot be written is not deleted and keeps its stream IDs.
struct DeleteBackupCase {
  const char* szName;
  bool bFolderBlocked;  // a file where the backup folder belongs
  const char* szFault;  // simulator command before the delete, or null
};

class SimulatorDeleteBackupTest : public SimulatorPageTest,
                                  public ::testing::WithParamInterface<DeleteBackupCase> {};

TEST_P(SimulatorDeleteBackupTest, BackupBeforeTheStreamIDsAreCleared) {
  using namespace TranscoderDevicePlugin;
  // Three cases: backup written, folder path blocked by a file, device refusing the read.
  const DeleteBackupCase& c = GetParam();
  AddInDialog(0, "Sim A.1");
  ASSERT_TRUE(WaitOnline(0));
  HoldTwoStreamIDs(Cell(0, 0).data(kRoleDeviceID).toUInt());
  const QString strFolder = BackupFolder();
  if (c.bFolderBlocked) {
    // An empty file at the folder's path, so no folder can be created there.
    QFile blocker(strFolder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  }
  if (c.szFault != nullptr) {
    // A simulator command that makes the device refuse, sent before the delete.
    ASSERT_EQ(m_sim.Control(c.szFault), "ok");
  }
  // Either fault must keep the device.
  const bool bKept = c.bFolderBlocked || c.szFault != nullptr;
  VorlanGUIToolkit::CWarningDlg::SetAutoAnswer(1);
  VorlanGUIToolkit::CWarningDlg::ClearShownMessages();
  VorlanGUIToolkit::CInformationDlg::ClearLastTexts();
  DeviceView()->setCurrentIndex(Cell(0, 0));
  ClickButton("m_pBtnDel");

  const auto listShown = VorlanGUIToolkit::CWarningDlg::ShownMessages();
  ASSERT_FALSE(listShown.isEmpty());
  // The first message is the question: it quotes the device name and says the stream IDs are
  // removed from the device.
  EXPECT_TRUE(listShown.first().strText.contains("\"Sim A.1\""))
      << listShown.first().strText.toStdString();
  EXPECT_TRUE(listShown.first().strText.contains("removed from the device"));
  EXPECT_EQ(DeviceRows(), bKept ? 1 : 0);
  if (bKept) {
    // Kept: the question plus one "Error" message, and the device still holds both stream IDs.
    ASSERT_EQ(listShown.size(), 2);
    EXPECT_EQ(listShown.last().eKind, VorlanGUIToolkit::CWarningDlg::EMessageKind::kError);
    EXPECT_EQ(listShown.last().strTitle, "Error");
    EXPECT_TRUE(listShown.last().strText.startsWith("Sim A.1 was not deleted"))
        << listShown.last().strText.toStdString();
    EXPECT_EQ(StreamIDsOnDevice(), 2);
    return;
  }
  // Deleted: logged out, stream IDs cleared and exactly one backup file written.
  EXPECT_TRUE(PumpUntil([&] { return Stat(0, "logouts") == 1; }));
  EXPECT_EQ(StreamIDsOnDevice(), 0);
  const QFileInfoList listFiles = QDir(strFolder).entryInfoList(QDir::Files);
  ASSERT_EQ(listFiles.size(), 1);
  const QString strFile = listFiles.first().filePath();
  // "Sim A.1" becomes "Sim_A_1", since space and '.' turn into '_', followed by '_', device 0's
  // serial and '_'.
  EXPECT_TRUE(listFiles.first().fileName().startsWith(
      QString::fromStdString("Sim_A_1_" + m_sim.DeviceSerial(0) + "_")))
      << listFiles.first().fileName().toStdString();
  // In Qt's permission flags, 0x0070 are the group bits and 0x0007 the others' bits.
  EXPECT_EQ(QFileInfo(strFolder).permissions() & 0x0077, 0);  // group and others: nothing
  // The notice names the backup file's full path.
  EXPECT_TRUE(VorlanGUIToolkit::CInformationDlg::LastTexts().join('|').contains(strFile));
  QByteArray baContent;
  DeviceBackup backup;
  BackupError error;
  // The file loads and decodes to two streams.
  ASSERT_TRUE(CBackupFile::Load(strFile, baContent, error)) << error.Text().toStdString();
  ASSERT_TRUE(CBackupFile::Decode(baContent, std::string(), backup, error))
      << error.Text().toStdString();
  ASSERT_EQ(backup.vecStreams.size(), 2u);
  EXPECT_FALSE(backup.vecStreams[0].bCredentials);
  // Neither the decoded streams nor the raw bytes hold the camera password.
  EXPECT_FALSE(baContent.contains(kCameraSecret));
}

// Only letters, digits and '-' of a device's name and serial number reach the file name:
// neither can make it a path.
TEST(PreDeleteBackupNameTest, KeepsSafeCharactersOnly) {
  const QDateTime dtTime(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::UTC);
  // The suffix for the fixed UTC time, the same in every case.
  const QString strTime = "_20260304T050607Z.json";
  // Worked through: "../../etc/x" becomes "______etc_x", six unsafe characters then '/' as '_',
  // and after the '_' separator a, slash, b, backslash, c gives "a_b_c". A 60-character name is
  // cut to 40, and each of the serial's three non-ASCII bytes becomes '_'.
  const std::vector<std::pair<std::pair<std::string, std::string>, QString>> vecCases = {
      {{"Hall-1", "SN01"}, "Hall-1_SN01"},
      {{"../../etc/x", "a/b\\c"}, "______etc_x_a_b_c"},
      {{"", ""}, "device_"},
      {{std::string(60, 'x'), "\xe5\x8e\x85"}, QString(40, 'x') + "____"},
  };
  for (const auto& [names, strExpected] : vecCases) {
    EXPECT_EQ(TranscoderDevicePlugin::PreDeleteBackupName(names.first, names.second, dtTime),
              strExpected + strTime);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SimulatorDeleteBackupTest,
    ::testing::Values(DeleteBackupCase{"Written", false, nullptr},
                      DeleteBackupCase{"FolderBlocked", true, nullptr},
                      DeleteBackupCase{"DeviceRefusesTheRead", false, "refuse-batch 0 9105 1 23"}),
    [](const ::testing::TestParamInfo<DeleteBackupCase>& info) { return info.param.szName; });

// A work mode set on the device, whether the configuration must open, and the message expected
// otherwise.
struct WorkModeCase {
  int iWorkMode;
  bool bOpensConfiguration;
  QString strMessage;  // shown in a message box
};

TEST_F(SimulatorPageTest, TranscoderConfigurationChecksTheWorkMode) {
  AddInDialog(0, "Sim-A");
  ASSERT_TRUE(WaitOnline(0));
  // Work mode 2 opens the configuration; mode 1 shows the message instead.
  const std::vector<WorkModeCase> vecCases = {
      {2, true, QString()},
      {1, false, "Work Mode is not match.Please entry to remote config to change work mode."},
  };
  VorlanGUIToolkit::CWarningDlg::SetAutoAnswer(1);
  for (const WorkModeCase& mode : vecCases) {
    SCOPED_TRACE(mode.iWorkMode);
    // The simulator's device 0 switches mode before each click.
    ASSERT_EQ(m_sim.Control("set-work-mode 0 " + std::to_string(mode.iWorkMode)), "ok");
    VorlanGUIToolkit::CWarningDlg::ClearShownMessages();
    DeviceView()->setCurrentIndex(Cell(0, 0));
    // The configuration dialog is modal: close it once it has read the device.
    bool bOpened = false;
    // Polled every 5 ms while the modal dialog runs inside the click; it closes the dialog once it
    // is idle with a stream ID model, that is, once it has read the device.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      auto* pFrame = qobject_cast<TranscoderDevicePlugin::CTranscoderCfgFrame*>(
          QApplication::activeModalWidget());
      if (pFrame != nullptr && !pFrame->IsBusy() && pFrame->GetStreamIDModel() != nullptr) {
        bOpened = true;
        pFrame->reject();
      }
    });
    watch.start(5);
    ClickButton("m_pBtnTranscoderCfg");
    EXPECT_EQ(bOpened, mode.bOpensConfiguration);
    const auto listShown = VorlanGUIToolkit::CWarningDlg::ShownMessages();
    // True only when a message is expected and the first shown has that exact text; with none
    // expected, the check passes when no message shows or its text differs.
    EXPECT_EQ(!listShown.isEmpty() && listShown.first().strText == mode.strMessage,
              !mode.strMessage.isEmpty());
  }
}

TEST_F(SimulatorPageTest, PageDeletedWhileTheConfigurationWaitsForTheDevice) {
  AddInDialog(0, "Sim-A");
  ASSERT_TRUE(WaitOnline(0));
  // Device 0 answers the work-mode query after a second.
  ASSERT_EQ(m_sim.Control("delay 0 1000"), "ok");  // the work-mode query takes a second
  DeviceView()->setCurrentIndex(Cell(0, 0));
  // The page is deleted 200 ms in, while the configuration still waits.
  QTimer::singleShot(200, [this] { m_pFrame.reset(); });
  // Clicked directly, since the page is gone by the time the click returns.
  Child<QAbstractButton>("m_pBtnTranscoderCfg")->click();
  EXPECT_EQ(m_pFrame, nullptr);
  // No worker may outlive the page by more than 5 seconds.
  EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(5000));
  // The delay is cleared before the teardown.
  ASSERT_EQ(m_sim.Control("delay 0 0"), "ok");
}

TEST_F(SimulatorPageTest, GuiKeepsTurningWhileALoginWaitsForTheDevice) {
  constexpr int kDelayMs = 5000;
  // The receive timeout is twice the device's delay, so the delayed login does not time out.
  DNK_SetReceiveTimeout(kDelayMs * 2);
  VorlanGUIToolkit::CWarningDlg::SetAutoAnswer(1);  // the logins nothing answers
  // Device 0 delays its answers by 5 seconds.
  ASSERT_EQ(m_sim.Control("delay 0 " + std::to_string(kDelayMs)), "ok");

  // The event loop's delay, and the frames of the wait animation while it is shown.
  QElapsedTimer clock;
  clock.start();
  qint64 iLastTick = clock.elapsed();
  qint64 iLongestGap = 0;
  QSet<int> setFrames;
  QTimer timerTick;
  // Each 10 ms tick records the longest gap since the previous tick, which measures how long the
  // GUI thread was held, and which frame the wait cover's animation shows.
  QObject::connect(&timerTick, &QTimer::timeout, [&] {
    iLongestGap = qMax(iLongestGap, clock.elapsed() - iLastTick);
    iLastTick = clock.elapsed();
    auto* pCover = m_pFrame->findChild<QWidget*>("VorlanWaitCover");
    auto* pLabel = pCover != nullptr ? pCover->findChild<QLabel*>() : nullptr;
    if (pLabel != nullptr && pLabel->movie() != nullptr) {
      setFrames.insert(pLabel->movie()->currentFrameNumber());
    }
  });
  timerTick.start(10);
  // Each device of the region takes the worker a moment, so the animation runs a while.
  QObject::connect(m_pFrame.get(),
                   &TranscoderDevicePlugin::CTranscoderDeviceMgrFrame::SignalAddDevice,
                   [](const TranscoderDevicePlugin::LDEVICE_LOGIN_INFO) { QThread::msleep(60); });

  // 127.0.0.1 is the delayed device; nothing answers on the other addresses.
  const uint16_t wPort = m_sim.DevicePort(0);
  const auto pWatch = WhenDialogOpens([&](CAddTranscoderDialog* pDialog) {
    pDialog->findChild<QAbstractButton*>("m_pRadioBtnIPRegion")->click();
    TypeInto(pDialog, "m_pIpLEdit", "127.0.0.1");
    TypeInto(pDialog, "m_pEndIpLEdit", "127.0.0.11");
    TypeInto(pDialog, "m_pPortLEdit", QString::number(wPort));
    TypeInto(pDialog, "m_pUserNameLEdit", "admin");
    TypeInto(pDialog, "m_pPasswordLEdit", kPassword);
    ClickConfirm(pDialog);
  });
  ClickButton("m_pBtnAdd");
  ASSERT_EQ(DeviceRows(), 11);
  // At least three different frames: the animation advanced while the add ran.
  EXPECT_GE(setFrames.size(), 3);

  // The delayed login is still running a while later; the window turned all along.
  PumpUntil([] { return false; }, kDelayMs / 2);
  // Half the delay later, the login has still not succeeded.
  EXPECT_EQ(Stat(0, "loginsOk"), 0);
  // The delay is lifted; the device then has up to 20 seconds to come online.
  ASSERT_EQ(m_sim.Control("delay 0 0"), "ok");
  EXPECT_TRUE(WaitOnline(0, kDelayMs * 4));
  // No tick came a second or more late at any point.
  EXPECT_LT(iLongestGap, 1000);
  // The receive timeout is set back to 0.
  DNK_SetReceiveTimeout(0);
}

// The work-mode message leads to the host's remote configuration, where the user switches
// the device to transcoding; the device then holds the new mode.
TEST_F(SimulatorPageTest, WorkModeMessageLeadsToTheSwitchOnTheDevice) {
  AddInDialog(0, "Sim-A");
  ASSERT_TRUE(WaitOnline(0));
  // Device 0 in mode 1, which the configuration refuses.
  ASSERT_EQ(m_sim.Control("set-work-mode 0 1"), "ok");
  VorlanGUIToolkit::CWarningDlg::SetAutoAnswer(1);
  VorlanGUIToolkit::CWarningDlg::ClearShownMessages();
  DeviceView()->setCurrentIndex(Cell(0, 0));
  ClickButton("m_pBtnTranscoderCfg");
  // The work-mode message was shown and answered.
  ASSERT_FALSE(VorlanGUIToolkit::CWarningDlg::ShownMessages().isEmpty());

  // The work-mode controls are looked for on the page.
  auto* pComboWorkMode = Child<QComboBox>("m_pComboBoxWorkMode");
  auto* pBtnSave = Child<QPushButton>("m_pBtnSaveWorkMode");
  ASSERT_NE(pComboWorkMode, nullptr);
  ASSERT_NE(pBtnSave, nullptr);
  // Waits until the combo shows the device's current mode, "Encoding"; a failure prints the state
  // label's text.
  ASSERT_TRUE(PumpUntil([&] { return pComboWorkMode->currentText() == "Encoding"; }))
      << Child<QLabel>("m_pLabelWorkModeState")->text().toStdString();
  pComboWorkMode->setCurrentIndex(pComboWorkMode->findText("Transcoding"));
  // The save button must be enabled once "Transcoding" is chosen.
  ASSERT_TRUE(pBtnSave->isEnabled());
  pBtnSave->click();
  // The device then reports mode 2, and the combo is enabled again, showing "Transcoding".
  EXPECT_TRUE(PumpUntil([&] { return Stat(0, "workMode") == 2; }));
  EXPECT_TRUE(PumpUntil([&] { return pComboWorkMode->isEnabled(); }));
  EXPECT_EQ(pComboWorkMode->currentText(), QStringLiteral("Transcoding"));
}

// The host stops (UninitUI deletes the facade, then the page goes) while a dialog of the
// plug-in is open, reached the way the user reaches it: the dialog closes, the click that
// opened it returns, and nothing is deleted twice.
struct OpenDialogStep {
  std::function<bool(QWidget* pModal)> fnReady;           // on the active modal window
  std::function<void(QWidget* pModal)> fnThen = nullptr;  // the step to the next dialog
};
struct StopWithDialogCase {
  const char* szName;
  bool bDevice;          // a device online and selected, holding two stream IDs
  bool bOnlineDevice;    // a discovered device selected in the online list
  const char* szButton;  // the page's button that starts it
  std::vector<OpenDialogStep> vecSteps;
  const char* szSimCommand = nullptr;  // told to the simulator first
};

// True when the window is of type TDialog.
template <class TDialog>
bool IsOpen(QWidget* pModal) {
  return qobject_cast<TDialog*>(pModal) != nullptr;
}
// The configuration frame once it is idle and lists at least one stream ID, else null.
TranscoderDevicePlugin::CTranscoderCfgFrame* ReadyFrame(QWidget* pModal) {
  auto* pFrame = qobject_cast<TranscoderDevicePlugin::CTranscoderCfgFrame*>(pModal);
  return pFrame != nullptr && !pFrame->IsBusy() && pFrame->GetStreamIDModel() != nullptr &&
                 pFrame->GetStreamIDModel()->rowCount() > 0
             ? pFrame
             : nullptr;
}
// The backup widget inside the configuration frame.
TranscoderDevicePlugin::CTranscoderCfgBackup* BackupOf(QWidget* pModal) {
  return pModal->findChild<TranscoderDevicePlugin::CTranscoderCfgBackup*>();
}
// A temp file for the backup and restore cases, removed at the end of each run.
QString StopBackupFile() { return QDir::temp().filePath("stop-with-dialog-backup.json"); }

// A step of the configuration dialog once it has read the device: |fnAction| on it.
OpenDialogStep InFrame(std::function<void(TranscoderDevicePlugin::CTranscoderCfgFrame*)> fnAction) {
  // Ready when the frame is; the step then gives the ready frame to fnAction.
  return {[](QWidget* pModal) { return ReadyFrame(pModal) != nullptr; },
          [fnAction](QWidget* pModal) { fnAction(ReadyFrame(pModal)); }};
}

class StopWithDialogTest : public SimulatorPageTest,
                           public ::testing::WithParamInterface<StopWithDialogCase> {};

TEST_P(StopWithDialogTest, StopClosesTheDialogAndReturns) {
  using namespace TranscoderDevicePlugin;
  const StopWithDialogCase& c = GetParam();
  // Sent to the simulator before anything else.
  if (c.szSimCommand != nullptr) {
    ASSERT_EQ(m_sim.Control(c.szSimCommand), "ok");
  }
  // A device online, holding two stream IDs, made current.
  if (c.bDevice) {
    AddInDialog(0, "Sim-A");
    ASSERT_TRUE(WaitOnline(0));
    HoldTwoStreamIDs(Cell(0, 0).data(kRoleDeviceID).toUInt());
    DeviceView()->setCurrentIndex(Cell(0, 0));
  }
  if (c.bOnlineDevice) {
    ASSERT_NE(m_pFrame->GetDiscoverySession(), nullptr);
    // A discovery report is injected and applied, so the online list has exactly one row to
    // select.
    m_pFrame->GetDiscoverySession()->OnReport(Report(1, "ONLINE-1", "127.0.0.99", 20000));
    m_pFrame->GetDiscoverySession()->ApplyPending();
    auto* pOnline = Child<QAbstractItemView>("m_pTableViewDsco");
    ASSERT_EQ(pOnline->model()->rowCount(), 1);
    pOnline->selectionModel()->select(pOnline->model()->index(0, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
  // The facade the host holds; the stop deletes it before the page.
  auto pFacade = std::make_unique<CAbstractManagerUI>(m_pFrame.get());
  size_t nStep = 0;
  bool bStopped = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    QWidget* pModal = QApplication::activeModalWidget();
    // Nothing more after the stop or once every step is done.
    if (bStopped || nStep >= c.vecSteps.size()) {
      return;
    }
    // A window that is not modal (the remote configuration) is looked for on the page.
    QWidget* pWindow = pModal != nullptr ? pModal : m_pFrame.get();
    const OpenDialogStep& step = c.vecSteps[nStep];
    if (!step.fnReady(pWindow)) {
      return;
    }
    // Each step but the last runs its fnThen to open the next dialog, so such steps must set
    // fnThen; single-step cases never call it.
    if (++nStep < c.vecSteps.size()) {
      // From a timer of its own: the next dialog's loop runs inside it, and this timer
      // does not fire again while its handler still runs.
      QTimer::singleShot(0, pWindow, [&step, pWindow] { step.fnThen(pWindow); });
      return;
    }
    // The host's stop, from inside the dialog's event loop.
    bStopped = true;
    // Facade first, then the page, as the host's stop does.
    pFacade.reset();
    m_pFrame.reset();
  });
  watch.start(5);
  ClickButton(c.szButton);
  // Up to 15 seconds to reach the last dialog; a failure prints the step reached.
  EXPECT_TRUE(PumpUntil([&] { return bStopped; }, 15000)) << "stopped at step " << nStep;
  EXPECT_EQ(m_pFrame, nullptr);
  // No modal dialog is left open after the stop.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // Workers get 10 seconds to finish.
  EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(10000));
  QFile::remove(StopBackupFile());
}

// Each case gives its setup, the button that starts it and the dialogs in order; the stop happens
// in the last one.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, StopWithDialogTest,
    ::testing::Values(
        StopWithDialogCase{"Add",
                           false,
                           false,
                           "m_pBtnAdd",
                           {{IsOpen<TranscoderDevicePlugin::CAddTranscoderDialog>}}},
        StopWithDialogCase{"Modify",
                           true,
                           false,
                           "m_pBtnModify",
                           {{IsOpen<TranscoderDevicePlugin::CAddTranscoderDialog>}}},
        StopWithDialogCase{
            "Configuration", true, false, "m_pBtnTranscoderCfg", {{[](QWidget* pModal) {
              // Stops once the configuration has read the device.
              return ReadyFrame(pModal) != nullptr;
            }}}},
        StopWithDialogCase{"Advanced",
                           true,
                           false,
                           "m_pBtnTranscoderCfg",
                           {InFrame([](TranscoderDevicePlugin::CTranscoderCfgFrame* pFrame) {
                              // From the ready frame, the advanced settings dialog.
                              pFrame->OnBtnAdvancedClicked();
                            }),
                            {IsOpen<TranscoderDevicePlugin::CTranscoderAdvancedCfg>}}},
        StopWithDialogCase{
            "CopyTo",
            true,
            false,
            "m_pBtnTranscoderCfg",
            {InFrame([](TranscoderDevicePlugin::CTranscoderCfgFrame* pFrame) {
               // Row 0 is selected first so copy-to has a stream to copy.
               pFrame->findChild<QTableView*>("m_pTableViewTranscoderStream")->selectRow(0);
               pFrame->OnBtnCopyToClicked();
             }),
             {IsOpen<TranscoderDevicePlugin::CTranscoderStreamCopyTo>}}},
        StopWithDialogCase{"BackupFile",
                           true,
                           false,
                           "m_pBtnTranscoderCfg",
                           {InFrame([](TranscoderDevicePlugin::CTranscoderCfgFrame* pFrame) {
                              // Backup opens a file dialog first.
                              BackupOf(pFrame)->OnBtnBackupClicked();
                            }),
                            {IsOpen<QFileDialog>}}},
        StopWithDialogCase{"BackupPassphrase",
                           true,
                           false,
                           "m_pBtnTranscoderCfg",
                           {InFrame([](TranscoderDevicePlugin::CTranscoderCfgFrame* pFrame) {
                              BackupOf(pFrame)->OnBtnBackupClicked();
                            }),
                            {IsOpen<QFileDialog>,
                             [](QWidget* pModal) {
                               // The file is chosen and the dialog accepted through its slot,
                               // which leads on to the passphrase input.
                               auto* pDialog = qobject_cast<QFileDialog*>(pModal);
                               pDialog->selectFile(StopBackupFile());
                               QMetaObject::invokeMethod(pDialog, "accept");
                             }},
                            {IsOpen<QInputDialog>}}},
        StopWithDialogCase{"RestoreFile",
                           true,
                           false,
                           "m_pBtnTranscoderCfg",
                           {InFrame([](TranscoderDevicePlugin::CTranscoderCfgFrame* pFrame) {
                              BackupOf(pFrame)->OnBtnRestoreClicked();
                            }),
                            {IsOpen<QFileDialog>}}},
        StopWithDialogCase{"RestorePreview",
                           true,
                           false,
                           "m_pBtnTranscoderCfg",
                           {InFrame([](TranscoderDevicePlugin::CTranscoderCfgFrame* pFrame) {
                              // First a backup into the temp file, then a restore from it, which
                              // opens the preview.
                              BackupOf(pFrame)->StartBackup(StopBackupFile(), "");
                            }),
                            InFrame([](TranscoderDevicePlugin::CTranscoderCfgFrame* pFrame) {
                              BackupOf(pFrame)->StartRestore(StopBackupFile(), "");
                            }),
                            {IsOpen<TranscoderDevicePlugin::CRestorePreviewDlg>}}},
        StopWithDialogCase{"NetworkParameters",
                           false,
                           true,
                           "m_pBtnModifyNet",
                           {{IsOpen<TranscoderDevicePlugin::CDscoNetinfoDlg>}}},
        StopWithDialogCase{"DefaultPassword",
                           false,
                           true,
                           "m_pBtnComeback",
                           {{IsOpen<TranscoderDevicePlugin::CDscoComebackDlg>}}},
        StopWithDialogCase{
            "RemoteConfiguration", true, false, "m_pBtnRemoteCfg", {{[](QWidget* pWindow) {
              // The remote configuration is not modal, so this runs on the page; it counts as open
              // once the work-mode combo is visible.
              auto* pCombo = pWindow->findChild<QComboBox*>("m_pComboBoxWorkMode");
              return pCombo != nullptr && pCombo->isVisible();
            }}}},
        StopWithDialogCase{"WorkModeMessage",
                           true,
                           false,
                           "m_pBtnTranscoderCfg",
                           {{IsOpen<VorlanGUIToolkit::CWarningDlg>}},
                           "set-work-mode 0 1"}),
    [](const ::testing::TestParamInfo<StopWithDialogCase>& info) { return info.param.szName; });

}  // namespace
}  // namespace pagetest
