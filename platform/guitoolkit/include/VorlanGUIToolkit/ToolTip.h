#pragma once
// Input messages at a field: a tool tip at a global position. LastText() keeps the last text
// shown, for tests and automation.
// Thread rules: GUI thread only.

#include <VorlanGUIToolkit/VorlanGUIToolkitExport.h>

#include <QPoint>
#include <QString>

class QWidget;

namespace VorlanGUIToolkit {

class VORLANGUITOOLKIT_EXPORT CToolTip {
 public:
  // |pWidget| is the field the text is about; the tip hides when the mouse leaves it.
  static void ShowText(const QPoint& ptGlobal, const QString& strText, QWidget* pWidget = nullptr);
  static void HideText();
  static QString LastText();

  CToolTip() = delete;
};

}  // namespace VorlanGUIToolkit
