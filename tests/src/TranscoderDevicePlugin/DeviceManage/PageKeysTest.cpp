// The keys of the management page: each does what its button does (a table of key and what
// must happen), and nothing while the button is disabled.

#include <VorlanGUIToolkit/WarningDlg.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "OnlineListFixture.h"

namespace pagetest {
namespace {

using TranscoderDevicePlugin::CAddTranscoderDialog;
using VorlanGUIToolkit::CWarningDlg;

class PageKeysTest : public COnlineListTest {
 protected:
  void SetUp() override {
    COnlineListTest::SetUp();
    CreateStoredDevices(2);
    ASSERT_TRUE(WaitForDeviceRows(2));
  }

  // What the page shows after |fnAct|: the title of the add/modify dialog it opened (closed
  // at once), and the message boxes (answered "no").
  struct Outcome {
    QString strDialogTitle;
    QList<CWarningDlg::ShownMessage> listMessages;
  };
  Outcome Run(const std::function<void()>& fnAct) {
    Outcome outcome;
    CWarningDlg::SetAutoAnswer(0);
    CWarningDlg::ClearShownMessages();
    const auto pWatch = WhenDialogOpens([&outcome](CAddTranscoderDialog* pDialog) {
      outcome.strDialogTitle = pDialog->GetTitle();
      pDialog->reject();
    });
    fnAct();
    outcome.listMessages = CWarningDlg::ShownMessages();
    return outcome;
  }
  void PressOnList(int iKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // A dialog that closed leaves no window active: keys go to the active one.
    m_pFrame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_pFrame.get()));
    DeviceView()->setFocus();
    QTest::keyClick(DeviceView(), static_cast<Qt::Key>(iKey), modifiers);
  }
};

struct ButtonKeyCase {
  const char* szName;
  int iKey;
  Qt::KeyboardModifiers modifiers;
  const char* szButton;
};

TEST_F(PageKeysTest, KeysOnTheDeviceListDoWhatTheirButtonsDo) {
  const std::vector<ButtonKeyCase> vecCases = {
      {"Delete", Qt::Key_Delete, Qt::NoModifier, "m_pBtnDel"},
      {"Return", Qt::Key_Return, Qt::NoModifier, "m_pBtnModify"},
      {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, "m_pBtnModify"},
      {"F2", Qt::Key_F2, Qt::NoModifier, "m_pBtnModify"},
      {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, "m_pBtnTranscoderCfg"},
  };
  for (const ButtonKeyCase& keyCase : vecCases) {
    SCOPED_TRACE(keyCase.szName);
    DeviceView()->setCurrentIndex(Cell(1, 0));
    const Outcome byButton = Run([&] { ClickButton(keyCase.szButton); });
    // Each opens something: a dialog or a message.
    ASSERT_TRUE(!byButton.strDialogTitle.isEmpty() || !byButton.listMessages.isEmpty());
    DeviceView()->setCurrentIndex(Cell(1, 0));
    const Outcome byKey = Run([&] { PressOnList(keyCase.iKey, keyCase.modifiers); });
    EXPECT_EQ(byKey.strDialogTitle, byButton.strDialogTitle);
    ASSERT_EQ(byKey.listMessages.size(), byButton.listMessages.size());
    for (int i = 0; i < byKey.listMessages.size(); ++i) {
      EXPECT_EQ(byKey.listMessages[i].strTitle, byButton.listMessages[i].strTitle);
      EXPECT_EQ(byKey.listMessages[i].strText, byButton.listMessages[i].strText);
    }
  }
  EXPECT_EQ(DeviceRows(), 2);  // the delete was declined
}

TEST_F(PageKeysTest, KeysOfDisabledButtonsDoNothing) {
  DeviceView()->clearSelection();
  ASSERT_FALSE(Child<QAbstractButton>("m_pBtnDel")->isEnabled());
  ASSERT_FALSE(Child<QAbstractButton>("m_pBtnModify")->isEnabled());
  for (const int iKey : {Qt::Key_Delete, Qt::Key_Return, Qt::Key_F2}) {
    SCOPED_TRACE(iKey);
    const Outcome outcome = Run([&] { PressOnList(iKey); });
    EXPECT_TRUE(outcome.strDialogTitle.isEmpty());
    EXPECT_TRUE(outcome.listMessages.isEmpty());
  }
}

TEST_F(PageKeysTest, PageKeysRefreshSearchAndHelp) {
  // F5 refreshes the online list as its button does: the list empties and is asked again.
  Feed(Report(1, "S1", "127.0.0.5", 8000));
  ASSERT_EQ(OnlineRows(), 1);
  PressOnList(Qt::Key_F5);
  EXPECT_EQ(OnlineRows(), 0);

  // Ctrl+F: the search field of the list that has the focus.
  PressOnList(Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(QApplication::focusWidget(), Child<QLineEdit>("m_pLineEditSearch"));
  OnlineView()->setFocus();
  QTest::keyClick(OnlineView(), Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(QApplication::focusWidget(), Child<QLineEdit>("m_pLineEditSearch_2"));

  // F1: the user guide's section on the page.
  PressOnList(Qt::Key_F1);
  auto* pHelp = m_pFrame->findChild<QDialog*>("helpViewer");
  ASSERT_NE(pHelp, nullptr);
  EXPECT_TRUE(pHelp->isVisible());
  pHelp->close();
}

}  // namespace
}  // namespace pagetest
