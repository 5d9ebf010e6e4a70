/*
 * Attaches to a table view as its child and copies the view's selected rows to the clipboard as
 * text, either as whole rows or as the key column only. Key presses reach it through an event
 * filter on the view, and the context menu comes through the view's custom-menu signal. Both paths
 * lead to the same two actions and the same text builders.
 */
#include "TableRowsCopy.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QTableView>
#include <algorithm>
#include <vector>

namespace TranscoderDevicePlugin {

namespace {

const QKeySequence kCopyKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_C);

// The selected rows in the order the view shows them.
std::vector<int> SelectedRowsShown(const QTableView* pView) {
  // These are rows of the view's own model, which for a sorting proxy is the shown order. They are
  // sorted so the text runs top to bottom whatever order the selection was made in.
  std::vector<int> vecRows;
  if (pView->selectionModel() == nullptr) {
    return vecRows;
  }
  for (const QModelIndex& miRow : pView->selectionModel()->selectedRows()) {
    vecRows.push_back(miRow.row());
  }
  std::sort(vecRows.begin(), vecRows.end());
  return vecRows;
}

}  // namespace

// The object is parented to the view, so it goes with it; both actions are this object's children.
CTableRowsCopy::CTableRowsCopy(QTableView* pView, int iKeyColumn, const QString& strKeyAction)
    : QObject(pView),
      m_pView(pView),
      m_iKeyColumn(iKeyColumn),
      m_pActionRows(new QAction(tr("Copy"), this)),
      m_pActionKeys(new QAction(strKeyAction, this)) {
  // The keys are shown in the menu; the view's key presses trigger them (eventFilter), so
  // they work wherever the view has the focus, also before the view's own Ctrl+C (one cell).
  m_pActionRows->setShortcut(QKeySequence::Copy);
  m_pActionKeys->setShortcut(kCopyKeys);
  connect(m_pActionRows, &QAction::triggered, this, &CTableRowsCopy::CopySelectedRows);
  connect(m_pActionKeys, &QAction::triggered, this, &CTableRowsCopy::CopySelectedKeys);
  pView->installEventFilter(this);
  pView->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(pView, &QWidget::customContextMenuRequested, this, &CTableRowsCopy::OnContextMenu);
}

QString CTableRowsCopy::SelectedRowsText() const {
  const QAbstractItemModel* pModel = m_pView->model();
  const QHeaderView* pHeader = m_pView->horizontalHeader();
  QStringList listLines;
  for (int iRow : SelectedRowsShown(m_pView)) {
    QStringList listCells;
    // The loop walks visual positions and maps each to its logical column, so moved columns come
    // out in their shown order and hidden ones are left out. For example, logical columns shown as
    // 2, 0, 1 with column 1 hidden give the cells of column 2, then column 0.
    for (int iVisual = 0; iVisual < pHeader->count(); ++iVisual) {
      const int iColumn = pHeader->logicalIndex(iVisual);
      if (!pHeader->isSectionHidden(iColumn)) {
        listCells.append(pModel->index(iRow, iColumn).data().toString());
      }
    }
    listLines.append(listCells.join(QLatin1Char('\t')));
  }
  return listLines.join(QLatin1Char('\n'));
}

QString CTableRowsCopy::SelectedKeysText() const {
  QStringList listLines;
  for (int iRow : SelectedRowsShown(m_pView)) {
    listLines.append(m_pView->model()->index(iRow, m_iKeyColumn).data().toString());
  }
  return listLines.join(QLatin1Char('\n'));
}

void CTableRowsCopy::CopySelectedRows() const {
  const QString strText = SelectedRowsText();
  // With nothing selected the text is empty, and the clipboard is left as it was.
  if (!strText.isEmpty()) {
    QGuiApplication::clipboard()->setText(strText);
  }
}

void CTableRowsCopy::CopySelectedKeys() const {
  const QString strText = SelectedKeysText();
  if (!strText.isEmpty()) {
    QGuiApplication::clipboard()->setText(strText);
  }
}

bool CTableRowsCopy::eventFilter(QObject* pWatched, QEvent* pEvent) {
  if (pWatched == m_pView && pEvent->type() == QEvent::KeyPress) {
    auto* pKey = static_cast<QKeyEvent*>(pEvent);
    // Handled and swallowed here (true), so the view's own copy of the current cell does not run.
    if (pKey->matches(QKeySequence::Copy)) {
      CopySelectedRows();
      return true;
    }
    // Modifiers and key are joined into one sequence and compared exactly, so an extra modifier
    // gives no match.
    if (QKeySequence(static_cast<int>(pKey->modifiers()) | pKey->key()) == kCopyKeys) {
      CopySelectedKeys();
      return true;
    }
  }
  return QObject::eventFilter(pWatched, pEvent);
}

void CTableRowsCopy::OnContextMenu(const QPoint& ptAt) {
  const bool bSelected =
      m_pView->selectionModel() != nullptr && m_pView->selectionModel()->hasSelection();
  m_pActionRows->setEnabled(bSelected);
  m_pActionKeys->setEnabled(bSelected);
  // Not modal: the view may go while the menu is open (the host stopped), the menu with it.
  auto* pMenu = new QMenu(m_pView);
  pMenu->setAttribute(Qt::WA_DeleteOnClose);
  pMenu->addAction(m_pActionRows);
  pMenu->addAction(m_pActionKeys);
  pMenu->popup(m_pView->viewport()->mapToGlobal(ptAt));
}

}  // namespace TranscoderDevicePlugin
