#pragma once
// The online device list's view: whole rows are dragged to the management list with the
// MIME format "DeviceMrg/Drag" (empty data; the page takes the online list's selection).

#include <VorlanGUIToolkit/TableView.h>

#include <QModelIndex>
#include <QPoint>

namespace TranscoderDevicePlugin {

class CTableViewDrag : public VorlanGUIToolkit::CTableView {
  Q_OBJECT

 public:
  explicit CTableViewDrag(QWidget* pParent = nullptr);

 protected:
  void mousePressEvent(QMouseEvent* pEvent) override;
  void mouseMoveEvent(QMouseEvent* pEvent) override;

 private:
  void StartDrag();

  QPoint m_ptPress;
  QModelIndex m_miPressed;
};

}  // namespace TranscoderDevicePlugin
