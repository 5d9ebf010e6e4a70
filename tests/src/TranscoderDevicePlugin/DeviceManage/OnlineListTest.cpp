// The page's online device list fed with discovery events directly (no network): rows by
// result type, "Be Added", counts, adding to the client, the network row update; and the
// list against the simulator's discovery responder.

#include <Dsco/Dsco.h>
#include <VorlanGUIToolkit/InformationDlg.h>
#include <VorlanGUIToolkit/TemporaryDataManager.h>
#include <VorlanGUIToolkit/ToolTip.h>
#include <VorlanGUIToolkit/WarningDlg.h>
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTimer>
#include <cstring>

#include "DeviceManage/DeviceManageDefs.h"
#include "DeviceManage/DscoCalls.h"
#include "DeviceManage/DscoNetinfoDlg.h"
#include "DeviceManage/DscoOnlineDevice.h"
#include "OnlineListFixture.h"
#include "PageTestSupport.h"
#include "SimulatorProcess.h"

namespace pagetest {
namespace {

using TranscoderDevicePlugin::DSCO_ONLINE_DEVICE;
using VorlanGUIToolkit::CInformationDlg;
using VorlanGUIToolkit::CTemporaryDataManager;
using VorlanGUIToolkit::CUiSingleton;

// Gives the tests of this file their own fixture name; every helper they use comes from
// COnlineListTest.
class OnlineListTest : public COnlineListTest {};

// One table row: the reports fed in order, the number of online rows expected afterwards, and the
// address expected in row 0, or null when no row should remain.
struct ReportCase {
  const char* szName;
  std::vector<DSCO_DEVICE_REPORT> vecReports;
  int iRows;
  const char* szFirstAddress;
};

// By the table, result types 1 and 4 add a row, 2 only updates a row already listed, 3 removes one
// and ignores an unknown serial, while type 7 or a device class of 0x50001 adds nothing.
TEST_F(OnlineListTest, ReportsAddChangeAndRemoveRows) {
  const std::vector<ReportCase> vecCases = {
      {"new", {Report(1, "S1", "127.0.0.5", 8000)}, 1, "127.0.0.5"},
      {"answered twice",
       {Report(1, "S1", "127.0.0.5", 8000), Report(4, "S1", "127.0.0.5", 8000)},
       1,
       "127.0.0.5"},
      {"announced", {Report(4, "S1", "127.0.0.5", 8000)}, 1, "127.0.0.5"},
      {"outside the class range", {Report(1, "S1", "127.0.0.5", 8000, 0x50001)}, 0, nullptr},
      {"changed",
       {Report(1, "S1", "127.0.0.5", 8000), Report(2, "S1", "127.0.0.6", 8001)},
       1,
       "127.0.0.6"},
      {"changed for a device not listed", {Report(2, "S1", "127.0.0.6", 8001)}, 0, nullptr},
      {"left", {Report(1, "S1", "127.0.0.5", 8000), Report(3, "S1")}, 0, nullptr},
      {"left and back",
       {Report(1, "S1", "127.0.0.5", 8000), Report(3, "S1"), Report(1, "S1", "127.0.0.7", 8000)},
       1,
       "127.0.0.7"},
      {"unknown left", {Report(1, "S1", "127.0.0.5", 8000), Report(3, "S9")}, 1, "127.0.0.5"},
      {"other type", {Report(7, "S1", "127.0.0.5", 8000)}, 0, nullptr},
  };
  // Each report in a batch of its own, then all of them in one batch (coalesced per serial
  // number, the latest state wins): the list ends the same.
  for (const bool bOneBatch : {false, true}) {
    // Every case runs twice, so the per-report and the coalesced paths must agree.
    for (const ReportCase& testCase : vecCases) {
      SCOPED_TRACE(testCase.szName);
      SCOPED_TRACE(bOneBatch ? "one batch" : "a batch each");
      // A fresh page per case, so rows left by the previous case cannot change the count.
      RecreatePage();
      ASSERT_NE(Session(), nullptr);
      for (const DSCO_DEVICE_REPORT& struReport : testCase.vecReports) {
        Session()->OnReport(struReport);
        if (!bOneBatch) {
          // Applying after each report makes "left and back" pass through an empty list; in one
          // batch the three S1 reports collapse to the last one at 127.0.0.7.
          Session()->ApplyPending();
        }
      }
      // In one-batch mode this is the only apply, flushing every queued report of the case
      // together.
      Session()->ApplyPending();
      ASSERT_EQ(OnlineRows(), testCase.iRows);
      // The header label carries the row count, e.g. "Online device (1)" for one row.
      EXPECT_EQ(Child<QLabel>("label_2")->text(),
                QString("Online device (%1)").arg(testCase.iRows));
      if (testCase.szFirstAddress != nullptr) {
        // Column 0 is the address, column 1 the description (Report always writes "TS-1") and
        // column 3 the serial.
        EXPECT_EQ(OnlineCell(0, 0), testCase.szFirstAddress);
        EXPECT_EQ(OnlineCell(0, 1), "TS-1");
        EXPECT_EQ(OnlineCell(0, 3), "S1");
      }
    }
  }
}

// A device counts as added when its address and port both match a stored device, as A does; B
// differs only in port and C only in address, so both show "No".
TEST_F(OnlineListTest, BeAddedFollowsAddressAndPortOrSerial) {
  CreateStoredDevices(1, 20000);  // 127.0.0.99:20000
  ASSERT_TRUE(WaitForDeviceRows(1));
  const QString strSerial = Cell(0, TranscoderDevicePlugin::kColumnSerial).data().toString();
  Feed(Report(1, "A", "127.0.0.99", 20000));
  Feed(Report(1, "B", "127.0.0.99", 20001));
  Feed(Report(1, "C", "127.0.0.98", 20000));
  // The stored serial may be empty; then the serial case is skipped, since an empty serial cannot
  // identify a device.
  if (!strSerial.isEmpty()) {
    // A different address and port, so only the matching serial can make this row "Yes".
    Feed(Report(1, strSerial.toUtf8().constData(), "127.0.0.7", 9000));
  }
  // At least three, because the fourth row exists only when the stored serial is not empty.
  ASSERT_GE(OnlineRows(), 3);
  QStringList listAdded;
  for (int iRow = 0; iRow < OnlineRows(); ++iRow) {
    // Builds "serial=Be Added" pairs from columns 3 and 4, e.g. "A=Yes".
    listAdded << OnlineCell(iRow, 3) + "=" + OnlineCell(iRow, 4);
  }
  // Sorting both lists makes the comparison independent of the view's row order.
  listAdded.sort();
  QStringList listExpected = {"A=Yes", "B=No", "C=No"};
  if (!strSerial.isEmpty()) {
    listExpected << strSerial + "=Yes";
  }
  listExpected.sort();
  EXPECT_EQ(listAdded, listExpected);
}

TEST_F(OnlineListTest, SearchFiltersAndSortKeysAreSet) {
  Feed(Report(1, "S1", "127.0.0.10", 8000));
  Feed(Report(1, "S2", "127.0.0.9", 9000));
  // Row 0 of the view's model; the sort-key and port roles must be filled for the view to sort and
  // search on them.
  const QModelIndex miSource = OnlineView()->model()->index(0, 0);
  EXPECT_FALSE(miSource.data(TranscoderDevicePlugin::kRoleSortKey).toString().isEmpty());
  EXPECT_FALSE(miSource.data(TranscoderDevicePlugin::kRoleOnlinePort).toString().isEmpty());
  // Called directly, as the search field would; "S2" matches S2 and S22 alike, a substring match.
  m_pFrame->OnSearchDevOnline("S2");
  ASSERT_EQ(OnlineRows(), 1);
  EXPECT_EQ(OnlineCell(0, 3), "S2");
  // The filter holds for devices that arrive or change afterwards.
  FeedBatch({Report(1, "S3", "127.0.0.11", 8000), Report(1, "S22", "127.0.0.12", 8000),
             Report(2, "S1", "127.0.0.13", 8000)});
  // S2 and S22 pass the filter; S3 and S1, even after S1 changed address, stay hidden.
  ASSERT_EQ(OnlineRows(), 2);
  EXPECT_GE(OnlineRowOf("S22"), 0);
}

// With 64 stored devices the client is full, so adding one more must show the information notice
// and open no dialog.
TEST_F(OnlineListTest, AddingOneAtTheLimitShowsTheNoticeWithoutADialog) {
  CreateStoredDevices(64, 20000);
  ASSERT_TRUE(WaitForDeviceRows(64));
  Feed(Report(1, "S1", "127.0.0.5", 8000));
  SelectOnline({0});
  // Clears earlier texts so only this action's notice can satisfy the check below.
  CInformationDlg::ClearLastTexts();
  bool bOpened = false;
  // The watcher stays active while pWatch lives; it rejects any dialog and sets bOpened.
  const auto pWatch = WhenDialogOpens([](auto* pDialog) { pDialog->reject(); }, &bOpened);
  m_pFrame->OnAddToClient();
  EXPECT_FALSE(bOpened);
  EXPECT_TRUE(CInformationDlg::LastTexts().contains("Devices number already achieved maximum."));
}

// The values under Device/UserName and Device/Password are used for every selected device, so no
// login dialog appears; TearDown removes them.
TEST_F(OnlineListTest, BatchAddWithStoredCredentialsOpensNoDialog) {
  CUiSingleton<CTemporaryDataManager>::Instance()->SetValue("Device/UserName", "user");
  CUiSingleton<CTemporaryDataManager>::Instance()->SetValue("Device/Password", "x-test");
  Feed(Report(1, "S1", "127.0.0.5", 8000));
  Feed(Report(1, "S2", "127.0.0.6", 8000));
  SelectOnline({0, 1});
  bool bOpened = false;
  const auto pWatch = WhenDialogOpens([](auto* pDialog) { pDialog->reject(); }, &bOpened);
  m_pFrame->OnAddToClient();
  EXPECT_FALSE(bOpened);
  // Both devices must reach the client list before their online rows can show "Yes".
  ASSERT_TRUE(WaitForDeviceRows(2));
  EXPECT_EQ(OnlineCell(0, 4), "Yes");
  EXPECT_EQ(OnlineCell(1, 4), "Yes");
}

// Without stored credentials the batch asks for them once; rejecting that single dialog adds
// neither device.
TEST_F(OnlineListTest, BatchAddWithoutCredentialsAsksOnce) {
  Feed(Report(1, "S1", "127.0.0.5", 8000));
  Feed(Report(1, "S2", "127.0.0.6", 8000));
  SelectOnline({0, 1});
  int iOpened = 0;
  // OnAddToClient blocks in the dialog's modal loop, so a 5 ms timer polls from inside that loop
  // for the active modal dialog.
  QTimer timer;
  timer.setInterval(5);
  QObject::connect(&timer, &QTimer::timeout, [&iOpened] {
    if (auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      ++iOpened;
      pDialog->reject();
    }
  });
  timer.start();
  m_pFrame->OnAddToClient();
  // Exactly one prompt: the second device is not asked again after the first prompt was rejected.
  EXPECT_EQ(iOpened, 1);
  EXPECT_EQ(DeviceRows(), 0);
}

// A stub that reports success without touching the network; TearDown resets DscoDeviceCalls to its
// defaults.
TEST_F(OnlineListTest, AcceptedNetworkChangeRewritesTheRow) {
  TranscoderDevicePlugin::DscoDeviceCalls().pfnModifyNetParam =
      [](const char*, const char*, const DSCO_NET_PARAM*) { return 1; };
  Feed(Report(1, "S1", "127.0.0.5", 8000));
  SelectOnline({0});
  QTimer timer;
  timer.setInterval(5);
  QObject::connect(&timer, &QTimer::timeout, [&timer] {
    auto* pDialog =
        qobject_cast<TranscoderDevicePlugin::CDscoNetinfoDlg*>(QApplication::activeModalWidget());
    if (pDialog == nullptr) {
      return;
    }
    // Stopped first, so the dialog is filled and submitted only once.
    timer.stop();
    pDialog->findChild<QLineEdit*>("m_pLineEditIpAddr")->setText("127.0.0.8");
    pDialog->findChild<QLineEdit*>("m_pLineEditPort")->setText("8100");
    pDialog->OnModifyNetInfo();
  });
  timer.start();
  m_pFrame->OnModifyNetInfo();
  // The accepted change is written into the row: address in column 0, port in column 2.
  EXPECT_EQ(OnlineCell(0, 0), "127.0.0.8");
  EXPECT_EQ(OnlineCell(0, 2), "8100");
}

// DscoRecordFromReport keeps types 1 to 4 and maps 4 to 1; type 3 keeps only the serial, and types
// 0 and 5 are rejected.
TEST(DscoReportTest, ReportBecomesRecordByType) {
  struct Case {
    uint32_t dwType;
    bool bKept;
    int iType;
    bool bFull;
  };
  const Case arrCases[] = {{1, true, 1, true}, {2, true, 2, true},   {3, true, 3, false},
                           {4, true, 1, true}, {0, false, 0, false}, {5, false, 0, false}};
  DSCO_DEVICE_REPORT struReport;
  std::memset(&struReport, 'x', sizeof(struReport));  // texts without an end
  struReport.dwDeviceClass = 0x60002;
  struReport.dwPort = 8000;
  for (const Case& testCase : arrCases) {
    SCOPED_TRACE(testCase.dwType);
    struReport.dwResultType = testCase.dwType;
    DSCO_ONLINE_DEVICE struRecord;
    int iType = 0;
    ASSERT_EQ(TranscoderDevicePlugin::DscoRecordFromReport(struReport, &struRecord, &iType),
              testCase.bKept);
    if (!testCase.bKept) {
      continue;
    }
    EXPECT_EQ(iType, testCase.iType);
    // The unterminated 'x' texts are bounded by the field size: 48 characters for the serial.
    EXPECT_EQ(DSCO_FIELD_TEXT(struRecord, szSerialNumber), QString(48, 'x'));
    // 16 characters of address for full records, none for a type-3 record.
    EXPECT_EQ(DSCO_FIELD_TEXT(struRecord, szIPv4Address).size(), testCase.bFull ? 16 : 0);
    EXPECT_EQ(struRecord.dwPort, testCase.bFull ? 8000u : 0u);
    // byValid is 1 only for records that carry address and port.
    EXPECT_EQ(struRecord.byValid, testCase.bFull ? 1 : 0);
  }
}

TEST_F(OnlineListTest, SimulatorDevicesAppearAndLeave) {
  QProcess help;
  help.start(QString::fromStdString(simtest::CSimulatorProcess::ExecutablePath()), {"--help"});
  help.waitForFinished(5000);
  // Skips instead of failing when the simulator binary predates discovery support.
  if (!help.readAll().contains("--discovery-port")) {
    GTEST_SKIP() << "transcoder-sim has no --discovery-port option yet";
  }
  // The password reaches the simulator by the name of an environment variable, not on its command
  // line.
  setenv("ONLINE_SIM_PASSWORD", "Online-Sim-Pw-5", 1);
  simtest::CSimulatorProcess sim;
  // Port 0 lets the simulator choose its discovery port; it prints "discovery port N", which is
  // parsed below.
  ASSERT_TRUE(sim.Start(
      {"--devices", "2", "--password-env", "ONLINE_SIM_PASSWORD", "--discovery-port", "0"}))
      << sim.StartOutput();
  const std::string& strOutput = sim.StartOutput();
  const size_t nAt = strOutput.find("discovery port ");
  ASSERT_NE(nAt, std::string::npos) << strOutput;
  // std::stoi reads the digits that follow the text, e.g. "discovery port 40123 ..." gives 40123.
  const int iPort = std::stoi(strOutput.substr(nAt + std::strlen("discovery port ")));
  m_pFrame->hide();  // discovery starts again, with the simulator as a target, on show
  ASSERT_EQ(DSCO_AddTargetPort(static_cast<uint16_t>(iPort)), 1);
  m_pFrame->show();
  // Both simulated devices must answer discovery within 1000 ms.
  ASSERT_TRUE(PumpUntil([&] { return OnlineRows() == 2; }, 1000))
      << "online rows: " << OnlineRows();

  // Transcoder credentials and an automatic answer of 1 let OnAddToClientAll add every online row
  // without any prompt.
  CUiSingleton<CTemporaryDataManager>::Instance()->SetValue("Transcoder/UserName", "admin");
  CUiSingleton<CTemporaryDataManager>::Instance()->SetValue("Transcoder/Password",
                                                            "Online-Sim-Pw-5");
  VorlanGUIToolkit::CWarningDlg::SetAutoAnswer(1);
  m_pFrame->OnAddToClientAll();
  ASSERT_TRUE(WaitForDeviceRows(2));
  // Waits until the net-state column of both client rows has an empty sort key.
  EXPECT_TRUE(PumpUntil([&] {
    return Cell(0, TranscoderDevicePlugin::kColumnNetState)
               .data(TranscoderDevicePlugin::kRoleSortKey)
               .toString()
               .isEmpty() &&
           Cell(1, TranscoderDevicePlugin::kColumnNetState)
               .data(TranscoderDevicePlugin::kRoleSortKey)
               .toString()
               .isEmpty();
  }));
  // Removed here, since TearDown removes only the Device/ keys.
  CUiSingleton<CTemporaryDataManager>::Instance()->RemoveValue("Transcoder/UserName");
  CUiSingleton<CTemporaryDataManager>::Instance()->RemoveValue("Transcoder/Password");

  // A network-parameter change through the page: the dialog says where it sends; the device
  // announces its new address from the responder, and the library takes the move once the
  // device answered its check there.
  DSCO_STATS struBefore{};
  // A snapshot, so that only a rise in confirmed moves after this point counts below.
  DSCO_GetStats(&struBefore);
  SelectOnline({0});
  // The serial is kept because the row can sort elsewhere once its address changes.
  const QString strSerial = OnlineCell(0, TranscoderDevicePlugin::kOnlineColumnSerial);
  QString strTarget;
  QTimer timer;
  timer.setInterval(5);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* pDialog =
        qobject_cast<TranscoderDevicePlugin::CDscoNetinfoDlg*>(QApplication::activeModalWidget());
    if (pDialog == nullptr) {
      return;
    }
    timer.stop();
    // Read before submitting: the label tells where the change is sent.
    strTarget = pDialog->findChild<QLabel*>("m_pLabelTarget")->text();
    pDialog->findChild<QLineEdit*>("m_pLineEditIpAddr")->setText("127.0.0.77");
    pDialog->findChild<QLineEdit*>("m_pLineEditGateway")->setText("0.0.0.0");
    pDialog->findChild<QLineEdit*>("m_pLineEditPassword_2")->setText("Online-Sim-Pw-5");
    pDialog->OnModifyNetInfo();
    if (pDialog->isVisible()) {  // an input check refused: report it, do not hang
      ADD_FAILURE() << qPrintable(VorlanGUIToolkit::CToolTip::LastText());
      pDialog->reject();
    }
  });
  timer.start();
  m_pFrame->OnModifyNetInfo();
  EXPECT_TRUE(CInformationDlg::LastTexts().contains("Modify network parameter succeed."));
  // The target must name the local simulator and the discovery port parsed above.
  EXPECT_TRUE(strTarget.contains(QString("127.0.0.1, port %1").arg(iPort)))
      << qPrintable(strTarget);
  // Waits up to 3000 ms for the library to count the move as confirmed.
  EXPECT_TRUE(PumpUntil(
      [&] {
        DSCO_STATS struNow{};
        DSCO_GetStats(&struNow);
        return struNow.qwMovesConfirmed > struBefore.qwMovesConfirmed;
      },
      3000));
  int iMoved = -1;
  // Finds the moved device by serial rather than by its former row index.
  for (int iRow = 0; iRow < OnlineRows(); ++iRow) {
    if (OnlineCell(iRow, TranscoderDevicePlugin::kOnlineColumnSerial) == strSerial) iMoved = iRow;
  }
  ASSERT_GE(iMoved, 0);
  EXPECT_EQ(OnlineCell(iMoved, 0), "127.0.0.77");

  // Stopping one simulated device must remove its row within 3000 ms.
  ASSERT_EQ(sim.Control("stop-device 0"), "ok");
  EXPECT_TRUE(PumpUntil([&] { return OnlineRows() == 1; }, 3000));
  m_pFrame.reset();
  sim.Stop();
}

}  // namespace
}  // namespace pagetest
