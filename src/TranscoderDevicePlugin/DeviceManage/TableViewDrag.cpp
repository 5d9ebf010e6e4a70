/*
 * The online list's view, with a drag that starts from any row and carries only a MIME format, no
 * device data. Presses record where a drag may begin; moves start the drag once the mouse has
 * travelled far enough with the left button held; Ctrl and Shift clicks change the selection as
 * described below.
 */
#include "TableViewDrag.h"

#include <QApplication>
#include <QDrag>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>

#include "DeviceManageDefs.h"

namespace TranscoderDevicePlugin {

CTableViewDrag::CTableViewDrag(QWidget* pParent) : CTableView(pParent) {
  // Move events then arrive even with no button held.
  setMouseTracking(true);
  setDragEnabled(true);
}

void CTableViewDrag::mousePressEvent(QMouseEvent* pEvent) {
  const Qt::KeyboardModifiers modifiers = pEvent->modifiers();
  // Only a press with no modifier at all takes this branch; Ctrl+Alt or Shift+Ctrl presses fall
  // through to the base class at the end.
  if (modifiers == Qt::NoModifier) {
    if (pEvent->button() == Qt::RightButton) {
      // The selection is reset to the current row before the base class handles the right press.
      clearSelection();
      selectRow(currentIndex().row());
      CTableView::mousePressEvent(pEvent);
      return;
    }
    CTableView::mousePressEvent(pEvent);
    // The point where a later drag must start from; mouseMoveEvent measures the distance from it.
    m_ptPress = pEvent->pos();
    m_miPressed = indexAt(m_ptPress);
    return;
  }
  if (modifiers == Qt::ControlModifier && pEvent->button() == Qt::LeftButton) {
    m_ptPress = pEvent->pos();
    m_miPressed = indexAt(m_ptPress);
    CTableView::mousePressEvent(pEvent);
    return;
  }
  // Shift+left selects the rows between the clicked row and the current one and adds them to the
  // selection without moving the current index; for example current row 2 and a click on row 5 add
  // rows 2 to 5.
  if (modifiers == Qt::ShiftModifier && pEvent->button() == Qt::LeftButton &&
      selectionModel() != nullptr && model() != nullptr) {
    const int iClicked = indexAt(pEvent->pos()).row();
    const int iCurrent = currentIndex().row();
    // A click below the last row, or no current row, changes nothing, and the base class never
    // sees the press.
    if (iClicked < 0 || iCurrent < 0) {
      return;
    }
    const int iFirst = qMin(iClicked, iCurrent);
    const int iLast = qMax(iClicked, iCurrent);
    const QItemSelection selection(model()->index(iFirst, 0),
                                   model()->index(iLast, model()->columnCount() - 1));
    selectionModel()->select(selection, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    return;
  }
  CTableView::mousePressEvent(pEvent);
}

void CTableViewDrag::mouseMoveEvent(QMouseEvent* pEvent) {
  // The press point is tested, not the current position, so a drag begun on a row may leave the
  // table; with a modifier held, moves only reach the base class.
  if (pEvent->modifiers() == Qt::NoModifier && (pEvent->buttons() & Qt::LeftButton) &&
      (pEvent->pos() - m_ptPress).manhattanLength() >= QApplication::startDragDistance() &&
      indexAt(m_ptPress).isValid()) {
    StartDrag();
    return;
  }
  CTableView::mouseMoveEvent(pEvent);
}

void CTableViewDrag::StartDrag() {
  auto* pMimeData = new QMimeData();
  // The format with empty data is the whole message; the receiving view checks only the format.
  pMimeData->setData(QString::fromLatin1(kDragFormat), QByteArray());
  // Parented to the view, so Qt deletes the drag with it; exec() runs its own loop until the drop
  // or cancel.
  auto* pDrag = new QDrag(this);
  pDrag->setMimeData(pMimeData);
  pDrag->setPixmap(QPixmap(QString::fromLatin1(kIconTranscoder)));
  pDrag->exec(Qt::MoveAction);
}

}  // namespace TranscoderDevicePlugin
