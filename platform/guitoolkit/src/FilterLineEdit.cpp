#include <VorlanGUIToolkit/FilterLineEdit.h>

namespace VorlanGUIToolkit {

CFilterLineEdit::CFilterLineEdit(QWidget* pParent) : CLineEdit(pParent) {
  setClearButtonEnabled(true);
  setPlaceholderText(tr("Search"));
  connect(this, &QLineEdit::textChanged, this, &CFilterLineEdit::OnTextChanged);
}

void CFilterLineEdit::OnTextChanged(const QString& strText) { emit SignalFilterChanged(strText); }

}  // namespace VorlanGUIToolkit
