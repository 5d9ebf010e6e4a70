/*
 * A combo box that reacts to the wheel only when focused; otherwise the ignored event passes on,
 * so a scrolled page keeps scrolling.
 */
#include <VorlanGUIToolkit/ComboBox.h>

#include <QWheelEvent>

namespace VorlanGUIToolkit {

CComboBox::CComboBox(QWidget* pParent) : QComboBox(pParent) { setFocusPolicy(Qt::StrongFocus); }

void CComboBox::wheelEvent(QWheelEvent* pEvent) {
  if (!hasFocus()) {
    pEvent->ignore();
    return;
  }
  QComboBox::wheelEvent(pEvent);
}

}  // namespace VorlanGUIToolkit
