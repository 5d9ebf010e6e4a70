// The online list under changing reports: the selection follows its device by serial
// number, a dialog acts on the device it was opened on, and reports whose addresses are not
// numeric addresses are dropped and counted.

#include <Dsco/Dsco.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <functional>
#include <string>

#include "DeviceManage/DscoComebackDlg.h"
#include "DeviceManage/DscoNetinfoDlg.h"
#include "OnlineListFixture.h"

namespace pagetest {
namespace {

// Adds a three-device feed and a modal-dialog watcher to the online-list fixture.
class OnlineSelectionTest : public COnlineListTest {
 protected:
  // Three devices; the list sorts by address: A (.5), B (.6), C (.7).
  void FeedThree() {
    // One batch, so all three rows appear in a single update.
    FeedBatch({Report(1, "A", "127.0.0.5", 8000), Report(1, "B", "127.0.0.6", 8000),
               Report(1, "C", "127.0.0.7", 8000)});
  }
  // Runs |fnWhileOpen| once the dialog of type T is the modal widget, then confirms it.
  template <class T>
  std::unique_ptr<QTimer> WhenOpen(const std::function<void(T*)>& fnWhileOpen) {
    // The caller owns the timer and must keep it alive until the dialog is handled; destroying it
    // ends the polling, and with it the connection that uses pRaw.
    auto pTimer = std::make_unique<QTimer>();
    QTimer* pRaw = pTimer.get();
    pRaw->setInterval(5);
    QObject::connect(pRaw, &QTimer::timeout, [pRaw, fnWhileOpen] {
      if (auto* pDialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
        // Stopped before the callback, which may feed reports and submit, so the callback cannot
        // be entered twice.
        pRaw->stop();
        fnWhileOpen(pDialog);
      }
    });
    pRaw->start();
    return pTimer;
  }
};

struct SSelectionCase {
  const char* pszName;
  const char* pszSelected;  // null: nothing selected beforehand
  std::function<void()> fnChange;
  const char* pszSelectedAfter;  // "" for no selection
};

// A selected row stays selected on its device however rows change or resort; with nothing
// selected, an insert or a removal makes the last row current.
TEST_F(OnlineSelectionTest, SelectionFollowsItsDevice) {
  // Copies the list into a vector because an initializer_list's elements do not outlive the call
  // that builds the closure.
  auto fnBatch = [this](std::initializer_list<DSCO_DEVICE_REPORT> listReports) {
    return [this, vecReports = std::vector<DSCO_DEVICE_REPORT>(listReports)] {
      for (const DSCO_DEVICE_REPORT& struReport : vecReports) Session()->OnReport(struReport);
      Session()->ApplyPending();
    };
  };
  // Every case starts from A (.5), B (.6), C (.7) sorted by address with the selection given in
  // pszSelected.
  const SSelectionCase arrCases[] = {
      {"another device changes", "B", fnBatch({Report(2, "A", "127.0.0.5", 9000)}), "B"},
      {"another device changes and sorts past it", "B",
       fnBatch({Report(2, "A", "127.0.0.9", 8000)}), "B"},
      {"the selected device changes and sorts last", "B",
       fnBatch({Report(2, "B", "127.0.0.9", 8000)}), "B"},
      {"a device is inserted before it", "B", fnBatch({Report(1, "D", "127.0.0.1", 8000)}), "B"},
      {"a device is inserted after it", "B", fnBatch({Report(1, "D", "127.0.0.8", 8000)}), "B"},
      {"another device leaves", "B", fnBatch({Report(3, "A")}), "B"},
      {"the selected device leaves", "B", fnBatch({Report(3, "B")}), ""},
      {"everything at once", "B",
       fnBatch({Report(3, "A"), Report(2, "C", "127.0.0.2", 8000),
                Report(2, "B", "127.0.0.9", 8001), Report(1, "D", "127.0.0.1", 8000)}),
       "B"},
      {"the list is sorted by serial, descending", "B",
       [this] {
         // This case changes only the sort order; no report arrives.
         static_cast<QTableView*>(OnlineView())
             ->horizontalHeader()
             ->setSortIndicator(TranscoderDevicePlugin::kOnlineColumnSerial, Qt::DescendingOrder);
       },
       "B"},
      {"nothing selected: an insert makes the last row current", nullptr,
       fnBatch({Report(1, "D", "127.0.0.8", 8000)}), "D"},
      {"nothing selected: a removal makes the last row current", nullptr, fnBatch({Report(3, "A")}),
       "C"},
  };
  for (const SSelectionCase& testCase : arrCases) {
    SCOPED_TRACE(testCase.pszName);
    // A fresh page per case, so no row or selection carries over.
    RecreatePage();
    // The page remembers the order of the case before: each case starts from the first one.
    static_cast<QTableView*>(OnlineView())
        ->horizontalHeader()
        ->setSortIndicator(TranscoderDevicePlugin::kOnlineColumnIP, Qt::AscendingOrder);
    FeedThree();
    if (testCase.pszSelected != nullptr) {
      SelectOnlineSerial(testCase.pszSelected);
    } else {
      OnlineView()->clearSelection();
    }
    testCase.fnChange();
    // Lets queued updates from the change reach the view before the selection is read.
    QCoreApplication::processEvents();
    // An empty pszSelectedAfter expects no selected row at all.
    const QStringList listExpected =
        *testCase.pszSelectedAfter ? QStringList{testCase.pszSelectedAfter} : QStringList{};
    EXPECT_EQ(SelectedSerials(), listExpected);
  }
}

// The network dialog sends to the device that was selected when it opened, even when that row
// moved or vanished while it was open.
TEST_F(OnlineSelectionTest, NetworkDialogActsOnItsDeviceWhileRowsMoveOrGo) {
  // A static, so the captureless stub can record what it was given.
  static std::string s_strMacSent;
  TranscoderDevicePlugin::DscoDeviceCalls().pfnModifyNetParam = [](const char* pszMac, const char*,
                                                                   const DSCO_NET_PARAM*) {
    s_strMacSent = pszMac;
    return 1;
  };
  for (const bool bDeviceLeaves : {false, true}) {
    SCOPED_TRACE(bDeviceLeaves ? "the device leaves meanwhile" : "its row moves meanwhile");
    RecreatePage();
    s_strMacSent.clear();
    FeedThree();
    SelectOnlineSerial("B");
    const auto pWatch = WhenOpen<TranscoderDevicePlugin::CDscoNetinfoDlg>(
        [&](TranscoderDevicePlugin::CDscoNetinfoDlg* pDialog) {
          // Reports arrive while the dialog is open: another device leaves, B sorts elsewhere
          // or leaves too.
          FeedBatch(
              {Report(3, "A"), bDeviceLeaves ? Report(3, "B") : Report(2, "B", "127.0.0.9", 8000)});
          pDialog->findChild<QLineEdit*>("m_pLineEditIpAddr")->setText("127.0.0.20");
          pDialog->findChild<QLineEdit*>("m_pLineEditPort")->setText("8100");
          pDialog->OnModifyNetInfo();
        });
    m_pFrame->OnModifyNetInfo();
    // Report builds the MAC as "MAC-" plus the serial, so this proves the request went to B.
    EXPECT_EQ(s_strMacSent, "MAC-B");
    if (bDeviceLeaves) {
      // A and B left, so only C remains.
      EXPECT_EQ(OnlineRowOf("B"), -1);
      EXPECT_EQ(OnlineRows(), 1);
    } else {
      const int iRow = OnlineRowOf("B");
      ASSERT_GE(iRow, 0);
      // B's row takes the new address and port wherever it sorted.
      EXPECT_EQ(OnlineCell(iRow, 0), "127.0.0.20");
      EXPECT_EQ(OnlineCell(iRow, 2), "8100");
      // C keeps its address: the edit did not land on whichever row took B's old place.
      EXPECT_EQ(OnlineCell(OnlineRowOf("C"), 0), "127.0.0.7");
    }
  }
}

// Like the network dialog, the comeback dialog resets the device it opened on, even after that
// device and another one left.
TEST_F(OnlineSelectionTest, ComebackDialogActsOnItsDevice) {
  static std::string s_strSerialSent;
  TranscoderDevicePlugin::DscoDeviceCalls().pfnResetDefaultPasswd = [](const void* pRecord,
                                                                       const char*) {
    s_strSerialSent = static_cast<const char*>(pRecord);  // the record starts with the serial
    return 1;
  };
  FeedThree();
  SelectOnlineSerial("B");
  const auto pWatch = WhenOpen<TranscoderDevicePlugin::CDscoComebackDlg>(
      [&](TranscoderDevicePlugin::CDscoComebackDlg* pDialog) {
        FeedBatch({Report(3, "A"), Report(3, "B")});
        pDialog->findChild<QLineEdit*>("m_pLineEditPasswordComeback")->setText("c0de");
        pDialog->OnComebackinfo();
      });
  m_pFrame->OnComeback();
  // The stub read B from the record even though B's row was gone by then.
  EXPECT_EQ(s_strSerialSent, "B");
}

// Reports whose address, mask or gateway are not numeric, or whose address is empty or out of
// range, are dropped and counted; both IPv4 and IPv6 addresses are kept.
TEST_F(OnlineSelectionTest, ReportsWithoutNumericAddressesAreDroppedAndCounted) {
  auto fnWithMask = [](const char* pszMask) {
    DSCO_DEVICE_REPORT struReport = Report(1, "M", "127.0.0.5", 8000);
    std::strncpy(struReport.szSubnetMask, pszMask, sizeof(struReport.szSubnetMask) - 1);
    return struReport;
  };
  auto fnWithGateway = [](const char* pszGateway) {
    DSCO_DEVICE_REPORT struReport = Report(1, "G", "127.0.0.5", 8000);
    std::strncpy(struReport.szGateway, pszGateway, sizeof(struReport.szGateway) - 1);
    return struReport;
  };
  // A baseline, because the counter may not start at zero.
  const uint64_t qwBefore = Session()->DroppedReports();
  FeedBatch({Report(1, "N", "evil.example", 8000), Report(1, "R", "999.999.999.99", 8000),
             Report(1, "E", "", 8000), fnWithMask("mask"), fnWithGateway("gw.example"),
             Report(1, "OK4", "127.0.0.5", 8000), Report(1, "OK6", "fe80::1", 8000)});
  // Five of the seven are dropped: N, R, E, M and G.
  EXPECT_EQ(Session()->DroppedReports() - qwBefore, 5u);
  // Only OK4 and OK6 reach the list.
  EXPECT_EQ(OnlineRows(), 2);
  EXPECT_GE(OnlineRowOf("OK4"), 0);
  EXPECT_GE(OnlineRowOf("OK6"), 0);
  // A change to a name is dropped too: the row keeps its address.
  Feed(Report(2, "OK4", "evil.example", 8000));
  EXPECT_EQ(OnlineCell(OnlineRowOf("OK4"), 0), "127.0.0.5");
  // The dropped change adds one more, six since the baseline.
  EXPECT_EQ(Session()->DroppedReports() - qwBefore, 6u);
}

}  // namespace
}  // namespace pagetest
