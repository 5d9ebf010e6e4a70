/*
 * Exercises the toolkit's dialogs under a running QApplication. It covers the base dialog's
 * confirm and cancel bar with its rewirable confirm slot, the warning box's static helpers with
 * and without a process-wide auto answer, the chase dialog's stop, and the notice and tool-tip
 * singletons. Boxes that block are answered in one of two ways. The auto answer makes each call
 * return at once and only record the message. Otherwise a fast timer polls for the active modal
 * widget and clicks a named button while the blocking call is still waiting. AutoAnswerGuard sets
 * the answer and empties the record on entry, and clears the answer on exit.
 */
#include <VorlanGUIToolkit/BaseDialogWithBottom.h>
#include <VorlanGUIToolkit/ChaseDialog.h>
#include <VorlanGUIToolkit/InformationDlg.h>
#include <VorlanGUIToolkit/ToolTip.h>
#include <VorlanGUIToolkit/ToolTipForStatus.h>
#include <VorlanGUIToolkit/WarningDlg.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <functional>

namespace Gui = VorlanGUIToolkit;

namespace {

// Counts how often each of two slots runs, so a test can see which one a click on the confirm
// button reached after ReConnect.
class CCountingDialog : public Gui::CBaseDialogWithBottom {
 public:
  void OnConfirm() { ++m_iConfirms; }
  void OnConfirmOther() { ++m_iOtherConfirms; }

  int m_iConfirms = 0;
  int m_iOtherConfirms = 0;
};

// Clicks the named button of the modal dialog as soon as one is shown.
void ClickInNextModal(const QString& strButton) {
  // The timer lives on the heap and deletes itself only once it has found a modal widget. Ticks
  // before the box appears just return, so the call is made before the blocking call that shows
  // the box.
  auto* pTimer = new QTimer;
  QObject::connect(pTimer, &QTimer::timeout, [pTimer, strButton] {
    QWidget* pModal = QApplication::activeModalWidget();
    if (pModal == nullptr) {
      return;
    }
    pTimer->deleteLater();
    // The button is found by its object name, such as "VorlanDialogConfirmBtn", not by its text.
    pModal->findChild<QAbstractButton*>(strButton)->click();
  });
  pTimer->start(5);
}

// Sets the warning box's auto answer and empties its record of shown messages for one test. The
// destructor turns the auto answer off again even when an ASSERT leaves the test early, so later
// tests show real boxes.
struct AutoAnswerGuard {
  explicit AutoAnswerGuard(std::optional<int> optAnswer) {
    Gui::CWarningDlg::SetAutoAnswer(optAnswer);
    Gui::CWarningDlg::ClearShownMessages();
  }
  ~AutoAnswerGuard() { Gui::CWarningDlg::SetAutoAnswer(std::nullopt); }
};

}  // namespace

TEST(BaseDialogTest, ReConnectReplacesTheConfirmConnection) {
  CCountingDialog dlg;
  QSignalSpy spyAccepted(&dlg, &QDialog::accepted);
  QSignalSpy spyRejected(&dlg, &QDialog::rejected);

  // Before any ReConnect, the confirm button accepts the dialog, emitting accepted once.
  dlg.GetConfirmBtn()->click();
  EXPECT_EQ(spyAccepted.size(), 1);

  // After ReConnect the button reaches the given slot instead of accepting: accepted stays at 1
  // through both later clicks. The second ReConnect replaces the first rather than adding to it,
  // so each slot ran exactly once instead of OnConfirm running twice.
  dlg.ReConnect(&dlg, &CCountingDialog::OnConfirm);
  dlg.GetConfirmBtn()->click();
  dlg.ReConnect(&dlg, &CCountingDialog::OnConfirmOther);
  dlg.GetConfirmBtn()->click();
  EXPECT_EQ(dlg.m_iConfirms, 1);
  EXPECT_EQ(dlg.m_iOtherConfirms, 1);
  EXPECT_EQ(spyAccepted.size(), 1);

  // Cancel still rejects after the confirm button was rewired.
  dlg.GetCancelBtn()->click();
  EXPECT_EQ(spyRejected.size(), 1);
}

