/*
 * The management list's view, which accepts drops from the online list and tracks the cell under
 * the mouse. A drag is accepted only when it comes from within this application and carries the
 * online list's format; a drop emits a signal with no data. Mouse moves report status cells by
 * their model role.
 */
#include "TableViewWithStatus.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

#include "DeviceManageDefs.h"

namespace TranscoderDevicePlugin {

CTableViewWithStatus::CTableViewWithStatus(QWidget* pParent) : CTableView(pParent) {
  setMouseTracking(true);
  setAcceptDrops(true);
}

bool CTableViewWithStatus::IsStatusIndex(const QModelIndex& miIndex) {
  // A cell whose model gives no such role, or an invalid index, reads false.
  return miIndex.data(kRoleStatusIndex).toBool();
}

bool CTableViewWithStatus::IsOnlineDeviceDrag(const QDropEvent* pEvent) {
  // A null source() means the drag came from another application, so external drags with the same
  // format are refused.
  return pEvent->source() != nullptr && pEvent->mimeData() != nullptr &&
         pEvent->mimeData()->hasFormat(QString::fromLatin1(kDragFormat));
}

void CTableViewWithStatus::dragEnterEvent(QDragEnterEvent* pEvent) {
  // Both enter and move events must accept, or Qt shows the drop as forbidden and never delivers
  // dropEvent.
  if (IsOnlineDeviceDrag(pEvent)) {
    pEvent->setDropAction(Qt::MoveAction);
    pEvent->accept();
  } else {
    pEvent->ignore();
  }
}

void CTableViewWithStatus::dragMoveEvent(QDragMoveEvent* pEvent) {
  if (IsOnlineDeviceDrag(pEvent)) {
    pEvent->setDropAction(Qt::MoveAction);
    pEvent->accept();
  } else {
    pEvent->ignore();
  }
}

void CTableViewWithStatus::dropEvent(QDropEvent* pEvent) {
  if (!IsOnlineDeviceDrag(pEvent)) {
    pEvent->ignore();
    return;
  }
  // The signal is emitted before the event is accepted, so its handlers run while the drop is
  // still in progress.
  emit SignalOnlineDeviceDrop();
  pEvent->setDropAction(Qt::MoveAction);
  pEvent->accept();
}

void CTableViewWithStatus::mouseMoveEvent(QMouseEvent* pEvent) {
  const QModelIndex miIndex = indexAt(pEvent->pos());
  // Each move over a non-status cell emits the leave signal again, not only the first one after
  // leaving.
  if (IsStatusIndex(miIndex)) {
    m_miMouseOn = miIndex;
    emit SignalModelIndexMouseOn(miIndex);
  } else {
    m_miMouseOn = QPersistentModelIndex();
    emit SignalModelIndexMouseLeave();
  }
  CTableView::mouseMoveEvent(pEvent);
}

}  // namespace TranscoderDevicePlugin
