#pragma once
// The search field above a list: a clear button, a "Search" placeholder, and
// SignalFilterChanged with the text at every change, typed or set.

#include <VorlanGUIToolkit/LineEdit.h>

namespace VorlanGUIToolkit {

class VORLANGUITOOLKIT_EXPORT CFilterLineEdit : public CLineEdit {
  Q_OBJECT

 public:
  explicit CFilterLineEdit(QWidget* pParent = nullptr);

 signals:
  void SignalFilterChanged(const QString& strFilter);

 private:
  void OnTextChanged(const QString& strText);
};

}  // namespace VorlanGUIToolkit
