/*
 * One frameless tool-tip window, reached through a UI singleton, shows plain text near a global
 * point. The text is shifted by the cursor offset and pulled back inside the screen's available
 * area. Every static call acts on that instance, and each show restarts a ten-second hide timer.
 * The last requested text is kept apart from the window, so it is still reported after hiding or
 * when empty. Empty text hides the tip instead of showing it.
 */
#include <VorlanGUIToolkit/StyleSheet.h>
#include <VorlanGUIToolkit/ToolTipForStatus.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

VORLAN_DEFINE_SINGLETON_EXPORT(CUiSingleton, VorlanGUIToolkit::CToolTipForStatus);

namespace VorlanGUIToolkit {

namespace {

constexpr int kAutoHideMs = 10000;
constexpr QPoint kCursorOffset(12, 16);

QString& KeptText() {
  static QString s_strText;
  return s_strText;
}

}  // namespace

CToolTipForStatus::CToolTipForStatus()
    : QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint), m_pTimerHide(new QTimer(this)) {
  setObjectName(QStringLiteral("VorlanToolTipForStatus"));
  setStyleSheet(ToolkitStyleSheet());
  // Showing the tip never takes activation from the window under it.
  setAttribute(Qt::WA_ShowWithoutActivating, true);
  setTextFormat(Qt::PlainText);
  m_pTimerHide->setSingleShot(true);
  connect(m_pTimerHide, &QTimer::timeout, this, &QWidget::hide);
}

void CToolTipForStatus::ShowText(const QPoint& ptGlobal, const QString& strText, QWidget* pWidget) {
  KeptText() = strText;
  CToolTipForStatus* pTip = CUiSingleton<CToolTipForStatus>::Instance();
  if (strText.isEmpty()) {
    pTip->hide();
    return;
  }
  pTip->setText(strText);
  // Sizing to the new text first lets the edge clamp below use the real width and height.
  pTip->adjustSize();
  QPoint ptTip = ptGlobal + kCursorOffset;
  QScreen* pScreen = pWidget != nullptr ? pWidget->screen() : QGuiApplication::screenAt(ptGlobal);
  if (pScreen != nullptr) {
    // Keep the tip on the screen near its right and bottom edges.
    const QRect rcArea = pScreen->availableGeometry();
    ptTip.setX(qMin(ptTip.x(), rcArea.right() - pTip->width()));
    ptTip.setY(qMin(ptTip.y(), rcArea.bottom() - pTip->height()));
  }
  pTip->move(ptTip);
  pTip->show();
  pTip->m_pTimerHide->start(kAutoHideMs);
}

void CToolTipForStatus::HideTipImmediately() {
  CToolTipForStatus* pTip = CUiSingleton<CToolTipForStatus>::Instance();
  pTip->m_pTimerHide->stop();
  pTip->hide();
}

QString CToolTipForStatus::LastText() { return KeptText(); }

bool CToolTipForStatus::IsTipVisible() {
  return CUiSingleton<CToolTipForStatus>::Instance()->isVisible();
}

}  // namespace VorlanGUIToolkit
