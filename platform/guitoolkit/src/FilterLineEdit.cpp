#include <VorlanGUIToolkit/FilterLineEdit.h>

namespace VorlanGUIToolkit {

CFilterLineEdit::CFilterLineEdit(QWidget* pParent) : CLineEdit(pParent) {
  setClearButtonEnabled(true);
  setPlaceholderText(tr("Search"));
  // A placeholder is no name for a screen reader once text is typed; a page may name the
  // field more precisely.
  setAccessibleName(tr("Search"));
  connect(this, &QLineEdit::textChanged, this, &CFilterLineEdit::OnTextChanged);
}

void CFilterLineEdit::OnTextChanged(const QString& strText) { emit SignalFilterChanged(strText); }

}  // namespace VorlanGUIToolkit
