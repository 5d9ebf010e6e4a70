/*
 * Lays out the animation and the optional text centred between two stretches, then sizes the cover
 * to the target. An event filter resizes it on each resize of the target. It then shows, raises
 * and focuses itself. The widget focused before is held by a guarded pointer and refocused at
 * destruction, only when the cover still has focus and that widget is visible.
 */
#include "WaitCover.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "WaitAnimation.h"

namespace VorlanGUIToolkit {
namespace details {

CWaitCover::CWaitCover(QWidget* pTarget, const QString& strAnimation, const QString& strText)
    : QWidget(pTarget), m_pFocusBefore(QApplication::focusWidget()) {
  setObjectName(QStringLiteral("VorlanWaitCover"));
  setFocusPolicy(Qt::StrongFocus);
  auto* pLayout = new QVBoxLayout(this);
  pLayout->addStretch(1);
  pLayout->addWidget(CreateWaitAnimation(strAnimation, this), 0, Qt::AlignHCenter);
  if (!strText.isEmpty()) {
    auto* pLabel = new QLabel(strText, this);
    pLabel->setAlignment(Qt::AlignCenter);
    pLayout->addWidget(pLabel, 0, Qt::AlignHCenter);
  }
  pLayout->addStretch(1);

  setGeometry(pTarget->rect());
  pTarget->installEventFilter(this);
  // Raised so it sits above siblings added to the target before it.
  show();
  raise();
  setFocus();
}

CWaitCover::~CWaitCover() {
  if (hasFocus() && m_pFocusBefore != nullptr && m_pFocusBefore->isVisible()) {
    m_pFocusBefore->setFocus();
  }
}

bool CWaitCover::eventFilter(QObject* pWatched, QEvent* pEvent) {
  if (pWatched == parent() && pEvent->type() == QEvent::Resize) {
    setGeometry(parentWidget()->rect());
  }
  return QWidget::eventFilter(pWatched, pEvent);
}

void CWaitCover::paintEvent(QPaintEvent* /*pEvent*/) {
  QPainter painter(this);
  // Alpha 160 of 255 leaves the covered widget faintly visible.
  painter.fillRect(rect(), QColor(255, 255, 255, 160));
}

// Accepting keeps the input from reaching the covered widget below.
void CWaitCover::mousePressEvent(QMouseEvent* pEvent) { pEvent->accept(); }
void CWaitCover::mouseReleaseEvent(QMouseEvent* pEvent) { pEvent->accept(); }
void CWaitCover::mouseDoubleClickEvent(QMouseEvent* pEvent) { pEvent->accept(); }
void CWaitCover::keyPressEvent(QKeyEvent* pEvent) { pEvent->accept(); }
// Tab and Backtab stay here: the buttons below must not be reached while the work runs.
bool CWaitCover::focusNextPrevChild(bool /*bNext*/) { return true; }

}  // namespace details
}  // namespace VorlanGUIToolkit
