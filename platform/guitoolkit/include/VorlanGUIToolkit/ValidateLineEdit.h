#pragma once
// A line edit that marks text its validator does not find Acceptable (dynamic property
// "inputValid", styled with a red border) so the user sees a wrong field before confirming.

#include <VorlanGUIToolkit/LineEdit.h>

namespace VorlanGUIToolkit {

class VORLANGUITOOLKIT_EXPORT CValidateLineEdit : public CLineEdit {
  Q_OBJECT

 public:
  explicit CValidateLineEdit(QWidget* pParent = nullptr);

  // True without a validator or when the validator accepts the whole text.
  bool IsInputValid() const;

 private:
  void OnTextChanged();
};

}  // namespace VorlanGUIToolkit
