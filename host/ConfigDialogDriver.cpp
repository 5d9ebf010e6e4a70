/*
 * Runs a device's configuration dialog from a 100 ms poll timer through three stages: waiting for
 * the dialog to open and read the device, handing each poll to the subclass's steps, and closing
 * whatever is open. OpenDialog starts the timer and queues the page's button click. OnTimer checks
 * the timeout, any unexpected modal window and the dialog's presence, then dispatches by stage.
 * Finish and Fail only switch to the closing stage. PollClosing emits SignalFinished once the
 * modal windows are gone and every queued click has returned.
 */
#include "ConfigDialogDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QStringList>
#include <QTableView>

#include "ConsoleOut.h"

namespace VorlanClient {

namespace {

// The timeout is checked once per poll, so a 5000 ms limit is noticed after at most about 50
// polls.
constexpr int kPollMs = 100;

// The texts of |pWindow|'s labels, one line.
QString LabelTexts(const QWidget* pWindow) {
  QStringList lstTexts;
  // Only visible labels with text count; two labels "A" and "B" give "A | B".
  for (const QLabel* pLabel : pWindow->findChildren<QLabel*>()) {
    if (pLabel->isVisible() && !pLabel->text().isEmpty()) {
      lstTexts << pLabel->text();
    }
  }
  return lstTexts.join(QStringLiteral(" | "));
}

// The notices shown at the screen's lower right.
QStringList NoticeTexts() {
  QStringList lstNotices;
  for (const QWidget* pWindow : QApplication::topLevelWidgets()) {
    // A notice is recognised by its object name alone, among the visible top-level windows.
    if (pWindow->isVisible() && pWindow->objectName() == QLatin1String("VorlanInformationDlg")) {
      lstNotices << LabelTexts(pWindow);
    }
  }
  return lstNotices;
}

// Whether |pWindow| is the configuration dialog (shown or not yet). The dialog is a child of
// the page: the main window holds its widgets too, but they are not in the main window's own
// window.
bool IsConfigDialog(const QWidget* pWindow) {
  const auto* pForm = pWindow->findChild<QWidget*>(QStringLiteral("CTranscoderCfgFrame"));
  // Without the window() test the main window would match too, because findChild also reaches the
  // form of the dialog that is a child of the page.
  return pForm != nullptr && pForm->window() == pWindow;
}

// The row of |pTable| with a cell showing |strText|, or -1.
int FindRow(const QTableView* pTable, const QString& strText) {
  const QAbstractItemModel* pModel = pTable->model();
  if (pModel == nullptr) {
    return -1;
  }
  // Scans row by row and every column in each row, so the lowest row holding a cell with exactly
  // that display text wins.
  for (int iRow = 0; iRow < pModel->rowCount(); ++iRow) {
    for (int iColumn = 0; iColumn < pModel->columnCount(); ++iColumn) {
      if (pModel->index(iRow, iColumn).data().toString() == strText) {
        return iRow;
      }
    }
  }
  return -1;
}

}  // namespace

CConfigDialogDriver::CConfigDialogDriver(const QString& strLabel, QObject* pParent)
    : QObject(pParent), m_strLabel(strLabel) {
  m_timerPoll.setInterval(kPollMs);
  connect(&m_timerPoll, &QTimer::timeout, this, &CConfigDialogDriver::OnTimer);
}

void CConfigDialogDriver::OpenDialog(QWidget* pPage, const QString& strDevice, int iTimeoutMs) {
  m_iTimeoutMs = iTimeoutMs;
  // The clock and the timer start before any check, so a Fail below still reaches PollClosing and
  // SignalFinished on the next poll.
  m_elapsed.start();
  m_timerPoll.start();

  auto* pDevices =
      pPage != nullptr
          ? pPage->findChild<QTableView*>(QStringLiteral("m_pTableViewTranscoderDevice"))
          : nullptr;
  const int iRow = pDevices != nullptr ? FindRow(pDevices, strDevice) : -1;
  if (iRow < 0) {
    Fail(tr("no device named %1 in the page's list").arg(strDevice));
    return;
  }
  // The row is both made current and selected before the click, so the page's handler finds this
  // device chosen.
  pDevices->setCurrentIndex(pDevices->model()->index(iRow, 0));
  pDevices->selectRow(iRow);
  auto* pBtnConfig = pPage->findChild<QAbstractButton*>(QStringLiteral("m_pBtnTranscoderCfg"));
  if (pBtnConfig == nullptr || !pBtnConfig->isEnabled()) {
    Fail(tr("the Transcoder Config button cannot be clicked for %1").arg(strDevice));
    return;
  }
  Print(tr("opening the configuration of %1").arg(strDevice));
  m_stage = Stage::WaitDialog;
  // The click returns only when the dialog is closed again.
  ClickLater(pBtnConfig, m_iOpening);
}

void CConfigDialogDriver::OnTimer() {
  // None of these checks runs in the closing stage, so closing has no time limit and cannot fail
  // again.
  if (m_stage != Stage::Closing) {
    if (m_elapsed.elapsed() > m_iTimeoutMs) {
      Fail(tr("gave up waiting after %1 ms").arg(m_iTimeoutMs));
      return;
    }
    if (QWidget* pModal = OtherModalWindow()) {
      // A modal window met while still waiting for the dialog always fails the run; the subclass
      // is asked only during its steps.
      if (m_stage != Stage::Steps || !OnModalWindow(pModal)) {
        Fail(tr("the client asks: %1").arg(LabelTexts(pModal)));
      }
      return;
    }
    if (m_stage == Stage::Steps && (m_pDialog == nullptr || !m_pDialog->isVisible())) {
      Fail(tr("the configuration dialog closed"));
      return;
    }
  }
  switch (m_stage) {
    case Stage::WaitDialog:
      PollDialog();
      break;
    case Stage::Steps:
      OnPoll();
      break;
    case Stage::Closing:
      PollClosing();
      break;
  }
}

void CConfigDialogDriver::PollDialog() {
  m_pDialog = FindDialog();
  if (m_pDialog == nullptr || IsCovered() || StreamTable() == nullptr ||
      StreamTable()->model() == nullptr) {
    // The opening click has returned without a ready dialog having been found, so the handler
    // either showed nothing or closed the dialog again.
    if (m_iOpening == 0) {
      Fail(tr("the configuration dialog did not open"));
    }
    return;
  }
  m_stage = Stage::Steps;
  OnDialogReady();
}

void CConfigDialogDriver::PollClosing() {
  // Whatever is open closes; the dialog ignores the close while the device works.
  if (QWidget* pModal = QApplication::activeModalWidget()) {
    if (auto* pDialog = qobject_cast<QDialog*>(pModal)) {
      // Only QDialog windows are rejected; the function returns, and the next poll looks again
      // until no modal window is left.
      pDialog->reject();
    }
    return;
  }
  // Waits for every nested event loop started by a queued click to unwind, so the page's handler
  // has returned before the signal.
  if (m_iOpening == 0 && !IsClicking()) {
    m_timerPoll.stop();
    emit SignalFinished(m_bWritten);
  }
}

void CConfigDialogDriver::Finish(bool bWritten) {
  m_bWritten = bWritten;
  // Only the stage changes; the windows are closed by later polls.
  m_stage = Stage::Closing;
}

void CConfigDialogDriver::Fail(const QString& strReason) {
  Print(strReason);
  for (const QString& strNotice : NoticeTexts()) {
    Print(tr("notice on screen: %1").arg(strNotice));
  }
  Finish(false);
}

void CConfigDialogDriver::Print(const QString& strText) const {
  PrintLine(tr("%1: %2", "the part of the run, then what it does").arg(m_strLabel, strText));
}

void CConfigDialogDriver::ClickLater(QAbstractButton* pButton) { ClickLater(pButton, m_iClicking); }

void CConfigDialogDriver::ClickLater(QAbstractButton* pButton, int& iPending) {
  // The counter is raised before the click is queued, so IsClicking is true at once. The QPointer
  // skips a button deleted in the meantime, but the counter is still lowered.
  ++iPending;
  QTimer::singleShot(0, this, [pButton = QPointer<QAbstractButton>(pButton), &iPending] {
    if (pButton != nullptr) {
      pButton->click();
    }
    --iPending;
  });
}

QWidget* CConfigDialogDriver::FindDialog() {
  for (QWidget* pWindow : QApplication::topLevelWidgets()) {
    if (pWindow->isVisible() && IsConfigDialog(pWindow)) {
      return pWindow;
    }
  }
  return nullptr;
}

bool CConfigDialogDriver::IsCovered() const {
  // The wait cover is searched inside the dialog only, and counts only while it is visible.
  const auto* pCover = Find<QWidget>("VorlanWaitCover");
  return pCover != nullptr && pCover->isVisible();
}

QWidget* CConfigDialogDriver::OtherModalWindow() {
  QWidget* pModal = QApplication::activeModalWidget();
  return pModal != nullptr && !IsConfigDialog(pModal) ? pModal : nullptr;
}

QTableView* CConfigDialogDriver::StreamTable() const {
  return Find<QTableView>("m_pTableViewTranscoderStream");
}

}  // namespace VorlanClient
