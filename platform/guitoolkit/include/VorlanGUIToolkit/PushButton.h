#pragma once
// The host's push button: pointing-hand cursor, no keyboard focus frame.

#include <VorlanGUIToolkit/VorlanGUIToolkitExport.h>

#include <QPushButton>

namespace VorlanGUIToolkit {

class VORLANGUITOOLKIT_EXPORT CPushButton : public QPushButton {
  Q_OBJECT

 public:
  explicit CPushButton(QWidget* pParent = nullptr);
  explicit CPushButton(const QString& strText, QWidget* pParent = nullptr);
};

}  // namespace VorlanGUIToolkit