TEST(BaseDialogTest, TitleContentAndBottomBar) {
  Gui::CBaseDialogWithBottom dlg;
  dlg.SetTitle("Add Device");
  dlg.SetConfirmBtnText("Add");
  EXPECT_EQ(dlg.windowTitle(), "Add Device");
  EXPECT_EQ(dlg.GetTitle(), "Add Device");
  EXPECT_EQ(dlg.GetConfirmBtn()->text(), "Add");
  ASSERT_NE(dlg.GetSetUpUiWidget(), nullptr);
  EXPECT_TRUE(dlg.isAncestorOf(dlg.GetSetUpUiWidget()));

  // A child of an unshown dialog is never visible, so showing first makes the later false check
  // mean that HideBottom hid the button.
  dlg.show();
  EXPECT_TRUE(dlg.GetConfirmBtn()->isVisible());
  dlg.HideBottom();
  EXPECT_FALSE(dlg.GetConfirmBtn()->isVisible());
}

TEST(WarningDlgTest, AutoAnswerRepliesWithoutShowingAndRecords) {
  // With answer 0 the question returns 0 without a box, and switching to 1 changes the next
  // answer. All four calls, two questions and two plain messages, are recorded in call order, with
  // the line list kept separately from the text.
  AutoAnswerGuard guard(0);
  EXPECT_EQ(Gui::CWarningDlg::CheckMessageInfo("Information", "Delete?", nullptr), 0);
  Gui::CWarningDlg::SetAutoAnswer(1);
  EXPECT_EQ(Gui::CWarningDlg::CheckMessageInfo("Information", "Really?", nullptr), 1);
  Gui::CWarningDlg::ShowMessageInfo("Information", "Work Mode is not match.", nullptr);
  Gui::CWarningDlg::ShowMessageInfo("Information", QStringList({"cam1 failed", "cam2 failed"}),
                                    nullptr);
  // No modal widget is left, since the auto answer returns before anything is shown.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  const QList<Gui::CWarningDlg::ShownMessage> listShown = Gui::CWarningDlg::ShownMessages();
  ASSERT_EQ(listShown.size(), 4);
  EXPECT_TRUE(listShown.at(0).bQuestion);
  EXPECT_EQ(listShown.at(1).strText, "Really?");
  EXPECT_FALSE(listShown.at(2).bQuestion);
  EXPECT_EQ(listShown.at(2).strText, "Work Mode is not match.");
  EXPECT_EQ(listShown.at(3).listLines, QStringList({"cam1 failed", "cam2 failed"}));
}

TEST(WarningDlgTest, WithoutAutoAnswerTheUsersButtonDecides) {
  // With no auto answer each call runs a real modal box, and the polling timer is armed before
  // every blocking call. Confirm makes CheckMessageInfo return 1 and cancel makes it return 0. The
  // record still grows to 3 when the boxes were really shown.
  AutoAnswerGuard guard(std::nullopt);
  ClickInNextModal("VorlanDialogConfirmBtn");
  EXPECT_EQ(Gui::CWarningDlg::CheckMessageInfo("Information", "Delete?", nullptr), 1);
  ClickInNextModal("VorlanDialogCancelBtn");
  EXPECT_EQ(Gui::CWarningDlg::CheckMessageInfo("Information", "Delete?", nullptr), 0);
  ClickInNextModal("VorlanDialogConfirmBtn");
  Gui::CWarningDlg::ShowMessageInfo("Information", QStringList({"line"}), nullptr);
  EXPECT_EQ(Gui::CWarningDlg::ShownMessages().size(), 3);
}

