// The page as the operator arranges and reads it: column widths, sort orders and dialog sizes
// kept across a close and reopen (in the test's data directory), names shown whole, the
// state in words.

#include <Corelib/FileUtil.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>
#include <QTimer>
#include <functional>

#include "DeviceManage/DeviceManageDefs.h"
#include "PageTestSupport.h"
#include "Ui/LayoutMemory.h"

namespace pagetest {
namespace {

using TranscoderDevicePlugin::CAddTranscoderDialog;
using TranscoderDevicePlugin::kColumnName;
using TranscoderDevicePlugin::kColumnNetState;

class PageLayoutTest : public CPageTest {
 protected:
  // Looks up a table view of the page by its object name.
  QTableView* View(const char* szName) const { return Child<QTableView>(szName); }
  // Opens the add dialog, runs |fnInteract| on it and closes it.
  QSize AddDialogSize(const std::function<void(CAddTranscoderDialog*)>& fnInteract) {
    // The size is read before fnInteract runs, so the caller gets the size the dialog opened with,
    // not any size fnInteract gives it afterwards.
    QSize size;
    // The returned watch timer is held in pWatch until the function returns; its lambda runs while
    // the dialog is open, during the click below.
    const auto pWatch = WhenDialogOpens([&](CAddTranscoderDialog* pDialog) {
      size = pDialog->size();
      fnInteract(pDialog);
      // Rejecting ends the dialog, so the click below can return with the size already filled in.
      pDialog->reject();
    });
    ClickButton("m_pBtnAdd");
    return size;
  }
};

TEST_F(PageLayoutTest, WidthsSortAndDialogSizeSurviveAReopen) {
  // Three stored devices named with the prefix "Hall-"; in descending order by name, "Hall-02"
  // comes first after the reopen.
  CreateStoredDevices(3, 20000, "Hall-");
  ASSERT_TRUE(WaitForDeviceRows(3));
  QHeaderView* pDevices = View("m_pTableViewTranscoderDevice")->horizontalHeader();
  QHeaderView* pOnline = View("m_pTableViewDsco")->horizontalHeader();
  // Widths of 333 and 222 and the descending orders are set by hand so they can be told apart from
  // whatever the page would choose on its own after the reopen.
  pDevices->resizeSection(kColumnName, 333);
  pDevices->setSortIndicator(kColumnName, Qt::DescendingOrder);
  pOnline->resizeSection(TranscoderDevicePlugin::kOnlineColumnType, 222);
  pOnline->setSortIndicator(TranscoderDevicePlugin::kOnlineColumnPort, Qt::DescendingOrder);
  // sizeDefault is the size before the resize; the dialog is then grown by 97 by 41 and closed,
  // and that grown size is what should be remembered.
  const QSize sizeDefault = AddDialogSize([](CAddTranscoderDialog* pDialog) {
    pDialog->resize(pDialog->width() + 97, pDialog->height() + 41);
  });

  // The page is destroyed and built again, so each check below reads what was stored, not what is
  // still on screen.
  RecreatePage();
  ASSERT_TRUE(WaitForDeviceRows(3));
  // The header pointers are fetched again because the old ones belonged to the destroyed page.
  pDevices = View("m_pTableViewTranscoderDevice")->horizontalHeader();
  pOnline = View("m_pTableViewDsco")->horizontalHeader();
  EXPECT_EQ(pDevices->sectionSize(kColumnName), 333);
  EXPECT_EQ(pDevices->sortIndicatorSection(), kColumnName);
  EXPECT_EQ(pDevices->sortIndicatorOrder(), Qt::DescendingOrder);
  EXPECT_EQ(Cell(0, kColumnName).data().toString(), "Hall-02");  // sorted so, not only marked
  EXPECT_EQ(pOnline->sectionSize(TranscoderDevicePlugin::kOnlineColumnType), 222);
  EXPECT_EQ(pOnline->sortIndicatorSection(), TranscoderDevicePlugin::kOnlineColumnPort);
  // Worked through: a dialog that first opened at 600 by 400 was closed at 697 by 441 and must now
  // open at that size.
  EXPECT_EQ(AddDialogSize([](CAddTranscoderDialog*) {}), sizeDefault + QSize(97, 41));
  // Kept per user, in the data directory.
  QCoreApplication::processEvents();
  // Read after the pending events above have run; the settings file must lie under the
  // executable's directory and exist.
  const QString strFile = TranscoderDevicePlugin::LayoutMemory::SettingsFilePath();
  EXPECT_TRUE(strFile.startsWith(QString::fromStdString(Corelib::FileUtil::GetCurExeDirUtf8())));
  EXPECT_TRUE(QFileInfo::exists(strFile)) << strFile.toStdString();
}

TEST_F(PageLayoutTest, NamesShowWholeAndTheStateInWords) {
  const QString strPrefix = "Reception-Hall-Transcoder-";
  CreateStoredDevices(2, 20000, strPrefix);
  ASSERT_TRUE(WaitForDeviceRows(2));
  QTableView* pView = View("m_pTableViewTranscoderDevice");
  // The pixel width of the longest name, the prefix plus a two-digit number, in the view's own
  // font.
  const int iNeeded = pView->fontMetrics().horizontalAdvance(strPrefix + "00");
  // The width is polled with events running, so a column that is fitted only after the rows arrive
  // still passes; a failure prints both numbers.
  EXPECT_TRUE(PumpUntil([&] { return pView->columnWidth(kColumnName) > iNeeded; }))
      << pView->columnWidth(kColumnName) << " < " << iNeeded;
  // The state column of the first row holds the word "Offline", not only a sign.
  EXPECT_EQ(Cell(0, kColumnNetState).data().toString(), "Offline");
}

}  // namespace
}  // namespace pagetest
