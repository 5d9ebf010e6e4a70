/*
 * Validates integer input against the range using only ASCII digits and an optional leading minus,
 * with no locale rules or group separators.
 */
#include <VorlanGUIToolkit/IntValidator.h>

#include <cstdlib>

namespace VorlanGUIToolkit {

namespace {

int DigitCount(qlonglong llValue) {
  int iDigits = 1;
  // Digits of the absolute value: -250 has 3, and 0 has 1.
  for (llValue = std::llabs(llValue); llValue >= 10; llValue /= 10) {
    ++iDigits;
  }
  return iDigits;
}

}  // namespace

CIntValidator::CIntValidator(int iMin, int iMax, QObject* pParent)
    : QIntValidator(iMin, iMax, pParent) {}

QValidator::State CIntValidator::validate(QString& strInput, int& /*iPos*/) const {
  // Not QIntValidator's rules: those follow the locale and let group separators through.
  const bool bNegative = strInput.startsWith(QLatin1Char('-'));
  // In a non-negative range a minus can never lead to a valid value.
  if (bNegative && bottom() >= 0) {
    return Invalid;
  }
  const QString strDigits = bNegative ? strInput.mid(1) : strInput;
  if (strDigits.isEmpty()) {
    // Empty input or a lone minus can still be completed.
    return Intermediate;
  }
  for (QChar ch : strDigits) {
    if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) {
      return Invalid;
    }
  }
  // Input with more digits than both bounds can never be in range and is refused; fewer digits out
  // of range stays Intermediate. Example: for 10 to 500, "5" and "600" are Intermediate and "5000"
  // is Invalid.
  const int iMaxDigits = qMax(DigitCount(bottom()), DigitCount(top()));
  if (strDigits.size() > iMaxDigits) {
    return Invalid;
  }
  const qlonglong llValue = strInput.toLongLong();
  return (llValue >= bottom() && llValue <= top()) ? Acceptable : Intermediate;
}

}  // namespace VorlanGUIToolkit
