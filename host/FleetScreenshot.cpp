/*
 * Photographs the page's Apply Profile window using a 50 ms poll and four steps. Open waits for
 * the window, picks the first profile, and once Preview is enabled selects all and previews.
 * WaitPreview waits until Preview is enabled again with the outcome table present. Settle waits
 * the settle time, then writes the PNG. Closing closes the window and emits SignalFinished when it
 * is gone. The timeout is checked in every step except Closing.
 */
#include "FleetScreenshot.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>

#include "ConsoleOut.h"

namespace VorlanClient {

namespace {
constexpr int kPollMs = 50;
}  // namespace

CFleetScreenshot::CFleetScreenshot(QObject* pParent) : QObject(pParent) {
  m_timerPoll.setInterval(kPollMs);
  connect(&m_timerPoll, &QTimer::timeout, this, &CFleetScreenshot::OnPoll);
}

void CFleetScreenshot::Start(QWidget* pPage, const QString& strFile, int iSettleMs,
                             int iTimeoutMs) {
  m_strFile = strFile;
  m_iSettleMs = iSettleMs;
  m_iTimeoutMs = iTimeoutMs;
  m_elapsed.start();
  // The timeout clock is already running, but the poll timer starts only after this check; Fail's
  // Finish starts the timer itself.
  auto* pButton = pPage->findChild<QAbstractButton*>(QStringLiteral("m_pBtnApplyProfile"));
  if (pButton == nullptr || !pButton->isEnabled()) {
    Fail(tr("the page's Apply Profile button cannot be clicked"));
    return;
  }
  m_timerPoll.start();
  // The click runs the window's own event loop: after this call has returned.
  QTimer::singleShot(0, pButton, &QAbstractButton::click);
}

void CFleetScreenshot::OnPoll() {
  if (m_step == Step::Closing) {
    // With no window ever found, m_pDialog is null and the signal comes on the first closing poll.
    if (m_pDialog == nullptr || !m_pDialog->isVisible()) {
      m_timerPoll.stop();
      emit SignalFinished(m_bWritten);
    }
    return;
  }
  if (m_elapsed.elapsed() > m_iTimeoutMs) {
    Fail(tr("gave up waiting after %1 ms").arg(m_iTimeoutMs));
    return;
  }
  QWidget* pModal = QApplication::activeModalWidget();
  switch (m_step) {
    case Step::Open: {
      // The window is recognised only by its object name, among modal widgets.
      if (pModal == nullptr || pModal->objectName() != QLatin1String("m_pDlgFleetConfig")) {
        return;
      }
      m_pDialog = pModal;
      auto* pProfiles = pModal->findChild<QListWidget*>(QStringLiteral("m_pListFleetProfiles"));
      auto* pSelectAll =
          pModal->findChild<QAbstractButton*>(QStringLiteral("m_pBtnFleetSelectAll"));
      auto* pPreview = pModal->findChild<QAbstractButton*>(QStringLiteral("m_pBtnFleetPreview"));
      if (pProfiles == nullptr || pProfiles->count() == 0 || pSelectAll == nullptr ||
          pPreview == nullptr) {
        Fail(tr("the window offers no profile to preview"));
        return;
      }
      // Repeated on each poll until Preview becomes enabled, so the first profile stays current
      // meanwhile.
      pProfiles->setCurrentRow(0);
      if (!pPreview->isEnabled()) {
        return;  // the tree's stream IDs are not in yet
      }
      // All devices are checked before Preview is clicked, so the preview covers the whole tree.
      pSelectAll->click();
      PrintLine(tr("fleet screenshot: previewing %1").arg(pProfiles->currentItem()->text()));
      pPreview->click();
      m_step = Step::WaitPreview;
      return;
    }
    case Step::WaitPreview: {
      // The QPointer becomes null if the window is deleted, and the run then fails.
      if (m_pDialog == nullptr) {
        Fail(tr("the window closed"));
        return;
      }
      auto* pPreview = m_pDialog->findChild<QAbstractButton*>(QStringLiteral("m_pBtnFleetPreview"));
      auto* pOutcome =
          m_pDialog->findChild<QAbstractItemView*>(QStringLiteral("m_pTableFleetOutcome"));
      // The button is disabled from the click until the outcome is shown.
      if (pPreview == nullptr || !pPreview->isEnabled() || pOutcome == nullptr) {
        return;
      }
      // The settle time starts when Preview is enabled again with the outcome view present.
      m_settle.start();
      m_step = Step::Settle;
      return;
    }
    case Step::Settle: {
      // For example, with a settle time of 800 ms the window is grabbed on the first poll at least
      // 800 ms after the outcome appeared.
      if (m_settle.elapsed() < m_iSettleMs || m_pDialog == nullptr) {
        return;
      }
      if (const auto* pStatus =
              m_pDialog->findChild<QLabel*>(QStringLiteral("m_pLabelFleetStatus"))) {
        PrintLine(tr("fleet screenshot: %1").arg(pStatus->text()));
      }
      const QPixmap pixWindow = m_pDialog->grab();
      const bool bWritten = pixWindow.save(m_strFile, "PNG");
      PrintLine(bWritten ? tr("fleet screenshot: %1 (%2x%3)")
                               .arg(m_strFile)
                               .arg(pixWindow.width())
                               .arg(pixWindow.height())
                         : tr("fleet screenshot: cannot write %1").arg(m_strFile));
      Finish(bWritten);
      return;
    }
    case Step::Closing:
      return;
  }
}

void CFleetScreenshot::Finish(bool bWritten) {
  m_bWritten = bWritten;
  m_step = Step::Closing;
  if (m_pDialog != nullptr) {
    m_pDialog->close();  // a preview only: nothing is running, the window closes
  }
  // Restarting the timer lets a Fail inside Start, before polling began, still reach the closing
  // step and the signal.
  m_timerPoll.start();
}

void CFleetScreenshot::Fail(const QString& strReason) {
  PrintLine(tr("fleet screenshot: %1").arg(strReason));
  Finish(false);
}

}  // namespace VorlanClient
