#include <VorlanGUIToolkit/ToolTip.h>

#include <QToolTip>

namespace VorlanGUIToolkit {

namespace {

QString& KeptText() {
  static QString s_strText;
  return s_strText;
}

}  // namespace

void CToolTip::ShowText(const QPoint& ptGlobal, const QString& strText, QWidget* pWidget) {
  KeptText() = strText;
  // Hide first so the same text at a new field moves the tip instead of being ignored.
  QToolTip::hideText();
  QToolTip::showText(ptGlobal, strText, pWidget);
}

void CToolTip::HideText() { QToolTip::hideText(); }

QString CToolTip::LastText() { return KeptText(); }

}  // namespace VorlanGUIToolkit
