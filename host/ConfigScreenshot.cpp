/*
 * Subclasses the dialog driver to photograph the dialog. OnDialogReady picks the first encode
 * group in the camera tree that has cameras, notes the stream table's row count, selects the group
 * and clicks Import Select. The polls then pass through two steps: waiting until the import has
 * added rows, then waiting out the settle time after the first stream ID is selected before the
 * PNG is written. Any other modal window fails the run.
 */
#include "ConfigScreenshot.h"

#include <QAbstractButton>
#include <QPixmap>
#include <QTableView>
#include <QTreeView>

namespace VorlanClient {

CConfigScreenshot::CConfigScreenshot(QObject* pParent)
    : CConfigDialogDriver(tr("config screenshot"), pParent) {}

void CConfigScreenshot::Start(QWidget* pPage, const QString& strDevice, const QString& strFile,
                              int iSettleMs, int iTimeoutMs) {
  m_strFile = strFile;
  m_iSettleMs = iSettleMs;
  OpenDialog(pPage, strDevice, iTimeoutMs);
}

void CConfigScreenshot::OnDialogReady() {
  auto* pTree = Find<QTreeView>("m_pTreeView_Camera");
  const QAbstractItemModel* pGroups = pTree != nullptr ? pTree->model() : nullptr;
  if (pGroups == nullptr) {
    Fail(tr("the dialog shows no camera tree"));
    return;
  }
  // The first encode group with cameras, imported as a whole.
  QModelIndex miGroup;
  // Stops at the first top-level row with children; for groups with 0, 3 and 5 cameras, row 1 is
  // chosen.
  for (int iRow = 0; iRow < pGroups->rowCount() && !miGroup.isValid(); ++iRow) {
    if (pGroups->rowCount(pGroups->index(iRow, 0)) > 0) {
      miGroup = pGroups->index(iRow, 0);
    }
  }
  if (!miGroup.isValid()) {
    Fail(tr("the client has no encode group with cameras"));
    return;
  }
  // The count is taken before the import, so rows already listed do not count as imported.
  m_iRowsBefore = StreamTable()->model()->rowCount();
  Print(tr("importing the encode group %1 (%2 cameras)")
            .arg(miGroup.data().toString())
            .arg(pGroups->rowCount(miGroup)));
  auto* pBtnImport = Find<QAbstractButton>("m_pBtnImportSelect");
  if (pBtnImport == nullptr) {
    Fail(tr("the dialog has no Import Select button"));
    return;
  }
  pTree->setCurrentIndex(miGroup);
  m_step = Step::WaitImport;
  // Clicked directly rather than through ClickLater, so IsClicking does not count this click.
  pBtnImport->click();
}

void CConfigScreenshot::OnPoll() {
  switch (m_step) {
    case Step::WaitImport:
      PollImport();
      break;
    case Step::Settle:
      PollSettle();
      break;
  }
}

// No other window is expected here, so any other modal window fails the run with its texts.
bool CConfigScreenshot::OnModalWindow(QWidget* /*pModal*/) { return false; }

void CConfigScreenshot::PollImport() {
  // With 2 rows before the import, the step waits until the table holds at least 3 rows and no
  // cover is shown.
  if (IsCovered() || StreamTable()->model()->rowCount() <= m_iRowsBefore) {
    return;
  }
  QTableView* pTable = StreamTable();
  Print(tr("%1 stream IDs, selecting the first").arg(pTable->model()->rowCount()));
  // Clearing first leaves only the first stream ID selected.
  pTable->clearSelection();
  pTable->selectRow(0);
  m_llSettleFromMs = ElapsedMs();
  m_step = Step::Settle;
}

void CConfigScreenshot::PollSettle() {
  // Settle time is counted from the selection, and a visible cover delays it further: with a
  // settle time of 1500 ms and the selection at 4200 ms, the picture comes no earlier than 5700
  // ms.
  if (IsCovered() || ElapsedMs() - m_llSettleFromMs < m_iSettleMs) {
    return;
  }
  auto* pPanel = Find<QWidget>("m_pWidgetParam");
  if (pPanel == nullptr || !pPanel->isEnabled()) {
    Fail(tr("the parameters of the selected stream ID are not shown"));
    return;
  }
  // Grabs the whole dialog window, not just the parameter panel.
  const QPixmap pixDialog = Dialog()->grab();
  const bool bWritten = pixDialog.save(m_strFile, "PNG");
  Print(bWritten ? tr("%1 (%2x%3)").arg(m_strFile).arg(pixDialog.width()).arg(pixDialog.height())
                 : tr("cannot write %1").arg(m_strFile));
  // Called whether or not the save succeeded; the base class then closes the dialog and reports
  // the result.
  Finish(bWritten);
}

}  // namespace VorlanClient
