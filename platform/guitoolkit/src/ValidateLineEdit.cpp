#include <VorlanGUIToolkit/ValidateLineEdit.h>

#include <QStyle>
#include <QValidator>

namespace VorlanGUIToolkit {

CValidateLineEdit::CValidateLineEdit(QWidget* pParent) : CLineEdit(pParent) {
  connect(this, &QLineEdit::textChanged, this, &CValidateLineEdit::OnTextChanged);
}

bool CValidateLineEdit::IsInputValid() const {
  return validator() == nullptr || hasAcceptableInput();
}

void CValidateLineEdit::OnTextChanged() {
  const bool bValid = IsInputValid();
  if (property("inputValid").toBool() == bValid && property("inputValid").isValid()) {
    return;
  }
  setProperty("inputValid", bValid);
  // A changed dynamic property takes effect in the style sheet only after re-polishing.
  style()->unpolish(this);
  style()->polish(this);
}

}  // namespace VorlanGUIToolkit
