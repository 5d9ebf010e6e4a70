#pragma once
// A flat push button with an icon beside its text, the look of a tool bar button (the
// management page's "Add device", "Modify", ... buttons).

#include <VorlanGUIToolkit/PushButton.h>

namespace VorlanGUIToolkit {

class VORLANGUITOOLKIT_EXPORT CToolPushButton : public CPushButton {
  Q_OBJECT

 public:
  explicit CToolPushButton(QWidget* pParent = nullptr);
  CToolPushButton(const QString& strIconPath, const QString& strText, QWidget* pParent = nullptr);

  // An icon from a resource or file; a path that does not load leaves the button text-only.
  void SetIconPath(const QString& strIconPath);
};

}  // namespace VorlanGUIToolkit
