#pragma once
// A line edit for passwords: echo mode password, and no context menu or drag, so the text
// cannot be copied out.

#include <VorlanGUIToolkit/LineEdit.h>

namespace VorlanGUIToolkit {

class VORLANGUITOOLKIT_EXPORT CPasswordLineEdit : public CLineEdit {
  Q_OBJECT

 public:
  explicit CPasswordLineEdit(QWidget* pParent = nullptr);
};

}  // namespace VorlanGUIToolkit
