/*
 * A push button with a pointing-hand cursor that takes focus only by Tab, optionally with text.
 */
#include <VorlanGUIToolkit/PushButton.h>

namespace VorlanGUIToolkit {

CPushButton::CPushButton(QWidget* pParent) : QPushButton(pParent) {
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::TabFocus);
}

CPushButton::CPushButton(const QString& strText, QWidget* pParent) : CPushButton(pParent) {
  setText(strText);
}

}  // namespace VorlanGUIToolkit
