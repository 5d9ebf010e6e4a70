/*
 * A flat push button with a 16 by 16 pixel icon that keeps the base button's hand cursor and Tab
 * focus. The second constructor adds text and an icon loaded from a path.
 */
#include <VorlanGUIToolkit/ToolPushButton.h>

#include <QIcon>

namespace VorlanGUIToolkit {

CToolPushButton::CToolPushButton(QWidget* pParent) : CPushButton(pParent) {
  setFlat(true);
  setIconSize(QSize(16, 16));
}

CToolPushButton::CToolPushButton(const QString& strIconPath, const QString& strText,
                                 QWidget* pParent)
    : CToolPushButton(pParent) {
  setText(strText);
  SetIconPath(strIconPath);
}

void CToolPushButton::SetIconPath(const QString& strIconPath) { setIcon(QIcon(strIconPath)); }

}  // namespace VorlanGUIToolkit
