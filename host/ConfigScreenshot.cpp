#include "ConfigScreenshot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPixmap>
#include <QStringList>
#include <QTableView>
#include <QTreeView>

#include "ConsoleOut.h"

namespace VorlanClient {

namespace {

constexpr int kPollMs = 100;

// The texts of |pWindow|'s labels, one line.
QString LabelTexts(const QWidget* pWindow) {
  QStringList lstTexts;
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
  return pForm != nullptr && pForm->window() == pWindow;
}

// The row of |pTable| with a cell showing |strText|, or -1.
int FindRow(const QTableView* pTable, const QString& strText) {
  const QAbstractItemModel* pModel = pTable->model();
  if (pModel == nullptr) {
    return -1;
  }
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

CConfigScreenshot::CConfigScreenshot(QObject* pParent) : QObject(pParent) {
  m_timerPoll.setInterval(kPollMs);
  connect(&m_timerPoll, &QTimer::timeout, this, &CConfigScreenshot::OnPoll);
}

template <class T>
T* CConfigScreenshot::Find(const char* szName) const {
  return m_pDialog != nullptr ? m_pDialog->findChild<T*>(QString::fromLatin1(szName)) : nullptr;
}

void CConfigScreenshot::Start(QWidget* pPage, const QString& strDevice, const QString& strFile,
                              int iSettleMs, int iTimeoutMs) {
  m_strFile = strFile;
  m_iSettleMs = iSettleMs;
  m_iTimeoutMs = iTimeoutMs;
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
  pDevices->setCurrentIndex(pDevices->model()->index(iRow, 0));
  pDevices->selectRow(iRow);
  m_pBtnConfig = pPage->findChild<QAbstractButton*>(QStringLiteral("m_pBtnTranscoderCfg"));
  if (m_pBtnConfig == nullptr || !m_pBtnConfig->isEnabled()) {
    Fail(tr("the Transcoder Config button cannot be clicked for %1").arg(strDevice));
    return;
  }
  PrintLine(tr("config screenshot: opening the configuration of %1").arg(strDevice));
  m_step = Step::WaitDialog;
  // The click returns only when the dialog is closed again: the poll goes on meanwhile.
  m_bClicking = true;
  QTimer::singleShot(0, this, [this] {
    if (m_pBtnConfig != nullptr) {
      m_pBtnConfig->click();
    }
    m_bClicking = false;
  });
}

void CConfigScreenshot::OnPoll() {
  if (m_step != Step::Closing) {
    if (m_elapsed.elapsed() > m_iTimeoutMs) {
      Fail(tr("gave up waiting after %1 ms").arg(m_iTimeoutMs));
      return;
    }
    if (QWidget* pModal = OtherModalWindow()) {
      Fail(tr("the client asks: %1").arg(LabelTexts(pModal)));
      return;
    }
    if (m_step != Step::WaitDialog && (m_pDialog == nullptr || !m_pDialog->isVisible())) {
      Fail(tr("the configuration dialog closed"));
      return;
    }
  }
  switch (m_step) {
    case Step::WaitDialog:
      PollDialog();
      break;
    case Step::WaitImport:
      PollImport();
      break;
    case Step::Settle:
      PollSettle();
      break;
    case Step::Closing:
      PollClosing();
      break;
  }
}

void CConfigScreenshot::PollDialog() {
  m_pDialog = FindDialog();
  auto* pTree = Find<QTreeView>("m_pTreeView_Camera");
  if (m_pDialog == nullptr || IsCovered() || StreamTable() == nullptr ||
      StreamTable()->model() == nullptr || pTree == nullptr || pTree->model() == nullptr) {
    if (!m_bClicking) {
      Fail(tr("the configuration dialog did not open"));
    }
    return;
  }
  // The first encode group with cameras, imported as a whole.
  const QAbstractItemModel* pGroups = pTree->model();
  QModelIndex miGroup;
  for (int iRow = 0; iRow < pGroups->rowCount() && !miGroup.isValid(); ++iRow) {
    if (pGroups->rowCount(pGroups->index(iRow, 0)) > 0) {
      miGroup = pGroups->index(iRow, 0);
    }
  }
  if (!miGroup.isValid()) {
    Fail(tr("the client has no encode group with cameras"));
    return;
  }
  m_iRowsBefore = StreamTable()->model()->rowCount();
  PrintLine(tr("config screenshot: importing the encode group %1 (%2 cameras)")
                .arg(miGroup.data().toString())
                .arg(pGroups->rowCount(miGroup)));
  auto* pBtnImport = Find<QAbstractButton>("m_pBtnImportSelect");
  if (pBtnImport == nullptr) {
    Fail(tr("the dialog has no Import Select button"));
    return;
  }
  pTree->setCurrentIndex(miGroup);
  m_step = Step::WaitImport;
  pBtnImport->click();
}

void CConfigScreenshot::PollImport() {
  if (IsCovered() || StreamTable()->model()->rowCount() <= m_iRowsBefore) {
    return;
  }
  QTableView* pTable = StreamTable();
  PrintLine(
      tr("config screenshot: %1 stream IDs, selecting the first").arg(pTable->model()->rowCount()));
  pTable->clearSelection();
  pTable->selectRow(0);
  m_llSettleFromMs = m_elapsed.elapsed();
  m_step = Step::Settle;
}

void CConfigScreenshot::PollSettle() {
  if (IsCovered() || m_elapsed.elapsed() - m_llSettleFromMs < m_iSettleMs) {
    return;
  }
  auto* pPanel = Find<QWidget>("m_pWidgetParam");
  if (pPanel == nullptr || !pPanel->isEnabled()) {
    Fail(tr("the parameters of the selected stream ID are not shown"));
    return;
  }
  const QPixmap pixDialog = m_pDialog->grab();
  m_bWritten = pixDialog.save(m_strFile, "PNG");
  PrintLine(m_bWritten ? tr("config screenshot: %1 (%2x%3)")
                             .arg(m_strFile)
                             .arg(pixDialog.width())
                             .arg(pixDialog.height())
                       : tr("config screenshot: cannot write %1").arg(m_strFile));
  m_step = Step::Closing;
}

void CConfigScreenshot::PollClosing() {
  // Whatever is open closes; the dialog ignores the close while the device works.
  if (QWidget* pModal = QApplication::activeModalWidget()) {
    if (auto* pDialog = qobject_cast<QDialog*>(pModal)) {
      pDialog->reject();
    }
    return;
  }
  if (!m_bClicking) {
    m_timerPoll.stop();
    emit SignalFinished(m_bWritten);
  }
}

void CConfigScreenshot::Fail(const QString& strReason) {
  PrintLine(tr("config screenshot: %1").arg(strReason));
  for (const QString& strNotice : NoticeTexts()) {
    PrintLine(tr("config screenshot: notice on screen: %1").arg(strNotice));
  }
  m_bWritten = false;
  m_step = Step::Closing;
}

QWidget* CConfigScreenshot::FindDialog() const {
  for (QWidget* pWindow : QApplication::topLevelWidgets()) {
    if (pWindow->isVisible() && IsConfigDialog(pWindow)) {
      return pWindow;
    }
  }
  return nullptr;
}

bool CConfigScreenshot::IsCovered() const {
  const auto* pCover = Find<QWidget>("VorlanWaitCover");
  return pCover != nullptr && pCover->isVisible();
}

QWidget* CConfigScreenshot::OtherModalWindow() const {
  QWidget* pModal = QApplication::activeModalWidget();
  return pModal != nullptr && !IsConfigDialog(pModal) ? pModal : nullptr;
}

QTableView* CConfigScreenshot::StreamTable() const {
  return Find<QTableView>("m_pTableViewTranscoderStream");
}

}  // namespace VorlanClient
