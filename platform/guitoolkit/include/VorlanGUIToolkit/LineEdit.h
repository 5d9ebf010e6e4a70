#pragma once
// The host's line edit: a QLineEdit without the platform focus decoration.

#include <VorlanGUIToolkit/VorlanGUIToolkitExport.h>

#include <QLineEdit>

namespace VorlanGUIToolkit {

class VORLANGUITOOLKIT_EXPORT CLineEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit CLineEdit(QWidget* pParent = nullptr);
};

}  // namespace VorlanGUIToolkit
