/*
 * A line edit that masks its text and allows no context menu or dragging.
 */
#include <VorlanGUIToolkit/PasswordLineEdit.h>

namespace VorlanGUIToolkit {

CPasswordLineEdit::CPasswordLineEdit(QWidget* pParent) : CLineEdit(pParent) {
  setEchoMode(QLineEdit::Password);
  setContextMenuPolicy(Qt::NoContextMenu);
  setDragEnabled(false);
}

}  // namespace VorlanGUIToolkit
