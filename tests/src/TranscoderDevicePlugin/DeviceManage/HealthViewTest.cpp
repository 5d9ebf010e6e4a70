// The health view of the management page without a device answering: a row per device with
// its state in words and colour, the filters and the sort, a double-click that opens the
// device, maintenance from the view (kept across a restart), the list of alerts and its
// clearing, and the device list following the view's choice.

#include <Corelib/FileUtil.h>
#include <DevNetKit/DevNetKit.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QColor>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <vector>

#include "DeviceManage/DeviceManageDefs.h"
#include "DeviceManage/HealthTableModel.h"
#include "DeviceManage/HealthView.h"
#include "PageTestSupport.h"
#include "logical/TranscoderDeviceManager.h"
#include "service/Health/HealthModel.h"

namespace pagetest {
namespace {

using namespace TranscoderDevicePlugin;

class HealthViewTest : public CPageTest {
 protected:
  void SetUp() override {
    CPageTest::SetUp();
    m_pFrame->ShowHealthView(true);
  }
  CHealthView* View() const { return m_pFrame->GetHealthView(); }
  QTableView* Table() const { return View()->Table(); }
  CHealthModel* Model() const { return Health()->Model(); }
  // Stores |iCount| devices and waits for their rows in the view.
  void StoreDevices(int iCount) {
    CreateStoredDevices(iCount, 20000, "Hall-");
    ASSERT_TRUE(PumpUntil([&] { return Table()->model()->rowCount() == iCount; }));
    // The device list fills on its own: a row opened from the view is found there.
    ASSERT_TRUE(WaitForDeviceRows(iCount));
  }
  // The view's row of the device named |strName|; -1 when it is not shown.
  int RowOf(const QString& strName) const {
    for (int iRow = 0; iRow < Table()->model()->rowCount(); ++iRow) {
      if (Table()->model()->index(iRow, kHealthColumnName).data().toString() == strName) {
        return iRow;
      }
    }
    return -1;
  }
  // Whether the filters show it or not.
  vorlan::ID IDOf(const QString& strName) const {
    const CHealthTableModel* pRows = View()->TableModel();
    for (int iRow = 0; iRow < pRows->rowCount(); ++iRow) {
      if (pRows->HealthOfRow(iRow)->strName == strName) {
        return pRows->DeviceOfRow(iRow);
      }
    }
    return 0;
  }
  QString Cell(const QString& strName, int iColumn) const {
    return Table()->model()->index(RowOf(strName), iColumn).data().toString();
  }
  // Lets the view show what the model changed.
  static void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }
};

TEST_F(HealthViewTest, ARowPerDeviceWithTheStateInWordsAndColourAndTheReason) {
  ASSERT_NE(View(), nullptr);
  StoreDevices(3);
  EXPECT_EQ(Cell("Hall-00", kHealthColumnState), "Connecting");
  EXPECT_EQ(Cell("Hall-00", kHealthColumnAddress), "127.0.0.99:20000");
  Model()->OnLoggedIn(IDOf("Hall-00"), 2);
  Model()->OnLoginFailed(IDOf("Hall-01"), 1, DNK_PASSWORD_ERROR,
                         QStringLiteral("The user name or password is wrong."));
  Model()->OnLoggedIn(IDOf("Hall-02"), 0);  // decoding
  Settle();
  EXPECT_EQ(Cell("Hall-00", kHealthColumnState), "Online");
  EXPECT_EQ(Cell("Hall-00", kHealthColumnReason), "");
  EXPECT_EQ(Cell("Hall-01", kHealthColumnState), "Login refused");
  EXPECT_EQ(Cell("Hall-01", kHealthColumnReason), "The user name or password is wrong.");
  EXPECT_EQ(Cell("Hall-01", kHealthColumnFailures), "1");
  EXPECT_EQ(Cell("Hall-02", kHealthColumnState), "Wrong work mode");
  EXPECT_EQ(Cell("Hall-02", kHealthColumnReason), CHealthModel::WorkModeReason(0));
  // Colour too, never colour alone: a dot of the state's colour beside the words, and the
  // words of an unhealthy state in it.
  const QModelIndex miRefused = Table()->model()->index(RowOf("Hall-01"), kHealthColumnState);
  const QModelIndex miOnline = Table()->model()->index(RowOf("Hall-00"), kHealthColumnState);
  EXPECT_FALSE(qvariant_cast<QIcon>(miRefused.data(Qt::DecorationRole)).isNull());
  EXPECT_NE(qvariant_cast<QIcon>(miRefused.data(Qt::DecorationRole)).pixmap(12).toImage(),
            qvariant_cast<QIcon>(miOnline.data(Qt::DecorationRole)).pixmap(12).toImage());
  EXPECT_EQ(qvariant_cast<QColor>(miRefused.data(Qt::ForegroundRole)),
            CHealthTableModel::StateColor(EHealthState::kRefused));
  EXPECT_TRUE(miRefused.data(Qt::ToolTipRole).toString().contains("password is wrong"));
}

TEST_F(HealthViewTest, NotHealthyOnlyAndTheTextFilterAndTheSortByState) {
  StoreDevices(4);
  Model()->OnLoggedIn(IDOf("Hall-00"), 2);
  Model()->OnLoggedIn(IDOf("Hall-02"), 2);
  Model()->OnLoginFailed(IDOf("Hall-03"), 1, DNK_NETWORK_FAIL_CONNECT, QStringLiteral("No route"));
  Settle();
  // Sorted by state, the unhealthy first.
  Table()->sortByColumn(kHealthColumnState, Qt::DescendingOrder);
  EXPECT_EQ(Table()->model()->index(0, kHealthColumnName).data().toString(), "Hall-03");
  EXPECT_EQ(Table()->model()->index(3, kHealthColumnState).data().toString(), "Online");

  View()->findChild<QCheckBox*>("m_pCheckUnhealthyOnly")->setChecked(true);
  EXPECT_EQ(Table()->model()->rowCount(), 2);
  EXPECT_EQ(RowOf("Hall-00"), -1);
  // A device that goes down shows up in the filtered list at once.
  Model()->OnLoggedOut(IDOf("Hall-00"), true);
  Settle();
  EXPECT_NE(RowOf("Hall-00"), -1);
  QTest::keyClicks(View()->findChild<QLineEdit*>("m_pLineEditHealthSearch"), "no route");
  EXPECT_EQ(Table()->model()->rowCount(), 1);
  EXPECT_EQ(Table()->model()->index(0, kHealthColumnName).data().toString(), "Hall-03");
}

TEST_F(HealthViewTest, ADoubleClickOnAnOfflineDeviceOpensModify) {
  StoreDevices(2);
  QString strTitle;
  QString strName;
  const auto pWatch = WhenDialogOpens([&](CAddTranscoderDialog* pDialog) {
    strTitle = pDialog->windowTitle();
    auto* pName = pDialog->findChild<QLineEdit*>("m_pLineEditDevName");
    strName = pName != nullptr ? pName->text() : QStringLiteral("(no name field)");
    pDialog->reject();
  });
  const QModelIndex miCell = Table()->model()->index(RowOf("Hall-01"), kHealthColumnReason);
  Table()->scrollTo(miCell);
  const QPoint ptCell = Table()->visualRect(miCell).center();
  QTest::mouseClick(Table()->viewport(), Qt::LeftButton, Qt::NoModifier, ptCell);
  QTest::mouseDClick(Table()->viewport(), Qt::LeftButton, Qt::NoModifier, ptCell);
  EXPECT_TRUE(strTitle.contains("Modify")) << strTitle.toStdString();
  EXPECT_EQ(strName, "Hall-01");
  // The device list follows the choice: its buttons act on the same device.
  EXPECT_EQ(DeviceView()->currentIndex().data().toString(), "Hall-01");
}

TEST_F(HealthViewTest, MaintenanceFromTheViewIsAnEventAndKeptAcrossARestart) {
  StoreDevices(2);
  View()->SetCurrentDevice(IDOf("Hall-01"));
  auto* pButton = View()->findChild<QAbstractButton*>("m_pBtnMaintenance");
  EXPECT_EQ(pButton->text(), "Start Maintenance");
  QTest::mouseClick(pButton, Qt::LeftButton);
  EXPECT_EQ(pButton->text(), "End Maintenance");
  EXPECT_EQ(Cell("Hall-01", kHealthColumnMaintenance), "Yes");
  EXPECT_EQ(Cell("Hall-00", kHealthColumnMaintenance), "No");
  ASSERT_EQ(View()->Notices()->count(), 1);
  EXPECT_TRUE(View()->Notices()->item(0)->text().contains("Hall-01"));
  EXPECT_TRUE(View()->Notices()->item(0)->text().contains("in maintenance"));

  // A restart keeps it, and says nothing about it again.
  CHealthService::Options options;
  options.strDir = QString::fromStdString(Corelib::FileUtil::GetCurExeDirUtf8());
  options.bWriteFiles = false;
  RecreateHealthService(options);
  m_pFrame->ShowHealthView(true);
  ASSERT_TRUE(PumpUntil([&] { return Table()->model()->rowCount() == 2; }));
  EXPECT_EQ(Cell("Hall-01", kHealthColumnMaintenance), "Yes");
  EXPECT_EQ(View()->Notices()->count(), 0);
  View()->SetCurrentDevice(IDOf("Hall-01"));
  QTest::mouseClick(View()->findChild<QAbstractButton*>("m_pBtnMaintenance"), Qt::LeftButton);
  EXPECT_EQ(Cell("Hall-01", kHealthColumnMaintenance), "No");
  ASSERT_EQ(View()->Notices()->count(), 1);
  EXPECT_TRUE(View()->Notices()->item(0)->text().contains("out of maintenance"));
}

TEST_F(HealthViewTest, AlertsAreListedNewestFirstUntilTheOperatorClearsThem) {
  StoreDevices(1);
  auto* pTabs = m_pFrame->findChild<QTabWidget*>("m_pTabDevices");
  ASSERT_NE(pTabs, nullptr);
  EXPECT_EQ(pTabs->tabText(1), "Health");
  const vorlan::ID id = IDOf("Hall-00");
  Model()->OnWriteRefused(id, {QStringLiteral("cam7"), QStringLiteral("Max Bitrate: 16384"),
                               QStringLiteral("Parameter out of range."), 0});
  Health()->SetMaintenance(id, true);
  Settle();
  ASSERT_EQ(View()->Notices()->count(), 2);
  EXPECT_TRUE(View()->Notices()->item(0)->text().contains("in maintenance"));
  EXPECT_TRUE(View()->Notices()->item(1)->text().contains("cam7"));
  EXPECT_TRUE(View()->Notices()->item(1)->text().contains("Parameter out of range."));
  EXPECT_EQ(pTabs->tabText(1), "Health (2)");
  EXPECT_TRUE(Cell("Hall-00", kHealthColumnRefusedWrite).startsWith("cam7: Max Bitrate: 16384"));
  QTest::mouseClick(View()->findChild<QAbstractButton*>("m_pBtnClearAlerts"), Qt::LeftButton);
  EXPECT_EQ(View()->Notices()->count(), 0);
  EXPECT_EQ(pTabs->tabText(1), "Health");
  EXPECT_FALSE(View()->findChild<QAbstractButton*>("m_pBtnClearAlerts")->isEnabled());
}

TEST_F(HealthViewTest, ADeletedDeviceLeavesTheView) {
  StoreDevices(2);
  ASSERT_TRUE(GetDeviceManagerInstance()->DeleteDevice(IDOf("Hall-00")));
  ASSERT_TRUE(PumpUntil([&] { return Table()->model()->rowCount() == 1; }));
  EXPECT_EQ(RowOf("Hall-00"), -1);
  EXPECT_EQ(Model()->DeviceCount(), 1u);
}

}  // namespace
}  // namespace pagetest