// The kind gives the box its title when the caller names none; a title of the caller's own
// stays, and the boxes with a title keep the information kind they always had.
TEST(WarningDlgTest, TheKindTitlesTheBox) {
  // Answer 1 keeps the question from blocking and makes it return 1.
  AutoAnswerGuard guard(1);
  using EKind = Gui::CWarningDlg::EMessageKind;
  Gui::CWarningDlg::ShowMessageInfo(EKind::kError, "Saving failed.", nullptr);
  Gui::CWarningDlg::ShowMessageInfo(EKind::kWarning, QStringList({"cam1", "cam2"}), nullptr);
  Gui::CWarningDlg::ShowMessageInfo(EKind::kInformation, "Saved.", nullptr);
  EXPECT_EQ(Gui::CWarningDlg::CheckMessageInfo(EKind::kQuestion, "Delete?", nullptr), 1);
  // A caller's own title, "Backup", stays and the kind falls back to information, as the last row
  // of aExpected shows.
  Gui::CWarningDlg::ShowMessageInfo("Backup", "Written.", nullptr);

  const struct {
    EKind eKind;
    const char* pszTitle;
    bool bQuestion;
  } aExpected[] = {{EKind::kError, "Error", false},
                   {EKind::kWarning, "Warning", false},
                   {EKind::kInformation, "Information", false},
                   {EKind::kQuestion, "Confirm", true},
                   {EKind::kInformation, "Backup", false}};
  const QList<Gui::CWarningDlg::ShownMessage> listShown = Gui::CWarningDlg::ShownMessages();
  ASSERT_EQ(listShown.size(), 5);
  // The index is streamed into each failure so the row that failed can be told apart.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(listShown.at(i).eKind, aExpected[i].eKind) << i;
    EXPECT_EQ(listShown.at(i).strTitle, aExpected[i].pszTitle) << i;
    EXPECT_EQ(listShown.at(i).bQuestion, aExpected[i].bQuestion) << i;
  }
  EXPECT_EQ(listShown.at(1).listLines, QStringList({"cam1", "cam2"}));
}

TEST(WarningDlgTest, TheShownBoxCarriesItsKindAndTitle) {
  // The polling lambda captures by reference locals that outlive it, because the blocking
  // ShowMessageInfo returns only after the lambda has read the box and clicked confirm.
  AutoAnswerGuard guard(std::nullopt);
  QString strTitle;
  Gui::CWarningDlg::EMessageKind eKind = Gui::CWarningDlg::EMessageKind::kInformation;
  auto* pTimer = new QTimer;
  QObject::connect(pTimer, &QTimer::timeout, [&] {
    auto* pBox = qobject_cast<Gui::CWarningDlg*>(QApplication::activeModalWidget());
    if (pBox == nullptr) {
      return;
    }
    pTimer->deleteLater();
    strTitle = pBox->windowTitle();
    eKind = pBox->GetKind();
    pBox->GetConfirmBtn()->click();
  });
  pTimer->start(5);
  Gui::CWarningDlg::ShowMessageInfo(Gui::CWarningDlg::EMessageKind::kError, "Saving failed.",
                                    nullptr);
  // The title the box showed came from its kind, kError giving "Error".
  EXPECT_EQ(strTitle, "Error");
  EXPECT_EQ(eKind, Gui::CWarningDlg::EMessageKind::kError);
}

