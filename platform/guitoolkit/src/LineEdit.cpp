/*
 * A line edit that never draws the macOS focus rectangle around itself.
 */
#include <VorlanGUIToolkit/LineEdit.h>

namespace VorlanGUIToolkit {

CLineEdit::CLineEdit(QWidget* pParent) : QLineEdit(pParent) {
  setAttribute(Qt::WA_MacShowFocusRect, false);
}

}  // namespace VorlanGUIToolkit
