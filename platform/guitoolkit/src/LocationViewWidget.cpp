/*
 * A frame that only sets its shape to a styled panel.
 */
#include <VorlanGUIToolkit/LocationViewWidget.h>

namespace VorlanGUIToolkit {

CLocationViewWidget::CLocationViewWidget(QWidget* pParent) : QFrame(pParent) {
  setFrameShape(QFrame::StyledPanel);
}

}  // namespace VorlanGUIToolkit
