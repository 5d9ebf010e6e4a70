/*
 * A check box with a pointing-hand cursor; the text constructor reuses the parent-only one, then
 * sets the text.
 */
#include <VorlanGUIToolkit/CheckBox.h>

namespace VorlanGUIToolkit {

CCheckBox::CCheckBox(QWidget* pParent) : QCheckBox(pParent) { setCursor(Qt::PointingHandCursor); }

CCheckBox::CCheckBox(const QString& strText, QWidget* pParent) : CCheckBox(pParent) {
  setText(strText);
}

}  // namespace VorlanGUIToolkit