// A long message or line wraps inside a box of bounded width: nothing to scroll sideways.
TEST(WarningDlgTest, LongTextsWrapInsteadOfScrolling) {
  // The message is long enough that a box narrower than its one-line advance can only have fitted
  // it by wrapping.
  const QString strLong = QStringLiteral(
      "North Lobby: saving failed. A value is outside the device's capability: "
      "the resolution 3840*2160 is above what this transcoder offers for the "
      "encode type H.265 at 60 frames per second.");
  Gui::CWarningDlg dlgText;
  dlgText.SetText(strLong);
  dlgText.show();
  // processEvents lets the layout settle, so widths and heights are final before they are
  // measured.
  QApplication::processEvents();
  const QFontMetrics metrics(dlgText.font());
  EXPECT_LT(dlgText.width(), metrics.horizontalAdvance(strLong));
  EXPECT_LE(dlgText.width(), 700);
  const QLabel* pLabel = dlgText.findChild<QLabel*>("VorlanMessageText");
  ASSERT_NE(pLabel, nullptr);
  // The label has the height its wrapped lines need.
  EXPECT_GE(pLabel->height(), pLabel->heightForWidth(pLabel->width()));
  // Taller than two font lines means the label wrapped into three lines or more.
  EXPECT_GT(pLabel->height(), 2 * metrics.height());

  Gui::CWarningDlg dlgLines;
  dlgLines.SetLines({strLong, QStringLiteral("South Gate: skipped.")});
  dlgLines.show();
  QApplication::processEvents();
  const QListWidget* pList = dlgLines.findChild<QListWidget*>("VorlanMessageLines");
  ASSERT_NE(pList, nullptr);
  EXPECT_LE(dlgLines.width(), 700);
  // A horizontal scroll maximum of 0 means there is nothing to scroll sideways.
  EXPECT_EQ(pList->horizontalScrollBar()->maximum(), 0);
  // Both lines in view, the long one over several rows.
  EXPECT_EQ(pList->verticalScrollBar()->maximum(), 0);
  // The first item's rectangle is taller than two font lines, so the long line wrapped inside the
  // list.
  EXPECT_GT(pList->visualItemRect(pList->item(0)).height(), 2 * metrics.height());
}

TEST(ChaseDialogTest, StopEndsTheWaitWhetherItComesBeforeOrDuringExec) {
  Gui::CChaseDialog dlgEarly;
  // A stop that comes before exec is not lost: exec then returns Accepted at once instead of
  // waiting.
  dlgEarly.OnStopChaseByAccept();
  EXPECT_EQ(dlgEarly.exec(), QDialog::Accepted);

  Gui::CChaseDialog dlgLate;
  // The late stop arrives through the event loop that exec runs, 10 ms after it starts. dlgLate as
  // context ties the call to the dialog's lifetime.
  QTimer::singleShot(10, &dlgLate, &Gui::CChaseDialog::OnStopChaseByAccept);
  EXPECT_EQ(dlgLate.exec(), QDialog::Accepted);
}

TEST(NoticeTest, InformationAppearsAtTheScreensLowerRightAndIsKept) {
  // LastTexts builds up across calls, so it is cleared before the one expected text.
  Gui::CInformationDlg::ClearLastTexts();
  Gui::CInformationDlg::ShowInformationAtScreenRightBottom("Device is not Online", nullptr, false,
                                                           false, false);
  EXPECT_EQ(Gui::CInformationDlg::LastTexts(), QStringList({"Device is not Online"}));

  // The notice is one shared instance from CUiSingleton, so the test hides it at the end and
  // leaves no window visible for later tests.
  auto* pNotice = Gui::CUiSingleton<Gui::CInformationDlg>::Instance();
  EXPECT_TRUE(pNotice->isVisible());
  EXPECT_EQ(pNotice->GetText(), "Device is not Online");
  // Lower right means inside the available area, with the notice's center to the right of and
  // below the screen's center.
  const QRect rcScreen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(rcScreen.contains(pNotice->geometry()));
  EXPECT_GT(pNotice->geometry().center().x(), rcScreen.center().x());
  EXPECT_GT(pNotice->geometry().center().y(), rcScreen.center().y());
  pNotice->hide();
}

TEST(NoticeTest, ToolTipsRememberTheirLastText) {
  QWidget field;
  Gui::CToolTip::ShowText(QPoint(10, 10), "Nick name cannot be empty.", &field);
  EXPECT_EQ(Gui::CToolTip::LastText(), "Nick name cannot be empty.");
  Gui::CToolTip::HideText();

  // Unlike CToolTip, the status tip also reports whether it is visible, and HideTipImmediately
  // makes that false without waiting.
  Gui::CToolTipForStatus::ShowText(QPoint(20, 20), "Online", &field);
  EXPECT_EQ(Gui::CToolTipForStatus::LastText(), "Online");
  EXPECT_TRUE(Gui::CToolTipForStatus::IsTipVisible());
  Gui::CToolTipForStatus::HideTipImmediately();
  EXPECT_FALSE(Gui::CToolTipForStatus::IsTipVisible());
}
