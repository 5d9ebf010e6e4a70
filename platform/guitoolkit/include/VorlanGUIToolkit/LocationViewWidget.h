#pragma once
// The framed panel that holds a location tree (areas and cameras) and its buttons; a form
// puts its own children and layout into it.

#include <VorlanGUIToolkit/VorlanGUIToolkitExport.h>

#include <QFrame>

namespace VorlanGUIToolkit {

class VORLANGUITOOLKIT_EXPORT CLocationViewWidget : public QFrame {
  Q_OBJECT

 public:
  explicit CLocationViewWidget(QWidget* pParent = nullptr);
};

}  // namespace VorlanGUIToolkit
