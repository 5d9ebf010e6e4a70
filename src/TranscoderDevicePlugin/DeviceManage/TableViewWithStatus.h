#pragma once
// The management list's view: accepts rows dragged from the online list (MIME format
// "DeviceMrg/Drag") and reports a drop as SignalOnlineDeviceDrop(); reports the mouse over
// status indexes (role Qt::UserRole + 540).

#include <VorlanGUIToolkit/TableView.h>

#include <QPersistentModelIndex>

namespace TranscoderDevicePlugin {

class CTableViewWithStatus : public VorlanGUIToolkit::CTableView {
  Q_OBJECT

 public:
  explicit CTableViewWithStatus(QWidget* pParent = nullptr);

  virtual bool IsStatusIndex(const QModelIndex& miIndex);

 signals:
  void SignalModelIndexMouseOn(const QModelIndex& miIndex);
  void SignalModelIndexMouseLeave();
  void SignalOnlineDeviceDrop();

 protected:
  void dragEnterEvent(QDragEnterEvent* pEvent) override;
  void dragMoveEvent(QDragMoveEvent* pEvent) override;
  void dropEvent(QDropEvent* pEvent) override;
  void mouseMoveEvent(QMouseEvent* pEvent) override;

 private:
  static bool IsOnlineDeviceDrag(const QDropEvent* pEvent);

  QPersistentModelIndex m_miMouseOn;
};

}  // namespace TranscoderDevicePlugin
