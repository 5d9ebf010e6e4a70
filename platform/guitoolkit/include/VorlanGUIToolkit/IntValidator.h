#pragma once
// Decimal integers between a minimum and a maximum. Only ASCII digits (and a leading '-'
// when the minimum is negative) can be typed; a number out of range but not longer than the
// bounds is Intermediate, so a field can still show it and the dialog reports the range.

#include <VorlanGUIToolkit/VorlanGUIToolkitExport.h>

#include <QIntValidator>

namespace VorlanGUIToolkit {

class VORLANGUITOOLKIT_EXPORT CIntValidator : public QIntValidator {
  Q_OBJECT

 public:
  CIntValidator(int iMin, int iMax, QObject* pParent = nullptr);

  State validate(QString& strInput, int& iPos) const override;
};

}  // namespace VorlanGUIToolkit
