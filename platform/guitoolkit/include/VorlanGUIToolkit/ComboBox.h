#pragma once
// The host's combo box: ignores the mouse wheel unless it has focus, so scrolling a form does
// not change values by accident.

#include <VorlanGUIToolkit/VorlanGUIToolkitExport.h>

#include <QComboBox>

namespace VorlanGUIToolkit {

class VORLANGUITOOLKIT_EXPORT CComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit CComboBox(QWidget* pParent = nullptr);

 protected:
  void wheelEvent(QWheelEvent* pEvent) override;
};

}  // namespace VorlanGUIToolkit
